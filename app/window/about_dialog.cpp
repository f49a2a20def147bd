/*
 * Builds the fixed-size About dialog from hand-placed controls: a title, a version line, a
 * clickable link label, a rights line, a language selector with a note, and a Close button.
 * LinkLabel turns itself blue and underlined on mouse enter, restores its own look on leave, and
 * emits clicked on a left release inside it; the dialog sends that to the platform's page opener.
 * The language selector's index is cast straight to LanguageChoice, stored on change, and the note
 * says whether the choice changes the language now in use. SetTexts must run after every control
 * exists.
 */
#include "app/window/about_dialog.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "gui/icons.h"
#include "app/window/language.h"
#include "app/window/platform.h"
#include "app/window/web_pages.h"
#include "app/window/window_appearance.h"

namespace quiltmark {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    // The palette is copied before any hover, so un-hovering restores exactly this look, and each
    // hover starts from this copy, not from an already blue palette.
    normalPalette_ = palette();
}

void LinkLabel::SetHovered(bool on) {
    hovered_ = on;
    // Only the underline is changed on a copy of the current font, so its size and family stay as
    // they were.
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
    if (on) {
        QPalette p = normalPalette_;
        p.setColor(QPalette::WindowText, Qt::blue);
        setPalette(p);
    } else {
        setPalette(normalPalette_);
    }
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    SetHovered(true);
}

void LinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    SetHovered(false);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Only the release is checked: a press dragged off the label and released outside it opens
    // nothing, and so does a right click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// CustomizeWindowHint drops the default decorations, so the window shows only a title and a close
// box.
AboutDialog::AboutDialog(Platform& platform, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      platform_(platform) {
    setObjectName(QStringLiteral("AboutForm"));
    setFixedSize(260, 227);
    setFont(DesignFont());

    TitleLabel = new QLabel(QStringLiteral("Quiltmark Beta"), this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setGeometry(8, 8, 241, 33);
    TitleLabel->setWordWrap(true);

    // Only moved, never sized here: SetTexts fits it to its text once the fonts are set.
    VersionLabel = new QLabel(tr("Version 1.1.0.1  (5 April 2011)"), this);
    VersionLabel->setObjectName(QStringLiteral("Label2"));
    VersionLabel->move(8, 56);

    HomePageLink = new LinkLabel(tr("Quiltmark home page"), this);
    HomePageLink->setObjectName(QStringLiteral("HyperLabel1"));
    HomePageLink->move(8, 72);
    connect(HomePageLink, &LinkLabel::clicked, this, &AboutDialog::OpenHomePage);

    RightsLabel = new QLabel(tr("© 2011 The Quiltmark authors"),
                        this);
    RightsLabel->setObjectName(QStringLiteral("Label4"));
    RightsLabel->move(8, 88);

    // The language of the window, remembered; it takes effect at the next
    // start, when the window is made with its texts.
    LanguageLabel = new QLabel(tr("Language:"), this);
    LanguageLabel->setObjectName(QStringLiteral("LanguageLabel"));
    LanguageLabel->setGeometry(8, 116, 70, 21);
    LanguageBox = new QComboBox(this);
    LanguageBox->setObjectName(QStringLiteral("LanguageBox"));
    LanguageBox->setGeometry(80, 116, 120, 21);
    // In the order of LanguageChoice; each language by its own name.
    LanguageBox->addItems({tr("System"), tr("English"), tr("Nederlands")});
    // The stored choice is shown before the signal is connected below, so showing it neither
    // stores it again nor sets the note.
    LanguageBox->setCurrentIndex(static_cast<int>(StoredLanguageChoice()));
    LanguageLabel->setBuddy(LanguageBox);
    LanguageNote = new QLabel(this);
    LanguageNote->setObjectName(QStringLiteral("LanguageNote"));
    LanguageNote->setGeometry(8, 140, 244, 34);
    LanguageNote->setWordWrap(true);
    connect(LanguageBox, &QComboBox::currentIndexChanged, this, &AboutDialog::ChooseLanguage);

    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("BitBtn1"));
    CloseButton->setGeometry(88, 182, 75, 25);
    CloseButton->setIcon(MakeIcon(IconKind::Close));
    // As the default button it takes Enter, so Enter closes the dialog.
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &AboutDialog::close);

    // Needs TitleLabel, CloseButton and the moved-only labels, so it comes after all are made; the
    // dialog is centred once its size is fixed.
    SetTexts();
    CentreOnScreen(*this);
}

void AboutDialog::SetTexts() {
    ApplyFontRule(*this);
    QFont title = TitleLabel->font();
    // The family is read after ApplyFontRule, so the title follows whatever family the dialog's
    // font now has.
    title.setFamily(font().family());
    title.setPixelSize(19);
    title.setBold(true);
    title.setItalic(true);
    TitleLabel->setFont(title);
    CloseButton->setText(tr("Close"));
    setWindowTitle(tr("About"));
    // The link is cast so the list holds one type; each label is fitted to its translated text and
    // font.
    for (QLabel* label : {VersionLabel, static_cast<QLabel*>(HomePageLink), RightsLabel})
        label->adjustSize();
}

void AboutDialog::ChooseLanguage(int index) {
    // Relies on the items being listed in LanguageChoice's order: item 1 is choice 1.
    const auto choice = static_cast<LanguageChoice>(index);
    StoreLanguageChoice(choice);
    // "System" is resolved with the system locale; for example, with the window in English on an
    // English system, choosing System gives no change and clears the note.
    const bool changes = WindowLanguage(choice, QLocale::system()) != LanguageInUse();
    LanguageNote->setText(changes ? tr("The window speaks this language from the next start of Quiltmark on.")
                                  : QString());
}

QUrl AboutDialog::LinkTarget() const {
    return ShippedPageUrl(QString::fromLatin1(kAboutPage));
}

void AboutDialog::OpenHomePage() {
    OpenPage(platform_, LinkTarget(), this);
}

}  // namespace quiltmark
