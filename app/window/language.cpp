/*
 * Chooses and installs the window's translation. The user's choice is stored under one settings
 * key, and removing the key means System. WindowLanguage resolves a choice to "en" or "nl".
 * UseLanguage first removes whatever is installed, then loads the program's translation from
 * resources and, when the system has it, Qt's own translation. Both are kept in one function-local
 * record, so the next call can remove them again.
 */
#include "app/window/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "app/window/program_settings.h"

// The translations are compiled into the library that holds the window; a
// static library registers its resources by hand.
static void RegisterTranslations() {
    // The static's initialiser runs only once, so the resources are registered once however often
    // UseLanguage runs.
    static const bool registered = [] {
        // Qt's Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function
        // stands outside quiltmark.
        Q_INIT_RESOURCE(quiltmark_app_translations);
        return true;
    }();
    (void)registered;
}

namespace quiltmark {
namespace {

constexpr const char* kLanguageKey = "window/language";

// QCoreApplication keeps only a pointer to an installed translator, so this record owns the
// translators for as long as they are installed.
struct Installed {
    std::unique_ptr<QTranslator> translator;
    // Qt's own texts (the buttons of message boxes, the file dialogs), when
    // the system has them.
    std::unique_ptr<QTranslator> qtTexts;
    QString language;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

QString WindowLanguage(LanguageChoice choice, const QLocale& desktop) {
    switch (choice) {
    case LanguageChoice::English: return QString::fromLatin1(kEnglish);
    case LanguageChoice::Dutch: return QString::fromLatin1(kDutch);
    case LanguageChoice::System: break;
    }
    // For System, the first interface language decides: "nl-BE" is Dutch and gives "nl", while
    // "fr-FR" gives "en". With an empty list the locale itself is used.
    const QStringList languages = desktop.uiLanguages();
    const QLocale first = languages.isEmpty() ? desktop : QLocale(languages.first());
    return QString::fromLatin1(first.language() == QLocale::Dutch ? kDutch : kEnglish);
}

LanguageChoice StoredLanguageChoice() {
    // A missing key, or any value other than the two codes, reads as System.
    const QString stored = ProgramSettings().value(QString::fromLatin1(kLanguageKey)).toString();
    if (stored == QLatin1String(kEnglish))
        return LanguageChoice::English;
    if (stored == QLatin1String(kDutch))
        return LanguageChoice::Dutch;
    return LanguageChoice::System;
}

void StoreLanguageChoice(LanguageChoice choice) {
    QSettings settings = ProgramSettings();
    const QString key = QString::fromLatin1(kLanguageKey);
    // System is stored by removing the key, so the next start follows the desktop again.
    if (choice == LanguageChoice::System)
        settings.remove(key);
    else
        settings.setValue(key, WindowLanguage(choice, QLocale::c()));
}

bool UseLanguage(const QString& language) {
    RegisterTranslations();
    // The old translators are removed before the load is tried, so a failed load leaves the source
    // texts showing.
    UseSourceTexts();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/quiltmark_") + language))
        return false;
    QCoreApplication::installTranslator(translator.get());
    auto qtTexts = std::make_unique<QTranslator>();
    // Qt's own texts are optional: when they are missing, only the program's translation is
    // installed, and the call still succeeds.
    if (qtTexts->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts.get());
    else
        qtTexts.reset();
    Current() = {std::move(translator), std::move(qtTexts), language};
    return true;
}

void UseSourceTexts() {
    Installed& current = Current();
    for (QTranslator* installed : {current.translator.get(), current.qtTexts.get()})
        if (installed)
            QCoreApplication::removeTranslator(installed);
    // Clearing the record also empties the language, which is what LanguageInUse reports for the
    // source texts.
    current = {};
}

QString LanguageInUse() {
    return Current().language;
}

void UseStartLanguage() {
    // A failed load is ignored here, and the window then starts in its source texts.
    UseLanguage(WindowLanguage(StoredLanguageChoice(), QLocale::system()));
}

}  // namespace quiltmark
