#pragma once

// Controls that follow their window as it grows beyond its start size: each
// remembers its place at the start size and takes a share of the extra width
// and height for its position and its size. The start layout is the start
// and the smallest size; above it the canvas and the grids take the room and
// the other controls keep their places next to their neighbours.

#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;

namespace quiltmark {

struct AnchorShare {
    double x = 0, y = 0;          // share of the extra width / height added to the position
    double width = 0, height = 0;  // share added to the size
};

class Anchors : public QObject {
public:
    // Places the controls whenever `container` is resized, for the room
    // `extra` says the window has beyond its start size.
    Anchors(QWidget* container, std::function<QSize()> extra);

    void Add(QWidget* control, AnchorShare share);
    // Places every control for the container's size now.
    void Apply();
    // The room the container has beyond its start size.
    QSize Extra() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QWidget* control;
        QRect start;
        AnchorShare share;
    };
    QWidget* container_;
    std::function<QSize()> extra_;
    std::vector<Entry> entries_;
};

}  // namespace quiltmark
