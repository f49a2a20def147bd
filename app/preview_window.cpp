/*
 * Shows a live preview of the pattern on the current tab of the main window: a picture of its line
 * families, the findings of a check against the rules of a chosen drawing program, and for the
 * figure tab a list of how far each row's dash ends from its drawn end. Edits and tab switches
 * only mark the preview as waiting and start a single-shot timer; UpdateNow then rebuilds
 * everything from the tab, but only while the window is visible. The first opening places the
 * window beside its owner with PreviewPlace, and its size is kept in the settings store between
 * runs. The shown picture can be exported as a PNG or SVG file.
 */
#include "app/preview_window.h"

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
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/brick_tab.h"
#include "app/free_figure_tab.h"
#include "app/free_lines_tab.h"
#include "app/platform.h"
#include "app/preview_view.h"
#include "app/string_grid.h"
#include "core/figure/figure_writer.h"
#include "core/file_io.h"
#include "core/numbers.h"
#include "core/pattern_preview.h"
#include "core/render/default_view.h"
#include "gui/view_export.h"

namespace quiltmark {
namespace {

// The grid rows of the free-line tab start at line 5 of the file, those of
// the figure at line 6 (after its extra ";" line).
constexpr std::size_t kFreeLineFirstRowLine = 5;
// The figure file has one line more before its rows than the free-line file, hence 6 against 5.
constexpr std::size_t kFigureFirstRowLine = 6;

// Findings at error level are drawn in this red, and warnings in this orange; seam lines also use
// the orange.
const QColor kErrorColour(176, 0, 0);
const QColor kWarningColour(190, 95, 0);

// Levels other than CheckLevel::Error and Warning, such as this one, keep the list's default
// colour in ShowFindings.
constexpr int kNoteLevel = -1;  // a line of the lists that is no finding

// Where the window's size is kept between runs.
const char* const kSizeKey = "preview/size";

// ~/.config/quiltmark/quiltmark.conf
QSettings Settings() {
    // User scope with organisation and application both "quiltmark", so every instance of the
    // program reads and writes the same store.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quiltmark"),
                     QStringLiteral("quiltmark"));
}

// Alternating description and pattern parts, split by "|", handed to ExportDialog; the extension
// the user picks still decides the format in ExportViewExecute.
const char* const kExportFilter = "PNG image|*.png|SVG drawing|*.svg";

// The index follows the order of CheckTargetBox's items: 0 "any program", 1 AutoCAD, 2 Revit. Any
// other index, including -1 for an empty box, falls back to Any.
CheckTarget TargetOf(int index) {
    switch (index) {
    case 1: return CheckTarget::AutoCad;
    case 2: return CheckTarget::Revit;
    default: return CheckTarget::Any;
    }
}

// Takes the numbers of cells 0 to 3 as the segment's values; it is only called for rows that
// IsCompleteRow accepts.
Segment RowSegment(const FigureRow& row) {
    return Segment{ParseNumber(row[0]).value, ParseNumber(row[1]).value, ParseNumber(row[2]).value,
                   ParseNumber(row[3]).value};
}

// A stone field that does not read as a number, named by its label.
QString NotANumber(const QLabel* label, const QLineEdit* field) {
    // One trailing colon is dropped, so a label "Width:" with field text "abc" gives: Width: "abc"
    // is not a number.
    QString name = label->text();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return QStringLiteral("%1: \"%2\" is not a number.").arg(name, field->text());
}

// How far a row's dash ends from its drawn end, with three significant
// digits below a thousandth, so that a small seam does not read as 0.000.
// Below a billionth it is the rounding of the ten-decimal numbers: 0.
QString DashEndText(std::size_t row, double distance) {
    // Three ranges: under 1e-9 a fixed "0.000"; from 0.001 up FormatNumber; between them enough
    // decimals for three significant digits. For 0.00012345, log10 is about -3.91, its floor -4,
    // so 2 - (-4) = 6 decimals give "0.000123". The cap of 10 decimals keeps numbers near 1e-9
    // readable: 2 + 9 = 11 becomes 10.
    QString value;
    if (distance < 1e-9)
        value = QStringLiteral("0.000");
    else if (distance >= 0.001)
        value = QString::fromStdString(FormatNumber(distance));
    else
        value = QString::number(distance, 'f', std::min(10, 2 - static_cast<int>(std::floor(std::log10(distance)))));
    return QStringLiteral("Line %1: the pattern ends %2 from the drawn end").arg(row).arg(value);
}

}  // namespace

// Builds the widgets, restores the size, sets up the edit timer and connects the tabs' change
// signals. Nothing is drawn here; the first picture comes from Open or showEvent.
PreviewWindow::PreviewWindow(Platform& platform, const PreviewTabs& tabs, QWidget* owner)
    : QWidget(owner, Qt::Window),
      ExportDialog(QStringLiteral("ExportDialog"), FileDialogKind::Save, QStringLiteral("Export view"),
                   QString::fromLatin1(kExportFilter), QStringLiteral("png")),
      platform_(platform),
      tabs_(tabs) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Preview"));
    // Opening it leaves the keys with the field being typed into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The export dialog is set once here and reused for each export, so its settings hold for
    // every later Execute.
    ExportDialog.SetPathMustExist(true);

    SourceLabel = new QLabel(this);
    SourceLabel->setObjectName(QStringLiteral("SourceLabel"));
    QFont bold = SourceLabel->font();
    bold.setBold(true);
    SourceLabel->setFont(bold);
    CheckTargetLabel = new QLabel(QStringLiteral("Check for:"), this);
    CheckTargetLabel->setObjectName(QStringLiteral("CheckTargetLabel"));
    CheckTargetBox = new QComboBox(this);
    CheckTargetBox->setObjectName(QStringLiteral("CheckTargetBox"));
    CheckTargetBox->addItems({QStringLiteral("any program"), QStringLiteral("AutoCAD"),
                              QStringLiteral("Revit")});
    CheckTargetBox->setToolTip(QStringLiteral("Whose rules the check adds to the ones every program has"));
    CheckTargetLabel->setBuddy(CheckTargetBox);
    FitButton = new QPushButton(QStringLiteral("Fit"), this);
    FitButton->setObjectName(QStringLiteral("FitButton"));
    FitButton->setToolTip(QStringLiteral("Back to the first view: about 3 by 3 repeats"));
    ExportButton = new QPushButton(QStringLiteral("Export..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    ExportButton->setToolTip(QStringLiteral("Save the view as a PNG or SVG picture"));

    View = new PreviewView(this);
    View->setToolTip(QStringLiteral("Drag to move, turn the wheel to zoom"));
    FindingsList = new QListWidget(this);
    FindingsList->setObjectName(QStringLiteral("FindingsList"));
    FindingsList->setWordWrap(true);
    SeamList = new QListWidget(this);
    SeamList->setObjectName(QStringLiteral("SeamList"));
    SeamList->setWordWrap(true);
    SeamList->setToolTip(QStringLiteral("How far each line family's dash ends from the drawn end, in "
                                        "drawing units"));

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
    QSize size = Settings().value(QString::fromLatin1(kSizeKey)).toSize();
    // A missing or unreadable key gives an invalid QSize, which falls back to 560 by 660 pixels.
    if (!size.isValid())
        size = QSize(560, 660);
    // The same lower bound that PreviewPlace keeps when it narrows the window to fit beside its
    // owner.
    setMinimumSize(kNarrowestPreview, kNarrowestPreview);
    // A stored size is capped at 4000 by 4000, so a bad value in the settings cannot make a huge
    // window.
    resize(size.boundedTo(QSize(4000, 4000)));

    // Single-shot and restarted by each ScheduleUpdate, so a burst of edits closer together than
    // kEditDelayMs gives one update after the last edit.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("PreviewTimer"));
    timer_->setSingleShot(true);
    timer_->setInterval(kEditDelayMs);
    connect(timer_, &QTimer::timeout, this, &PreviewWindow::UpdateNow);

    // Tab switches and pattern edits only schedule an update; a change of check target below
    // rebuilds at once, as it is a single deliberate choice.
    connect(tabs_.pages, &QTabWidget::currentChanged, this, &PreviewWindow::ScheduleUpdate);
    connect(tabs_.brick, &BrickTab::patternChanged, this, &PreviewWindow::ScheduleUpdate);
    connect(tabs_.lines, &FreeLinesTab::patternChanged, this, &PreviewWindow::ScheduleUpdate);
    connect(tabs_.figure, &FreeFigureTab::patternChanged, this, &PreviewWindow::ScheduleUpdate);
    connect(CheckTargetBox, &QComboBox::currentIndexChanged, this, &PreviewWindow::UpdateNow);
    connect(FitButton, &QPushButton::clicked, this, &PreviewWindow::FitButtonClick);
    connect(ExportButton, &QPushButton::clicked, this, &PreviewWindow::ExportViewExecute);
}

// Places a window of width size.width() next to `main` within `room`, preferring the right side,
// and may narrow `size`. Example with room 0..1919 and width 560: a main frame from 100 to 899
// puts the preview at x = 907, since 907 + 559 = 1466 fits. A frame from 200 to 1700 fits neither
// side; rightRoom = 1919 - 1708 + 1 = 212 and leftRoom = 192, so if 212 reaches kNarrowestPreview
// the window goes right at 212 wide, else it moves to x = 1920 - 560 = 1360 over the main window.
QPoint PreviewPlace(const QRect& main, const QRect& room, QSize& size) {
    constexpr int kGap = 8;
    QPoint right(main.right() + kGap, main.top());
    // An invalid room, when no screen is known, always means the right side.
    if (!room.isValid() || right.x() + size.width() - 1 <= room.right())
        return right;
    const QPoint left(main.left() - kGap - size.width(), main.top());
    if (left.x() >= room.left())
        return left;
    // Neither side has room for the whole width: the wider side, narrowed
    // to fit, as long as a useful picture stays; else over the main window
    // at the screen's right edge.
    const int rightRoom = room.right() - right.x() + 1;
    // Measured from the left edge of the room to the gap before `main`, the same space the left
    // placement above needed.
    const int leftRoom = main.left() - kGap - room.left();
    if (std::max(rightRoom, leftRoom) >= kNarrowestPreview) {
        if (rightRoom >= leftRoom) {
            size.setWidth(rightRoom);
            return right;
        }
        size.setWidth(leftRoom);
        return QPoint(room.left(), main.top());
    }
    // Clamped to room.left() so a window wider than the screen starts at its left edge and not off
    // it.
    right.setX(std::max(room.left(), room.right() + 1 - size.width()));
    return right;
}

// Shows the window if hidden and always raises it and rebuilds the preview, so calling it on an
// open window brings it up to date.
void PreviewWindow::Open() {
    if (!isVisible()) {
        // The first time beside the main window where the screen has room.
        if (!placed_ && parentWidget()) {
            // Set before placing, so the window is placed beside its owner only once; later
            // openings keep where the user left it.
            placed_ = true;
            const QScreen* screen = parentWidget()->screen();
            QSize size = this->size();
            // Without a screen the room is an invalid rectangle, which PreviewPlace takes as room
            // on the right.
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

// Saving on every hide keeps the size of the last closing, not only the one at exit.
void PreviewWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    SaveSize();
}

// A window destroyed while shown has had no hideEvent to save its size, so it is saved here.
PreviewWindow::~PreviewWindow() {
    if (isVisible())
        SaveSize();
}

void PreviewWindow::SaveSize() const {
    Settings().setValue(QString::fromLatin1(kSizeKey), size());
}

// An edit made while hidden only set waiting_, as the timer does not run then; showing the window
// catches up at once.
void PreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (waiting_)
        UpdateNow();
}

// waiting_ is set even while hidden, so that showEvent knows the picture is stale.
void PreviewWindow::ScheduleUpdate() {
    waiting_ = true;
    if (isVisible())
        timer_->start();  // a later edit moves the update on: one update per burst
}

// True only between an edit and the timer's timeout or the next UpdateNow, which stops the timer.
bool PreviewWindow::UpdatePending() const {
    return timer_->isActive();
}

void PreviewWindow::FitButtonClick() {
    View->Fit();
}

// `levels` must hold one entry per text; each is compared with the CheckLevel values to pick a
// colour. An empty list shows one greyed note instead of nothing.
void PreviewWindow::ShowFindings(const std::vector<std::string>& texts, const std::vector<int>& levels) {
    FindingsList->clear();
    if (texts.empty()) {
        auto* item = new QListWidgetItem(QStringLiteral("The check finds nothing to mend."), FindingsList);
        item->setForeground(palette().color(QPalette::PlaceholderText));
        return;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(texts[i]), FindingsList);
        if (levels[i] == static_cast<int>(CheckLevel::Error))
            item->setForeground(kErrorColour);
        else if (levels[i] == static_cast<int>(CheckLevel::Warning))
            item->setForeground(kWarningColour);
    }
}

// Clears the picture in favour of the message and lists that message as the only finding, in red.
void PreviewWindow::ShowMessageOnly(const QString& message) {
    View->ShowMessage(message);
    ShowFindings({message.toStdString()}, {static_cast<int>(CheckLevel::Error)});
}

// Rebuilds the source label, seam list, findings and picture from the current tab. The timer is
// stopped first so a pending timeout cannot run a second, needless update.
void PreviewWindow::UpdateNow() {
    timer_->stop();
    if (!isVisible())
        return;
    // A hidden window returns above without clearing waiting_, so the showEvent still updates it
    // later.
    QWidget* page = tabs_.pages->currentWidget();
    // A segment being drawn is not part of the figure yet: the picture
    // follows when it is finished (or cancelled), which changes the grid.
    if (page == tabs_.figure && tabs_.figure->Drawing())
        return;
    // Cleared only past both early returns, so a skipped update stays pending.
    waiting_ = false;
    // Compared before shownTab_ is overwritten; ShowPattern gets this to tell a tab change from an
    // edit on the same tab.
    const bool switched = page != shownTab_;
    shownTab_ = page;
    SourceLabel->setText(tabs_.pages->tabText(tabs_.pages->currentIndex()));
    // The seam list only has content for the figure tab and is emptied each time, so stale rows
    // never stay after a switch.
    SeamList->setVisible(page == tabs_.figure);
    SeamList->clear();

    std::vector<std::string> lines;
    GridLines rows;
    std::optional<FigureOverlay> overlay;
    std::optional<Rect> home;
    // Each tab branch fills `lines` with the pattern's text lines; the line tabs also set `rows`,
    // and the figure tab the overlay and home view.
    if (page == tabs_.brick) {
        const BrickResult brick = tabs_.brick->Pattern();
        if (brick.error) {
            QString message = QString::fromStdString(*brick.error);
            // When the brick pattern fails, each of the four stone fields that does not read as a
            // number adds its own line under the error text.
            const std::pair<const QLabel*, const QLineEdit*> fields[] = {
                {tabs_.brick->LabelSteenlengte, tabs_.brick->SteenlengteEdit},
                {tabs_.brick->LabelSteenlengteplusvoeg, tabs_.brick->SteenLengteVoegEdit},
                {tabs_.brick->LabelSteenhoogte, tabs_.brick->SteenhoogteEdit},
                {tabs_.brick->LabelSteenhoogtePlusVoeg, tabs_.brick->SteenhoogteVoegEdit},
            };
            for (const auto& [label, field] : fields)
                if (!ParseNumber(field->text().toStdString()).ok)
                    message += QLatin1Char('\n') + NotANumber(label, field);
            ShowMessageOnly(message);
            return;
        }
        lines = brick.lines;
    } else if (page == tabs_.lines) {
        lines = tabs_.lines->PatternLines();
        // Passed on with where the grid's rows begin in the file; RowCount() - 1 is the count
        // StringFigureGrid also uses for the data rows of a grid.
        rows = GridLines{kFreeLineFirstRowLine, static_cast<std::size_t>(tabs_.lines->LijnGrid->RowCount() - 1)};
    } else if (page == tabs_.figure) {
        const FigureModel figure = tabs_.figure->Figure();
        // Write fills figureCache_, and Rows() below reads the per-row conversions of this same
        // call, so it must come after Write.
        const FigureHatch hatch = figureCache_.Write(figure, tabs_.figure->Accuracy());
        if (hatch.refusal) {
            SeamList->hide();
            ShowMessageOnly(QString::fromStdString(*hatch.refusal));
            return;
        }
        lines = hatch.lines;
        rows = GridLines{kFigureFirstRowLine, figure.rows.size()};
        overlay = FigureOverlay{static_cast<double>(figure.tileWidth),
                                static_cast<double>(figure.tileHeight), {}, {}};
        // The figure's home view comes from its tile size, so the view does not depend on which
        // lines the hatch has.
        home = DefaultTileView(figure.tileWidth, figure.tileHeight);
        const std::vector<FigureRowConversion>& converted = figureCache_.Rows();
        // Stops at the shorter of the conversions and the figure's rows, so a mismatch in length
        // cannot index past either.
        for (std::size_t r = 0; r < converted.size() && r < figure.rows.size(); ++r) {
            const FigureRow& row = figure.rows[r];
            const FigureRowConversion& conversion = converted[r];
            const bool family = conversion.outcome == FigureRowConversion::Outcome::Family;
            // Only complete rows are drawn over the picture, split by whether they gave a line
            // family.
            if (IsCompleteRow(row))
                (family ? overlay->withFamily : overlay->withoutFamily).push_back(RowSegment(row));
            QString text;
            bool warn = true;
            if (family && IsCompleteRow(row)) {
                const std::optional<double> distance = DashEndDistance(row, conversion.line);
                text = distance ? DashEndText(r + 1, *distance)
                                : QStringLiteral("Line %1: the dash end cannot be measured").arg(r + 1);
                // A measured dash end is the one seam entry not drawn in the warning colour; every
                // other case warns.
                warn = !distance;
            } else if (family) {
                text = QStringLiteral("Line %1: a cell is empty and counts as 0").arg(r + 1);
            } else if (conversion.outcome == FigureRowConversion::Outcome::NoFamily) {
                text = QString::fromStdString(NoSolutionLine(r + 1));
            } else {
                text = QStringLiteral("Line %1: a cell is empty, no line family").arg(r + 1);
            }
            auto* item = new QListWidgetItem(text, SeamList);
            if (warn)
                item->setForeground(kWarningColour);
        }
    } else {
        ShowMessageOnly(QStringLiteral("This tab makes no pattern."));
        return;
    }

    // Findings are listed before the error check, so they show even when the preview has no
    // picture.
    const PatternPreview preview = ReadPatternPreview(lines, TargetOf(CheckTargetBox->currentIndex()), rows);
    std::vector<std::string> texts;
    std::vector<int> levels;
    for (const CheckFinding& finding : preview.findings) {
        texts.push_back(PreviewFindingText(finding, rows));
        levels.push_back(static_cast<int>(finding.level));
    }
    ShowFindings(texts, levels);
    if (!preview.error.empty()) {
        View->ShowMessage(QString::fromStdString(preview.error));
        return;
    }
    // Tabs without a tile size get a home view worked out from the pattern's families.
    if (!home)
        home = DefaultView(preview.families);
    View->ShowPattern(preview.families, std::move(overlay), *home, switched);
}

// Exports what the view shows now, at its current viewport. It stops at each failure with an error
// box: no picture, a cancelled dialog, an extension other than .png or .svg, a refused replace, or
// a failed write.
void PreviewWindow::ExportViewExecute() {
    if (!View->ShowsPicture()) {
        platform_.ShowErrorBox(QStringLiteral("There is no picture to export:\n") + View->Message(),
                               QStringLiteral("Error"), this);
        return;
    }
    if (!ExportDialog.Execute(platform_, this, QStringLiteral("preview.png")))
        return;
    const QString path = ExportDialog.FileName();
    // The format is chosen by the file name's extension, whatever filter the dialog had selected.
    const std::optional<ViewFileFormat> format = ViewFileFormatFor(QFile::encodeName(path).toStdString());
    if (!format) {
        platform_.ShowErrorBox(QStringLiteral("A view is exported as PNG or SVG: the file name must end "
                                              "in .png or .svg."),
                               QStringLiteral("Error"), this);
        return;
    }
    // An existing file is only overwritten after the user says OK.
    if (QFileInfo::exists(path) &&
        !platform_.AskOkCancel(QStringLiteral("\"%1\" exists already. Replace it?").arg(path),
                               QStringLiteral("Export view"), 2, this))
        return;
    // Empty bytes mean the picture could not be made at this size; any write error is reported in
    // the text that WriteFileAtomically leaves in `error`.
    const std::string bytes = ViewFileBytes(View->HatchSegments(), View->CurrentViewport(), *format);
    std::string error;
    if (bytes.empty())
        error = "The picture cannot be made at this size.";
    else if (WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes, error))
        return;
    // `error` is in the local 8-bit encoding, matching QFile::encodeName used for the path.
    platform_.ShowErrorBox(QString::fromLocal8Bit(error), QStringLiteral("Error"), this);
}

}  // namespace quiltmark
