// Qt's own dialogs in the program's language.
#pragma once

namespace velmora::ui {

// Installs Qt's Chinese translations (qt6-translations-l10n), so that the file dialog, the print
// dialog, the print preview and the buttons of message boxes speak Chinese as the window does,
// whatever the system's locale: the window and its prompts are Chinese only, and a dialog in
// another language than the window around it would be the odd one out. Numbers never follow it.
// Also names the program "Velmora" in the title of every dialog that has no title of its own.
// Returns whether the translations were found. Call once, after the QApplication is made.
bool SpeakChinese();

}  // namespace velmora::ui
