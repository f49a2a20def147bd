#pragma once

// What the figure tab's tests do as a user does: answer the size dialog of
// New, and move and click the mouse on the canvas.

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <QtTest>

#include "app/figure/figure_size_dialog.h"
#include "scripted_platform.h"

namespace quiltmark::testing {

// The next modal window is the size dialog: these texts, then OK.
inline void AnswerFigureSize(ScriptedPlatform& platform, const QString& width, const QString& height) {
    platform.modalRuns.push_back([width, height](QDialog& dialog) {
        auto& size = static_cast<FigureSizeDialog&>(dialog);
        size.WidthEdit->setText(width);
        size.HeightEdit->setText(height);
        return int(QDialog::Accepted);
    });
}

inline void AnswerFigureSize(ScriptedPlatform& platform, int width, int height) {
    AnswerFigureSize(platform, QString::number(width), QString::number(height));
}

// The mouse moves onto the canvas pixel, without a button.
inline void MoveOnCanvas(QWidget* canvas, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
}

// The mouse moves there and clicks, as a user's click does.
inline void ClickOnCanvas(QWidget* canvas, QPoint at) {
    MoveOnCanvas(canvas, at);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace quiltmark::testing
