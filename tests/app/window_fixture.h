#pragma once

// What most window tests start from: a new main window on a scripted
// platform, shown and exposed, made afresh for every test function. A test
// class derives from WindowFixture and calls OpenWindow() from its init()
// and CloseWindow() from its cleanup().

#include <QTest>
#include <cstddef>
#include <memory>

#include "app/window/main_window.h"
#include "scripted_platform.h"

namespace quiltmark::testing {

class WindowFixture {
protected:
    void OpenWindow() {
        platform_ = std::make_unique<ScriptedPlatform>();
        form_ = std::make_unique<MainWindow>(*platform_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // The window goes before the platform it shows its boxes on.
    void CloseWindow() {
        form_.reset();
        platform_.reset();
    }

    // Fails the test, naming the boxes, when a box was shown after the
    // first `from` boxes: for steps that must say nothing. True when none was.
    bool NoBoxSince(std::size_t from) {
        if (platform_->boxes.size() <= from)
            return true;
        QString message = QStringLiteral("unexpected box:");
        for (std::size_t i = from; i < platform_->boxes.size(); ++i)
            message += QStringLiteral("\n  ") + platform_->boxes[i].text;
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return false;
    }

    std::unique_ptr<ScriptedPlatform> platform_;
    std::unique_ptr<MainWindow> form_;
};

}  // namespace quiltmark::testing
