// The real prompt and message dialogs, answered with keys: the worked example, Escape and the
// close box, the failure message, and a main window that takes no input while a prompt is open.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "application_shell.h"
#include "dialog_driver.h"
#include "dialog_guard.h"
#include "dialogs.h"
#include "example_fields.h"
#include "fonts.h"
#include "form1.h"
#include "input_box.h"
#include "message_box.h"
#include "operator_script.h"
#include "prompt_protocol.h"
#include "sheet_actions.h"
#include "typed_keys.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

using Answer = DialogStep::Answer;

QString Text(const Form1& window, const char* field) {
  return window.findChild<QLineEdit*>(field)->text();
}

// A click or key that goes the way the window system delivers it, through the window, so that
// a modal dialog blocks it as it would block the operator's.
void ClickThroughWindow(Form1& window, const char* button) {
  const QWidget* widget = window.findChild<QWidget*>(button);
  const QPoint centre = widget->mapTo(&window, widget->rect().center());  // below the menu bar
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Every prompt of a run answered by Escape: the values and the name come out empty, each
// confirmation accepts, and the empty first angle stops the run.
QList<DialogStep> EscapeThroughEverything() {
  QList<DialogStep> steps;
  for (int k = 1; k <= 6; ++k) {
    steps.append({Confirmed(InputOf(velmora::Coordinate(k - 1))).first, Answer::Escape, {}, {}});
    steps.append(
        {Confirmed(InputOf(velmora::Coordinate(k - 1))).firstConfirmation, Answer::Escape, {}, {}});
  }
  steps.append({PointNamePrompt(), Answer::Escape, {}, {}});
  steps.append({Confirmed(Input::B1).first, Answer::Escape, {}, {}});
  steps.append({Confirmed(Input::B1).firstConfirmation, Answer::Escape, {}, {}});
  steps.append({QStringLiteral("观测角 B(1)"), Answer::EnterOnMessage, {}, {}});
  return steps;
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void workedExampleTypedIntoTheDialogs() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<DialogStep> steps;
    // Xa typed wrong, rejected with 0 and corrected; the entry is empty again each time.
    steps.append({Confirmed(Input::Xa).first, Answer::TypeAndEnter, "100", {}});
    steps.append({Confirmed(Input::Xa).firstConfirmation, Answer::TypeAndEnter, "0", {}});
    steps.append({Confirmed(Input::Xa).correction, Answer::TypeAndEnter, kExampleCoordinates[0],
                  [&window](QWidget*) { QCOMPARE(Text(window, "Text1"), QString(" ")); }});
    steps.append(
        {Confirmed(Input::Xa).secondConfirmation, Answer::TypeAndEnter, {}, [&window](QWidget*) {
           QCOMPARE(Text(window, "Text1"), QString(" 5000"));
         }});
    for (int k = 2; k <= 6; ++k) {
      steps.append({Confirmed(InputOf(velmora::Coordinate(k - 1))).first,
                    Answer::TypeAndEnter,
                    kExampleCoordinates[k - 1],
                    {}});
      steps.append({Confirmed(InputOf(velmora::Coordinate(k - 1))).firstConfirmation,
                    Answer::TypeAndEnter,
                    {},
                    {}});
    }
    steps.append({PointNamePrompt(), Answer::TypeAndEnter, kExamplePointName, {}});
    for (int i = 1; i <= 8; ++i) {
      steps.append(
          {Confirmed(AngleInput(i)).first, Answer::TypeAndEnter, kExampleAngles[i - 1], {}});
      steps.append({Confirmed(AngleInput(i)).firstConfirmation, Answer::TypeAndEnter, {}, {}});
    }
    DialogDriver driver(steps);
    window.findChild<QPushButton*>("Command1")->click();
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(driver.finished());
    for (const auto& [field, text] : kExampleFields) {
      QCOMPARE(Text(window, field.toUtf8().constData()), text);
    }
  }

  void escapeAndTheCloseBoxGiveTheEmptyText() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<DialogStep> steps = EscapeThroughEverything();
    // Escape on the first prompt of Xa leaves the bare blank; the close box on its
    // confirmation accepts, as Enter would.
    steps[1].answer = Answer::CloseBox;
    steps[1].whileOpen = [&window](QWidget*) { QCOMPARE(Text(window, "Text1"), QString(" ")); };
    steps[2].whileOpen = [&window](QWidget*) { QCOMPARE(Text(window, "Text1"), QString(" ")); };
    // The failure message says what stopped the run, in its text.
    steps.last().whileOpen = [](QWidget* box) {
      const QString text = static_cast<QMessageBox*>(box)->text();
      QVERIFY2(text.contains("计算中止") && text.contains("输入的不是数值"), qPrintable(text));
    };
    DialogDriver driver(steps);
    window.findChild<QPushButton*>("Command1")->click();
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(driver.finished());
    for (const char* field : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) {
      QCOMPARE(Text(window, field), QString(" "));
    }
    QCOMPARE(Text(window, "Text22"), QString("   "));
    QCOMPARE(Text(window, "Text7_0"), QString("  "));
    QCOMPARE(Text(window, "Text7_1"), QString());
    QCOMPARE(Text(window, "Text8"), QString());
    QVERIFY(window.isVisible());  // back to waiting
  }

  void mainWindowTakesNoInputWhileAPromptIsOpen() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QList<DialogStep> steps = EscapeThroughEverything();
    int promptsShown = 0;
    connect(&shell.screenDialogs().inputBox(), &InputBox::promptShown, [&] { ++promptsShown; });
    bool checked = false;
    steps[0].whileOpen = [&](QWidget* prompt) {
      ClickThroughWindow(window, "Command2");
      ClickThroughWindow(window, "Command1");
      // A key that reaches the main window while the box is open is the box's: it lands in
      // the entry, never in the window's field that had the focus.
      QTest::keyClick(window.windowHandle(), Qt::Key_7);
      QVERIFY(window.isVisible());
      auto* box = static_cast<InputBox*>(prompt);
      QCOMPARE(promptsShown, 1);  // neither click started anything
      QCOMPARE(box->prompt(), Confirmed(Input::Xa).first);
      QCOMPARE(box->entry()->text(), QString("7"));
      QCOMPARE(Text(window, "Text1"), QString());
      checked = true;
    };
    DialogDriver driver(steps);
    // The same kind of click starts the run when no prompt is open.
    ClickThroughWindow(window, "Command1");
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(driver.finished());
    QVERIFY(checked);
    QVERIFY(window.isVisible());
  }

  // Keys typed ahead, before the box has the focus, reach the main window; every one of them must
  // reach the prompt it was typed for, in order. Here the window manager never hands the focus
  // over at all: the whole example arrives at the main window.
  void keysTypedAheadIntoTheMainWindowReachTheirPrompts() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QEvent* key : KeyEvents(WorkedExampleKeys())) {
      QCoreApplication::postEvent(window.windowHandle(), key);
    }
    // No prompt may be left waiting and no message may show. The watch is queued behind the
    // keys, so that it cannot see the first prompt before they have arrived.
    std::unique_ptr<DialogDriver> unexpected;
    QMetaObject::invokeMethod(
        &window,
        [&unexpected] { unexpected = std::make_unique<DialogDriver>(QList<DialogStep>{}); },
        Qt::QueuedConnection);
    window.findChild<QPushButton*>("Command1")->click();
    QVERIFY(unexpected != nullptr);
    QVERIFY2(unexpected->problems.isEmpty(), qPrintable(unexpected->problems.join('\n')));
    for (const auto& [field, text] : kExampleFields) {
      QCOMPARE(Text(window, field.toUtf8().constData()), text);
    }
  }

  // The whole example typed into the box at once, while its first prompt is showing: each Enter
  // answers the next prompt, and the keys after it are already the next answer's. A second run
  // in the same window behaves the same: nothing of the first run's keys is left over.
  void keysTypedAheadIntoTheBoxAnswerThePromptsInOrder() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int run = 1; run <= 2; ++run) {
      // The watch for prompts left waiting starts once the keys are in, so that it cannot see
      // the first prompt before they are.
      std::unique_ptr<DialogDriver> unexpected;
      TypeIntoTheBoxOnceShown(&window, [&unexpected] {
        unexpected = std::make_unique<DialogDriver>(QList<DialogStep>{});
      });
      window.findChild<QPushButton*>("Command1")->click();
      QVERIFY(unexpected != nullptr);
      QVERIFY2(unexpected->problems.isEmpty(), qPrintable(unexpected->problems.join('\n')));
      for (const auto& [field, text] : kExampleFields) {
        QCOMPARE(Text(window, field.toUtf8().constData()), text);
      }
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<InputBox*>(top) != nullptr) QVERIFY(!top->isVisible());
      }
    }
  }

  // Each prompt starts afresh: Ctrl+Z cannot bring back an earlier answer, of this run or the
  // one before, nor Ctrl+Shift+Z one undone before it.
  void noEarlierAnswerComesBack() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<DialogStep> steps = EscapeThroughEverything();
    steps[0] = {Confirmed(Input::Xa).first, Answer::TypeAndEnter, "5000", {}};
    const auto undoBringsNothing = [](QWidget* box) {
      QLineEdit* entry = static_cast<InputBox*>(box)->entry();
      QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
      QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(entry->text(), QString());
      QVERIFY(!entry->isUndoAvailable() && !entry->isRedoAvailable());
    };
    steps[1].whileOpen = undoBringsNothing;
    {
      DialogDriver driver(steps);
      PressCompute(window);
      QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    }
    steps[0] = {Confirmed(Input::Xa).first, Answer::Escape, {}, undoBringsNothing};
    DialogDriver driver(steps);
    PressCompute(window);
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(driver.finished());
  }

  // A pasted value is read whole, however long: 99,996 zeros and 5000 are 5000.
  void aLongPasteIsReadWhole() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString pasted = QString(99996, u'0') + "5000";
    QList<DialogStep> steps = EscapeThroughEverything();
    steps[0] = {Confirmed(Input::Xa).first, Answer::TypeAndEnter, {}, [&pasted](QWidget* box) {
                  static_cast<InputBox*>(box)->entry()->insert(pasted);  // as a paste does
                }};
    DialogDriver driver(steps);
    PressCompute(window);
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QCOMPARE(Text(window, "Text1"), " " + pasted);
  }

  // Every prompt puts the caret in the entry, whatever the operator clicked or tabbed to at the
  // prompt before: "0" and Enter at a confirmation then ask for the correction, and a value typed
  // at a value prompt is echoed. The keys go to the box's window, wherever its focus is.
  void theCaretIsInTheEntryAtEveryPrompt_data() {
    QTest::addColumn<int>("before");  // how the prompt before was answered
    QTest::newRow("a click on OK") << int(Answer::ClickOk);
    QTest::newRow("a click on Cancel") << int(Answer::ClickCancel);
    QTest::newRow("Tab to OK, Enter") << int(Answer::TabToOk);
  }

  void theCaretIsInTheEntryAtEveryPrompt() {
    QFETCH(int, before);
    const auto answer = static_cast<Answer>(before);
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<DialogStep> steps = EscapeThroughEverything();
    steps[0] = {Confirmed(Input::Xa).first, answer, "100", {}};
    steps[1] = {Confirmed(Input::Xa).firstConfirmation, Answer::IntoWindow, "0", {}};
    steps.insert(2, {Confirmed(Input::Xa).correction, answer, "5000", {}});
    steps.insert(3, {Confirmed(Input::Xa).secondConfirmation, answer, {}, {}});
    steps[4] = {Confirmed(Input::Ya).first, Answer::IntoWindow, "3000", {}};
    steps[5].whileOpen = [&window](QWidget* box) {
      QCOMPARE(Text(window, "Text2"), QString(" 3000"));
      QCOMPARE(static_cast<InputBox*>(box)->value(), QStringLiteral("A点 横座标Ya = 3000"));
    };
    DialogDriver driver(steps);
    PressCompute(window);
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(driver.finished());
  }

  // The value a confirmation asks about is in the box itself, on a line of its own under the
  // unchanged prompt; a prompt for a value shows no such line.
  void theBoxShowsTheValueItConfirms() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<DialogStep> steps = EscapeThroughEverything();
    const auto shows = [](const QString& value) {
      return [value](QWidget* box) { QCOMPARE(static_cast<InputBox*>(box)->value(), value); };
    };
    steps[0] = {Confirmed(Input::Xa).first, Answer::TypeAndEnter, "5000", shows({})};
    steps[1].whileOpen = shows(QStringLiteral("A点 纵座标Xa = 5000"));
    steps[2].whileOpen = shows({});
    steps[3].whileOpen =
        shows(QStringLiteral("A点 横座标Ya = "));  // an empty answer is confirmed as such
    const int angle1 = 13;
    steps[angle1] = {Confirmed(AngleInput(1)).first, Answer::TypeAndEnter, "47.3613", shows({})};
    steps[angle1 + 1].whileOpen = shows(QStringLiteral("B（1） = 47.3613"));
    steps.removeLast();  // the run goes on to the next angle
    steps.append({Confirmed(AngleInput(2)).first, Answer::Abandon, {}, {}});
    DialogDriver driver(steps);
    PressCompute(window);
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(driver.finished());
  }

  // 中止计算, Shift+Escape, or the window's close box answered with 中止计算, at any prompt: the
  // window shows again what it showed before Compute, texts, grey marks and the last run's sheet,
  // and no message comes.
  void anAbandonedRunLeavesTheWindowAsItWas_data() {
    QTest::addColumn<int>("atPrompt");
    QTest::addColumn<int>("how");
    QTest::newRow("中止计算 at the first prompt") << 0 << int(Answer::Abandon);
    QTest::newRow("Shift+Escape at B(3)'s confirmation") << 18 << int(Answer::ShiftEscape);
    QTest::newRow("the close box at the point name") << 12 << int(Answer::Itself);
  }

  void anAbandonedRunLeavesTheWindowAsItWas() {
    QFETCH(int, atPrompt);
    QFETCH(int, how);
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    {
      // A complete run, then one stopped at B(4): its sheet and grey fields are what is shown.
      OperatorScript complete(shell,
                              AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
      PressCompute(window);
      QStringList angles = kExampleAngles;
      angles[3] = "abc";
      OperatorScript stopped(shell, AcceptEach(kExampleCoordinates, "P18", angles));
      PressCompute(window);
    }
    const FieldTexts texts = ReadFields(window);
    QStringList marked;
    for (const QString& field : FieldNames()) {
      if (window.IsMarked(FieldNamed(field))) marked << field;
    }
    QVERIFY(marked.contains("Text8"));
    QVERIFY(shell.sheetActions().record().has_value());
    const QDateTime sheetTime = shell.sheetActions().record()->time;

    QList<DialogStep> steps;
    // Prompts 0 to 11 the coordinates' (value, confirmation), 12 the point name, then the angles'.
    for (int k = 0; k < atPrompt; ++k) {
      const bool value = k <= 12 ? k % 2 == 0 : k % 2 == 1;
      steps.append({{}, Answer::IntoWindow, value ? "7" : "", {}});
    }
    const auto abandonAt = static_cast<Answer>(how);
    DialogStep last{{}, abandonAt, {}, {}};
    if (abandonAt == Answer::Itself) {
      // The window's close box asks; 中止计算 answers.
      last.whileOpen = [&window](QWidget*) { window.windowHandle()->close(); };
      steps.append(last);
      steps.append({QStringLiteral("中止"), Answer::Itself, {}, [](QWidget* question) {
                      QVERIFY(question->objectName() == "abandonQuestion");
                      for (auto* button : question->findChildren<QPushButton*>()) {
                        if (button->text() == QStringLiteral("中止计算")) button->click();
                      }
                    }});
    } else {
      steps.append(last);
    }
    DialogDriver driver(steps, 30000);
    driver.checkPrompts = false;
    PressCompute(window);
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(driver.finished());
    QVERIFY(window.isVisible());
    QCOMPARE(ReadFields(window), texts);
    for (const QString& field : FieldNames()) {
      QCOMPARE(window.IsMarked(FieldNamed(field)), marked.contains(field));
    }
    QCOMPARE(shell.sheetActions().record()->pointName, QString("P18"));
    QCOMPARE(shell.sheetActions().record()->time, sheetTime);
    QVERIFY(shell.sheetActions().copy()->isEnabled());
    QVERIFY(window.endAction()->isEnabled());
    QVERIFY(!shell.screenDialogs().inputBox().isVisible());
  }

  // A run judged against 三等 with A and B swapped marks w(1), w(2) and mb beyond their limits and
  // says in the status bar why the figure cannot be right; the next run takes all of that off as
  // it starts, and abandoned, puts it back, with the tooltips.
  void anAbandonedRunPutsTheJudgementBack() {
    ApplicationShell shell(velmora::Grade::ThirdOrder);
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList swapped = kExampleCoordinates;
    swapped.swapItemsAt(0, 2);
    swapped.swapItemsAt(1, 3);
    {
      OperatorScript script(shell, AcceptEach(swapped, kExamplePointName, kExampleAngles));
      PressCompute(window);
    }
    const auto judged = [&window] {
      QStringList said;
      for (const QString& field : FieldNames()) {
        const Field named = FieldNamed(field);
        const auto* quantity = std::get_if<velmora::Quantity>(&named);
        if (quantity != nullptr && window.IsBeyondLimit(*quantity)) {
          said << field + u'=' + window.findChild<QLineEdit*>(field)->toolTip();
        }
      }
      return said << window.statusBar()->currentMessage();
    };
    const QStringList before = judged();
    QCOMPARE(before.size(), 4);  // w(1), w(2), mb and the status line
    QVERIFY(before.last().startsWith(QStringLiteral("图形检核不通过")));
    // While the next run asks, the last run's judgement is not shown: it is not this run's.
    QStringList whileAsking{QStringLiteral("not seen")};
    DialogDriver driver({{{}, Answer::Abandon, {}, [&](QWidget*) { whileAsking = judged(); }}},
                        30000);
    driver.checkPrompts = false;
    PressCompute(window);
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QCOMPARE(whileAsking, QStringList{QString()});
    QCOMPARE(judged(), before);
  }

  // A key is taken when the keyboard was quiet before it by every clock that is known. Each event:
  // "P key arrival stamp" a press, "A key arrival stamp" a press Qt marks as a repeat,
  // "R key stamp" a release. The message is shown at arrival 0; the last key the prompts took
  // was stamped 10000.
  void deliberateKeys_data() {
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<bool>>("taken");  // for each press
    const auto stream = [](int from, int to, int step, QList<bool>* taken) {
      QStringList events;
      for (int t = from; t <= to; t += step) {
        events << QStringLiteral("P 4 %1 %2").arg(t).arg(10000 + t);
        *taken << false;
      }
      return events;
    };
    QList<bool> streamTaken;
    QTest::newRow("a stream at 20 ms") << stream(20, 2000, 20, &streamTaken) << streamTaken;
    QStringList held{"R 13 10660", "P 13 660 10660"};  // the press was the prompts'
    QList<bool> heldTaken{false};
    for (int t = 693; t <= 2000; t += 33) {
      held << QStringLiteral("R 13 %1").arg(10000 + t)
           << QStringLiteral("P 13 %1 %2").arg(t).arg(10000 + t);
      heldTaken << false;
    }
    QTest::newRow("a held Return for 2 s") << held << heldTaken;
    held << "R 13 12010"
         << "P 13 3000 13000";
    heldTaken << true;
    QTest::newRow("released, then Return after a quiet second") << held << heldTaken;
    QTest::newRow("a key stamped 30 ms after the prompts' last, 1 s late")
        << QStringList{"P 13 1000 10030"} << QList<bool>{false};
    QTest::newRow("Return after 1 s of quiet")
        << QStringList{"P 13 1000 11000"} << QList<bool>{true};
    QTest::newRow("Escape after 1 s of quiet")
        << QStringList{"P 27 1000 11000"} << QList<bool>{true};
    QTest::newRow("right after the message") << QStringList{"P 13 499 0"} << QList<bool>{false};
    QTest::newRow("after a quiet moment, no stamp")
        << QStringList{"P 13 500 0"} << QList<bool>{true};
    QTest::newRow("a stream held up, by its stamps")
        << QStringList{"P 4 100 12000", "P 4 600 12020", "P 4 601 12040"}
        << QList<bool>{false, false, false};
    QTest::newRow("a stamp quiet too")
        << QStringList{"P 4 100 12000", "P 13 600 12500"} << QList<bool>{false, true};
    QTest::newRow("a stamp going back") << QStringList{"P 4 600 9000"} << QList<bool>{false};
    QTest::newRow("a repeat Qt marks") << QStringList{"A 13 1000 11000"} << QList<bool>{false};
    QTest::newRow("a release and press of one stamp, another key")
        << QStringList{"R 4 11000", "P 13 1000 11000"} << QList<bool>{true};
  }

  void deliberateKeys() {
    QFETCH(QStringList, events);
    QFETCH(QList<bool>, taken);
    DeliberateKeys keys(0, 10000);
    QList<bool> seen;
    for (const QString& event : events) {
      const QStringList f = event.split(' ');
      if (f[0] == "R") {
        keys.Release(f[1].toInt(), f[2].toULongLong());
      } else {
        seen << keys.Press(f[1].toInt(), f[2].toLongLong(), f[3].toULongLong(), f[0] == "A");
      }
    }
    QCOMPARE(seen, taken);
  }

  // The real message, keys through its window with the window system's stamps: keys typed on and
  // a held Return leave it on screen with OK disabled; after a quiet moment OK is enabled, and
  // Return or Escape closes it.
  void theMessageClosesOnlyOnPurpose_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held");
    QTest::newRow("typed on, then Return") << int(Qt::Key_Return) << false;
    QTest::newRow("typed on, then Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("a held Return, then Return") << int(Qt::Key_Return) << true;
  }

  void theMessageClosesOnlyOnPurpose() {
    QFETCH(int, key);
    QFETCH(bool, held);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    DialogGuard guard(owner);
    bool shownAfterStream = false, okDisabled = false, okEnabledAfterQuiet = false;
    bool closedByKey = false;
    QTimer::singleShot(0, &owner, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      QWindow* window = box->windowHandle();
      ulong stamp = 50000;
      const auto send = [&](QEvent::Type type, int k, bool repeat = false) {
        QKeyEvent event(type, k, Qt::NoModifier, k == Qt::Key_4 ? "4" : "", repeat);
        event.setTimestamp(stamp);
        QCoreApplication::sendEvent(window, &event);
      };
      for (int i = 0; i < 40; ++i) {  // 0.8 s of keys at 20 ms
        const int k =
            held ? Qt::Key_Return : QList<int>{Qt::Key_4, Qt::Key_Return, Qt::Key_Escape}[i % 3];
        if (held && i > 0) send(QEvent::KeyRelease, k);  // X11's repeat: a release, a press
        send(QEvent::KeyPress, k);
        if (!held) send(QEvent::KeyRelease, k);
        QTest::qWait(20);
        stamp += 20;
      }
      shownAfterStream = box->isVisible();
      okDisabled = !box->button(QMessageBox::Ok)->isEnabled();
      if (held) send(QEvent::KeyRelease, Qt::Key_Return);
      QTest::qWait(kQuietBeforeAnswerMs + 150);
      stamp += kQuietBeforeAnswerMs + 150;
      okEnabledAfterQuiet = box->button(QMessageBox::Ok)->isEnabled();
      send(QEvent::KeyPress, key);
      send(QEvent::KeyRelease, key);
      QTest::qWait(50);
      closedByKey = !box->isVisible();
      if (!closedByKey) box->done(0);
    });
    ShowMessage(owner, guard, "计算中止");
    QVERIFY(shownAfterStream);
    QVERIFY(okDisabled);
    QVERIFY(okEnabledAfterQuiet);
    QVERIFY(closedByKey);
  }

  // The driver itself: a dialog it does not expect makes it give up and dismiss everything, so
  // the run ends and the test reports the problem instead of hanging.
  void driverGivesUpInsteadOfHanging() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DialogDriver driver(
        {{QStringLiteral("a prompt the program never shows"), Answer::Escape, {}, {}}});
    window.findChild<QPushButton*>("Command1")->click();
    QCOMPARE(driver.problems.size(), 1);
    QVERIFY(driver.problems.first().contains(Confirmed(Input::Xa).first));
    // Every prompt was cancelled: the run stopped at the empty first angle.
    QCOMPARE(Text(window, "Text7_0"), QString("  "));
    QCOMPARE(Text(window, "Text8"), QString());
  }
};

QTEST_MAIN(DialogsTest)
#include "ui_dialogs_test.moc"
