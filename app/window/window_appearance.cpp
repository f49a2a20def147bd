#include "app/window/window_appearance.h"

#include <QGuiApplication>
#include <QScreen>

#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace quiltmark {
namespace {

const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

// A pixel-sized font converts back at 96 per inch: 11 pixels give 8.25, which rounds to 8 points.
int PointsOf(const QFont& font) {
    if (font.pixelSize() > 0)
        return static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
    return static_cast<int>(std::lround(font.pointSizeF()));
}

}  // namespace

int PixelsForPoints(int points) {
    // 8 points give 10.67, which rounds to 11 pixels.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

FontChoice FontRule(const QString& family, int points,
                    const std::function<bool(const QString&)>& installed) {
    if (family.compare(kMsSansSerif, Qt::CaseInsensitive) == 0)
        return {family, points};
    // For example, Tahoma 8 becomes MS Sans Serif 9 when that family is installed.
    if (installed(kMsSansSerif))
        return {kMsSansSerif, points + 1};
    const QString tahoma = QString::fromLatin1(kDesignFamily);
    return {installed(tahoma) ? tahoma : FamilyOrStandIn(tahoma), points};
}

bool FamilyInstalled(const QString& family) {
    const QStringList families = QFontDatabase::families();
    for (const QString& known : families) {
        if (known.compare(family, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString FamilyOrStandIn(const QString& family) {
    if (FamilyInstalled(family))
        return family;
    // The candidates are tried in this order; when none of them is installed, the system's general
    // font family is used.
    for (const char* candidate : {"DejaVu Sans", "Liberation Sans", "Nimbus Sans", "Arial"}) {
        const QString name = QString::fromLatin1(candidate);
        if (FamilyInstalled(name))
            return name;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont DesignFont() {
    QFont font(FamilyOrStandIn(QString::fromLatin1(kDesignFamily)));
    font.setPixelSize(PixelsForPoints(kDesignPoints));
    return font;
}

void ApplyFontRule(QWidget& window) {
    QFont font = window.font();
    // A stand-in counts as the family it stands in for.
    QString family = font.family();
    if (!FamilyInstalled(QString::fromLatin1(kDesignFamily)) &&
        family == FamilyOrStandIn(QString::fromLatin1(kDesignFamily)))
        family = QString::fromLatin1(kDesignFamily);
    const FontChoice choice = FontRule(family, PointsOf(font), FamilyInstalled);
    font.setFamily(choice.family);
    font.setPixelSize(PixelsForPoints(choice.points));
    window.setFont(font);
}

bool DesktopCompositionOn() {
    return false;
}

void ColourBottomStrip(QWidget& bottomPanel) {
    QWidget* window = bottomPanel.window();
    // The strip's Window role gets the Button colour of its top-level window's palette, and
    // auto-fill makes the strip paint that colour.
    const QColor face = (window ? window->palette() : bottomPanel.palette()).color(QPalette::Button);
    QPalette palette = bottomPanel.palette();
    palette.setColor(QPalette::Window, face);
    bottomPanel.setPalette(palette);
    bottomPanel.setAutoFillBackground(true);
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Subtracts half of the window's current size, so the size must be set before this call.
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    }
}

}  // namespace quiltmark
