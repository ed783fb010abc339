// velmora: the program on the PATH. It answers --help, --version and usage errors and runs the
// batch mode itself, loading Qt Core only, so that a batch of a few rows starts as fast as a
// program without a window can; the window, and a batch that draws computation sheets with Qt
// Gui, belong to the window's program, which this one becomes by exec: the same process, the same
// arguments, the same name to the window system.
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "batch_run.h"
#include "command_line.h"
#include "reduce_run.h"
#include "words_language.h"

namespace {

// Why the window's program could not be started, and at which path.
struct NotStarted {
  std::string path;
  int error;
};

// Becomes the window's program: the one beside this program (in the build tree), else the one
// installed for it. Returns only when neither could be started.
NotStarted BecomeWindowProgram(char* argv[]) {
  std::error_code failure;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) return {"/proc/self/exe", failure.value()};
  const std::string beside = (self.parent_path() / VELMORA_WINDOW_PROGRAM).string();
  ::execv(beside.c_str(), argv);
  if (errno != ENOENT) return {beside, errno};
  const std::string installed =
      (self.parent_path() / VELMORA_INSTALLED_WINDOW_PROGRAM).lexically_normal().string();
  ::execv(installed.c_str(), argv);
  return {installed, errno};
}

int TellNotStarted(int argc, char* argv[], const NotStarted& notStarted) {
  const QCoreApplication app(argc, argv);  // for the words only
  velmora::ui::SpeakOperatorsLanguageWithoutWindow();
  const QString message = QCoreApplication::translate("Launcher", "无法启动窗口程序 %1：%2")
                              .arg(QString::fromLocal8Bit(notStarted.path),
                                   QString::fromLocal8Bit(std::strerror(notStarted.error)));
  std::fprintf(stderr, "velmora: %s\n", message.toLocal8Bit().constData());
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (velmora::app::AsksForReduce(argc, argv) && !velmora::app::AsksForBatch(argc, argv)) {
    return velmora::app::RunReduceProgram(argc, argv);
  }
  if (velmora::app::AsksForBatch(argc, argv)) {
    const velmora::app::BatchOptions options = velmora::app::ReadBatchOptions(argc, argv);
    if (options.problem != nullptr || (options.sheets.empty() && options.drawings.empty())) {
      const QCoreApplication app(argc, argv);
      velmora::ui::SpeakOperatorsLanguageWithoutWindow();
      if (options.problem != nullptr) return velmora::app::TellBatchUsageError(options);
      return velmora::app::RunBatch(options, stderr, nullptr);
    }
  } else if (!velmora::app::StartsWindow(argc, argv)) {
    const QCoreApplication app(argc, argv);  // for the words only: no display
    velmora::ui::SpeakOperatorsLanguageWithoutWindow();
    return velmora::app::AnswerCommandLine(argc, argv);
  }
  return TellNotStarted(argc, argv, BecomeWindowProgram(argv));
}
