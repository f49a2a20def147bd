#pragma once

// The About box: product, version, a link to the project's page, a rights
// notice and the choice of the window's language. A fresh one is made for
// each showing.

#include <QDialog>
#include <QLabel>
#include <QUrl>

class QComboBox;
class QPushButton;

namespace quiltmark {

class Platform;

// A label that shows a link: blue and underlined with a pointing hand while
// the mouse is over it, and opening its target when clicked.
class HyperLabel : public QLabel {
    Q_OBJECT
public:
    HyperLabel(const QString& text, QWidget* parent = nullptr);
    bool Hovered() const { return hovered_; }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetHovered(bool on);
    bool hovered_ = false;
    QPalette normalPalette_;
};

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(Platform& platform, QWidget* owner);

    QLabel* TitleLabel;
    QLabel* Label2;
    HyperLabel* HyperLabel1;
    QLabel* Label4;
    QLabel* LanguageLabel;
    QComboBox* LanguageBox;  // System, English, Nederlands (LanguageChoice)
    QLabel* LanguageNote;    // said when the choice takes effect at the next start
    QPushButton* BitBtn1;

    // The page behind the link.
    QUrl LinkTarget() const;

    void FormCreate();
    void BitBtn1Click();
    void HyperLabel1Click();
    // Remembers the language chosen (app/window/language.h).
    void LanguageBoxChange(int index);

private:
    Platform& platform_;
};

}  // namespace quiltmark
