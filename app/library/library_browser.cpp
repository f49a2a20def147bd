/*
 * Shows the patterns of one PAT library in a filterable list, with a thumbnail for each, and lets
 * the user choose one. ShowLibrary reads and checks the file's bytes and builds one model row per
 * pattern with its texts. It then calls DrawPictures, which draws thumbnails on a thread pool in
 * chunks and hands each chunk back to the dialog's thread through TakePictures. The list shows a
 * sort/filter proxy over the model, and kIndexRole maps every shown row back to its library
 * position. That mapping lets ChosenIndex, ShownPatterns, SelectPattern and ChosenPatternText all
 * speak in library indexes.
 */
#include "app/library/library_browser.h"

#include <QAbstractListModel>
#include <QBrush>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include "app/window/file_text.h"
#include "core/library_check.h"
#include "core/pattern_check.h"
#include "gui/pattern_thumbnail.h"

namespace quiltmark {

namespace {

// The role the filter reads: name and description.
constexpr int kFilterRole = Qt::UserRole;
// The pattern's index in the library.
constexpr int kIndexRole = Qt::UserRole + 1;

// Pictures drawn by one task before they are handed to the list: fewer,
// larger hand-overs keep the list's repainting down.
constexpr int kPicturesPerTask = 8;

// Uses the singular only for exactly one: 1 gives "1 family", while 3 gives "3 families" and 0
// gives "0 families".
QString FamiliesText(std::size_t count) {
    return count == 1 ? LibraryBrowser::tr("1 family") : LibraryBrowser::tr("%1 families").arg(count);
}

}  // namespace

// One row per pattern: its texts are made once, its picture arrives later.
class LibraryModel : public QAbstractListModel {
public:
    // An empty error means the pattern passed the check. filterText joins the name and description
    // with a newline, so a single fixed-string filter matches text in either.
    struct Row {
        QString name;
        QString description;
        QString details;  // families and line, or the error
        QString error;
        QString filterText;
        QImage picture;
    };

    // A light grey square of kPictureSide stands in until a row's own picture arrives, so every
    // row keeps the same height.
    explicit LibraryModel(QObject* parent) : QAbstractListModel(parent) {
        placeholder_ = QImage(LibraryBrowser::kPictureSide, LibraryBrowser::kPictureSide,
                              QImage::Format_RGB32);
        placeholder_.fill(QColor(240, 240, 240));
    }

    // A model reset replaces all rows at once and makes the proxy and the view rebuild.
    void SetRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    // Sends no change signal, and the row is not range-checked. Callers store a whole chunk and
    // then announce it with one PicturesChanged.
    void SetPicture(int row, QImage picture) {
        rows_[static_cast<std::size_t>(row)].picture = std::move(picture);
    }
    // Covers rows first to last inclusive, and only their DecorationRole.
    void PicturesChanged(int first, int last) { emit dataChanged(index(first), index(last), {Qt::DecorationRole}); }
    const QImage& Picture(int row) const { return rows_[static_cast<std::size_t>(row)].picture; }

    // The model is a flat list: any valid parent has no children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()))
            return {};
        const Row& row = rows_[static_cast<std::size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole: {
            QString first = row.name.isEmpty() ? LibraryBrowser::tr("(no name)") : row.name;
            if (!row.description.isEmpty())
                first += QStringLiteral("  \u2013  ") + row.description;
            return first + QLatin1Char('\n') + row.details;
        }
        // The tooltip shows the name, then the error when there is one, otherwise the description.
        case Qt::ToolTipRole:
            return row.error.isEmpty() ? row.name + QLatin1Char('\n') + row.description
                                       : row.name + QLatin1Char('\n') + row.error;
        case Qt::DecorationRole:
            return row.picture.isNull() ? placeholder_ : row.picture;
        // Only rows with an error get a colour (dark red); the others keep the view's default.
        case Qt::ForegroundRole:
            if (!row.error.isEmpty())
                return QBrush(QColor(170, 0, 0));
            return {};
        case kFilterRole:
            return row.filterText;
        // Returns the source row, so reading this role through the proxy gives the pattern's
        // library index.
        case kIndexRole:
            return index.row();
        default:
            return {};
        }
    }

private:
    std::vector<Row> rows_;
    QImage placeholder_;
};

// library_ starts as an empty library, so the lookups work before any ShowLibrary call. cancelled_
// is a shared flag that every picture task also holds.
LibraryBrowser::LibraryBrowser(QWidget* owner)
    : QDialog(owner), library_(std::make_shared<PatLibrary>()),
      cancelled_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName(QStringLiteral("LibraryBrowser"));
    setWindowTitle(tr("Library"));
    resize(560, 600);

    LibraryFileLabel = new QLabel(this);
    LibraryFileLabel->setObjectName(QStringLiteral("LibraryFileLabel"));
    LibraryFileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LibraryFilterEdit = new QLineEdit(this);
    LibraryFilterEdit->setObjectName(QStringLiteral("LibraryFilterEdit"));
    LibraryFilterEdit->setPlaceholderText(tr("Filter by name or description"));
    LibraryFilterEdit->setClearButtonEnabled(true);

    model_ = new LibraryModel(this);
    filter_ = new QSortFilterProxyModel(this);
    filter_->setSourceModel(model_);
    filter_->setFilterRole(kFilterRole);
    filter_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    LibraryPatternList = new QListView(this);
    LibraryPatternList->setObjectName(QStringLiteral("LibraryPatternList"));
    LibraryPatternList->setModel(filter_);
    LibraryPatternList->setIconSize(QSize(kPictureSide, kPictureSide));
    // Every row is as high as its picture: the list lays out a thousand rows
    // without measuring each.
    LibraryPatternList->setUniformItemSizes(true);
    LibraryPatternList->setSpacing(2);
    LibraryPatternList->setTextElideMode(Qt::ElideRight);
    LibraryPatternList->setSelectionMode(QAbstractItemView::SingleSelection);
    LibraryPatternList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    LibraryCountLabel = new QLabel(this);
    LibraryCountLabel->setObjectName(QStringLiteral("LibraryCountLabel"));
    LibraryOpenButton = new QPushButton(tr("Open"), this);
    LibraryOpenButton->setObjectName(QStringLiteral("LibraryOpenButton"));
    LibraryOpenButton->setDefault(true);
    // Open stays disabled until UpdateOpenButton sees a selection.
    LibraryOpenButton->setEnabled(false);
    LibraryCloseButton = new QPushButton(tr("Close"), this);
    LibraryCloseButton->setObjectName(QStringLiteral("LibraryCloseButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LibraryCountLabel, 1);
    buttons->addWidget(LibraryOpenButton);
    buttons->addWidget(LibraryCloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LibraryFileLabel);
    layout->addWidget(LibraryFilterEdit);
    layout->addWidget(LibraryPatternList, 1);
    layout->addLayout(buttons);

    connect(LibraryFilterEdit, &QLineEdit::textChanged, this, &LibraryBrowser::SetFilter);
    // Double-click, activation and the Open button all go through ChooseSelected, which closes the
    // dialog only when a row is selected.
    connect(LibraryPatternList, &QListView::doubleClicked, this, [this] { ChooseSelected(); });
    connect(LibraryPatternList, &QListView::activated, this, [this] { ChooseSelected(); });
    connect(LibraryOpenButton, &QPushButton::clicked, this, [this] { ChooseSelected(); });
    connect(LibraryCloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(LibraryPatternList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateOpenButton(); });

    // Keeps at least one thread even when idealThreadCount reports fewer.
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

LibraryBrowser::~LibraryBrowser() {
    // No picture task outlives the browser: those waiting are dropped, the
    // running ones stop at their next pattern.
    cancelled_->store(true);
    pool_.clear();
    pool_.waitForDone();
}

void LibraryBrowser::ShowLibrary(const QString& fileName, std::string bytes) {
    // The bytes are kept because ChosenPatternText later takes the pattern's own text from them.
    bytes_ = std::move(bytes);
    auto library = std::make_shared<PatLibrary>(ReadPatLibrary(bytes_));
    const std::vector<std::string> errors =
        PatternErrors(CheckPatternText(bytes_, CheckTarget::Any), *library);
    std::vector<LibraryModel::Row> rows;
    rows.reserve(library->patterns.size());
    for (std::size_t i = 0; i < library->patterns.size(); ++i) {
        const PatPattern& pattern = library->patterns[i];
        LibraryModel::Row row;
        row.name = TextFromFile(pattern.name);
        row.description = TextFromFile(pattern.description);
        // errors is indexed in step with library->patterns, one message per pattern.
        row.error = TextFromFile(errors[i]);
        row.details = row.error.isEmpty() ? FamiliesText(pattern.families.size()) +
                                                tr(" · line %1").arg(pattern.line)
                                          : row.error;
        row.filterText = row.name + QLatin1Char('\n') + row.description;
        rows.push_back(std::move(row));
    }
    // Old tasks keep their own pointer to the previous library, so replacing it here leaves them
    // reading valid data.
    library_ = std::move(library);
    picturesReady_ = 0;
    model_->SetRows(std::move(rows));
    LibraryFileLabel->setText(fileName);
    setWindowTitle(tr("Library - ") + fileName.section(QLatin1Char('/'), -1));
    UpdateCount();
    UpdateOpenButton();
    // Selecting the first row at once lets Enter open it straight away.
    if (model_->rowCount() > 0)
        LibraryPatternList->setCurrentIndex(filter_->index(0, 0));
    DrawPictures();
}

void LibraryBrowser::DrawPictures() {
    // The tasks capture copies of both shared pointers, so the library and the flag outlive
    // library_ being replaced. For example, 20 patterns make three tasks: 0–7, 8–15 and 16–19.
    const std::shared_ptr<const PatLibrary> library = library_;
    const std::shared_ptr<std::atomic<bool>> cancelled = cancelled_;
    const int count = static_cast<int>(library->patterns.size());
    for (int first = 0; first < count; first += kPicturesPerTask) {
        const int last = std::min(count, first + kPicturesPerTask);
        pool_.start([this, library, cancelled, first, last] {
            std::vector<QImage> pictures;
            pictures.reserve(static_cast<std::size_t>(last - first));
            for (int i = first; i < last; ++i) {
                // The flag is checked before every pattern. A cancelled task stops mid-chunk and
                // hands nothing back.
                if (cancelled->load())
                    return;
                const PatPattern& pattern = library->patterns[static_cast<std::size_t>(i)];
                // A damaged pattern shows what was read before its bad line.
                pictures.push_back(PatternThumbnail(pattern.families, kPictureSide));
            }
            // The queued call runs TakePictures on the dialog's thread, the only place the model
            // is touched. The pictures are copied into the call.
            QMetaObject::invokeMethod(
                this, [this, first, pictures] { TakePictures(first, pictures); }, Qt::QueuedConnection);
        });
    }
}

// For a chunk starting at 8 with 8 pictures, rows 8 to 15 are stored and one change signal is sent
// for them. A library with no patterns starts no task, so allPicturesReady is never emitted for
// it.
void LibraryBrowser::TakePictures(int first, const std::vector<QImage>& pictures) {
    for (std::size_t i = 0; i < pictures.size(); ++i)
        model_->SetPicture(first + static_cast<int>(i), pictures[i]);
    model_->PicturesChanged(first, first + static_cast<int>(pictures.size()) - 1);
    picturesReady_ += static_cast<int>(pictures.size());
    if (picturesReady_ == model_->rowCount())
        emit allPicturesReady();
}

// Out-of-range indexes give a null image. So does a row whose picture has not arrived yet, because
// the placeholder is used only in data().
QImage LibraryBrowser::Picture(int index) const {
    if (index < 0 || index >= model_->rowCount())
        return {};
    return model_->Picture(index);
}

void LibraryBrowser::SetFilter(const QString& text) {
    // When called from outside, setting the edit's text re-enters this method through textChanged.
    // The comparison keeps that nested call from setting the text again.
    if (LibraryFilterEdit->text() != text)
        LibraryFilterEdit->setText(text);  // comes back here through textChanged
    filter_->setFilterFixedString(text);
    UpdateCount();
    // Something shown is always selected, so that Enter opens it, and the
    // selected pattern is in sight.
    if (ChosenIndex() < 0 && filter_->rowCount() > 0)
        LibraryPatternList->setCurrentIndex(filter_->index(0, 0));
    if (ChosenIndex() >= 0)
        LibraryPatternList->scrollTo(LibraryPatternList->selectionModel()->selectedIndexes().front());
    else
        LibraryPatternList->scrollToTop();
    UpdateOpenButton();
}

// Library indexes in shown order; for example, with pattern 1 filtered out of 0, 1, 2, the result
// is {0, 2}.
std::vector<int> LibraryBrowser::ShownPatterns() const {
    std::vector<int> shown;
    shown.reserve(static_cast<std::size_t>(filter_->rowCount()));
    for (int row = 0; row < filter_->rowCount(); ++row)
        shown.push_back(filter_->index(row, 0).data(kIndexRole).toInt());
    return shown;
}

void LibraryBrowser::SelectPattern(int index) {
    // A pattern that is hidden by the filter, or an index out of range, maps to an invalid index
    // and leaves the selection unchanged.
    const QModelIndex shown = filter_->mapFromSource(model_->index(index));
    if (shown.isValid())
        LibraryPatternList->setCurrentIndex(shown);
}

// The list allows a single selection, so the first selected index is the chosen row. No selection
// gives -1.
int LibraryBrowser::ChosenIndex() const {
    const QModelIndexList selected = LibraryPatternList->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return -1;
    return selected.front().data(kIndexRole).toInt();
}

// Returns an empty string when nothing is selected or the index is not in the current library.
std::string LibraryBrowser::ChosenPatternText() const {
    const int index = ChosenIndex();
    if (index < 0 || index >= static_cast<int>(library_->patterns.size()))
        return {};
    return PatternFileText(bytes_, library_->patterns[static_cast<std::size_t>(index)]);
}

void LibraryBrowser::ChooseSelected() {
    if (ChosenIndex() >= 0)
        accept();
}

void LibraryBrowser::UpdateCount() {
    const int all = model_->rowCount();
    const int shown = filter_->rowCount();
    // For example, 12 patterns with 3 passing the filter read "12 patterns, 3 shown". The second
    // part appears only when the two counts differ.
    QString text = all == 1 ? tr("1 pattern") : tr("%1 patterns").arg(all);
    if (shown != all)
        text += tr(", %1 shown").arg(shown);
    LibraryCountLabel->setText(text);
}

void LibraryBrowser::UpdateOpenButton() {
    LibraryOpenButton->setEnabled(ChosenIndex() >= 0);
}

}  // namespace quiltmark
