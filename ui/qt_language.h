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
// dialog, the print preview and the buttons of message boxes speak Chinese as the window does, and
// takes the program's English translation away if it was installed. Numbers never follow it. Also
// names the program "Velmora" in the title of every dialog that has no title of its own. Returns
// whether the translations were found. Call after the QApplication is made.
bool SpeakChinese();

// Installs the program's English translation, and takes Qt's Chinese one away; Qt's own dialogs
// speak English without one. Returns whether the translation was found.
bool SpeakEnglish();

// SpeakEnglish when the operator prefers English, SpeakChinese otherwise.
bool SpeakOperatorsLanguage();

// The program's own words in the operator's language, for what is answered without a window (the
// command line, the batch mode): needs only a QCoreApplication. Returns false if English is
// preferred and its translation was not found.
bool SpeakOperatorsLanguageWithoutWindow();

// Whether the window's words are English: the layout then gives some captions more room.
bool SpeaksEnglish();

}  // namespace velmora::ui
