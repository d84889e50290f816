// The program's one look: black and dark slate with gold accents, the colours of the set-up
// dialog, for every window, dialog, message box and file dialog. Applied once at start-up.
#pragma once

#include <QColor>

class QApplication;

namespace corvel {

namespace theme {
inline const QColor kGold{224, 192, 112};
inline const QColor kInk{236, 230, 214};
inline const QColor kSlate{42, 47, 58};
inline const QColor kDeep{16, 18, 22};
}  // namespace theme

// Sets the style, palette and style sheet of the whole application.
void ApplyTheme(QApplication& app);

}  // namespace corvel
