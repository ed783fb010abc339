#include "command_line.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <string_view>

#include "grade_words.h"
#include "velmora_version.h"

namespace velmora::app {
namespace {

constexpr const char* kUsage =
    "usage: velmora [--help | --version | --grade NAME]\n"
    "       velmora --batch FIGURES.csv [-o RESULTS.csv] [--grade NAME] [--sheets DIR]"
    " [--drawings DIR]\n";

// The help after the usage line, in the operator's language. The option names stand apart from
// their words so that no translation can change them; a translation breaks its lines where it
// needs, and each line of an option's words is indented here.
struct OptionHelp {
  const char* option;
  const char* words;
};

constexpr const char* kAbout = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Velmora 在已知点 A、B、C 构成的三角形之外插入新点 P，将大地四边形的八个\n"
    "观测角分两组按条件平差。坐标、点名和观测角在窗口的提示框中输入。一次计算的\n"
    "计算表可以打印、复制，或在操作员选定的位置保存为 PDF 文件；窗口不写其他任何\n"
    "文件。程序只保存一项设置，即在“设置 > 限差等级”中选定的等级，存为\n"
    "~/.config/velmora/velmora.conf（QSettings）中 [Judging] 组的 Grade。");

constexpr OptionHelp kOptions[] = {
    {"--help", QT_TRANSLATE_NOOP("CommandLine", "显示本帮助后退出")},
    {"--version", QT_TRANSLATE_NOOP("CommandLine", "显示版本后退出")},
    {"--batch FIGURES.csv",
     QT_TRANSLATE_NOOP("CommandLine",
                       "不用窗口和显示器，计算 CSV 文件中的每个图形。表头一行列出\n"
                       "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,...,b8 各列，次序不限；每个值按\n"
                       "在其提示框中输入的同样文字读取（角度为 D.MMSS）；其他列照抄\n"
                       "到结果中。文件为 UTF-8（有无字节顺序标记均可）或 GB18030。\n"
                       "每个图形行对应一个结果行，次序相同：line、name、status（ok；\n"
                       "计算中止时为窗口所示的中止原因；不是图形的行为 error）、\n"
                       "place、XpA,YpA,XpB,YpB,XpC,YpC、w1,w2,w(1),w(2),w(3),w(4)、\n"
                       "mb,1/Pb,1/Ps,md,m（均同窗口所示，不带单位）、suspect（τ 检验：\n"
                       "B（k）、无 或 未作）、grade（等级名称）、verdict（合格，或 超限\n"
                       "及超出限差的量：超限 w1 w(4)），无等级时这两列为空、check（图形\n"
                       "为何不可能正确，如 A 与 B 颠倒；可能正确时为空），然后是其他列。\n"
                       "结果中的文字与提示语言相同（LANGUAGE、LANG）；列名和 ok、error\n"
                       "始终不变。")},
    {"-o RESULTS.csv", QT_TRANSLATE_NOOP("CommandLine",
                                         "把结果写入该文件（UTF-8，带字节顺序标记；写完后整体\n"
                                         "替换旧文件），而不是写到标准输出")},
    {"--sheets DIR", QT_TRANSLATE_NOOP("CommandLine",
                                       "把每个算出的图形的 PDF 计算表保存到 DIR 中，文件名同窗口\n"
                                       "建议的名称；已有的文件从不替换：P (2).pdf")},
    {"--drawings DIR", QT_TRANSLATE_NOOP("CommandLine",
                                         "把每个算出的图形按比例尺绘成 SVG 保存到 DIR 中，文件名\n"
                                         "同计算表，后缀为 .svg；已有的文件从不替换")},
    {"--grade NAME",
     QT_TRANSLATE_NOOP("CommandLine",
                       "本次按某一限差等级检验图形，在窗口中或用 --batch 时，不论设置\n"
                       "如何：不检验、二等、三等、四等、一级 或 二级（或 none、\n"
                       "second-order、third-order、fourth-order、first-class、\n"
                       "second-class）。未知的名称是用法错误（状态 2）。")},
};

constexpr const char* kExitStatus =
    QT_TRANSLATE_NOOP("CommandLine",
                      "--batch 的退出状态：0 每个图形都已算出，1 有行计算中止或不是图形\n"
                      "（结果仍然完整），2 用法错误，或文件无法读写。");

constexpr int kWordsColumn = 13;

QString Translated(const char* words) {
  return QCoreApplication::translate("CommandLine", words);
}

std::string Help() {
  QString help = u'\n' + Translated(kAbout) + QStringLiteral("\n\n");
  for (const OptionHelp& option : kOptions) {
    const QString name = QStringLiteral("  ") + QLatin1String(option.option);
    const QStringList lines = Translated(option.words).split(u'\n');
    // A short option and a one-line answer share their line.
    if (lines.size() == 1 && name.size() < kWordsColumn - 1) {
      help += name.leftJustified(kWordsColumn) + lines.front() + u'\n';
      continue;
    }
    help += name + u'\n';
    for (const QString& line : lines) help += QString(kWordsColumn, u' ') + line + u'\n';
  }
  help += u'\n' + Translated(kExitStatus) + QStringLiteral("\n\n") +
          Translated(QT_TRANSLATE_NOOP("CommandLine", "示例：")) +
          QStringLiteral("\n  velmora --batch job17.csv -o job17-results.csv --sheets sheets/\n");
  return help.toLocal8Bit().toStdString();
}

// Writes the answer and reports a full disk or a closed pipe as status 1.
int Print(const std::string& answer) {
  std::fputs(answer.c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(
        stderr, "velmora: %s\n",
        Translated(QT_TRANSLATE_NOOP("CommandLine", "无法写入标准输出")).toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

}  // namespace

bool StartsWindow(int argc, const char* const argv[]) {
  return argc <= 1 || (argc == 3 && std::string_view(argv[1]) == "--grade" &&
                       ui::GradeNamed(QString::fromLocal8Bit(argv[2])));
}

int AnswerCommandLine(int argc, const char* const argv[]) {
  if (argc == 2) {
    const std::string_view argument = argv[1];
    if (argument == "--help") return Print(kUsage + Help());
    if (argument == "--version") return Print("velmora " VELMORA_VERSION "\n");
  }
  if (argc == 3 && std::string_view(argv[1]) == "--grade") {
    const QString name = QString::fromLocal8Bit(argv[2]);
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
    std::string* value = option == "--batch"      ? &options.figures
                         : option == "-o"         ? &options.output
                         : option == "--grade"    ? &options.grade
                         : option == "--sheets"   ? &options.sheets
                         : option == "--drawings" ? &options.drawings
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
