/*
 * Builds the corps view. It lists each in-use division of one corps as a two-line entry, with its
 * counter picture where one exists. The free functions supply the picture's file name and the two
 * text lines, and the constructor puts them into a list above an OK button. ViewCorpsUnits then
 * shows the dialog modally.
 */
#include "gui/view_corps_form.h"

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/text_encoding.h"
#include "engine/state/band_words.h"
#include "engine/state/forces.h"
#include "gui/asset_store.h"
#include "gui/sound_effects.h"

namespace corvel {

// Builds the path from a nation prefix and a type word, e.g. Prussia and cavalry give
// Graphics\Counters\PrCav.bmp. Any other nation or type gives an empty string, and engineers only
// have pictures for France and Austria.
std::string ViewCounterFile(int nation, int unitType) {
    const char* prefix = nullptr;
    switch (nation) {
        case kFrance:
            prefix = "Fr";
            break;
        case kAustria:
            prefix = "Aus";
            break;
        case kPrussia:
            prefix = "Pr";
            break;
        case kRussia:
            prefix = "Rus";
            break;
        case kSweden:
            prefix = "Swe";
            break;
        default:
            return {};
    }
    const bool engineersDrawn = nation == kFrance || nation == kAustria;
    const char* type = nullptr;
    switch (unitType) {
        case kInfantry:
            type = "Inf";
            break;
        case kCavalry:
            type = "Cav";
            break;
        case kArtillery:
            type = "Arty";
            break;
        case kEngineers:
            if (!engineersDrawn) return {};
            type = "Eng";
            break;
        default:
            return {};
    }
    return std::string("Graphics\\Counters\\") + prefix + type + ".bmp";
}

std::string ViewCaptionLine(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    std::string line = d.DivisionName.Str();
    // Each type word is padded to ten characters so that "Strength" lines up between entries.
    // Engineers show no strength, and an unknown type adds nothing after the name.
    switch (d.UnitType) {
        case kInfantry:
            line += " Infantry  Strength " + std::to_string(d.Strength.Get());
            break;
        case kCavalry:
            line += " Cavalry   Strength " + std::to_string(d.Strength.Get());
            break;
        case kArtillery:
            line += " Artillery Strength " + std::to_string(d.Strength.Get());
            break;
        case kEngineers:
            line += " Engineers";
            break;
        default:
            break;
    }
    // Men still missing from full strength, e.g. full 8000, strength 6000, wounded 500, stragglers
    // 300 give a need of 1200.
    const int need = d.FullStrength - d.Strength - d.Wounded - d.Stragglers;
    return line + "   Need: " + std::to_string(need);
}

std::string ViewMoraleLine(const GameState& gs, int division) {
    return "Morale : " + std::string(MoraleWord(gs.Division(division).Morale));
}

TViewCorpsForm::TViewCorpsForm(const GameState& gs, int corps, AssetStore& assets,
                               SoundEffects* sounds, QWidget* parent)
    : QDialog(parent), list_(new QListWidget) {
    setObjectName("TViewCorpsForm");
    setWindowTitle("Corps units");
    list_->setIconSize({48, 48});
    // Divisions are numbered from 1 to kDivisionCount inclusive.
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        // A corps of 0 matches nothing, so the list stays empty.
        if (!d.DivisionInUse || corps == 0 || d.DivisionCorps != corps) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(
            Cp1252ToUtf8(ViewCaptionLine(gs, i)) + "\n" + ViewMoraleLine(gs, i)));
        const std::string file = ViewCounterFile(d.DivisionNation, d.UnitType);
        // The picture is fetched at 64 by 64 and drawn at the 48 by 48 icon size set above. A
        // division without a picture gets no icon.
        if (!file.empty()) item->setIcon(QIcon(QPixmap::fromImage(assets.Picture(file, {64, 64}))));
        list_->addItem(item);
    }
    auto* ok = new QPushButton("OK");
    connect(ok, &QPushButton::clicked, this, [this, sounds] {
        if (sounds) sounds->Play(16);
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(460, 420);
}

// Blocks until OK or the window's close button ends the dialog.
void TViewCorpsForm::ViewCorpsUnits() {
    exec();
}

}  // namespace corvel
