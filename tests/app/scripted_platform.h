#pragma once

// A platform for the window tests: it records every box, dialog, removal and
// page it is asked for and answers from queues, so that no test ever waits
// on a real modal window.
//
// Answers when a queue is empty: AskOkCancel gives what its default button
// gives (mode 1 OK, mode 2 Cancel), as if Enter were pressed at once; file
// dialogs are cancelled; modal windows are rejected without being shown;
// removals really happen (into the trash of the current HOME).

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/window/platform.h"
#include "app/window/qt_platform.h"

namespace quiltmark::testing {

enum class BoxKind { Warning, Error, Question, StandardError };

struct RecordedBox {
    BoxKind kind = BoxKind::Error;
    QString text;
    QString caption;
    int mode = 0;  // AskOkCancel only
    QWidget* owner = nullptr;
};

struct RecordedFileDialog {
    bool save = false;
    FileDialogRequest request;
    QWidget* owner = nullptr;
};

struct RecordedModal {
    QPointer<QDialog> dialog;
    QString objectName;
    QString title;
};

struct RecordedRemoval {
    QString path;
    bool recycle = false;
    bool result = false;
};

class ScriptedPlatform : public Platform {
public:
    // Queues of answers, used front first.
    std::deque<bool> okCancelAnswers;
    std::deque<QString> fileNames;                       // "" cancels
    std::deque<QString> chosenFilters;                   // the entry chosen with each name; empty: none said
    std::deque<std::function<int(QDialog&)>> modalRuns;  // each gets the shown window
    std::deque<bool> removalAnswers;                     // false: the removal fails, file kept
    std::deque<bool> openUrlAnswers;                     // false: no browser; empty: true

    // What happened, in order.
    std::vector<RecordedBox> boxes;
    std::vector<RecordedFileDialog> fileDialogs;
    std::vector<RecordedModal> modals;
    std::vector<RecordedRemoval> removals;
    std::vector<QUrl> openedUrls;

    bool ShowWarningBox(const QString& text, const QString& caption, QWidget* owner) override {
        boxes.push_back({BoxKind::Warning, text, caption, 0, owner});
        return true;
    }
    bool ShowErrorBox(const QString& text, const QString& caption, QWidget* owner) override {
        boxes.push_back({BoxKind::Error, text, caption, 0, owner});
        return true;
    }
    bool AskOkCancel(const QString& text, const QString& caption, int mode,
                     QWidget* owner) override {
        boxes.push_back({BoxKind::Question, text, caption, mode, owner});
        if (okCancelAnswers.empty())
            return mode != 2;
        const bool answer = okCancelAnswers.front();
        okCancelAnswers.pop_front();
        return answer;
    }
    void ShowStandardError(const QString& message, QWidget* owner) override {
        boxes.push_back({BoxKind::StandardError, message, QString::fromLatin1(kProgramTitle), 0, owner});
    }
    QString getSaveFileName(QWidget* owner, const FileDialogRequest& request) override {
        return NextFileName(true, owner, request);
    }
    QString getOpenFileName(QWidget* owner, const FileDialogRequest& request) override {
        return NextFileName(false, owner, request);
    }
    int ExecModal(QDialog& dialog) override {
        modals.push_back({&dialog, dialog.objectName(), dialog.windowTitle()});
        if (modalRuns.empty())
            return QDialog::Rejected;
        auto run = std::move(modalRuns.front());
        modalRuns.pop_front();
        return run(dialog);
    }
    bool RemoveFileToRecycleBin(const QString& path, bool recycle) override {
        bool result;
        if (!removalAnswers.empty()) {
            result = removalAnswers.front();
            removalAnswers.pop_front();
            if (result)
                QFile::remove(path);
        } else {
            result = recycle ? MoveFileToTrash(path) : QFile::remove(path);
        }
        removals.push_back({path, recycle, result});
        return result;
    }
    bool OpenUrl(const QUrl& url) override {
        openedUrls.push_back(url);
        if (openUrlAnswers.empty())
            return true;
        const bool answer = openUrlAnswers.front();
        openUrlAnswers.pop_front();
        return answer;
    }

private:
    QString NextFileName(bool save, QWidget* owner, const FileDialogRequest& request) {
        fileDialogs.push_back({save, request, owner});
        if (fileNames.empty())
            return {};
        QString name = fileNames.front();
        fileNames.pop_front();
        if (request.chosenFilter && !chosenFilters.empty()) {
            *request.chosenFilter = chosenFilters.front();
            chosenFilters.pop_front();
        }
        return name;
    }
};

}  // namespace quiltmark::testing
