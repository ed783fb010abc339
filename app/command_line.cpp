#include "command_line.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <string_view>

#include "grade_words.h"
#include "option_values.h"
#include "velmora_version.h"

namespace velmora::app {
namespace {

constexpr const char* kUsage =
    "usage: velmora [--help | --version | --grade NAME]\n"
    "       velmora --batch FIGURES.csv [-o RESULTS.csv] [--grade NAME] [--sheets DIR]\n"
    "                       [--drawings DIR] [--directions DIRECTIONS.csv]\n"
    "       velmora --reduce DIRECTIONS.csv [-o OUT.csv] [--grade NAME] [--instrument 1|2|6]\n";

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
    "观测角分两组按条件平差。坐标、点名和观测角在窗口的提示框中输入，或从观测\n"
    "数据文件（与 --batch 读的 CSV 文件相同）中打开：Ctrl+O、“文件 > 最近打开”，\n"
    "或把文件拖到窗口上；文件中有多个图形时选择其一。一次计算的计算表可以打印、\n"
    "复制或保存为 PDF 文件；其输入可用 Ctrl+S 保存为观测数据文件：从文件打开的\n"
    "图形写回它在原文件中的那一行，其他行、其他列、备注和文件的编码都不变；也可\n"
    "另存为新文件，备注随图形一起保存。窗口只写操作员选定的文件。程序保存两项\n"
    "设置：“设置 > 限差等级”中选定的等级和最近打开的文件，存在\n"
    "~/.config/velmora/velmora.conf（QSettings）中；无法保存时窗口会说明一次。");

constexpr OptionHelp kOptions[] = {
    {"--help", QT_TRANSLATE_NOOP("CommandLine", "显示本帮助后退出")},
    {"--version", QT_TRANSLATE_NOOP("CommandLine", "显示版本后退出")},
    {"--batch FIGURES.csv",
     QT_TRANSLATE_NOOP("CommandLine",
                       "不用窗口和显示器，计算 CSV 文件中的每个图形。表头一行列出\n"
                       "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,...,b8 各列，次序不限；每个值按\n"
                       "在其提示框中输入的同样文字读取（角度为 D.MMSS）；其他列照抄\n"
                       "到结果中。文件为 UTF-8（有无字节顺序标记均可）；整个文件都是\n"
                       "GB18030 而不是 UTF-8 时按 GB18030 读取。须是普通文件，不能是\n"
                       "管道或设备。每个图形行对应一个结果行，次序相同：line、name、\n"
                       "status（ok；计算中止时为窗口所示的中止原因；图形检核不通过；\n"
                       "计算表未保存，其原因在 place 列；不是图形的行为 error）、\n"
                       "place、XpA,YpA,XpB,YpB,XpC,YpC、w1,w2,w(1),w(2),w(3),w(4)、\n"
                       "mb,1/Pb,1/Ps,md,m（均同窗口所示，不带单位）、suspect（τ 检验：\n"
                       "B（k）、无 或 未作）、grade（等级名称）、verdict（合格，或 超限\n"
                       "及超出限差的量：超限 w1 w(4)），无等级时这两列为空、check（图形\n"
                       "为何不可能正确，如 A 与 B 颠倒；可能正确时为空），然后是其他列。\n"
                       "以 = + - @、制表符或回车开头而不是数值的名称和备注，前面加 '\n"
                       "写出，使电子表格把它显示为文字而不当作公式执行。结果中的文字\n"
                       "与提示语言相同（LANGUAGE、LANG）；列名和 ok、error 始终不变。")},
    {"-o RESULTS.csv", QT_TRANSLATE_NOOP("CommandLine",
                                         "把结果写入该文件（UTF-8，带字节顺序标记），而不是写到\n"
                                         "标准输出。普通文件在写完后才整体替换，写入失败时旧文件\n"
                                         "原样不变；设备、FIFO 和 /dev/stdout 照原样写入，从不\n"
                                         "替换。不能是图形文件本身。")},
    {"--sheets DIR", QT_TRANSLATE_NOOP("CommandLine",
                                       "把每个算出的图形的 PDF 计算表保存到 DIR 中，文件名同窗口\n"
                                       "建议的名称；已有的文件或链接从不替换，也不跟随：\n"
                                       "P (2).pdf。无法保存的计算表是该行的问题，批处理继续。")},
    {"--drawings DIR", QT_TRANSLATE_NOOP("CommandLine",
                                         "把每个算出的图形按比例尺绘成 SVG 保存到 DIR 中，文件名\n"
                                         "同计算表，后缀为 .svg；已有的文件从不替换")},
    {"--grade NAME",
     QT_TRANSLATE_NOOP("CommandLine",
                       "本次按某一限差等级检验图形，在窗口中或用 --batch 时，不论设置\n"
                       "如何：不检验、二等、三等、四等、一级 或 二级（或 none、\n"
                       "second-order、third-order、fourth-order、first-class、\n"
                       "second-class）。未知的名称是用法错误（状态 2）。")},
    {"--directions DIRECTIONS.csv",
     QT_TRANSLATE_NOOP("CommandLine",
                       "与 --batch 同用：b1 至 b8 各列均为空的图形行，按 P 的点名从该方向\n"
                       "观测文件取八个角（同 --reduce 的结果）；文件中没有该点名时，该行\n"
                       "为 error（列 b1）。")},
    {"--reduce DIRECTIONS.csv",
     QT_TRANSLATE_NOOP("CommandLine",
                       "不用窗口，按方向观测法归算方向观测文件。表头一行列出\n"
                       "name,station,round,target,left,right 各列，次序不限：P 的点名、\n"
                       "测站（A、B、C、P）、测回数、照准点、盘左和盘右读数（D.MMSS，\n"
                       "秒可带小数）；同一测站同一测回的各行为观测次序，末行重复起始\n"
                       "方向时为归零观测。每个图形一行结果：line、name、status（ok 或\n"
                       "error）、b1..b8（D.MMSS，至 0.1″），各测站的 2C 互差、半测回\n"
                       "归零差、测回较差（A_2C,A_closing,A_rounds,... 秒，至 0.1″；不归零\n"
                       "时归零差为空），grade、instrument、verdict（合格，或 超限 及超限的\n"
                       "测站与项目：超限 A 2C互差），然后是其他列。限差按 GB 50026-2007\n"
                       "表 3.3.8 的方向观测法技术要求。有错的图形不作计算，其行号和列名\n"
                       "写到标准错误。-o 和 --grade 同 --batch。")},
    {"--instrument 1|2|6",
     QT_TRANSLATE_NOOP("CommandLine",
                       "与 --reduce 同用：仪器等级（1″、2″ 或 6″ 级），默认 2。四等及以上\n"
                       "不允许 6″ 级仪器（超限 仪器等级）；一级及以下的 1″ 级仪器按 2″ 级\n"
                       "的限差检验。")},
};

constexpr const char* kExitStatus =
    QT_TRANSLATE_NOOP("CommandLine",
                      "--batch 的退出状态：0 每个图形都已算出，1 有行计算中止、不是图形、\n"
                      "图形检核不通过或计算表未保存（结果仍然完整），2 用法错误，或图形\n"
                      "文件、结果文件无法读写。--reduce 同此。");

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

// Says what is wrong with the command line, then the usage line, on standard error.
void TellUsageError(const QString& problem) {
  std::fprintf(stderr, "velmora: %s\n", problem.toLocal8Bit().constData());
  std::fputs(kUsage, stderr);
}

QString WithArgument(const char* words, std::string_view argument) {
  return Translated(words).arg(
      QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())));
}

// What is wrong with a command line that is no batch's and that neither --help, --version nor
// a grade's window answers.
QString NonBatchProblem(int argc, const char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-o" || argument == "--sheets") {
      return WithArgument(QT_TRANSLATE_NOOP("CommandLine", "%1 只用于 --batch"), argument);
    }
  }
  const std::string_view first = argv[1];
  if (first == "--grade" && argc == 2) {
    return WithArgument(QT_TRANSLATE_NOOP("CommandLine", "%1 后面缺少值"), first);
  }
  if (first == "--help" || first == "--version" || first == "--grade") {
    const int extra = first == "--grade" ? 3 : 2;
    return WithArgument(QT_TRANSLATE_NOOP("CommandLine", "多余的参数：%1"), argv[extra]);
  }
  return WithArgument(QT_TRANSLATE_NOOP("CommandLine", "未知的参数：%1"), first);
}

}  // namespace

bool StartsWindow(int argc, const char* const argv[]) {
  return argc <= 1 || (argc == 3 && std::string_view(argv[1]) == "--grade" &&
                       ui::GradeNamed(QString::fromLocal8Bit(argv[2])));
}

const char* UsageText() {
  return kUsage;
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
  TellUsageError(NonBatchProblem(argc, argv));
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

BatchOptions ReadBatchOptions(int argc, const char* const argv[]) {
  BatchOptions options;
  const OptionProblem problem =
      ReadOptionValues(argc, argv,
                       {{"--batch", &options.figures},
                        {"-o", &options.output},
                        {"--grade", &options.grade},
                        {"--sheets", &options.sheets},
                        {"--drawings", &options.drawings},
                        {"--directions", &options.directions}},
                       QT_TRANSLATE_NOOP("CommandLine", "--batch 不接受 %1"));
  options.problem = problem.words;
  options.problemArgument = problem.argument;
  return options;
}

int TellBatchUsageError(const BatchOptions& options) {
  return TellUsageProblem(options.problem, options.problemArgument);
}

int TellUsageProblem(const char* words, const std::string& argument) {
  TellUsageError(WithArgument(words, argument));
  return 2;
}

}  // namespace velmora::app
