// The language of the program's own words, which needs only Qt Core: which one the operator
// prefers, and the English translation built into this library. Qt's own dialogs are the window's
// business (qt_language.h).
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

// Installs the program's English translation; returns whether it was found. Expects a
// QCoreApplication.
bool InstallEnglish();

// Takes the program's English translation away if it was installed: Chinese, the source, again.
void RemoveEnglish();

// The program's own words in the operator's language, for what is answered without a window (the
// command line, the batch mode): needs only a QCoreApplication. Returns false if English is
// preferred and its translation was not found.
bool SpeakOperatorsLanguageWithoutWindow();

// Whether the program's words are English: the layout then gives some captions more room.
bool SpeaksEnglish();

}  // namespace velmora::ui
