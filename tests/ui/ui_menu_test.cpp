// The menu bar: its entries with their keys, available exactly when their actions are (never while
// a run's prompts are open), reached by Alt and by the mouse, doing what the sheet's actions do,
// with the layout below it as it was. And the mark of the angle the tau test names as suspect.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "angle_diagnostics.h"
#include "application_shell.h"
#include "example_fields.h"
#include "fonts.h"
#include "form1.h"
#include "operator_script.h"
#include "sheet_actions.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

QMenu* MenuTitled(const Form1& window, const QString& title) {
  for (QAction* action : window.menuBar()->actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

// The availability of each file menu entry, as "text:on" or "text:off".
QStringList Availability(const Form1& window) {
  QStringList states;
  for (const QAction* action : window.fileMenu()->actions()) {
    if (!action->isSeparator()) states << action->text() + (action->isEnabled() ? ":on" : ":off");
  }
  return states;
}

QStringList AllAs(const char* state) {
  QStringList states;
  for (const char* text : {"计算", "复制计算结果", "打印计算表…", "打印预览…", "保存为 PDF…",
                           "打开观测数据…", "保存观测数据…", "以上次数据重算", "结束"}) {
    states << QString::fromUtf8(text) + state;
  }
  return states;
}

void ShowActive(Form1& window) {
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Opens the file menu with Alt+F, as the operator does.
QMenu* OpenFileMenu(Form1& window) {
  QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
  QMenu* menu = window.fileMenu();
  if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) return nullptr;
  return menu;
}

// Chooses `entry` of the open menu with the mouse.
void Click(QMenu* menu, const QString& entry) {
  for (QAction* action : menu->actions()) {
    if (action->text() == entry) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
  }
  QFAIL(qPrintable("no entry " + entry));
}

QLineEdit* FieldWidget(const Form1& window, const QString& name) {
  return window.findChild<QLineEdit*>(name);
}

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  // The entries in order, each with its key, and the sheet's entries the very actions of the
  // context menu, so that both are available together.
  void entriesAndTheirKeys() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions()) titles << action->text();
    QCOMPARE(titles, QStringList({"文件(&F)", "帮助(&H)"}));
    QStringList entries;
    for (const QAction* action : window.fileMenu()->actions()) {
      entries << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + u'|' + action->shortcut().toString());
    }
    QCOMPARE(entries,
             QStringList({"计算|", "-", "复制计算结果|Ctrl+Shift+C", "打印计算表…|Ctrl+P",
                          "打印预览…|", "保存为 PDF…|Ctrl+Shift+S", "-", "打开观测数据…|Ctrl+O",
                          "保存观测数据…|Ctrl+S", "以上次数据重算|F5", "-", "结束|Ctrl+Q"}));
    const QList<QAction*> context = shell.sheetActions().menu()->actions();
    QCOMPARE(window.fileMenu()->actions().mid(2, 4), context);
    QMenu* help = MenuTitled(window, "帮助(&H)");
    QVERIFY(help != nullptr);
    QCOMPARE(help->actions().size(), 1);
    QCOMPARE(help->actions().first()->text(), QStringLiteral("关于 Velmora"));
  }

  // Before the first run only 计算, 打开观测数据 and 结束; while a run's prompts are open nothing,
  // not even 结束 (the prompts guard the window); after a run every entry, after a stopped one all
  // but those that need every input confirmed.
  void availabilityFollowsTheRuns() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QStringList before = AllAs(":off");
    before.first() = QStringLiteral("计算:on");
    before[5] = QStringLiteral("打开观测数据…:on");
    before.last() = QStringLiteral("结束:on");
    QCOMPARE(Availability(window), before);
    QStringList duringFirst, duringSecond, atMessage;
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", kExampleAngles));
      script.whilePrompting = [&] { duringFirst = Availability(window); };
      PressCompute(window);
      QVERIFY(script.messages.isEmpty());
    }
    QCOMPARE(duringFirst, AllAs(":off"));
    QCOMPARE(Availability(window), AllAs(":on"));
    QStringList angles = kExampleAngles;
    angles[1] = "abc";
    {
      OperatorScript script(shell, AcceptUntilAngle(kExampleCoordinates, "Q", angles, 2));
      script.whilePrompting = [&] { duringSecond = Availability(window); };
      script.onMessage = [&] { atMessage = Availability(window); };
      PressCompute(window);
      QCOMPARE(script.messages.size(), 1);
    }
    QCOMPARE(duringSecond, AllAs(":off"));
    QCOMPARE(atMessage, AllAs(":off"));
    // A stopped run leaves its sheet, but not every input to save or run again.
    QStringList after = AllAs(":on");
    after[6] = QStringLiteral("保存观测数据…:off");
    after[7] = QStringLiteral("以上次数据重算:off");
    QCOMPARE(Availability(window), after);
  }

  // Alt+F opens the file menu on 计算; Enter on the entry below it copies the sheet, and
  // 保存为 PDF… chosen with the mouse writes the sheet where the chooser says.
  void entriesDoWhatTheirActionsDo() {
    ApplicationShell shell;
    Form1& window = shell.window();
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P7", kExampleAngles));
      PressCompute(window);
    }
    ShowActive(window);
    QApplication::clipboard()->clear();
    QMenu* menu = OpenFileMenu(window);
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->activeAction(), window.computeAction());
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), shell.sheetActions().copy());
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->text().contains("P7"));
    QVERIFY(copied->hasHtml());

    QTemporaryDir folder;
    const QString path = folder.filePath("sheet.pdf");
    QStringList proposed;
    shell.sheetActions().chooseFile = [&](const QString& offered) {
      proposed << offered;
      return path;
    };
    menu = OpenFileMenu(window);
    QVERIFY(menu != nullptr);
    Click(menu, "保存为 PDF…");
    QTRY_COMPARE(proposed.size(), 1);
    QVERIFY(proposed.first().endsWith("P7-" + QDate::currentDate().toString(Qt::ISODate) + ".pdf"));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
  }

  // 结束 and 关于 announce the window's commands; the about box names the program, its version,
  // its licence and every key of the file menu.
  void endAndAbout() {
    {
      Form1 window;
      QSignalSpy end(&window, &Form1::endRequested);
      QSignalSpy about(&window, &Form1::aboutRequested);
      QSignalSpy compute(&window, &Form1::computeRequested);
      ShowActive(window);
      QTest::keySequence(&window, QKeySequence("Ctrl+Q"));
      QCOMPARE(end.size(), 1);
      // The buttons are the menu's 计算 and 结束.
      window.findChild<QPushButton*>("Command1")->click();
      window.computeAction()->trigger();
      QCOMPARE(compute.size(), 2);
      window.findChild<QPushButton*>("Command2")->click();
      QCOMPARE(end.size(), 2);
      window.endAction()->setEnabled(false);
      window.findChild<QPushButton*>("Command2")->click();
      QCOMPARE(end.size(), 2);
      window.endAction()->setEnabled(true);
      window.aboutAction()->trigger();
      QCOMPARE(about.size(), 1);
      QCOMPARE(end.size(), 2);
    }
    ApplicationShell shell;
    QString title, text;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      text = box->text();
      box->accept();
    });
    shell.window().aboutAction()->trigger();
    QCOMPARE(title, QStringLiteral("Velmora"));
    QVERIFY2(text.contains("Velmora " + QStringLiteral(VELMORA_VERSION)), qPrintable(text));
    QVERIFY(text.contains("MIT"));
    for (const char* keys :
         {"Ctrl+Shift+C", "Ctrl+P", "Ctrl+Shift+S", "Ctrl+O", "Ctrl+S", "F5", "Ctrl+Q", "Alt+F"}) {
      QVERIFY2(text.contains(QString::fromUtf8(keys)), keys);
    }
    QVERIFY(text.contains("保存为 PDF"));
  }

  // The layout keeps its size and places below the menu bar; the window is the layout plus the
  // bar, and shows it without scroll bars.
  void layoutBelowTheMenuBar() {
    Form1 window;
    const int bar = window.menuBar()->sizeHint().height();
    QVERIFY(bar > 10);
    QCOMPARE(window.size(), QSize(985, 609 + bar));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.menuBar()->geometry(), QRect(0, 0, 985, bar));
    auto* layout = window.findChild<QWidget*>("layout");
    QCOMPARE(layout->size(), QSize(985, 609));
    QCOMPARE(layout->mapTo(&window, QPoint(0, 0)), QPoint(0, bar));
    auto* view = window.findChild<QScrollArea*>();
    QVERIFY(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible());
  }

  // The suspect angle's field: a red ground, the test's words as tooltip and in its description;
  // one angle at most, nothing moved, and the next run starts without it.
  void suspectAngleIsMarked() {
    ApplicationShell shell;
    Form1& window = shell.window();
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", kExampleAngles));
      PressCompute(window);
    }
    QVERIFY(!window.SuspectAngle());
    QList<QRect> before;
    for (const QString& name : FieldNames()) before << FieldWidget(window, name)->geometry();
    shell.ShowSuspectAngle(5, 1.9, velmora::kTauCritical);  // moved on to angle 3 below
    shell.ShowSuspectAngle(3, 2.4149, velmora::kTauCritical);
    const QString said =
        QStringLiteral("B（3）可疑：标准化残差 τ = 2.41 > 临界值 2.196（τ 检验，α0 = 5 %）");
    QStringList marked;
    for (const QString& name : FieldNames()) {
      const QLineEdit* field = FieldWidget(window, name);
      const bool red = field->palette().color(QPalette::Base) != QColor(Qt::white);
      if (red || !field->toolTip().isEmpty() || field->accessibleDescription() != name) {
        marked << name;
      }
    }
    QCOMPARE(marked, QStringList{"Text7_2"});
    QLineEdit* angle3 = FieldWidget(window, "Text7_2");
    QVERIFY(window.SuspectAngle() == Input::B3);
    QCOMPARE(angle3->toolTip(), said);
    QCOMPARE(angle3->accessibleDescription(), "Text7_2：" + said);
    QCOMPARE(angle3->palette().color(QPalette::Text), QColor(Qt::black));
    QList<QRect> after;
    for (const QString& name : FieldNames()) after << FieldWidget(window, name)->geometry();
    QCOMPARE(after, before);
    // Drawn: the ground inside the field, clear of its frame and text, is red.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = angle3->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() - 4, image.height() / 2), QColor(255, 190, 190));

    QString atFirstPrompt = "not asked";
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", kExampleAngles));
      script.whilePrompting = [&] {
        if (atFirstPrompt == "not asked") {
          atFirstPrompt = (window.SuspectAngle() ? QStringLiteral("suspect") : QString()) +
                          angle3->toolTip() + angle3->palette().color(QPalette::Base).name();
        }
      };
      PressCompute(window);
    }
    QCOMPARE(atFirstPrompt, QStringLiteral("#ffffff"));
    QCOMPARE(angle3->accessibleDescription(), QStringLiteral("Text7_2"));
  }

  // Through whole runs: a planted 30" error marks its angle with the tau the sheet shows, the
  // worked example after it marks nothing.
  void runNamesItsSuspect_data() {
    QTest::addColumn<int>("planted");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("b3") << 3 << QStringLiteral("B（3）可疑：标准化残差 τ = 2.35 > 临界值 2.196");
    QTest::newRow("b8") << 8 << QStringLiteral("B（8）可疑：标准化残差 τ = ");
  }

  void runNamesItsSuspect() {
    QFETCH(int, planted);
    QFETCH(QString, tooltip);
    ApplicationShell shell;
    Form1& window = shell.window();
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", PlantedError(planted)));
      PressCompute(window);
      QVERIFY(script.messages.isEmpty());
    }
    const QString field = QStringLiteral("Text7_%1").arg(planted - 1);
    QVERIFY(window.SuspectAngle() == AngleInput(planted));
    QVERIFY2(FieldWidget(window, field)->toolTip().startsWith(tooltip),
             qPrintable(FieldWidget(window, field)->toolTip()));
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", kExampleAngles));
      PressCompute(window);
    }
    QVERIFY(!window.SuspectAngle());
    QVERIFY(FieldWidget(window, field)->toolTip().isEmpty());
  }

  // The grey of a stopped run and the suspect's ground come and go each on their own.
  void suspectAndNotFromThisRunTogether() {
    Form1 window;
    window.BeginRun();
    window.MarkFieldsNotWritten();
    QLineEdit* angle1 = FieldWidget(window, "Text7_0");
    const QString grey = angle1->accessibleDescription();
    QVERIFY(grey.startsWith("Text7_0：上次计算中止"));
    window.MarkSuspectAngle(Input::B1, "B（1）可疑");
    QCOMPARE(angle1->palette().color(QPalette::Text), QColor(128, 128, 128));
    QCOMPARE(angle1->palette().color(QPalette::Base), QColor(255, 190, 190));
    QVERIFY(angle1->accessibleDescription().contains("B（1）可疑"));
    QVERIFY(angle1->accessibleDescription().contains("上次计算中止"));
    window.ClearSuspectMark();
    QCOMPARE(angle1->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(angle1->accessibleDescription(), grey);
    QVERIFY(angle1->toolTip().isEmpty());
    window.MarkSuspectAngle(Input::B1, "B（1）可疑");
    window.SetField(velmora::Quantity::W1,
                    "   6 秒");  // another field written: its grey goes, nothing else
    QVERIFY(FieldWidget(window, "Text8")->toolTip().isEmpty());
    QCOMPARE(FieldWidget(window, "Text8")->accessibleDescription(), QStringLiteral("Text8"));
    window.SetField(Input::B1, "42.1745");  // written again: the grey goes, the suspect stays
    QVERIFY(!window.IsMarked(Input::B1));
    QCOMPARE(angle1->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(angle1->accessibleDescription(), QStringLiteral("Text7_0：B（1）可疑"));
    window.BeginRun();
    QVERIFY(!window.SuspectAngle());
    QCOMPARE(angle1->palette().color(QPalette::Base), QColor(Qt::white));
  }
};

QTEST_MAIN(MenuTest)
#include "ui_menu_test.moc"
