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
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent = nullptr);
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
    QLabel* VersionLabel;
    LinkLabel* HomePageLink;
    QLabel* RightsLabel;
    QLabel* LanguageLabel;
    QComboBox* LanguageBox;  // System, English, Nederlands (LanguageChoice)
    QLabel* LanguageNote;    // said when the choice takes effect at the next start
    QPushButton* CloseButton;

    // The page behind the link.
    QUrl LinkTarget() const;

    void SetTexts();
    void OpenHomePage();
    // Remembers the language chosen (app/window/language.h).
    void ChooseLanguage(int index);

private:
    Platform& platform_;
};

}  // namespace quiltmark
