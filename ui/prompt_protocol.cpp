#include "prompt_protocol.h"

#include <QCoreApplication>

#include "numbers.h"
#include "run_screen.h"

namespace velmora::ui {

namespace {

// The confirmation prompts are "已输入的" or "这次输入的", what was entered, then this.
QString ConfirmationTail() {
  return QCoreApplication::translate(
      "Prompts", " 是否正确?  输入正确按 Enter 键或 OK 键,  输入错误按 0 (即位: 0 )");
}

const QString kBlank = QStringLiteral(" ");

struct CoordinateRow {
  const char* first;
  const char* subject;  // what the confirmations name
  const char* correction;
  bool echoBeforeSecondConfirmation;
};

// In the order of Coordinate.
const CoordinateRow kCoordinates[] = {
    {QT_TRANSLATE_NOOP("Prompts", "请输入左侧已知点 A 的纵座标 Xa:"),
     QT_TRANSLATE_NOOP("Prompts", "左侧已知点 A 的纵座标 Xa"),
     QT_TRANSLATE_NOOP("Prompts", "输入左侧已知点 A 正确的纵座标 Xa:"), true},
    {QT_TRANSLATE_NOOP("Prompts", "请输入左侧已知点 A 的横座标 Ya:"),
     QT_TRANSLATE_NOOP("Prompts", "左侧已知点 A 的横座标 Ya"),
     QT_TRANSLATE_NOOP("Prompts", "输入左侧已知点 A 正确的横座标 Ya:"), false},
    {QT_TRANSLATE_NOOP("Prompts", "请输入中间已知点 B 的纵座标 Xb:"),
     QT_TRANSLATE_NOOP("Prompts", "中间已知点 B 的纵座标 Xb"),
     QT_TRANSLATE_NOOP("Prompts", "输入中间已知点 B 正确的纵座标 Xb:"), false},
    {QT_TRANSLATE_NOOP("Prompts", "请输入中间已知点 B 的横座标 Yb:"),
     QT_TRANSLATE_NOOP("Prompts", "中间已知点 B 的横座标 Yb"),
     QT_TRANSLATE_NOOP("Prompts", "输入中间已知点 B 正确的横座标 Yb:"), false},
    {QT_TRANSLATE_NOOP("Prompts", "请输入右侧已知点 C 的纵座标 Xc:"),
     QT_TRANSLATE_NOOP("Prompts", "右侧已知点 C 的纵座标 Xc"),
     QT_TRANSLATE_NOOP("Prompts", "输入右侧已知点 C 正确的纵座标 Xc:"), true},
    {QT_TRANSLATE_NOOP("Prompts", "请输入右侧已知点 C 的横座标 Yc:"),
     QT_TRANSLATE_NOOP("Prompts", "右侧已知点 C 的横座标 Yc"),
     QT_TRANSLATE_NOOP("Prompts", "输入右侧已知点 C 正确的横座标 Yc:"), false},
};

ConfirmedInput MakeInput(const QString& first, const QString& subject, const QString& correction,
                         Input input, const QString& prefix, bool echoBefore) {
  return ConfirmedInput{
      first,
      QCoreApplication::translate("Prompts", "已输入的") + subject + ConfirmationTail(),
      correction,
      QCoreApplication::translate("Prompts", "这次输入的") + subject + ConfirmationTail(),
      input,
      prefix,
      echoBefore};
}

}  // namespace

ConfirmedInput Confirmed(Input input) {
  if (IsAngle(input)) {
    // The Chinese prompts say "B(i)" literally, the field being echoed showing which angle is
    // asked; the English ones name the angle, by %n.
    const int n = AngleNumber(input);
    return MakeInput(
        QCoreApplication::translate("Prompts", "请按编号依次输入观测角的数值 B(i):", nullptr, n),
        QCoreApplication::translate("Prompts", "观测角的数值 B(i)", nullptr, n),
        QCoreApplication::translate("Prompts", "输入观测角 B(i) 正确的数值:", nullptr, n), input,
        QStringLiteral("  "), true);
  }
  const CoordinateRow& row = kCoordinates[static_cast<std::size_t>(input)];
  const auto tr = [](const char* text) { return QCoreApplication::translate("Prompts", text); };
  return MakeInput(tr(row.first), tr(row.subject), tr(row.correction), input, kBlank,
                   row.echoBeforeSecondConfirmation);
}

bool AsksForCorrection(const QString& reply) {
  const QByteArray utf8 = reply.toUtf8();
  const NumberReading reading = ReadNumber(std::string_view(utf8.constData(), utf8.size()));
  return reading.ok && reading.value == 0;
}

QString PromptConfirmed(RunScreen& screen, const ConfirmedInput& input) {
  const auto ask = [&screen, &input](const QString& prompt,
                                     const std::optional<QString>& confirming = std::nullopt) {
    return ReadAnswer(screen.AskInput(prompt, input.input, confirming));
  };
  QString value = ask(input.first);
  screen.SetField(input.input, input.echoPrefix + value);
  QString reply = ask(input.firstConfirmation, value);
  while (AsksForCorrection(reply)) {
    screen.SetField(input.input, kBlank);
    value = ask(input.correction);
    if (input.echoBeforeSecondConfirmation) screen.SetField(input.input, input.echoPrefix + value);
    reply = ask(input.secondConfirmation, value);
    if (!input.echoBeforeSecondConfirmation) screen.SetField(input.input, input.echoPrefix + value);
  }
  screen.SetField(input.input, input.echoPrefix + value);
  return value;
}

QString PointNamePrompt() {
  return QCoreApplication::translate("Prompts", "请输入待定点的点名:");
}

QString AskPointName(RunScreen& screen) {
  const QString name = screen.AskInput(PointNamePrompt(), Input::PointName, std::nullopt);
  screen.SetField(Input::PointName, QStringLiteral("   ") + name);
  return name;
}

}  // namespace velmora::ui
