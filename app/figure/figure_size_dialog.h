#pragma once

// The figure size dialog: width and height of a new figure. One instance
// lives as long as the main window, so the fields keep their texts between
// uses. Enter accepts (the Ok button is the default), Esc cancels. The dialog
// does not check the fields; its caller does.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quiltmark {

class FigureSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit FigureSizeDialog(QWidget* owner);

    QLabel* SizeLabel;
    QLabel* WidthLabel;
    QLineEdit* WidthEdit;
    QLabel* HeightLabel;
    QLineEdit* HeightEdit;
    QPushButton* CancelButton;
    QPushButton* OkButton;

    void SetTexts();
};

}  // namespace quiltmark
