/*
 * Shows an OffGameDescription read-only. Four bold captions come from its aggressor, hours,
 * terrain and river texts, and two monospaced boxes hold one line per force of each side. Every
 * record string is passed through Cp1252ToUtf8 before display. "OK" plays a click when a frontend
 * was given, then accepts.
 */
#include "gui/battle/miniatures_form.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/frontend.h"
#include "engine/core/text_encoding.h"

namespace corvel {

namespace {

QString FromRecord(const std::string& text) {
    // fromStdString reads UTF-8, so the conversion must come first.
    return QString::fromStdString(Cp1252ToUtf8(text));
}

QPlainTextEdit* ForcesBox(const char* name, const std::vector<OffGameForce>& forces) {
    auto* box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    // Without wrapping, the columns stay intact and long lines scroll sideways.
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The lines are laid out in columns of characters.
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QStringList lines;
    for (const OffGameForce& force : forces)
        lines << FromRecord(force.line);
    // One line per force, joined by newlines; with no forces the box is empty.
    box->setPlainText(lines.join('\n'));
    return box;
}

}  // namespace

TMiniaturesForm::TMiniaturesForm(const OffGameDescription& description, Frontend* sounds,
                                 QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog),
      sounds_(sounds) {
    setObjectName("TMiniaturesForm");
    setWindowTitle("Battle at the table");
    setModal(true);
    setFixedSize(630, 484);
    // The first selector names this class, so the black background and border apply to the form
    // itself and not to its children.
    setStyleSheet(
        "TMiniaturesForm { background: black; border: 1px solid #8a7a50; }"
        "QLabel { color: #f0e6c8; }"
        "QPlainTextEdit { background: #101010; color: #f0e6c8; border: 1px solid #5a5040; }");

    const auto caption = [](const std::string& text, const char* name) {
        auto* label = new QLabel(FromRecord(text));
        label->setObjectName(name);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        return label;
    };
    aggressor_ = caption(description.aggressor, "Aggressortext");
    hours_ = caption(description.hours, "Hourstext");
    terrain_ = caption(description.terrain, "TerrainText");
    river_ = caption(description.river, "RiverText");
    french_ = ForcesBox("FrenchMemo", description.french);
    coalition_ = ForcesBox("CoalitionMemo", description.coalition);
    ok_ = new QPushButton("OK");
    ok_->setObjectName("BattleOverBtn");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &TMiniaturesForm::BattleOverBtnClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    for (QLabel* label : {aggressor_, hours_, terrain_, river_})
        layout->addWidget(label);
    layout->addSpacing(6);
    layout->addWidget(new QLabel("French forces"));
    // Both boxes have a stretch of 1, so they share the leftover height equally.
    layout->addWidget(french_, 1);
    layout->addWidget(new QLabel("Coalition forces"));
    layout->addWidget(coalition_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    layout->addLayout(buttons);
}

void TMiniaturesForm::BattleOverBtnClick() {
    // With no frontend, "OK" accepts silently.
    if (sounds_) sounds_->PlaySound(SoundEffect::Click);
    accept();
}

}  // namespace corvel
