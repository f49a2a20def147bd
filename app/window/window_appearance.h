#pragma once

// The two cosmetic rules applied when the main window and the About box are
// created: the font rule and the bottom strip.

#include <QString>
#include <functional>

class QFont;
class QWidget;

namespace quiltmark {

// The windows are designed in Tahoma 8 point; the layout is in pixels, so a
// point size is always applied as pixels at 96 pixels per inch.
inline constexpr const char* kDesignFamily = "Tahoma";
inline constexpr int kDesignPoints = 8;
int PixelsForPoints(int points);

struct FontChoice {
    QString family;
    int points = 0;
};

// The rule itself: a family equal to "MS Sans Serif" (any case) stays as it
// is; otherwise "MS Sans Serif" one point larger when it is installed, else
// "Tahoma" (or its stand-in) at the same size.
FontChoice FontRule(const QString& family, int points,
                    const std::function<bool(const QString&)>& installed);

// True when the font database knows the family (any case).
bool FamilyInstalled(const QString& family);

// `family` when installed, otherwise a sans family that is.
QString FamilyOrStandIn(const QString& family);

// The design font (Tahoma 8 point, or its stand-in family).
QFont DesignFont();

// Applies the font rule to a window's base font.
void ApplyFontRule(QWidget& window);

// Puts a window in the middle of the primary screen's free area. Dialogs are
// centred on the screen, not on the window that owns them.
void CentreOnScreen(QWidget& window);

// This platform has no frame glass: the strip simply gets the window colour
// (the button face colour), so that it cannot be seen.
bool DesktopCompositionOn();
void ColourBottomStrip(QWidget& bottomPanel);

}  // namespace quiltmark
