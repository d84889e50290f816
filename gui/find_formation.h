// The find dialog: centres the map on one of the viewing side's formations or on a city.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "engine/state/game_state.h"

class QListWidget;
class QPushButton;

namespace corvel {

class SoundEffects;

// Kinds of the current list.
inline constexpr int kFindCity = 0;
inline constexpr int kFindDivision = 1;
inline constexpr int kFindCorps = 3;
inline constexpr int kFindArmy = 5;
inline constexpr int kFindListLimit = 100;

struct FoundHex {
    int kind = kFindCity;
    int index = 0;  // army, corps, division or city index
    int column = 0;
    int row = 0;
};

class TFindFormation : public QDialog {
    Q_OBJECT
  public:
    // The army list may name an unnamed army after its commander in the record.
    TFindFormation(GameState& gs, int viewingSide, SoundEffects* sounds = nullptr,
                   QWidget* parent = nullptr);

    // Runs the dialog; the chosen formation or city and its hex, or nothing when cancelled.
    std::optional<FoundHex> FindFormation();

    // Fills the list with the formations of a kind (kFindArmy, ...); what the buttons do.
    void FillList(int kind);
    // What the selected line stands for, if a line is selected.
    std::optional<FoundHex> Chosen() const;

    QListWidget* List() const { return list_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* KindButton(int kind) const;

  private:
    GameState& gs_;
    int viewingSide_;
    SoundEffects* sounds_;
    int kind_ = kFindCity;
    std::vector<int> entries_;  // list line -> index
    QListWidget* list_;
    QPushButton* army_;
    QPushButton* corps_;
    QPushButton* division_;
    QPushButton* city_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace corvel
