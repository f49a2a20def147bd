#pragma once

// The error list: the segments for which the figure writer found no line
// family, one per line. Closed with Ok, Enter or the close box.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace quiltmark {

class ErrorListDialog : public QDialog {
    Q_OBJECT
public:
    explicit ErrorListDialog(QWidget* owner);

    QPlainTextEdit* ErrorMemo;
    QPushButton* OkButton;

    // The memo's lines.
    QStringList Lines() const;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace quiltmark
