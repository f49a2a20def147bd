#pragma once

// The language of the window: Dutch on a Dutch desktop, English on any other,
// unless the user chose one in the About box. The translations are built
// from app/translations/*.ts and carried inside the program (":/i18n").
// Without a translation the window shows its source texts, as the window
// tests see it.

#include <QLocale>
#include <QString>

namespace quiltmark {

enum class LanguageChoice { System, English, Dutch };

// The language codes of the two translations.
inline constexpr const char* kEnglish = "en";
inline constexpr const char* kDutch = "nl";

// "nl" or "en": the chosen language, or for System the desktop's (`desktop`
// is the user's locale; its first interface language decides).
QString WindowLanguage(LanguageChoice choice, const QLocale& desktop);

// The choice made in the About box, remembered between runs; System when
// none was made.
LanguageChoice StoredLanguageChoice();
void StoreLanguageChoice(LanguageChoice choice);

// Installs the translation of `language` ("en" or "nl") in place of the one
// installed before. False, and no translation installed, when it cannot be
// loaded.
bool UseLanguage(const QString& language);

// Removes the installed translation: the window shows its source texts.
void UseSourceTexts();

// The language installed by UseLanguage; empty for the source texts.
QString LanguageInUse();

// At program start: the remembered choice, or the desktop's language.
void UseStartLanguage();

}  // namespace quiltmark
