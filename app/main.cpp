// Velmora: inserts a new point P outside the known triangle A, B, C by two-group condition
// adjustment of eight observed angles. Apart from --help and --version, which are answered before
// any display is needed, the window is the whole program; it writes a file only when the operator
// saves the computation sheet.
#include <QApplication>
#include <QIcon>

#include "application_shell.h"
#include "command_line.h"
#include "fonts.h"
#include "qt_language.h"

int main(int argc, char* argv[]) {
  if (const auto status = velmora::app::AnswerCommandLine(argc, argv)) return *status;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velmora"));
  QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
  // The desktop entry's file name without .desktop, so that the shell matches the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmora.svg")));
  velmora::ui::InstallFontSubstitutes();
  velmora::ui::SpeakOperatorsLanguage();
  velmora::ui::ApplicationShell shell;
  shell.window().FitToScreen();
  shell.window().show();
  return QApplication::exec();
}
