// The input box on an 800 x 600 screen (the offscreen platform configured so): it stays within the
// screen and clear of the field whose value it asks about, at every prompt of a run; and the rule
// that places it, case by case.
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "application_shell.h"
#include "box_placement.h"
#include "dialog_driver.h"
#include "dialogs.h"
#include "example_fields.h"
#include "fonts.h"
#include "input_box.h"
#include "operator_script.h"
#include "prompt_protocol.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

class SmallScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void placement_data() {
    QTest::addColumn<QRect>("preferred");
    QTest::addColumn<QRect>("field");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("clear where it is")
        << QRect(100, 100, 300, 100) << QRect(500, 400, 80, 20) << QRect(100, 100, 300, 100);
    QTest::newRow("past the right edge")
        << QRect(600, 100, 300, 100) << QRect(10, 10, 50, 20) << QRect(500, 100, 300, 100);
    QTest::newRow("past the top left")
        << QRect(-20, -30, 300, 100) << QRect(500, 500, 50, 20) << QRect(0, 0, 300, 100);
    QTest::newRow("over the field: below it")
        << QRect(100, 100, 300, 100) << QRect(150, 120, 80, 20) << QRect(100, 148, 300, 100);
    QTest::newRow("no room below: above it")
        << QRect(100, 450, 300, 100) << QRect(150, 520, 80, 20) << QRect(100, 412, 300, 100);
    QTest::newRow("no room below or above: right of it")
        << QRect(100, 200, 300, 400) << QRect(150, 300, 80, 20) << QRect(238, 200, 300, 400);
    QTest::newRow("only left of it")
        << QRect(500, 0, 250, 600) << QRect(600, 300, 190, 20) << QRect(342, 0, 250, 600);
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 900, 700) << QRect(900, 900, 10, 10) << screen;
  }

  void placement() {
    QFETCH(QRect, preferred);
    QFETCH(QRect, field);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceBox(preferred, field, QRect(0, 0, 800, 600)), placed);
  }

  // The worked example through the real box: at every prompt the box lies within the screen and
  // off the field it asks about, which is in view.
  void theBoxKeepsTheAskedFieldVisible() {
    ApplicationShell shell;
    Form1& window = shell.window();
    const QRect available = window.screen()->availableGeometry();
    QCOMPARE(available.size(), QSize(800, 600));
    window.FitToScreen();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Cut in both directions, the window takes the free area but room for a usual frame, the menu
    // bar at its top in its full height.
    QCOMPARE(window.size(), available.size() - QSize(16, 48));
    const int bar = window.menuBar()->sizeHint().height();
    QCOMPARE(window.menuBar()->geometry(), QRect(0, 0, window.width(), bar));
    QStringList problems;
    const auto check = [&](const QString& field) {
      return [&problems, &window, available, field](QWidget* box) {
        const QRect boxRect = box->frameGeometry();
        auto* edit = window.findChild<QWidget*>(field);
        const QRect fieldRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        const QRect visible = edit->visibleRegion().boundingRect();
        if (!available.contains(boxRect)) problems << field + ": box beyond the screen";
        if (boxRect.intersects(fieldRect)) problems << field + ": box over the field";
        if (visible.size() != edit->size()) problems << field + ": field not wholly in view";
      };
    };
    QList<DialogStep> steps;
    for (int k = 1; k <= 6; ++k) {
      const ConfirmedInput input = Confirmed(InputOf(velmora::Coordinate(k - 1)));
      steps.append({input.first, DialogStep::Answer::TypeAndEnter, kExampleCoordinates[k - 1],
                    check(ControlOf(input.input).name)});
      steps.append({input.firstConfirmation,
                    DialogStep::Answer::TypeAndEnter,
                    {},
                    check(ControlOf(input.input).name)});
    }
    steps.append(
        {PointNamePrompt(), DialogStep::Answer::TypeAndEnter, kExamplePointName, check("Text22")});
    for (int i = 1; i <= 8; ++i) {
      const ConfirmedInput input = Confirmed(AngleInput(i));
      steps.append({input.first, DialogStep::Answer::TypeAndEnter, kExampleAngles[i - 1],
                    check(ControlOf(input.input).name)});
      steps.append({input.firstConfirmation,
                    DialogStep::Answer::TypeAndEnter,
                    {},
                    check(ControlOf(input.input).name)});
    }
    DialogDriver driver(steps);
    PressCompute(window);
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(driver.finished());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
  }
};

QTEST_MAIN(SmallScreenTest)
#include "ui_small_screen_test.moc"
