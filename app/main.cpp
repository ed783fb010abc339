// Velmora's window program: inserts a new point P outside the known triangle A, B, C by two-group
// condition adjustment of eight observed angles. The program `velmora` (launcher.cpp) becomes this
// one for the window and for a batch with computation sheets, its arguments unchanged; the rest
// of the command line is answered here too, as there. --help and --version are answered before
// any display is needed, and --batch computes a file of figures without one; otherwise the window
// is the whole program, and it writes a file only when the operator saves the computation sheet.
#include <QApplication>
#include <QIcon>

#include "application_shell.h"
#include "batch_run.h"
#include "batch_sheets.h"
#include "command_line.h"
#include "fonts.h"
#include "qt_language.h"
#include "reduce_run.h"
#include "velmora_version.h"

namespace {

// The batch mode runs over SSH and in CI. `velmora` runs it without sheets itself; here, for the
// sheets' fonts and PDF writer, a QGuiApplication on the offscreen platform, never a display.
int RunBatchProgram(int argc, char* argv[]) {
  const velmora::app::BatchOptions options = velmora::app::ReadBatchOptions(argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  velmora::ui::SpeakOperatorsLanguageWithoutWindow();
  if (options.problem != nullptr) return velmora::app::TellBatchUsageError(options);
  velmora::ui::InstallFontSubstitutes();
  velmora::app::SheetFolder sheets;
  return velmora::app::RunBatch(options, stderr, &sheets);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (velmora::app::AsksForReduce(argc, argv) && !velmora::app::AsksForBatch(argc, argv)) {
    return velmora::app::RunReduceProgram(argc, argv);
  }
  if (velmora::app::AsksForBatch(argc, argv)) return RunBatchProgram(argc, argv);
  if (!velmora::app::StartsWindow(argc, argv)) {
    const QCoreApplication app(argc, argv);  // for the words only: no display
    velmora::ui::SpeakOperatorsLanguageWithoutWindow();
    return velmora::app::AnswerCommandLine(argc, argv);
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velmora"));
  QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
  // The desktop entry's file name without .desktop, so that the shell matches the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmora.svg")));
  velmora::ui::InstallFontSubstitutes();
  velmora::ui::SpeakOperatorsLanguage();
  velmora::ui::ApplicationShell shell(velmora::app::SessionGrade(argc, argv));
  shell.window().FitToScreen();
  shell.window().show();
  return QApplication::exec();
}
