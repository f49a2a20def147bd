/*
 * Builds the fixed-size import dialog by hand, each right-aligned label at the same height as its
 * field. Options turns the three fields into import options: an empty field keeps that option's
 * default, while an unreadable one, or only one tile side filled, makes it return nothing.
 */
#include "app/figure/dxf_import_dialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/window/window_appearance.h"
#include "core/figure/tile_size.h"
#include "core/numbers.h"

namespace quiltmark {
namespace {

QLabel* FieldLabel(QWidget* parent, const QString& text, int y) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(6, y, 104, 21);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* Field(QWidget* parent, const char* name, int y, const QString& placeholder) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(116, y, 224, 21);
    edit->setPlaceholderText(placeholder);
    return edit;
}

}  // namespace

DxfImportDialog::DxfImportDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("DxfImportDialog"));
    setWindowTitle(tr("Import drawing"));
    // The controls are placed at fixed pixel positions, so the dialog cannot be resized.
    setFixedSize(350, 196);
    setFont(DesignFont());

    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    FileLabel->setGeometry(6, 6, 338, 21);

    FieldLabel(this, tr("Chord tolerance:"), 34);
    ChordEdit = Field(this, "ChordEdit", 34, tr("0.1 % of the tile's longer side"));
    auto* tileNote = new QLabel(
        tr("Tile, when the drawing has no rectangle on the layer TILE\n"
           "(empty: the drawing's extents, or an SVG's viewBox):"),
        this);
    tileNote->setGeometry(6, 62, 338, 34);
    FieldLabel(this, tr("Width:"), 100);
    TileWidthEdit = Field(this, "TileWidthEdit", 100, tr("up to 3 decimals"));
    FieldLabel(this, tr("Height:"), 126);
    TileHeightEdit = Field(this, "TileHeightEdit", 126, tr("up to 3 decimals"));

    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(184, 162, 75, 25);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(265, 162, 75, 25);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DxfImportDialog::SetFileName(const QString& path) {
    FileLabel->setText(tr("Drawing: %1").arg(QFileInfo(path).fileName()));
    FileLabel->setToolTip(path);
}

std::optional<DrawingImportOptions> DxfImportDialog::Options() const {
    DrawingImportOptions options;
    // The text is trimmed, so a field holding only spaces counts as empty and keeps the default.
    const std::string chord = ChordEdit->text().trimmed().toStdString();
    if (!chord.empty()) {
        const ParsedNumber number = ParseNumber(chord);
        // Written as !(value > 0) so that zero, negatives and a NaN value all fail.
        if (!number.ok || !(number.value > 0))
            return std::nullopt;
        options.chordTolerance = number.value;
    }
    const std::string width = TileWidthEdit->text().trimmed().toStdString();
    const std::string height = TileHeightEdit->text().trimmed().toStdString();
    // Width and height go together: filling just one gives no options at all.
    if (width.empty() != height.empty())
        return std::nullopt;
    if (!width.empty()) {
        options.tileWidth = ReadTileSide(width);
        options.tileHeight = ReadTileSide(height);
        // Either side failing to read rejects the whole set of options.
        if (!options.tileWidth || !options.tileHeight)
            return std::nullopt;
    }
    return options;
}

}  // namespace quiltmark
