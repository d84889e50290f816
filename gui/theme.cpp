/*
 * Gives every window the same dark look from two parts: a palette that colours each role, and a
 * style sheet for the frames, ticks, gauges and headings that a palette cannot draw. ApplyTheme
 * sets the Fusion style first, then the palette, then the sheet. The style goes first because Qt
 * resets the application palette when the style changes. Widgets the sheet matches take their
 * colours from it; the rest fall back to the palette.
 */
#include "gui/theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace corvel {

namespace {

// Shapes and accents the palette cannot give: gold frames on chosen and default buttons, a tick
// box that shows from across the room, a progress bar that reads as a gauge, and the headings.
const char* kStyleSheet = R"(
QToolTip { color: #ece6d6; background: #2a2f3a; border: 1px solid #e0c070; padding: 3px; }

QPushButton, QToolButton {
    color: #f0ece0; background: #2a2f3a; border: 1px solid #5a606c; border-radius: 3px;
    padding: 4px 10px;
}
QToolButton { padding: 2px; }
QPushButton:hover, QToolButton:hover { border-color: #e0c070; }
QPushButton:pressed, QToolButton:pressed, QPushButton:checked, QToolButton:checked {
    color: #ffffff; background: #7a5a1a; border: 1px solid #e0c070;
}
QPushButton:default { border: 2px solid #e0c070; }
QPushButton:disabled, QToolButton:disabled { color: #60646c; background: #18191d; border-color: #2c2f36; }

QGroupBox {
    color: #e0c070; font-weight: bold; border: 1px solid #4a4f5a; border-radius: 3px;
    margin-top: 14px; padding-top: 4px;
}
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; }

QCheckBox { spacing: 8px; }
QCheckBox::indicator {
    width: 16px; height: 16px; border: 2px solid #e0c070; border-radius: 3px; background: #101216;
}
QCheckBox::indicator:checked { background: #e0c070; border-color: #fff2c8; }
QCheckBox::indicator:disabled { border-color: #4a4f5a; }

QLineEdit, QListWidget, QPlainTextEdit, QTextEdit {
    color: #ece6d6; background: #101216; border: 1px solid #4a4f5a; border-radius: 2px;
    selection-color: #ffffff; selection-background-color: #7a5a1a;
}
QLineEdit:focus { border-color: #e0c070; }

QProgressBar {
    background: #101216; border: 1px solid #5a606c; border-radius: 5px; max-height: 10px;
}
QProgressBar::chunk { background: #e0c070; border-radius: 4px; }

QSlider::groove:horizontal { height: 6px; background: #101216; border: 1px solid #5a606c; border-radius: 3px; }
QSlider::sub-page:horizontal { background: #7a5a1a; border-radius: 3px; }
QSlider::handle:horizontal {
    width: 14px; margin: -6px 0; background: #e0c070; border: 1px solid #fff2c8; border-radius: 4px;
}

QLabel[role="heading"] { color: #e0c070; font-weight: bold; }
QLabel[role="title"] { color: #e0c070; font-size: 20px; font-weight: bold; }
QLabel[role="hint"] { color: #a8a49a; }
QLabel#PhaseCaption { color: #e0c070; font-size: 16px; font-weight: bold; }

QDialog#TStartForm { background: #000000; }
QWidget#TopPanel { background: #101216; }
QFrame[floating="true"] { background: #1c2028; border: 1px solid #7a6a40; border-radius: 3px; }
)";

// Colours each palette role for the dark theme, with disabled text dimmed to one grey.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(24, 26, 31);
    const QColor disabled(96, 100, 108);
    // A two-argument setColor fills the Active, Inactive and Disabled groups at once. So every
    // role starts out looking the same when disabled, and only the three text roles below need a
    // separate disabled colour.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, theme::kInk);
    p.setColor(QPalette::Base, theme::kDeep);
    p.setColor(QPalette::AlternateBase, QColor(30, 33, 40));
    p.setColor(QPalette::Text, theme::kInk);
    p.setColor(QPalette::Button, theme::kSlate);
    p.setColor(QPalette::ButtonText, QColor(240, 236, 224));
    p.setColor(QPalette::BrightText, theme::kGold);
    p.setColor(QPalette::Highlight, QColor(122, 90, 26));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, theme::kSlate);
    p.setColor(QPalette::ToolTipText, theme::kInk);
    // Placeholder text in empty boxes uses the same grey as disabled text, so it never reads as
    // typed input.
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Link, theme::kGold);
    p.setColor(QPalette::Light, QColor(70, 76, 88));
    p.setColor(QPalette::Midlight, QColor(52, 57, 68));
    p.setColor(QPalette::Mid, QColor(36, 40, 48));
    p.setColor(QPalette::Dark, QColor(14, 15, 18));
    p.setColor(QPalette::Shadow, Qt::black);
    // Only the Disabled group of the window, text and button text roles is changed here. Disabled
    // widgets keep their backgrounds and lose only the brightness of their lettering.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

}  // namespace

void ApplyTheme(QApplication& app) {
    // QStyleFactory::create returns null for an unknown key. Without Fusion the platform style
    // stays, but the palette and sheet are still applied.
    if (QStyle* fusion = QStyleFactory::create("Fusion")) app.setStyle(fusion);
    // Set after the style, so the style change cannot replace it.
    app.setPalette(DarkPalette());
    app.setStyleSheet(kStyleSheet);
}

}  // namespace corvel
