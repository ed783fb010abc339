// Compute and End through the window: the worked example, the failure rows, a second run over
// the first, text typed into fields, and ending the program.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "application_shell.h"
#include "control_table.h"
#include "example_fields.h"
#include "failure_figures.h"
#include "failure_message.h"
#include "fonts.h"
#include "form1.h"
#include "operator_script.h"
#include "quantity_table.h"
#include "run.h"
#include "shown_text.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

FieldTexts ExampleFields() {
  FieldTexts texts;
  for (const QString& name : FieldNames()) texts.insert(name, QString());
  for (const auto& [field, text] : kExampleFields) texts[field] = text;
  return texts;
}

QString Text(const Form1& window, const char* field) {
  return window.findChild<QLineEdit*>(field)->text();
}

// The result texts the engine forms for these inputs, by field, up to where the run stops.
FieldTexts EngineResults(const QStringList& coordinates, const QStringList& angles,
                         std::optional<velmora::RunFailure>* failure = nullptr) {
  velmora::KnownPoints known{coordinates[0].toStdString(), coordinates[1].toStdString(),
                             coordinates[2].toStdString(), coordinates[3].toStdString(),
                             coordinates[4].toStdString(), coordinates[5].toStdString()};
  velmora::ObservedAngles observed;
  for (int i = 1; i <= 8; ++i) observed[i] = angles[i - 1].toStdString();
  const velmora::RunReport result = velmora::RunWhole(known, observed);
  if (failure != nullptr) *failure = result.failure;
  FieldTexts texts;
  for (const velmora::ShownValue& shown : result.values) {
    texts.insert(QString::fromUtf8(ControlOf(shown.quantity).name),
                 ShownText(shown.quantity, shown.value));
  }
  return texts;
}

// The words a failure message gives each kind.
QString KindWords(velmora::FailureKind kind) {
  switch (kind) {
    case velmora::FailureKind::NotANumber:
      return "输入的不是数值";
    case velmora::FailureKind::DivisionByZero:
      return "除数为零";
    case velmora::FailureKind::Overflow:
      return "数值溢出";
    case velmora::FailureKind::InvalidArgument:
      return "函数参数无效";
  }
  return {};
}
const velmora::FailureKind kKinds[] = {
    velmora::FailureKind::NotANumber, velmora::FailureKind::DivisionByZero,
    velmora::FailureKind::Overflow, velmora::FailureKind::InvalidArgument};

// Records every change of every field, in order.
struct WriteLog {
  QStringList writes;
  explicit WriteLog(Form1& window) {
    for (const QString& name : FieldNames()) {
      QObject::connect(window.findChild<QLineEdit*>(name), &QLineEdit::textChanged, &window,
                       [this, name] { writes << name; });
    }
  }
};

}  // namespace

class RunTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void workedExampleThroughTheWindow() {
    ApplicationShell shell;
    Form1& window = shell.window();
    WriteLog log(window);
    OperatorScript script(shell,
                          AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
    PressCompute(window);
    QCOMPARE(ReadFields(window), ExampleFields());
    QVERIFY(script.messages.isEmpty());
    QCOMPARE(script.seen.size(), 29);
    QCOMPARE(script.unexpectedPrompts, 0);
    QCOMPARE(script.promptingFinished, 1);
    // The results come last, in the order they are formed.
    const QStringList& results = kResultFields;
    QCOMPARE(log.writes.mid(log.writes.size() - results.size()), results);
    // And they are the engine's texts.
    const FieldTexts engine = EngineResults(kExampleCoordinates, kExampleAngles);
    QCOMPARE(engine.size(), results.size());
    for (auto it = engine.begin(); it != engine.end(); ++it) {
      QCOMPARE(ReadFields(window)[it.key()], it.value());
    }
  }

  // Each way a run can stop: the message names the kind and the place, no prompt comes after
  // it, the fields this run reached hold its texts and all others still show the first run's.
  void failedRun_data() {
    QTest::addColumn<QStringList>("coordinates");
    QTest::addColumn<QStringList>("angles");
    QTest::addColumn<int>("anglesAsked");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("resultsWritten");
    const QStringList xy = {"5010", "3020", "6230", "4040", "5150", "5260"};
    // Other angles than the worked example's, so that every result this run reaches changes.
    QStringList a = kExampleAngles;
    a[0] = "42.1750";
    a[7] = "45.0001";
    QStringList word = a, cancelled = a, zero = a, reflex = a;
    word[2] = "abc";
    cancelled[0] = "";
    zero[4] = "0";
    reflex[2] = "300";
    QStringList badYb = xy, huge = xy;
    badYb[3] = "40x0";
    huge[0] = "1e200";
    QTest::newRow("angle not a number") << xy << word << 3 << "输入的不是数值"
                                        << "观测角 B(3)" << QStringList{};
    QTest::newRow("angle cancelled") << xy << cancelled << 1 << "输入的不是数值"
                                     << "观测角 B(1)" << QStringList{};
    QTest::newRow("angle zero") << xy << zero << 5 << "除数为零"
                                << "观测角 B(5)" << QStringList{};
    QTest::newRow("coordinate not a number") << badYb << a << 8 << "输入的不是数值"
                                             << "B点横座标 Yb" << QStringList{"Text8", "Text9"};
    QTest::newRow("sine not positive in w(4)")
        << xy << reflex << 8 << "函数参数无效"
        << "极条件闭合差" << QStringList{"Text8", "Text9", "Text10", "Text11", "Text12"};
    QTest::newRow("overflow") << huge << a << 8 << "数值溢出"
                              << "已知边长" << QStringList{"Text8", "Text9"};
  }

  void failedRun() {
    QFETCH(QStringList, coordinates);
    QFETCH(QStringList, angles);
    QFETCH(int, anglesAsked);
    QFETCH(QString, kind);
    QFETCH(QString, place);
    QFETCH(QStringList, resultsWritten);

    ApplicationShell shell;
    Form1& window = shell.window();
    {
      OperatorScript first(shell,
                           AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
      PressCompute(window);
    }
    OperatorScript script(shell, AcceptUntilAngle(coordinates, "Q", angles, anglesAsked));
    PressCompute(window);

    QCOMPARE(script.messages.size(), 1);
    const QString message = script.messages.first();
    QVERIFY2(message.contains("计算中止"), qPrintable(message));
    QVERIFY2(message.contains(kind), qPrintable(message));
    QVERIFY2(message.contains(place), qPrintable(message));
    // No prompt after the failing step: the script was used up exactly.
    QCOMPARE(script.repliesLeft(), 0);
    QCOMPARE(script.unexpectedPrompts, 0);
    // The input box is gone before the message shows, so the message has the operator's keys.
    QCOMPARE(script.promptingFinished, 1);
    QCOMPARE(script.messagesWithPromptOpen, 0);

    FieldTexts expected = ExampleFields();
    const char* coordinateFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    for (int k = 0; k < 6; ++k) expected[coordinateFields[k]] = " " + coordinates[k];
    expected["Text22"] = "   Q";
    for (int i = 0; i < anglesAsked; ++i) expected[QString("Text7_%1").arg(i)] = "  " + angles[i];
    std::optional<velmora::RunFailure> failure;
    const FieldTexts engine = EngineResults(coordinates, angles, &failure);
    QVERIFY(failure.has_value());
    QStringList reached = engine.keys();
    std::sort(reached.begin(), reached.end());
    std::sort(resultsWritten.begin(), resultsWritten.end());
    QCOMPARE(reached, resultsWritten);
    for (auto it = engine.begin(); it != engine.end(); ++it) {
      QVERIFY2(it.value() != ExampleFields()[it.key()], "the rows must change what they reach");
      expected[it.key()] = it.value();
    }
    QCOMPARE(ReadFields(window), expected);
  }

  // Every place where a run can stop, reached by a run through the window, and the whole message
  // the operator reads for it.
  void everyPlaceARunReachesIsNamed_data() {
    QTest::addColumn<QStringList>("coordinates");
    QTest::addColumn<QStringList>("angles");
    QTest::addColumn<int>("anglesAsked");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("place");
    for (const velmora::failure_figures::FailureFigure& c : velmora::failure_figures::kFailures) {
      QStringList coordinates;
      for (const auto text : velmora::kCoordinateTexts) {
        coordinates << QString::fromStdString(c.known.*text);
      }
      // A run that stops at an angle asks no angle after it.
      const int anglesAsked = c.place.angle != 0 ? c.place.angle : 8;
      QTest::newRow(c.name) << coordinates << FromViews(c.angles) << anglesAsked
                            << KindWords(c.kind) << FromView(c.placeText);
    }
  }

  void everyPlaceARunReachesIsNamed() {
    QFETCH(QStringList, coordinates);
    QFETCH(QStringList, angles);
    QFETCH(int, anglesAsked);
    QFETCH(QString, kind);
    QFETCH(QString, place);
    ApplicationShell shell;
    Form1& window = shell.window();
    OperatorScript script(shell, AcceptUntilAngle(coordinates, "Q", angles, anglesAsked));
    PressCompute(window);
    QCOMPARE(script.repliesLeft(), 0);
    QCOMPARE(script.messages, QStringList{"计算中止: " + kind + "。\n出错位置: " + place +
                                          "。\n窗口中保留已经写出的内容。"});
  }

  // A run that stops leaves the fields it did not reach as they were, marked as not its own
  // until a later run writes them: grey text, and a description that says so. The fields it
  // wrote carry no mark, and a complete run afterwards leaves none.
  void fieldsAStoppedRunDidNotWriteAreMarked() {
    ApplicationShell shell;
    Form1& window = shell.window();
    const auto marked = [&window] {
      QStringList names;
      for (const QString& name : FieldNames()) {
        const auto* field = window.findChild<QLineEdit*>(name);
        const bool grey = field->palette().color(QPalette::Text) != QColor(Qt::black);
        const bool said = field->accessibleDescription() != field->accessibleName();
        if (window.IsMarked(FieldNamed(name)) != grey || grey != said) names << name + "?";
        if (grey) names << name;
      }
      return names;
    };
    {
      OperatorScript first(shell,
                           AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
      PressCompute(window);
    }
    QCOMPARE(marked(), QStringList());
    const auto geometries = [&window] {
      QList<QRect> all;
      for (const QString& name : FieldNames()) all << window.findChild<QWidget*>(name)->geometry();
      return all;
    };
    const QList<QRect> geometriesBefore = geometries();
    QStringList angles = kExampleAngles;
    angles[3] = "abc";
    QStringList markedAtMessage;
    {
      OperatorScript stopped(shell, AcceptUntilAngle(kExampleCoordinates, "Q", angles, 4));
      stopped.onMessage = [&] { markedAtMessage = marked(); };
      PressCompute(window);
      QCOMPARE(stopped.messages.size(), 1);
    }
    QStringList expected;
    for (const QString& name : FieldNames()) {
      if (!QRegularExpression("^Text([1-6]|7_[0-3]|22)$").match(name).hasMatch()) expected << name;
    }
    QCOMPARE(marked(), expected);
    QCOMPARE(markedAtMessage, expected);                  // shown while the message is read
    QCOMPARE(Text(window, "Text8"), QString("   6 秒"));  // the text stays
    // Said in words, after the caption, to a screen reader and under the mouse.
    const auto* w1 = window.findChild<QLineEdit*>("Text8");
    QVERIFY(w1->accessibleDescription().startsWith(w1->accessibleName() + u'：'));
    QVERIFY(!w1->toolTip().isEmpty());
    QVERIFY(w1->accessibleDescription().endsWith(w1->toolTip()));
    QCOMPARE(geometries(), geometriesBefore);  // nothing in the layout moves
    {
      // The next run takes the mark off each field as it writes it.
      OperatorScript next(shell,
                          AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
      QStringList markedAtFirstPrompt;
      next.whilePrompting = [&] {
        if (markedAtFirstPrompt.isEmpty()) markedAtFirstPrompt = marked();
      };
      PressCompute(window);
      QCOMPARE(markedAtFirstPrompt, expected);
    }
    QCOMPARE(marked(), QStringList());
  }

  // A second complete run overwrites every field with its own texts.
  void secondRunOverwritesEverything() {
    ApplicationShell shell;
    Form1& window = shell.window();
    {
      OperatorScript first(shell,
                           AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
      PressCompute(window);
    }
    const QStringList xy = {"1000.5", "2000.25", "2200", "3100", "1150", "4150"};
    QStringList angles = kExampleAngles;
    angles[0] = "42.1750";
    angles[7] = "45.0001";
    OperatorScript second(shell, AcceptEach(xy, "P2", angles));
    PressCompute(window);
    QVERIFY(second.messages.isEmpty());
    const FieldTexts engine = EngineResults(xy, angles);
    QCOMPARE(engine.size(), 17);
    const FieldTexts shown = ReadFields(window);
    for (auto it = engine.begin(); it != engine.end(); ++it) QCOMPARE(shown[it.key()], it.value());
    QCOMPARE(shown["Text1"], QString(" 1000.5"));
    QCOMPARE(shown["Text7_7"], QString("  45.0001"));
    QCOMPARE(shown["Text22"], QString("   P2"));
    QVERIFY(shown["Text14"] != ExampleFields()["Text14"]);
  }

  // Text typed into the fields is never read: the results are the worked example's. A result's
  // field takes no typing, and one the run does not reach stays as it was.
  void typedTextIsNeverRead() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const char* name : {"Text1", "Text3", "Text7_0", "Text7_5", "Text15", "Text25"}) {
      auto* field = window.findChild<QLineEdit*>(name);
      field->setFocus();
      QTest::keyClicks(field, "987.6");
    }
    QCOMPARE(Text(window, "Text3"), QString("987.6"));
    QCOMPARE(Text(window, "Text15"), QString());
    {
      // Stops at the coordinates, before the accuracy figures.
      QStringList xy = kExampleCoordinates;
      xy[5] = "?";
      OperatorScript stopped(shell, AcceptEach(xy, kExamplePointName, kExampleAngles));
      PressCompute(window);
      QCOMPARE(stopped.messages.size(), 1);
      QCOMPARE(Text(window, "Text3"), QString(" 6200"));
      QCOMPARE(Text(window, "Text15"), QString());
      QCOMPARE(Text(window, "Text25"), QString());
      QCOMPARE(Text(window, "Text1"), QString(" 5000"));
    }
    for (const char* name : {"Text1", "Text7_0", "Text15"}) {
      auto* field = window.findChild<QLineEdit*>(name);
      field->setFocus();
      QTest::keyClicks(field, "1");
    }
    OperatorScript script(shell,
                          AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
    PressCompute(window);
    QCOMPARE(ReadFields(window), ExampleFields());
  }

  // End and the close box each end the program's event loop, as in the running program.
  void endAndTheCloseBoxEndTheProgram_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("End (Command2)") << false;
    QTest::newRow("close box") << true;
  }

  void endAndTheCloseBoxEndTheProgram() {
    QFETCH(bool, closeBox);
    ApplicationShell shell;
    Form1& window = shell.window();
    OperatorScript script(shell, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QTimer::singleShot(0, &window, [&window, closeBox] {
      if (closeBox) {
        window.close();
      } else {
        QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
      }
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
    QVERIFY(script.seen.isEmpty());
  }

  // The fields as a screen reader reads them: name from the captions, the text as value, the
  // control name as description.
  void fieldsThroughTheAccessibilityInterface() {
    ApplicationShell shell;
    Form1& window = shell.window();
    OperatorScript script(shell,
                          AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PressCompute(window);
    const FieldTexts expected = ExampleFields();
    for (const QString& name : FieldNames()) {
      QAccessibleInterface* field =
          QAccessible::queryAccessibleInterface(window.findChild<QLineEdit*>(name));
      QVERIFY(field != nullptr);
      QCOMPARE(field->role(), QAccessible::EditableText);
      QCOMPARE(field->text(QAccessible::Value), expected[name]);
      QCOMPARE(field->text(QAccessible::Description), field->text(QAccessible::Name));
    }
    QAccessibleInterface* xa =
        QAccessible::queryAccessibleInterface(window.findChild<QLineEdit*>("Text1"));
    QCOMPARE(xa->text(QAccessible::Name), QString("A点 纵座标Xa"));
    QAccessibleInterface* caption =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("Label3"));
    QCOMPARE(caption->role(), QAccessible::StaticText);
    QCOMPARE(caption->text(QAccessible::Name), QString("   A点    纵座标Xa"));
  }

  // Every step has a place in the message, and every kind its words.
  void everyFailureIsNamed() {
    using velmora::FailureKind;
    using velmora::RunStep;
    QStringList places;
    for (int step = 0; step <= static_cast<int>(RunStep::Accuracy); ++step) {
      const velmora::RunFailure atStep{
          .kind = FailureKind::Overflow, .step = static_cast<RunStep>(step), .angle = 1};
      for (const FailureKind kind : kKinds) {
        const QString words = KindWords(kind);
        velmora::RunFailure failure = atStep;
        failure.kind = kind;
        const QString message = FailureMessage(failure);
        QVERIFY2(message.contains("计算中止") && message.contains(words), qPrintable(message));
        const QString place = FailurePlaceText(failure);
        QVERIFY(!place.isEmpty());
        QVERIFY(message.contains(place));
      }
      places << FailurePlaceText(atStep);
    }
    // Thirteen steps, thirteen different places.
    QCOMPARE(QSet<QString>(places.begin(), places.end()).size(), places.size());
    QCOMPARE(places.first(), QString("观测角 B(1)"));
    QCOMPARE(
        FailurePlaceText(
            {.kind = FailureKind::DivisionByZero, .step = RunStep::PoleCoefficient, .angle = 7}),
        QString("观测角 B(7) 的极条件系数"));
  }

  // The coordinate or the shown quantity a failure names, each by the captions of its field.
  void everyCoordinateAndQuantityIsNamed() {
    using velmora::Coordinate;
    using velmora::Quantity;
    using velmora::RunStep;
    const QStringList coordinates = {"A点纵座标 Xa", "A点横座标 Ya", "B点纵座标 Xb",
                                     "B点横座标 Yb", "C点纵座标 Xc", "C点横座标 Yc"};
    for (int k = 0; k < velmora::kCoordinateCount; ++k) {
      const velmora::RunFailure failure{.kind = velmora::FailureKind::NotANumber,
                                        .step = RunStep::KnownSides,
                                        .coordinate = static_cast<Coordinate>(k)};
      QCOMPARE(FailurePlaceText(failure), coordinates[k]);
    }
    const QStringList quantities = {"三角形闭合差 w1",
                                    "三角形闭合差 w2",
                                    "固定角闭合差 w(1)",
                                    "固定角闭合差 w(2)",
                                    "三角形闭合差 w(3)",
                                    "极条件闭合差 w(4)",
                                    "单位权方位角权倒数 1/Pb",
                                    "单位权边长权倒数 1/Ps",
                                    "单位权测角中误差 mb",
                                    "边长相对中误差 1/m",
                                    "单位权点位中误差 md",
                                    "待定点座标",
                                    "待定点座标",
                                    "待定点座标",
                                    "待定点座标",
                                    "待定点座标",
                                    "待定点座标"};
    QCOMPARE(quantities.size(), velmora::kQuantityCount);
    for (int q = 0; q < velmora::kQuantityCount; ++q) {
      const velmora::RunFailure failure{.kind = velmora::FailureKind::Overflow,
                                        .step = RunStep::Accuracy,
                                        .quantity = static_cast<Quantity>(q)};
      QCOMPARE(FailurePlaceText(failure), quantities[q]);
    }
  }
};

QTEST_MAIN(RunTest)
#include "ui_run_test.moc"
