#include "command_line.h"

#include <QString>
#include <cstdio>
#include <string_view>

#include "grade_words.h"
#include "velmora_version.h"

namespace velmora::app {
namespace {

constexpr const char* kUsage =
    "usage: velmora [--help | --version | --grade NAME]\n"
    "       velmora --batch FIGURES.csv [-o RESULTS.csv] [--grade NAME] [--sheets DIR]\n";

constexpr const char* kHelp =
    "\n"
    "Velmora inserts a new point P outside a triangle of known points A, B and C and adjusts\n"
    "the eight observed angles of the braced quadrilateral by condition adjustment in two\n"
    "groups. The coordinates, the point name and the angles are typed into the window's\n"
    "prompts. The computation sheet of a run can be printed, copied, or saved as a PDF\n"
    "file where the operator chooses; the window writes no other file. It keeps one\n"
    "setting, the grade chosen in 设置 > 限差等级, as Grade in the [Judging] group of\n"
    "~/.config/velmora/velmora.conf (QSettings).\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --batch FIGURES.csv\n"
    "             compute every figure of a CSV file without a window or display. A header\n"
    "             row names the columns name,Xa,Ya,Xb,Yb,Xc,Yc,b1,...,b8 in any order; each\n"
    "             value is read as the same text typed at its prompt (angles D.MMSS); other\n"
    "             columns are carried to the results. UTF-8, with or without a byte-order\n"
    "             mark, or GB18030. One results row per figure row, in order: line, name,\n"
    "             status (ok, the failure in the window's words, or error for a row that is\n"
    "             no figure), place, XpA,YpA,XpB,YpB,XpC,YpC, w1,w2,w(1),w(2),w(3),w(4),\n"
    "             mb,1/Pb,1/Ps,md,m (each as the window shows it, without unit), suspect\n"
    "             (the tau test: B（k）, 无, or 未作), grade (the grade's name), verdict\n"
    "             (合格, or 超限 and the quantities beyond their limits: 超限 w1 w(4)), both\n"
    "             empty without a grade, check (why a figure cannot be right, such as A and\n"
    "             B swapped; empty when it can), then the extra columns.\n"
    "  -o RESULTS.csv\n"
    "             write the results there (UTF-8 with a byte-order mark, replaced whole\n"
    "             once complete) instead of to standard output\n"
    "  --sheets DIR\n"
    "             save a PDF computation sheet of each computed figure in DIR, named as\n"
    "             the window proposes; an existing file is never replaced: P (2).pdf\n"
    "  --grade NAME\n"
    "             judge the figures against a survey grade for this session, in the window\n"
    "             or with --batch, whatever the setting: 不检验, 二等, 三等, 四等, 一级 or\n"
    "             二级 (or none, second-order, third-order, fourth-order, first-class,\n"
    "             second-class). An unknown name is a usage error (status 2).\n"
    "\n"
    "Exit status of --batch: 0 every figure computed, 1 some row failed or was no figure\n"
    "(the results still complete), 2 a usage error or a file that cannot be read or written.\n"
    "\n"
    "Example:\n"
    "  velmora --batch job17.csv -o job17-results.csv --sheets sheets/\n";

// Writes the answer and reports a full disk or a closed pipe as status 1.
int Print(const char* first, const char* second) {
  std::fputs(first, stdout);
  if (second != nullptr) std::fputs(second, stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("velmora: cannot write to standard output\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[]) {
  if (argc <= 1) return std::nullopt;
  if (argc == 2) {
    const std::string_view argument = argv[1];
    if (argument == "--help") return Print(kUsage, kHelp);
    if (argument == "--version") return Print("velmora " VELMORA_VERSION "\n", nullptr);
  }
  if (argc == 3 && std::string_view(argv[1]) == "--grade") {
    const QString name = QString::fromLocal8Bit(argv[2]);
    if (ui::GradeNamed(name)) return std::nullopt;
    std::fprintf(stderr, "velmora: %s\n", ui::UnknownGradeMessage(name).toLocal8Bit().constData());
    return 2;
  }
  std::fputs(kUsage, stderr);
  return 2;
}

std::optional<Grade> SessionGrade(int argc, const char* const argv[]) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--grade") {
      return ui::GradeNamed(QString::fromLocal8Bit(argv[i + 1]));
    }
  }
  return std::nullopt;
}

bool AsksForBatch(int argc, const char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--batch") return true;
  }
  return false;
}

std::optional<BatchOptions> ReadBatchOptions(int argc, const char* const argv[]) {
  BatchOptions options;
  bool usable = true;
  for (int i = 1; i < argc && usable; ++i) {
    const std::string_view option = argv[i];
    std::string* value = option == "--batch"    ? &options.figures
                         : option == "-o"       ? &options.output
                         : option == "--grade"  ? &options.grade
                         : option == "--sheets" ? &options.sheets
                                                : nullptr;
    // Each option once, with a value that is neither empty nor an option.
    usable = value != nullptr && value->empty() && i + 1 < argc && argv[i + 1][0] != '\0' &&
             argv[i + 1][0] != '-';
    if (usable) *value = argv[++i];
  }
  if (usable && !options.figures.empty()) return options;
  std::fputs(kUsage, stderr);
  return std::nullopt;
}

}  // namespace velmora::app
