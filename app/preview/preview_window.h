#pragma once

// The preview window: a picture of the pattern the shown tab would write
// now, from its current fields and grid, without saving and without changing
// any field, and what the pattern check finds in it. It follows the tab that
// is shown and its edits: a burst of edits is drawn once, a moment after the
// last one, so that typing never waits for the picture.
//
// On the figure tab it also shows the tile borders and the drawn segments
// over the hatch, marks the rows without a line family, and lists how far
// each family's dash ends from the drawn end: the seams, before saving.
//
// One per main window, not modal; closing it hides it, so it keeps its place
// for as long as the program runs, and its size is kept for the next run.

#include <QThreadPool>
#include <QWidget>
#include <cstddef>

#include "app/window/file_dialog.h"
#include "app/preview/pattern_source.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;

namespace quiltmark {

class Platform;
class PreviewView;

// The tabs the preview follows, and the tab control that shows them.
// The narrowest the window is made, so that the picture stays useful.
inline constexpr int kNarrowestPreview = 320;

// Where the preview opens the first time: right of the main window, else
// left of it, else on the wider side narrowed to the room there (not below
// kNarrowestPreview), else at the screen's right edge. `size` is the
// window's frame size and is narrowed where needed.
QPoint PreviewPlace(const QRect& main, const QRect& room, QSize& size);

// A tab the preview follows: its page, which emits patternChanged(), and
// what it offers.
struct PreviewTab {
    QWidget* page = nullptr;
    PatternSource* source = nullptr;
};

struct PreviewTabs {
    QTabWidget* pages = nullptr;
    std::vector<PreviewTab> tabs;
};

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    PreviewWindow(Platform& platform, const PreviewTabs& tabs, QWidget* owner);

    QLabel* SourceLabel;        // the tab the picture is of
    QLabel* CheckTargetLabel;
    QComboBox* CheckTargetBox;  // whose rules the check adds: any program, AutoCAD, Revit
    QPushButton* FitButton;
    QPushButton* ExportButton;
    PreviewView* View;
    QListWidget* FindingsList;  // the check's findings
    QListWidget* SeamList;      // figure tab: each row's dash end, rows without family
    FileDialog ExportDialog;

    ~PreviewWindow() override;

    // How long after the last edit of a burst the picture follows.
    static constexpr int kEditDelayMs = 150;

    // Shows the window (or brings it to the front) with the shown tab's pattern.
    void Open();
    // Draws the shown tab's pattern now, as the timer does after edits.
    void UpdateNow();
    // True while edits wait for the timer or a picture is being made.
    bool UpdatePending() const;

    // Writes the view as a PNG or SVG file, chosen in a save dialog: the
    // bytes the command-line tool writes for the same view.
    void ExportView();
    void FitView();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void ScheduleUpdate();

private:
    struct JobResult;
    void JobDone(JobResult& result);
    void SaveSize() const;
    void ShowFindings(const std::vector<std::string>& texts, const std::vector<int>& levels);
    void ShowMessageOnly(const QString& message);
    void ExportTile(const QString& path);
    // Writes `bytes` to `path` after the question a replaced file asks, or
    // shows `error` when there are no bytes.
    void WriteExport(const QString& path, const std::string& bytes, std::string error);

    Platform& platform_;
    PreviewTabs tabs_;
    QTimer* timer_;
    QThreadPool pool_;
    unsigned generation_ = 0;
    bool jobRunning_ = false;
    bool rerun_ = false;  // an edit came while a picture was being made
    QWidget* shownTab_ = nullptr;
    bool waiting_ = true;  // an edit came while the window was hidden
    bool placed_ = false;  // put beside the main window once
    // The pattern text of the picture shown, for an SVG tile.
    std::vector<std::string> shownLines_;
};

}  // namespace quiltmark
