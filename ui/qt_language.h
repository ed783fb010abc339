// The program's language, and Qt's own dialogs in it.
#pragma once

#include <QByteArray>

namespace velmora::ui {

// Whether the operator prefers English to Chinese, as gettext reads the environment: the locale
// is the first of LC_ALL, LC_MESSAGES and LANG that is set; under the C or POSIX locale, or none,
// Chinese. Otherwise the first of LANGUAGE's colon-separated list, then the locale, that names
// English (en, en_US, ...) or Chinese (zh...) decides; Chinese when none does.
bool PrefersEnglish(const QByteArray& language, const QByteArray& lcAll,
                    const QByteArray& lcMessages, const QByteArray& lang);
// The same for this process's environment.
bool PrefersEnglish();

// Installs Qt's Chinese translations (qt6-translations-l10n), so that the file dialog, the print
// dialog, the print preview and the buttons of message boxes speak Chinese as the window does.
// Numbers never follow it. Also names the program "Velmora" in the title of every dialog that has
// no title of its own. Returns whether the translations were found. Call once, after the
// QApplication is made.
bool SpeakChinese();

// Installs the program's English translation; Qt's own dialogs speak English without one.
// Returns whether the translation was found.
bool SpeakEnglish();

// SpeakEnglish when the operator prefers English, SpeakChinese otherwise.
bool SpeakOperatorsLanguage();

}  // namespace velmora::ui
