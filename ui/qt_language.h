// The window's language: the program's words (words_language.h) and Qt's own dialogs in it.
#pragma once

#include "words_language.h"

namespace velmora::ui {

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

}  // namespace velmora::ui
