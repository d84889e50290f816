// The three report dialogs: the reader of the reports that reached the army headquarters, the
// situation report and the intelligence report. The texts come from the rules; the dialogs only
// show them.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "engine/admin/reports.h"
#include "engine/core/game.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace corvel {

// "Reports": one report at a time, paged with Next and Previous. Leaving it, by Exit or by
// closing it, empties the reports that were read.
class TReadReportsForm : public QDialog {
    Q_OBJECT
  public:
    explicit TReadReportsForm(Game& game, QWidget* parent = nullptr);

    int CurRpt() const { return curRpt_; }
    int ReportsWaiting() const { return waiting_; }
    QLabel* NmbrRptsLbl() const { return label_; }
    QPlainTextEdit* ReportMemo() const { return memo_; }
    QPushButton* NextReportBtn() const { return next_; }
    QPushButton* PrevReportBtn() const { return prev_; }
    QPushButton* ExitButton() const { return exit_; }

    void done(int result) override;

  private:
    void Step(int by);
    void ShowCount();

    Game& game_;
    std::vector<ReportListEntry> list_;
    int waiting_ = 0;
    int curRpt_ = 0;
    bool left_ = false;
    QLabel* label_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* exit_ = nullptr;
};

// A modal list of lines with an OK button: the situation and intelligence reports.
class ReportListForm : public QDialog {
    Q_OBJECT
  public:
    QListWidget* Lines() const { return list_; }
    QPushButton* OkButton() const { return ok_; }

  protected:
    ReportListForm(const QString& formName, const QString& caption, const QString& listName,
                   const std::vector<std::string>& lines, QWidget* parent);

  private:
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// "Situation Report": the scenario's background and the viewing side's coming corps.
class TSitReportForm : public ReportListForm {
    Q_OBJECT
  public:
    TSitReportForm(const Game& game, QWidget* parent = nullptr);
    QListWidget* SitReport() const { return Lines(); }
};

// "Intelligence": enemy strength reported near the cities the viewing side does not hold.
class TIntelligenceForm : public ReportListForm {
    Q_OBJECT
  public:
    TIntelligenceForm(const Game& game, QWidget* parent = nullptr);
    QListWidget* IntReport() const { return Lines(); }
};

}  // namespace corvel
