// The menu bar: its entries with their keys, available exactly when their actions are (never while
// a run's prompts are open), reached by Alt and by the mouse, doing what the sheet's actions do,
// with the layout below it as it was. And the mark of the angle the tau test names as suspect.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "angle_diagnostics.h"
#include "application_shell.h"
#include "example_fields.h"
#include "fonts.h"
#include "form1.h"
#include "grade_choice.h"
#include "operator_script.h"
#include "sheet_actions.h"
#include "velmora_version.h"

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
  for (const char* text :
       {"计算", "复制计算结果", "打印计算表…", "打印预览…", "保存为 PDF…", "打开观测数据…",
        "最近打开", "保存观测数据…", "以上次数据重算", "导出图形…", "复制图形", "结束"}) {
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
  void initTestCase() {
    InstallFontSubstitutes();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }
  // Each test starts without a kept grade.
  void cleanup() { KeptSettings().clear(); }

  // The entries in order, each with its key, and the sheet's entries the very actions of the
  // context menu, so that both are available together.
  void entriesAndTheirKeys() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions()) titles << action->text();
    QCOMPARE(titles, QStringList({"文件(&F)", "设置(&S)", "查看(&V)", "帮助(&H)"}));
    QStringList entries;
    for (const QAction* action : window.fileMenu()->actions()) {
      entries << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + u'|' + action->shortcut().toString());
    }
    QCOMPARE(entries,
             QStringList({"计算|", "-", "复制计算结果|Ctrl+Shift+C", "打印计算表…|Ctrl+P",
                          "打印预览…|", "保存为 PDF…|Ctrl+Shift+S", "-", "打开观测数据…|Ctrl+O",
                          "最近打开|", "保存观测数据…|Ctrl+S", "以上次数据重算|F5", "导出图形…|",
                          "复制图形|", "-", "结束|Ctrl+Q"}));
    const QList<QAction*> context = shell.sheetActions().menu()->actions();
    QCOMPARE(window.fileMenu()->actions().mid(2, 4), context);
    QMenu* help = MenuTitled(window, "帮助(&H)");
    QVERIFY(help != nullptr);
    QCOMPARE(help->actions().size(), 1);
    QCOMPARE(help->actions().first()->text(), QStringLiteral("关于 Velmora"));
  }

  // Before the first run only 计算, 打开观测数据, 最近打开 and 结束; while a run's prompts are open
  // nothing, not even 结束 (the prompts guard the window); after a run every entry, after a stopped
  // one all but those that need every input confirmed.
  void availabilityFollowsTheRuns() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QStringList before = AllAs(":off");
    before.first() = QStringLiteral("计算:on");
    before[5] = QStringLiteral("打开观测数据…:on");
    before[6] = QStringLiteral("最近打开:on");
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
    after[7] = QStringLiteral("保存观测数据…:off");
    after[8] = QStringLiteral("以上次数据重算:off");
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
    for (const char* keys : {"Ctrl+Shift+C", "Ctrl+P", "Ctrl+Shift+S", "Ctrl+O", "Ctrl+S", "F5",
                             "Ctrl+Q", "Shift+Esc", "Alt+F"}) {
      QVERIFY2(text.contains(QString::fromUtf8(keys)), keys);
    }
    QVERIFY(text.contains("保存为 PDF"));
    QVERIFY(text.contains("中止计算"));  // the prompts' way out of a run
  }

  // The layout keeps its size and places below the menu bar; the window is the layout plus the
  // bar, and shows it without scroll bars.
  void layoutBelowTheMenuBar() {
    Form1 window;
    const int bar = window.menuBar()->sizeHint().height();
    QVERIFY(bar > 10);
    const int status = window.statusBar()->sizeHint().height();
    QCOMPARE(window.size(), QSize(985, 609 + bar + status));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.menuBar()->geometry(), QRect(0, 0, 985, bar));
    auto* layout = window.findChild<QWidget*>("layout");
    QCOMPARE(layout->size(), QSize(985, 609));
    QCOMPARE(layout->mapTo(&window, QPoint(0, 0)), QPoint(0, bar));
    auto* view = window.findChild<QScrollArea*>();
    QVERIFY(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible());
    QCOMPARE(window.statusBar()->geometry(), QRect(0, bar + 609, 985, status));
  }

  // 设置 > 限差等级: six radio entries in order, 不检验 by default; the choice is kept for the
  // next window and shown below the layout while a grade is set; --grade sets it for a session
  // without keeping it.
  void gradeMenuIsKept() {
    {
      ApplicationShell shell;
      Form1& window = shell.window();
      QMenu* settings = MenuTitled(window, "设置(&S)");
      QVERIFY(settings != nullptr);
      QCOMPARE(settings->actions().size(), 1);
      QMenu* grades = settings->actions().first()->menu();
      QCOMPARE(grades->title(), QStringLiteral("限差等级"));
      QStringList entries;
      for (const QAction* action : grades->actions()) {
        entries << action->text() + (action->isChecked() ? "*" : "");
        QVERIFY(action->isCheckable() && action->actionGroup()->isExclusive());
      }
      QCOMPARE(entries, QStringList({"不检验*", "二等", "三等", "四等", "一级", "二级"}));
      auto* shown = window.statusBar()->findChild<QLabel*>("gradeShown");
      QVERIFY(shown != nullptr && !shown->isVisibleTo(&window));
      shell.gradeChoice().action(velmora::Grade::ThirdOrder)->trigger();
      QCOMPARE(shell.gradeChoice().grade(), velmora::Grade::ThirdOrder);
      QVERIFY(shown->isVisibleTo(&window));
      QCOMPARE(shown->text(), QStringLiteral("限差等级：三等"));
    }
    QCOMPARE(KeptSettings().value("Judging/Grade").toString(), QStringLiteral("third-order"));
    {
      ApplicationShell shell;
      QCOMPARE(shell.gradeChoice().grade(), velmora::Grade::ThirdOrder);
      QVERIFY(shell.gradeChoice().action(velmora::Grade::ThirdOrder)->isChecked());
      ApplicationShell session(velmora::Grade::FirstClass);
      QCOMPARE(session.gradeChoice().grade(), velmora::Grade::FirstClass);
      QVERIFY(session.gradeChoice().action(velmora::Grade::FirstClass)->isChecked());
    }
    QCOMPARE(KeptSettings().value("Judging/Grade").toString(), QStringLiteral("third-order"));
  }

  // A settings file that cannot be written (a folder in its place, which stops root too): the
  // grade chosen still holds for the session, and the operator is told once that it is not kept.
  void aGradeThatCannotBeKeptIsSaidOnce() {
    QTemporaryDir blocked;
    const QString file = blocked.filePath(QStringLiteral("velmora/velmora.conf"));
    QVERIFY(QDir().mkpath(file));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocked.path());
    ApplicationShell shell;
    OperatorScript script(shell, {});
    for (const velmora::Grade grade :
         {velmora::Grade::ThirdOrder, velmora::Grade::FourthOrder, velmora::Grade::ThirdOrder}) {
      shell.gradeChoice().action(grade)->trigger();
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QCOMPARE(shell.gradeChoice().grade(), velmora::Grade::ThirdOrder);
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages[0].contains(file), qPrintable(script.messages[0]));
  }

  // A planted 20" error in b3 under 三等: w1 gets an amber ground with the value, the limit and
  // the grade; the worked example's run after it takes that mark off (its w(1), w(2) and mb are
  // beyond 三等 too); 不检验 then marks nothing, and choosing a grade judges the last run.
  void beyondLimitIsMarkedAndClearedByTheNextRun() {
    ApplicationShell shell(velmora::Grade::ThirdOrder);
    Form1& window = shell.window();
    QStringList planted = kExampleAngles;
    planted[2] = QStringLiteral("47.3633");
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", planted));
      PressCompute(window);
    }
    const QString said = QStringLiteral("w1 = 26 秒，超限（三等限差 ±7 秒）");
    QLineEdit* w1 = FieldWidget(window, "Text8");
    QVERIFY(window.IsBeyondLimit(velmora::Quantity::W1));
    QCOMPARE(w1->toolTip(), said);
    QCOMPARE(w1->accessibleDescription(), QStringLiteral("三角形闭合差 w1：") + said);
    QCOMPARE(w1->palette().color(QPalette::Base), QColor(255, 225, 120));
    QVERIFY(FieldWidget(window, "Text7_2")->palette().color(QPalette::Base) !=
            w1->palette().color(QPalette::Base));  // the suspect's red is another mark
    QVERIFY(!window.IsBeyondLimit(velmora::Quantity::W2));
    QVERIFY(FieldWidget(window, "Text9")->toolTip().isEmpty());
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", kExampleAngles));
      PressCompute(window);
    }
    QVERIFY(!window.IsBeyondLimit(velmora::Quantity::W1));
    QVERIFY(w1->toolTip().isEmpty());
    QCOMPARE(w1->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(window.IsBeyondLimit(velmora::Quantity::WFixedA));
    shell.gradeChoice().action(velmora::Grade::None)->trigger();
    for (const QString& name : FieldNames()) {
      QVERIFY2(FieldWidget(window, name)->toolTip().isEmpty(), qPrintable(name));
    }
    shell.gradeChoice().action(velmora::Grade::SecondClass)->trigger();
    QVERIFY(!window.IsBeyondLimit(velmora::Quantity::WFixedA));
    shell.gradeChoice().action(velmora::Grade::ThirdOrder)->trigger();
    QVERIFY(window.IsBeyondLimit(velmora::Quantity::WFixedA));
    QCOMPARE(shell.sheetActions().record()->judgement.grade, velmora::Grade::ThirdOrder);
  }

  // A and B swapped: the run completes, the status bar says why the figure cannot be right, and
  // no angle is named suspect.
  void aFigureThatCannotBeRightIsSaidSo() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QStringList swapped = kExampleCoordinates;
    swapped.swapItemsAt(0, 2);  // A and B swapped, the common blunder
    swapped.swapItemsAt(1, 3);
    {
      OperatorScript script(shell, AcceptEach(swapped, "P", kExampleAngles));
      PressCompute(window);
      QVERIFY(script.messages.isEmpty());
    }
    const QString message = window.statusBar()->currentMessage();
    QVERIFY2(message.startsWith("图形检核不通过：w(1) = -810410.05 秒，远超限差；"),
             qPrintable(message));
    QVERIFY(message.endsWith("；请检查 A、B、C 的次序与输入"));
    QVERIFY(!window.SuspectAngle());
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", kExampleAngles));
      PressCompute(window);
    }
    QCOMPARE(window.statusBar()->currentMessage(), QString());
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
      if (red || !field->toolTip().isEmpty() ||
          field->accessibleDescription() != field->accessibleName()) {
        marked << name;
      }
    }
    QCOMPARE(marked, QStringList{"Text7_2"});
    QLineEdit* angle3 = FieldWidget(window, "Text7_2");
    QVERIFY(window.SuspectAngle() == Input::B3);
    QCOMPARE(angle3->toolTip(), said);
    QCOMPARE(angle3->accessibleDescription(), QStringLiteral("B（3）：") + said);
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
    QCOMPARE(angle3->accessibleDescription(), QStringLiteral("B（3）"));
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
    // The planted +30" as the single error that explains the angle's correction.
    static const QRegularExpression estimate(
        QStringLiteral("；估计误差约 \\+[23][0-9]\\.[0-9] 秒$"));
    QVERIFY2(FieldWidget(window, field)->toolTip().contains(estimate),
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
    const QString greySaid = QStringLiteral("上次计算中止，此处不是它的结果，是更早的内容");
    // The caption first, then what the grey means; the same sentence as the tooltip.
    QCOMPARE(grey, QStringLiteral("B（1）：") + greySaid);
    QCOMPARE(angle1->toolTip(), greySaid);
    window.MarkSuspectAngle(Input::B1, "B（1）可疑");
    QCOMPARE(angle1->palette().color(QPalette::Text), QColor(128, 128, 128));
    QCOMPARE(angle1->palette().color(QPalette::Base), QColor(255, 190, 190));
    QVERIFY(angle1->accessibleDescription().contains("B（1）可疑"));
    QVERIFY(angle1->accessibleDescription().contains("上次计算中止"));
    window.ClearSuspectMark();
    QCOMPARE(angle1->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(angle1->accessibleDescription(), grey);
    QCOMPARE(angle1->toolTip(), greySaid);
    window.MarkSuspectAngle(Input::B1, "B（1）可疑");
    window.SetField(velmora::Quantity::W1,
                    "   6 秒");  // another field written: its grey goes, nothing else
    QVERIFY(FieldWidget(window, "Text8")->toolTip().isEmpty());
    QCOMPARE(FieldWidget(window, "Text8")->accessibleDescription(),
             FieldWidget(window, "Text8")->accessibleName());
    window.SetField(Input::B1, "42.1745");  // written again: the grey goes, the suspect stays
    QVERIFY(!window.IsMarked(Input::B1));
    QCOMPARE(angle1->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(angle1->accessibleDescription(), QStringLiteral("B（1）：B（1）可疑"));
    window.BeginRun();
    QVERIFY(!window.SuspectAngle());
    QCOMPARE(angle1->palette().color(QPalette::Base), QColor(Qt::white));
  }

 private:
  static QSettings KeptSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "velmora", "velmora");
  }
  QTemporaryDir settings_;
};

QTEST_MAIN(MenuTest)
#include "ui_menu_test.moc"
