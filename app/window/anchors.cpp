/*
 * Keeps controls placed as their container grows. Each added control remembers its geometry at the
 * moment of Add as its start; an event filter on the container calls Apply on every resize, which
 * adds to each control's start position and size its shares of the extra room the callback
 * reports.
 */
#include "app/window/anchors.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quiltmark {

Anchors::Anchors(QWidget* container, std::function<QSize()> extra)
    : QObject(container), container_(container), extra_(std::move(extra)) {
    container->installEventFilter(this);
}

void Anchors::Add(QWidget* control, AnchorShare share) {
    // The geometry is taken now, so Add must run while the window has its start layout.
    entries_.push_back({control, control->geometry(), share});
}

QSize Anchors::Extra() const {
    const QSize extra = extra_();
    // Negative room becomes 0: below the start size the controls keep their start places instead
    // of moving left or up.
    return QSize(std::max(0, extra.width()), std::max(0, extra.height()));
}

void Anchors::Apply() {
    const QSize extra = Extra();
    for (const Entry& entry : entries_) {
        // Shares are rounded, not truncated: share 0.5 of 31 pixels is lround(15.5) = 16, so a
        // start of 100 becomes 116.
        const auto add = [](int base, double share, int room) { return base + static_cast<int>(std::lround(share * room)); };
        if (entry.share.width == 0 && entry.share.height == 0) {
            // Only moved: its size stays its own (a label fits its text).
            entry.control->move(add(entry.start.x(), entry.share.x, extra.width()),
                                add(entry.start.y(), entry.share.y, extra.height()));
            continue;
        }
        entry.control->setGeometry(add(entry.start.x(), entry.share.x, extra.width()),
                                   add(entry.start.y(), entry.share.y, extra.height()),
                                   add(entry.start.width(), entry.share.width, extra.width()),
                                   add(entry.start.height(), entry.share.height, extra.height()));
    }
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == container_ && event->type() == QEvent::Resize)
        Apply();
    // The event is passed on; the filter never swallows the resize.
    return QObject::eventFilter(watched, event);
}

}  // namespace quiltmark
