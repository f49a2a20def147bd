#pragma once

// The busy cursor over the whole program for as long as it lives, also when
// the work under it throws.

#include <QGuiApplication>

namespace quiltmark {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace quiltmark
