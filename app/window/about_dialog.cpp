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

HyperLabel::HyperLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    normalPalette_ = palette();
}

void HyperLabel::SetHovered(bool on) {
    hovered_ = on;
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

void HyperLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    SetHovered(true);
}

void HyperLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    SetHovered(false);
}

void HyperLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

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

    Label2 = new QLabel(tr("Version 1.1.0.1  (5 April 2011)"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(8, 56);

    HyperLabel1 = new HyperLabel(tr("Quiltmark home page"), this);
    HyperLabel1->setObjectName(QStringLiteral("HyperLabel1"));
    HyperLabel1->move(8, 72);
    connect(HyperLabel1, &HyperLabel::clicked, this, &AboutDialog::HyperLabel1Click);

    Label4 = new QLabel(tr("© 2011 The Quiltmark authors"),
                        this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(8, 88);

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
    LanguageBox->setCurrentIndex(static_cast<int>(StoredLanguageChoice()));
    LanguageLabel->setBuddy(LanguageBox);
    LanguageNote = new QLabel(this);
    LanguageNote->setObjectName(QStringLiteral("LanguageNote"));
    LanguageNote->setGeometry(8, 140, 244, 34);
    LanguageNote->setWordWrap(true);
    connect(LanguageBox, &QComboBox::currentIndexChanged, this, &AboutDialog::LanguageBoxChange);

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(88, 182, 75, 25);
    BitBtn1->setIcon(MakeIcon(IconKind::Close));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &AboutDialog::BitBtn1Click);

    FormCreate();
    CentreOnScreen(*this);
}

void AboutDialog::FormCreate() {
    ApplyFontRule(*this);
    QFont title = TitleLabel->font();
    title.setFamily(font().family());
    title.setPixelSize(19);
    title.setBold(true);
    title.setItalic(true);
    TitleLabel->setFont(title);
    BitBtn1->setText(tr("Close"));
    setWindowTitle(tr("About"));
    for (QLabel* label : {Label2, static_cast<QLabel*>(HyperLabel1), Label4})
        label->adjustSize();
}

void AboutDialog::LanguageBoxChange(int index) {
    const auto choice = static_cast<LanguageChoice>(index);
    StoreLanguageChoice(choice);
    const bool changes = WindowLanguage(choice, QLocale::system()) != LanguageInUse();
    LanguageNote->setText(changes ? tr("The window speaks this language from the next start of Quiltmark on.")
                                  : QString());
}

void AboutDialog::BitBtn1Click() {
    close();
}

QUrl AboutDialog::LinkTarget() const {
    return ShippedPageUrl(QString::fromLatin1(kAboutPage));
}

void AboutDialog::HyperLabel1Click() {
    OpenPage(platform_, LinkTarget(), this);
}

}  // namespace quiltmark
