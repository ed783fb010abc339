// The real prompt and message dialogs, answered with keys: the worked example, Escape and the
// close box, the failure message, and a main window that takes no input while a prompt is open.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "application_shell.h"
#include "dialog_driver.h"
#include "dialogs.h"
#include "example_fields.h"
#include "fonts.h"
#include "form1.h"
#include "input_box.h"
#include "message_box.h"
#include "operator_script.h"
#include "prompt_protocol.h"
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

  // The failure message is not answered by keys typed on into it: only by a key after a quiet
  // moment, or a click. The keys typed ahead for the prompts that did not come are dropped.
  void theFailureMessageWaitsForAKeyOnPurpose() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<DialogStep> steps = EscapeThroughEverything();
    bool stillShown = false;
    steps.last().whileOpen = [&](QWidget* box) {
      // Keys typed on, 20 ms apart: every one of them is dropped, Enter and Escape included.
      for (Qt::Key key :
           {Qt::Key_4, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, key);
        QTest::keyClick(&window, key);
        QTest::qWait(20);
      }
      stillShown = box->isVisible();
    };
    DialogDriver driver(steps);
    PressCompute(window);
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(stillShown);
    QVERIFY(driver.finished());
    QCOMPARE(Text(window, "Text1"), QString(" "));  // no key reached the main window
    QVERIFY(!shell.screenDialogs().inputBox().isVisible());
  }

  // A key is taken when the keyboard was quiet before it by every clock that is known.
  void deliberateKeys_data() {
    QTest::addColumn<QList<qint64>>("arrivals");  // ms, the message shown at 0
    QTest::addColumn<QList<qint64>>("stamps");    // ms, 0 for none
    QTest::addColumn<QList<bool>>("taken");
    const qint64 q = kQuietBeforeAnswerMs;
    QTest::newRow("right after the message")
        << QList<qint64>{q - 1} << QList<qint64>{0} << QList<bool>{false};
    QTest::newRow("after a quiet moment")
        << QList<qint64>{q} << QList<qint64>{0} << QList<bool>{true};
    QTest::newRow("a stream goes on")
        << QList<qint64>{100, 250, 400, 550, 700, 850} << QList<qint64>{0, 0, 0, 0, 0, 0}
        << QList<bool>{false, false, false, false, false, false};
    QTest::newRow("after the stream") << QList<qint64>{100, 250, 250 + q} << QList<qint64>{0, 0, 0}
                                      << QList<bool>{false, false, true};
    QTest::newRow("a stream held up, by its stamps")
        << QList<qint64>{100, 100 + q, 101 + q} << QList<qint64>{5000, 5020, 5040}
        << QList<bool>{false, false, false};
    QTest::newRow("a stamp quiet too")
        << QList<qint64>{100, 100 + q} << QList<qint64>{5000, 5000 + q} << QList<bool>{false, true};
    QTest::newRow("a stamp going back")
        << QList<qint64>{100, 100 + q} << QList<qint64>{9000, 1000} << QList<bool>{false, false};
  }

  void deliberateKeys() {
    QFETCH(QList<qint64>, arrivals);
    QFETCH(QList<qint64>, stamps);
    QFETCH(QList<bool>, taken);
    DeliberateKeys keys(0);
    for (qsizetype k = 0; k < arrivals.size(); ++k) {
      QCOMPARE(keys.Take(arrivals[k], static_cast<quint64>(stamps[k])), taken[k]);
    }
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
