// The window in English and in Dutch: every source text has a translation in
// both, the language follows the desktop or the About box's choice, and the
// question before a file is replaced speaks the chosen language.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>
#include <tuple>

#include "app/window/about_dialog.h"
#include "gui/core_texts.h"
#include "app/bricks/brick_tab.h"
#include "app/lines/free_lines_tab.h"
#include "app/window/language.h"
#include "app/window/main_window.h"
#include "app/window/web_pages.h"
#include "fresh_home.h"
#include "core/figure/coordinate_list.h"
#include "core/figure/figure_writer.h"
#include "core/freelines/free_line_file.h"
#include "core/grid/unreadable_cells.h"
#include "scripted_platform.h"
#include "test_files.h"

using namespace quiltmark;
using quiltmark::testing::BoxKind;
using quiltmark::testing::ScriptedPlatform;

namespace {

// One gathered text: the context it was found in, its source wording and its comment.
// QTranslator::translate looks a translation up by this same triple, so all three are kept.
struct SourceText {
    QString context, source, comment;
};

// Every source text of the program, as lupdate gathered them in the build
// from the sources as they stand.
std::vector<SourceText> SourceTexts() {
    std::vector<SourceText> texts;
    // QUILTMARK_SOURCE_TEXTS is the path of the gathered file, fixed when the build is made.
    QFile file(QStringLiteral(QUILTMARK_SOURCE_TEXTS));
    // An unreadable file gives an empty list. The holds checks in everySourceTextIsTranslated then
    // fail, so the loop cannot pass with nothing to check.
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    SourceText text;
    // The grouping comes from element order. A name sets the context for every message after it,
    // and a message starts a new text. The translation element adds the text, so its source and
    // comment must come before it in the message.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // readElementText moves the reader past the end of the element, so the next readNext
            // lands on what follows it.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Resetting at each message keeps an earlier message's source or comment from carrying
            // over to a message that has none.
            text = {context, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            text.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            text.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The translation's own wording is not read: the test asks the compiled translation
            // file instead.
            texts.push_back(text);
        }
    }
    return texts;
}

// The placeholders (%1, %2) and filter separators ("|") of a text: a
// translation must keep them all.
QStringList Markers(const QString& text) {
    QStringList markers;
    // The pattern is a percent sign with a single digit, or a literal bar. "Files (*.pat)|All (*)"
    // gives {"|"}, and "%1 of %2" gives {"%1", "%2"}. A "%10" would count as "%1".
    const QRegularExpression marker(QStringLiteral("%[0-9]|\\|"));
    for (auto match = marker.globalMatch(text); match.hasNext();)
        markers << match.next().captured();
    // Sorting lets a translation move placeholders around: "%2 of %1" and "%1 of %2" both give
    // {"%1", "%2"}. The number of each marker still has to match.
    markers.sort();
    return markers;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everySourceTextIsTranslated_data();
    void everySourceTextIsTranslated();
    void coreMessagesAreTranslatedWithTheirValues_data();
    void coreMessagesAreTranslatedWithTheirValues();
    void theDesktopOrTheChoiceDecides_data();
    void theDesktopOrTheChoiceDecides();
    void theAboutBoxRemembersTheChoice();
    void theReplaceQuestionSpeaksTheChosenLanguage_data();
    void theReplaceQuestionSpeaksTheChosenLanguage();
    void helpPagesComeInTheWindowsLanguage_data();
    void helpPagesComeInTheWindowsLanguage();
};

void TestTranslations::init() {
    // Each test starts from the desktop's language, so a choice stored by an earlier test does not
    // carry in.
    StoreLanguageChoice(LanguageChoice::System);
}

void TestTranslations::cleanup() {
    // The other window tests see the source texts.
    UseSourceTexts();
    // The choice is reset here too, because theAboutBoxRemembersTheChoice and the replace-question
    // test store English or Dutch.
    StoreLanguageChoice(LanguageChoice::System);
}

void TestTranslations::everySourceTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    // English is also served from a translation file, so every source text must have an entry
    // there as well as in Dutch.
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Dutch") << QStringLiteral("nl");
}

void TestTranslations::everySourceTextIsTranslated() {
    QFETCH(QString, language);
    const std::vector<SourceText> texts = SourceTexts();
    // The gathered file holds the texts of the window and of the core.
    const auto holds = [&](const char* context, const char* source) {
        return std::any_of(texts.begin(), texts.end(), [&](const SourceText& text) {
            return text.context == QLatin1String(context) && text.source == QLatin1String(source);
        });
    };
    QVERIFY(holds("SaveFlow", "Hachfile exist. Delete thid one?"));
    QVERIFY(holds("Core", "Englisch pattern"));

    // UseLanguage must succeed for this language. The test then loads its own translator from the
    // same resource, so it can look up each text directly.
    QVERIFY(UseLanguage(language));  // registers the translations too
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/quiltmark_") + language));
    for (const SourceText& text : texts) {
        // translate takes C strings, so the UTF-8 bytes are kept in these arrays for the whole
        // call.
        const QByteArray context = text.context.toUtf8(), source = text.source.toUtf8(),
                         comment = text.comment.toUtf8();
        // A text gathered without a comment is looked up with a null comment.
        const QString translated = translation.translate(context.constData(), source.constData(),
                                                         text.comment.isEmpty() ? nullptr : comment.constData());
        const QString where = text.context + QStringLiteral(": ") + text.source;
        // Missing: run the target update_translations and translate the new text.
        QVERIFY2(!translated.isEmpty(), qPrintable(QStringLiteral("no translation: ") + where));
        QVERIFY2(Markers(translated) == Markers(text.source),
                 qPrintable(QStringLiteral("placeholders or separators differ: ") + where));
    }
}

void TestTranslations::coreMessagesAreTranslatedWithTheirValues_data() {
    QTest::addColumn<QString>("core");  // as the core made it, for files and the tool
    QTest::addColumn<QString>("dutch");
    // The core's message comes in as a std::string, read as UTF-8. The Dutch literal is read with
    // fromUtf8 so that é, ë and the degree sign come through.
    const auto row = [](const char* name, const std::string& core, const char* dutch) {
        QTest::newRow(name) << QString::fromStdString(core) << QString::fromUtf8(dutch);
    };
    row("marked text", kErrorReadingHatchfile, "Fout bij het lezen van het arceringsbestand");
    // A message made from a template with one number: the number 12 must reappear in the
    // translated sentence.
    row("template", NoSolutionLine(12), "Geen oplossing gevonden voor regel 12");
    // The expected Dutch carries 0.012 for 0.0123. The translation keeps the value as the core
    // wrote it and changes only the words around it.
    row("template of two values", DeviationLine(3, 0.0123),
        "Regel 3: het patroon eindigt 0.012 van het getekende einde");
    // The row labels are translated ("X start" becomes "X begin"). The cell text is kept byte for
    // byte, including its nested quotes and a "%2" that must not be filled in as a placeholder.
    row("lines, columns translated, cell text kept",
        UnreadableCellsMessage({{2, "X start", "a, b: \"c\""}, {4, "Y end", "%2"}}),
        "Deze cellen bevatten geen getal, er is dus niets geschreven:\nRij 2, X begin: \"a, b: \"c\"\"\n"
        "Rij 4, Y eind: \"%2\"");
    row("list of rows", DroppedDashesWarning({3, 5}),
        "De tabel bevat één lengte pen neer en één lengte pen op per lijnfamilie, dus de verdere streeplengtes "
        "van deze families zijn weggelaten: rij 3, rij 5.");
    // A carriage return separates the question from the file name, and the name itself is left as
    // it is.
    row("question with a file name", OverwriteListQuestion("/tmp/a b.txt").text,
        "Het bestand bestaat al. Vervangen?\r/tmp/a b.txt");
    // A message of two lines, each from its own template, is translated line by line, and the
    // degree sign stays.
    row("two templates on two lines", "Length 50.000\nAngle 30.000\u00B0", "Lengte 50.000\nHoek 30.000\u00B0");
    // A message with no entry in the translation is shown unchanged, even with Dutch in use.
    row("unmarked text", "Cannot read file \"x.pat\". No such file or directory",
        "Cannot read file \"x.pat\". No such file or directory");
}

void TestTranslations::coreMessagesAreTranslatedWithTheirValues() {
    QFETCH(QString, core);
    QFETCH(QString, dutch);
    // Without a translation the window shows the core's own text.
    QCOMPARE(CoreMessage(core.toStdString()), core);
    QVERIFY(UseLanguage(QStringLiteral("nl")));
    QCOMPARE(CoreMessage(core.toStdString()), dutch);
}

void TestTranslations::theDesktopOrTheChoiceDecides_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("language");
    // Test data columns hold int, so the enum goes through int here and back in the test.
    const int system = static_cast<int>(LanguageChoice::System);
    QTest::newRow("Dutch desktop") << system << "nl_NL" << "nl";
    // A Belgian Dutch desktop also gets Dutch: only the locale's language decides, not its
    // country.
    QTest::newRow("Flemish desktop") << system << "nl_BE" << "nl";
    QTest::newRow("English desktop") << system << "en_GB" << "en";
    // A desktop language with no translation, German here or the C locale, falls back to English.
    QTest::newRow("German desktop") << system << "de_DE" << "en";
    QTest::newRow("C locale") << system << "C" << "en";
    // An explicit choice overrides the desktop in both directions.
    QTest::newRow("English chosen on a Dutch desktop") << static_cast<int>(LanguageChoice::English) << "nl_NL" << "en";
    QTest::newRow("Dutch chosen on a German desktop") << static_cast<int>(LanguageChoice::Dutch) << "de_DE" << "nl";
}

void TestTranslations::theDesktopOrTheChoiceDecides() {
    QFETCH(int, choice);
    QFETCH(QString, desktop);
    QFETCH(QString, language);
    // The desktop locale is passed in as an argument, so the test does not have to change the
    // process's locale.
    QCOMPARE(WindowLanguage(static_cast<LanguageChoice>(choice), QLocale(desktop)), language);
}

void TestTranslations::theAboutBoxRemembersTheChoice() {
    ScriptedPlatform platform;
    // init stored the desktop choice, so the first About box starts from it.
    QCOMPARE(StoredLanguageChoice(), LanguageChoice::System);
    {
        AboutDialog about(platform, nullptr);
        QCOMPARE(about.LanguageBox->currentIndex(), 0);
        // Index 0 is the desktop choice and index 2 is Dutch, matching the LanguageChoice::Dutch
        // checked below. The box has exactly three entries.
        QCOMPARE(about.LanguageBox->count(), 3);
        QVERIFY(about.LanguageNote->text().isEmpty());
        // Changing the index stores the choice at once: the last check in this test reads it back
        // without closing the box.
        about.LanguageBox->setCurrentIndex(2);
        // The window is made with its texts: the new language comes with the next start.
        QVERIFY(!about.LanguageNote->text().isEmpty());
    }
    QCOMPARE(StoredLanguageChoice(), LanguageChoice::Dutch);
    // The choice is written to the configuration file under the test's fresh home, so it outlives
    // the About box that stored it.
    QVERIFY(QFile::exists(quiltmark::testing::FreshHome::Home() + QStringLiteral("/.config/quiltmark/quiltmark.conf")));
    AboutDialog again(platform, nullptr);
    // A new About box reads the stored choice back and shows it.
    QCOMPARE(again.LanguageBox->currentIndex(), 2);
    again.LanguageBox->setCurrentIndex(0);
    QCOMPARE(StoredLanguageChoice(), LanguageChoice::System);
}

void TestTranslations::theReplaceQuestionSpeaksTheChosenLanguage_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    // The choice column is the About box index: 2 for Dutch and 1 for English. The button column
    // is the brick tab's Create Hatch text.
    QTest::newRow("Nederlands") << 2 << "Het bestand bestaat al. Vervangen?" << "Bestand vervangen?"
                                << "Arceren";
    QTest::newRow("English") << 1 << "The file exists already. Replace it?" << "Replace file?" << "Create Hatch";
}

void TestTranslations::theReplaceQuestionSpeaksTheChosenLanguage() {
    QFETCH(int, choice);
    QFETCH(QString, question);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    const QString path = QDir::current().filePath(QStringLiteral("old.pat"));
    // The target file already exists, so both writers must ask before replacing it.
    quiltmark::testing::Put(path, "old\r\n");

    // The choice is made in the About box of a running window...
    ScriptedPlatform platform;
    {
        MainWindow before(platform);
        // This answers the next modal dialog: it picks the language on the box's LanguageBox and
        // accepts.
        platform.modalRuns.push_back([choice](QDialog& dialog) {
            dialog.findChild<QComboBox*>(QStringLiteral("LanguageBox"))->setCurrentIndex(choice);
            return static_cast<int>(QDialog::Accepted);
        });
        before.ShowAbout();
    }
    // ...and the next start speaks it.
    UseStartLanguage();
    MainWindow window(platform);
    window.show();
    QCOMPARE(window.BrickPatternTab->CreateHatchButton->text(), button);

    // Both writers' questions have one wording, in that language.
    platform.fileNames = {path, path};
    // The same existing path is queued for each writer, and both replace questions are declined.
    platform.okCancelAnswers = {false, false};
    window.BrickPatternTab->CreateHatch();
    window.LinesTab->CreateHatch();
    // Exactly one question per writer, with identical text and caption for the brick and lines
    // writers.
    QCOMPARE(platform.boxes.size(), std::size_t(2));
    for (const auto& box : platform.boxes) {
        QCOMPARE(box.kind, BoxKind::Question);
        QCOMPARE(box.text, question);
        QCOMPARE(box.caption, caption);
    }
    // Declining left the file's bytes untouched.
    QCOMPARE(quiltmark::testing::Contents(path), QByteArray("old\r\n"));
}

void TestTranslations::helpPagesComeInTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("mark");
    // Each help page is recognised by the lang attribute of its html element.
    QTest::newRow("English") << QStringLiteral("en") << QByteArray("<html lang=\"en\">");
    QTest::newRow("Dutch") << QStringLiteral("nl") << QByteArray("<html lang=\"nl\">");
}

void TestTranslations::helpPagesComeInTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(QByteArray, mark);
    QVERIFY(UseLanguage(language));
    for (const char* page : {kAboutPage, kPatFormatPage, kFigureHelpPage}) {
        // The URL of each of the three pages must point to a local file for the language in use,
        // and that file must carry the language's mark.
        const QUrl url = ShippedPageUrl(QString::fromLatin1(page));
        QVERIFY2(quiltmark::testing::Contents(url.toLocalFile()).contains(mark), page);
    }
}

QUILTMARK_TEST_MAIN(TestTranslations)
#include "test_translations.moc"
