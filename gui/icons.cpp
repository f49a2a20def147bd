/*
 * Draws the button icons at 16 × 16 with QPainter, one drawing per IconKind chosen in MakeIcon.
 * The program icon instead comes from an SVG resource, drawn at several sizes. MakeIcon returns
 * early for Program, before any pixmap is made.
 */
#include "gui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>

// The program's icon (quiltmark_icons.qrc) lives in a static library: it must
// be registered by hand.
static void RegisterProgramIcon() {
    // The static local is initialised only once, so Q_INIT_RESOURCE runs once however many times
    // the program icon is made.
    static const bool registered = [] {
        Q_INIT_RESOURCE(quiltmark_icons);
        return true;
    }();
    (void)registered;
}

namespace quiltmark {
namespace {

// The side of every hand-drawn icon; the coordinates in the drawing helpers assume it.
constexpr int kSize = 16;

void DrawPlus(QPainter& p, const QColor& colour) {
    // Two bars 3 pixels thick and 13 long cross at pixels 7..9, so the plus covers 2..14 of the
    // 16.
    p.fillRect(QRect(7, 2, 3, 13), colour);
    p.fillRect(QRect(2, 7, 13, 3), colour);
}

// A framed light-blue picture with a green hill and a yellow circle; OpenImage draws it, and
// ClearImage draws a red cross over it.
void DrawPicture(QPainter& p) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(200, 230, 255));
    p.drawRect(1, 2, 13, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    QPainterPath hill;
    hill.moveTo(2, 13);
    hill.lineTo(6, 7);
    hill.lineTo(9, 10);
    hill.lineTo(11, 8);
    hill.lineTo(14, 13);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(QColor(240, 200, 40));
    p.drawEllipse(QPoint(11, 5), 2, 2);
}

// A closed outline with a tab raised at the top left, outlined and filled in yellow.
void DrawFolder(QPainter& p) {
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 90));
    QPainterPath folder;
    folder.moveTo(1, 4);
    folder.lineTo(6, 4);
    folder.lineTo(7, 5);
    folder.lineTo(14, 5);
    folder.lineTo(14, 14);
    folder.lineTo(1, 14);
    folder.closeSubpath();
    p.drawPath(folder);
}

// A blue square with a white rectangle at the top and a grey one at the bottom.
void DrawDisk(QPainter& p) {
    p.setPen(QColor(30, 50, 110));
    p.setBrush(QColor(70, 100, 190));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(4, 9, 7, 5);
}

// The window shows the same picture as the desktop's launcher: the SVG that
// is installed into the icon theme (desktop/icons), drawn here at the sizes
// window managers and task bars ask for.
QIcon ProgramIcon() {
    RegisterProgramIcon();
    QSvgRenderer renderer(QStringLiteral(":/icons/quiltmark.svg"));
    QIcon icon;
    // Each size is drawn from the SVG on its own, so QIcon can hand out a pixmap of the exact size
    // asked for instead of scaling a single one.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // With no target rectangle, render fills the whole image.
        renderer.render(&p);
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

QIcon MakeIcon(IconKind kind) {
    if (kind == IconKind::Program)
        return ProgramIcon();
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Antialiasing is off so that the rectangles stay on whole pixels; the kinds with round or
    // slanted shapes turn it back on.
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (kind) {
    case IconKind::AddLine:
        DrawPlus(p, QColor(0, 140, 0));
        break;
    case IconKind::DeleteLine:
        // The same horizontal bar as the plus, in red.
        p.fillRect(QRect(2, 7, 13, 3), QColor(200, 0, 0));
        break;
    case IconKind::Help: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 200));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        QFont font = p.font();
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        // The white "?" is drawn in the painter's font at 12 pixels and bold, centred in the
        // 16-pixel square.
        p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case IconKind::OpenFile:
        DrawFolder(p);
        break;
    case IconKind::SaveFile:
        DrawDisk(p);
        break;
    case IconKind::OpenImage:
        DrawPicture(p);
        break;
    case IconKind::ClearImage:
        DrawPicture(p);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(210, 0, 0), 2));
        p.drawLine(QPointF(4, 4), QPointF(14, 14));
        p.drawLine(QPointF(14, 4), QPointF(4, 14));
        break;
    case IconKind::SelectMode: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        QPainterPath arrow;
        arrow.moveTo(3, 1);
        arrow.lineTo(3, 14);
        arrow.lineTo(6.5, 10.5);
        arrow.lineTo(9, 15);
        arrow.lineTo(11, 14);
        arrow.lineTo(8.5, 9.5);
        arrow.lineTo(13, 9.5);
        arrow.closeSubpath();
        p.drawPath(arrow);
        break;
    }
    case IconKind::DrawMode:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 1.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(1.5, 14.5), 1.5, 1.5);
        p.drawEllipse(QPointF(14.5, 1.5), 1.5, 1.5);
        break;
    case IconKind::About: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 200));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 4.5), 1.5, 1.5);
        // A white dot over a white bar inside the blue circle.
        p.drawRect(QRectF(7, 7, 2, 6));
        break;
    }
    case IconKind::Close:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    // Nothing to draw here; the case is present so the switch names every enumerator.
    case IconKind::Program:
        break;  // ProgramIcon(), returned above
    }
    p.end();
    return QIcon(pixmap);
}

}  // namespace quiltmark
