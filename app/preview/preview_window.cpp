#include "app/preview/preview_window.h"
#include "app/window/save_flow.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "gui/core_texts.h"
#include "app/window/platform.h"
#include "app/preview/preview_view.h"
#include "app/window/program_settings.h"
#include "core/file_io.h"
#include "core/numbers.h"
#include "core/pattern_preview.h"
#include "core/pat_library.h"
#include "core/render/default_view.h"
#include "core/render/svg_tile.h"
#include "gui/view_export.h"

namespace quiltmark {
namespace {

const QColor kErrorColour(176, 0, 0);
const QColor kWarningColour(190, 95, 0);

// Where the window's size is kept between runs.
const char* const kSizeKey = "preview/size";

const char* const kExportFilter =
    QT_TRANSLATE_NOOP("quiltmark::PreviewWindow", "PNG image|*.png|SVG picture|*.svg|SVG tile|*.svg");
// The entry of kExportFilter that writes one repeat, as the dialog names it.
const char* const kTileFilter = QT_TRANSLATE_NOOP("quiltmark::PreviewWindow", "SVG tile");

CheckTarget TargetOf(int index) {
    switch (index) {
    case 1: return CheckTarget::AutoCad;
    case 2: return CheckTarget::Revit;
    case 3: return CheckTarget::FreeCad;
    case 4: return CheckTarget::Ezdxf;
    default: return CheckTarget::Any;
    }
}

}  // namespace

PreviewWindow::PreviewWindow(Platform& platform, const PreviewTabs& tabs, QWidget* owner)
    : QWidget(owner, Qt::Window),
      ExportDialog(QStringLiteral("ExportDialog"), FileDialogKind::Save, tr("Export view"),
                   tr(kExportFilter), QStringLiteral("png")),
      platform_(platform),
      tabs_(tabs) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(tr("Preview"));
    // Opening it leaves the keys with the field being typed into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ExportDialog.SetPathMustExist(true);

    SourceLabel = new QLabel(this);
    SourceLabel->setObjectName(QStringLiteral("SourceLabel"));
    QFont bold = SourceLabel->font();
    bold.setBold(true);
    SourceLabel->setFont(bold);
    CheckTargetLabel = new QLabel(tr("Check for:"), this);
    CheckTargetLabel->setObjectName(QStringLiteral("CheckTargetLabel"));
    CheckTargetBox = new QComboBox(this);
    CheckTargetBox->setObjectName(QStringLiteral("CheckTargetBox"));
    CheckTargetBox->addItems({tr("any program"), QStringLiteral("AutoCAD"),
                              QStringLiteral("Revit"), QStringLiteral("FreeCAD"), QStringLiteral("ezdxf")});
    CheckTargetBox->setToolTip(tr("Whose rules the check adds to the ones every program has"));
    CheckTargetLabel->setBuddy(CheckTargetBox);
    FitButton = new QPushButton(tr("Fit"), this);
    FitButton->setObjectName(QStringLiteral("FitButton"));
    FitButton->setToolTip(tr("Back to the first view: about 3 by 3 repeats"));
    ExportButton = new QPushButton(tr("Export..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    ExportButton->setToolTip(tr("Save the view as a PNG or SVG picture, or one repeat as an SVG tile"));

    View = new PreviewView(this);
    View->setToolTip(tr("Drag to move, turn the wheel to zoom"));
    FindingsList = new QListWidget(this);
    FindingsList->setObjectName(QStringLiteral("FindingsList"));
    FindingsList->setWordWrap(true);
    SeamList = new QListWidget(this);
    SeamList->setObjectName(QStringLiteral("SeamList"));
    SeamList->setWordWrap(true);
    SeamList->setToolTip(tr("The rows that need attention: no line family, or a dash that "
                            "ends more than 0.0005 drawing units from the drawn end"));
    // Wrapped lines are measured one by one: thousands of them are laid out
    // a batch at a time between other events, so the window goes on answering.
    for (QListWidget* list : {FindingsList, SeamList})
        list->setLayoutMode(QListView::Batched);

    auto* top = new QHBoxLayout;
    top->addWidget(SourceLabel, 1);
    top->addWidget(CheckTargetLabel);
    top->addWidget(CheckTargetBox);
    top->addWidget(FitButton);
    top->addWidget(ExportButton);
    auto* lists = new QWidget(this);
    auto* listsLayout = new QHBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    listsLayout->addWidget(FindingsList, 1);
    listsLayout->addWidget(SeamList, 1);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("PreviewSplitter"));
    split->addWidget(View);
    split->addWidget(lists);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    // The size of the last time, within reason; the first time a size that
    // shows the picture and the findings.
    QSize size = ProgramSettings().value(QString::fromLatin1(kSizeKey)).toSize();
    if (!size.isValid())
        size = QSize(560, 660);
    setMinimumSize(kNarrowestPreview, kNarrowestPreview);
    resize(size.boundedTo(QSize(4000, 4000)));

    // One job at a time, off the window's thread.
    pool_.setMaxThreadCount(1);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("PreviewTimer"));
    timer_->setSingleShot(true);
    timer_->setInterval(kEditDelayMs);
    connect(timer_, &QTimer::timeout, this, &PreviewWindow::UpdateNow);

    connect(tabs_.pages, &QTabWidget::currentChanged, this, &PreviewWindow::ScheduleUpdate);
    for (const PreviewTab& tab : tabs_.tabs)
        connect(tab.page, SIGNAL(patternChanged()), this, SLOT(ScheduleUpdate()));
    connect(CheckTargetBox, &QComboBox::currentIndexChanged, this, &PreviewWindow::UpdateNow);
    connect(FitButton, &QPushButton::clicked, this, &PreviewWindow::FitView);
    connect(View, &PreviewView::redrawn, this, [this] {
        if (!jobRunning_ && tabs_.pages->currentWidget() == shownTab_)
            SourceLabel->setText(tabs_.pages->tabText(tabs_.pages->currentIndex()));
    });
    connect(ExportButton, &QPushButton::clicked, this, &PreviewWindow::ExportView);
}

QPoint PreviewPlace(const QRect& main, const QRect& room, QSize& size) {
    constexpr int kGap = 8;
    QPoint right(main.right() + kGap, main.top());
    if (!room.isValid() || right.x() + size.width() - 1 <= room.right())
        return right;
    const QPoint left(main.left() - kGap - size.width(), main.top());
    if (left.x() >= room.left())
        return left;
    // Neither side has room for the whole width: the wider side, narrowed
    // to fit, as long as a useful picture stays; else over the main window
    // at the screen's right edge.
    const int rightRoom = room.right() - right.x() + 1;
    const int leftRoom = main.left() - kGap - room.left();
    if (std::max(rightRoom, leftRoom) >= kNarrowestPreview) {
        if (rightRoom >= leftRoom) {
            size.setWidth(rightRoom);
            return right;
        }
        size.setWidth(leftRoom);
        return QPoint(room.left(), main.top());
    }
    right.setX(std::max(room.left(), room.right() + 1 - size.width()));
    return right;
}

void PreviewWindow::Open() {
    if (!isVisible()) {
        // The first time beside the main window where the screen has room.
        if (!placed_ && parentWidget()) {
            placed_ = true;
            const QScreen* screen = parentWidget()->screen();
            QSize size = this->size();
            const QPoint at = PreviewPlace(parentWidget()->frameGeometry(),
                                           screen ? screen->availableGeometry() : QRect(), size);
            resize(size);
            move(at);
        }
        show();
    }
    raise();
    UpdateNow();
}

void PreviewWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    SaveSize();
}

PreviewWindow::~PreviewWindow() {
    // A job still running reports to this window: it finishes first.
    pool_.waitForDone();
    if (isVisible())
        SaveSize();
}

void PreviewWindow::SaveSize() const {
    ProgramSettings().setValue(QString::fromLatin1(kSizeKey), size());
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (waiting_)
        UpdateNow();
}

void PreviewWindow::ScheduleUpdate() {
    waiting_ = true;
    if (jobRunning_)
        rerun_ = true;
    if (isVisible())
        timer_->start();  // a later edit moves the update on: one update per burst
}

bool PreviewWindow::UpdatePending() const {
    return timer_->isActive() || jobRunning_ || View->Rendering();
}

void PreviewWindow::FitView() {
    View->Fit();
}

void PreviewWindow::ShowFindings(const std::vector<std::string>& texts, const std::vector<int>& levels) {
    FindingsList->clear();
    if (texts.empty()) {
        auto* item = new QListWidgetItem(tr("The check finds nothing to mend."), FindingsList);
        item->setForeground(palette().color(QPalette::PlaceholderText));
        return;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* item = new QListWidgetItem(CoreMessage(texts[i]), FindingsList);
        if (levels[i] == static_cast<int>(CheckLevel::Error))
            item->setForeground(kErrorColour);
        else if (levels[i] == static_cast<int>(CheckLevel::Warning))
            item->setForeground(kWarningColour);
    }
}

void PreviewWindow::ShowMessageOnly(const QString& message) {
    View->ShowMessage(message);
    ShowFindings({message.toStdString()}, {static_cast<int>(CheckLevel::Error)});
}

// What a job made off the window's thread: the tab's offer, and the lines
// read and checked as a drawing program would.
struct PreviewWindow::JobResult {
    unsigned generation = 0;
    QWidget* page = nullptr;
    OfferedPattern offered;
    PatternPreview preview;
    std::vector<std::string> texts;
    std::vector<int> levels;
};

void PreviewWindow::UpdateNow() {
    timer_->stop();
    if (!isVisible())
        return;
    QWidget* page = tabs_.pages->currentWidget();
    PatternSource* source = nullptr;
    for (const PreviewTab& tab : tabs_.tabs)
        if (tab.page == page)
            source = tab.source;
    // A segment being drawn is not part of the figure yet: the picture
    // follows when it is finished (or cancelled), which changes the figure.
    if (source && source->DrawingInProgress())
        return;
    waiting_ = false;
    if (jobRunning_) {
        // The picture being made is out of date already: it is not shown,
        // and a new one follows as soon as it is done.
        rerun_ = true;
        return;
    }
    SourceLabel->setText(tabs_.pages->tabText(tabs_.pages->currentIndex()));
    if (!source) {
        shownTab_ = page;
        SeamList->clear();
        SeamList->hide();
        ShowMessageOnly(tr("This tab makes no pattern."));
        return;
    }
    // The tab's state is taken now; everything else runs off this thread.
    std::function<OfferedPattern()> job = source->PatternJob();
    const CheckTarget target = TargetOf(CheckTargetBox->currentIndex());
    const unsigned generation = ++generation_;
    jobRunning_ = true;
    SourceLabel->setText(SourceLabel->text() + tr(" (updating...)"));
    pool_.start([this, job = std::move(job), target, generation, page] {
        auto result = std::make_shared<JobResult>();
        result->generation = generation;
        result->page = page;
        result->offered = job();
        if (!result->offered.message) {
            result->preview = ReadPatternPreview(result->offered.lines, target, result->offered.rows);
            for (const CheckFinding& finding : result->preview.findings) {
                result->texts.push_back(PreviewFindingText(finding, result->offered.rows));
                result->levels.push_back(static_cast<int>(finding.level));
            }
        }
        QMetaObject::invokeMethod(this, [this, result] { JobDone(*result); }, Qt::QueuedConnection);
    });
}

void PreviewWindow::JobDone(JobResult& result) {
    jobRunning_ = false;
    if (rerun_ || result.generation != generation_ || result.page != tabs_.pages->currentWidget()) {
        rerun_ = false;
        UpdateNow();
        return;
    }
    const bool switched = result.page != shownTab_;
    shownTab_ = result.page;
    SourceLabel->setText(tabs_.pages->tabText(tabs_.pages->currentIndex()));
    OfferedPattern& offered = result.offered;
    SeamList->clear();
    SeamList->setVisible(offered.seams.has_value());
    if (offered.seams)
        for (const SeamNote& note : *offered.seams) {
            auto* item = new QListWidgetItem(note.text, SeamList);
            if (note.warn)
                item->setForeground(kWarningColour);
        }
    if (offered.message) {
        ShowMessageOnly(*offered.message);
        return;
    }
    ShowFindings(result.texts, result.levels);
    if (!result.preview.error.empty()) {
        View->ShowMessage(QString::fromStdString(result.preview.error));
        return;
    }
    shownLines_ = offered.lines;
    std::optional<Rect> home = offered.home;
    if (!home)
        home = DefaultView(result.preview.families);
    View->ShowPattern(std::move(result.preview.families), std::move(offered.overlay), *home, switched);
    // The picture is painted off this thread too: marked until it is there.
    if (View->Rendering())
        SourceLabel->setText(SourceLabel->text() + tr(" (updating...)"));
}

void PreviewWindow::ExportView() {
    // The view as it is now, also when its picture is still on its way.
    const PreviewPicture picture = View->PictureOfView();
    if (picture.image.isNull()) {
        const QString message = picture.message.isEmpty() ? View->Message() : picture.message;
        platform_.ShowErrorBox(tr("There is no picture to export:\n") + message,
                               tr("Error"), this);
        return;
    }
    if (!ExportDialog.Exec(platform_, this, QStringLiteral("preview.png")))
        return;
    const QString path = ExportDialog.FileName();
    if (ExportDialog.ChosenFilter() == tr(kTileFilter)) {
        ExportTile(path);
        return;
    }
    const std::optional<ViewFileFormat> format = ViewFileFormatFor(QFile::encodeName(path).toStdString());
    if (!format) {
        platform_.ShowErrorBox(tr("A view is exported as PNG or SVG: the file name must end "
                                              "in .png or .svg."),
                               tr("Error"), this);
        return;
    }
    const std::string bytes = ViewFileBytes(picture.hatch, picture.viewport, *format);
    std::string error;
    if (bytes.empty())
        error = "The picture cannot be made at this size.";
    WriteExport(path, bytes, error);
}

// One repeat of the pattern shown, as `quiltmark-cli render --tile` writes it.
void PreviewWindow::ExportTile(const QString& path) {
    std::string text;
    for (const std::string& line : shownLines_)
        text += line + "\r\n";
    const PatLibrary library = ReadPatLibrary(text);
    std::string error = "The pattern does not read.";
    std::string bytes;
    if (!library.patterns.empty()) {
        const SvgTile tile = PatternSvgTile(library.patterns.front());
        bytes = tile.document;
        error = tile.error;
    }
    WriteExport(path, bytes, error);
}

void PreviewWindow::WriteExport(const QString& path, const std::string& bytes, std::string error) {
    if (bytes.empty()) {
        if (error.empty())
            error = tr("The picture cannot be made at this size.").toLocal8Bit().toStdString();
        platform_.ShowErrorBox(QString::fromLocal8Bit(error), tr("Error"), this);
        return;
    }
    // The save flow of every writer: ready beside the target before the
    // question, the old file to the trash, then renamed into its place.
    const SaveQuestions questions{
        [this](const QString& existing) {
            return platform_.AskOkCancel(tr("\"%1\" exists already. Replace it?").arg(existing),
                                         tr("Export view", "title of the question whether to replace a file"),
                                         2, this);
        },
        [this] {
            platform_.ShowErrorBox(tr("The old file cannot be moved to the trash; nothing was written."),
                                   tr("Error"), this);
        },
        [this](const QString& reason) { platform_.ShowErrorBox(reason, tr("Error"), this); },
    };
    WriteChosenFile(platform_, path, bytes, questions);
}

}  // namespace quiltmark
