// The field book in the window: a figure opened from a file fills the window as the same figure
// typed, without a prompt; a file of several figures asks which, and shows the rows that are no
// figure without letting them be chosen; the inputs saved and opened again give the same sheet;
// F5 asks as usual with each value proposed, so that one re-measured angle costs one typed value;
// a figure from a file is saved back into its own row, everything else in the file kept, or into a
// new file with its remarks; a long file is read with a progress display that can be cancelled; the
// last files are in 最近打开 and a file dropped on the window opens; and the entries are
// unavailable while a run asks, and back as they were when it is abandoned.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "dialog_driver.h"
#include "example_fields.h"
#include "figure_actions.h"
#include "figure_choice.h"
#include "fonts.h"
#include "operator_script.h"
#include "prompt_protocol.h"
#include "sheet_actions.h"
#include "sheet_copy.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

FigureActions& FiguresOf(Form1& window) {
  return *window.findChild<FigureActions*>(QStringLiteral("figureActions"));
}

const QByteArray kHeader = "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8\r\n";

QByteArray FigureLine(const QString& name, const QStringList& angles) {
  return (QStringList{name} + kExampleCoordinates + angles).join(u',').toUtf8() + "\r\n";
}

const QByteArray kRemarksHeader = "\xEF\xBB\xBF" + kHeader.chopped(2) +
                                  QByteArray(
                                      ","
                                      "备注"
                                      "\r\n");

// A figure's line with a remark, written as given (quoted or not).
QByteArray RemarkedLine(const QString& name, const QStringList& angles, const char* remark) {
  return FigureLine(name, angles).chopped(2) + ',' + QByteArray(remark) + "\r\n";
}

// Rows enough for the reading to take longer than the progress display waits.
constexpr int kLongFileRows = 400000;

QString WriteFile(const QTemporaryDir& folder, const QByteArray& bytes,
                  const QString& name = QStringLiteral("figures.csv")) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
  return path;
}

void OpenFile(Form1& window, const QString& path) {
  FiguresOf(window).chooseOpenFile = [path](const QString&) { return path; };
  FiguresOf(window).open()->trigger();
}

void RunExample(ApplicationShell& shell, const QString& pointName) {
  OperatorScript script(shell, AcceptEach(kExampleCoordinates, pointName, kExampleAngles));
  PressCompute(shell.window());
}

void CheckExampleFields(const Form1& window) {
  const FieldTexts fields = ReadFields(window);
  for (const auto& [field, text] : kExampleFields) QCOMPARE(fields.value(field), text);
}

// The sheet as copied, without the time of the run.
QString SheetText(ApplicationShell& shell) {
  QStringList lines = SheetTabSeparated(*shell.sheetActions().record()).split(u'\n');
  lines.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("计算时间")); });
  return lines.join(u'\n');
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Chooses row `row` of the choice among a file's figures when it comes.
class ChooseRow : public QObject {
 public:
  explicit ChooseRow(int row) {
    connect(&poll_, &QTimer::timeout, this, [this, row] {
      auto* choice = qobject_cast<FigureChoice*>(QApplication::activeModalWidget());
      if (choice == nullptr || !choice->isVisible()) return;
      poll_.stop();
      rows = choice->list()->model()->rowCount();
      choice->list()->setCurrentIndex(choice->list()->model()->index(row, 0));
      QTest::keyClick(choice->list(), Qt::Key_Return);
    });
    poll_.start(10);
  }
  int rows = -1;  // as listed

 private:
  QTimer poll_;
};

// "open, save, rerun" as on/off.
QString States(Form1& window) {
  FigureActions& figures = FiguresOf(window);
  QString states;
  for (const QAction* action : {figures.open(), figures.save(), figures.rerun()}) {
    states += action->isEnabled() ? u'1' : u'0';
  }
  return states;
}

}  // namespace

class FigureTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    // The files opened are kept in settings of the test's own.
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }

  void oneFigureComputesAtOnceWithoutPrompts() {
    ApplicationShell shell;
    OperatorScript script(shell, {});
    QTemporaryDir folder;
    OpenFile(shell.window(), WriteFile(folder, "\xEF\xBB\xBF" + kHeader +
                                                   FigureLine(kExamplePointName, kExampleAngles)));
    QVERIFY(script.seen.isEmpty());
    QCOMPARE(script.unexpectedPrompts, 0);
    QVERIFY2(script.messages.isEmpty(), qPrintable(script.messages.join('\n')));
    QCOMPARE(script.promptingFinished, 1);
    CheckExampleFields(shell.window());
    QVERIFY(!shell.window().SuspectAngle().has_value());
  }

  void severalFiguresAskWhichAndListTheRowsThatAreNone() {
    ApplicationShell shell;
    OperatorScript script(shell, {});
    QStringList emptyB4 = kExampleAngles;
    emptyB4[3] = QString();
    QTemporaryDir folder;
    const QString path =
        WriteFile(folder, kHeader + FigureLine("P1", kExampleAngles) + "\r\n" +
                              FigureLine("Q", emptyB4) + FigureLine("P2", PlantedError(3)));
    QStringList listed;
    QList<bool> choosable;
    bool okBeforeChoice = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
      auto* choice = qobject_cast<FigureChoice*>(QApplication::activeModalWidget());
      if (choice == nullptr || !choice->isVisible()) return;
      answer.stop();
      const QAbstractItemModel& model = *choice->list()->model();
      for (int i = 0; i < model.rowCount(); ++i) {
        listed << model.index(i, 0).data().toString();
        choosable << bool(model.index(i, 0).flags() & Qt::ItemIsSelectable);
      }
      okBeforeChoice = choice->findChild<QPushButton*>()->isEnabled();
      choice->list()->setCurrentIndex(model.index(2, 0));
      QTest::keyClick(choice->list(), Qt::Key_Return);
    });
    answer.start(10);
    QTimer::singleShot(20000, &answer, [&] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
    });
    OpenFile(shell.window(), path);
    QCOMPARE(listed, (QStringList{"第 2 行　P1", "第 4 行　b4 列：这一格是空的", "第 5 行　P2"}));
    QCOMPARE(choosable, (QList<bool>{true, false, true}));
    QVERIFY(okBeforeChoice);
    QVERIFY(script.seen.isEmpty());
    const FieldTexts fields = ReadFields(shell.window());
    QCOMPARE(fields.value("Text22"), QStringLiteral("   P2"));
    QCOMPARE(fields.value("Text7_2"), "  " + PlantedError(3)[2]);
    QCOMPARE(shell.window().SuspectAngle(), std::optional<Input>(Input::B3));
  }

  void anUnreadableFileIsToldAndNothingRuns() {
    ApplicationShell shell;
    OperatorScript script(shell, {});
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("none.csv"));
    OpenFile(shell.window(), missing);
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages[0].contains(missing), qPrintable(script.messages[0]));
    QCOMPARE(script.promptingFinished, 0);
  }

  void savedThenOpenedGivesTheSameSheet_data() {
    QTest::addColumn<QString>("pointName");
    QTest::newRow("example") << kExamplePointName;
    QTest::newRow("comma and quotes") << QStringLiteral("一号点, \"北\"");
  }
  void savedThenOpenedGivesTheSameSheet() {
    QFETCH(QString, pointName);
    ApplicationShell shell;
    Form1& window = shell.window();
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, pointName, kExampleAngles));
      PressCompute(window);
    }
    const QString sheet = SheetText(shell);
    const FieldTexts fields = ReadFields(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.csv"));
    QString proposed;
    FiguresOf(window).chooseSaveFile = [&](const QString& offered) {
      proposed = offered;
      return path;
    };
    OperatorScript script(shell, AcceptEach(kExampleCoordinates, "other", PlantedError(5)));
    FiguresOf(window).save()->trigger();
    QVERIFY(script.messages.isEmpty());
    if (pointName == kExamplePointName) QCOMPARE(QFileInfo(proposed).fileName(), "P17.csv");
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF" + kHeader));
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), 2);
    PressCompute(window);  // another figure in between
    QVERIFY(ReadFields(window) != fields);
    OpenFile(window, path);
    QCOMPARE(ReadFields(window), fields);
    QCOMPARE(SheetText(shell), sheet);
  }

  // The real dialog, as the sheet's: a name typed without ".csv" is written with it, and a file
  // of that name is replaced only after the question.
  void realSaveDialogAddsTheSuffixAndAsksBeforeReplacing() {
    ApplicationShell shell;
    RunExample(shell, "P");
    OperatorScript script(shell, {});
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("ow.csv"));
    {
      QFile file(existing);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("yesterday");
    }
    QString question;
    QStringList seen;
    QTimer poll;
    QWidget* last = nullptr;
    connect(&poll, &QTimer::timeout, this, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible() || modal == last) return;
      last = modal;
      // Answered later, not from this timer: the question opens inside the file dialog's answer.
      QTimer::singleShot(0, modal, [&, modal] {
        seen << modal->metaObject()->className();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
          question = box->text();
          box->button(QMessageBox::Yes)->click();
        } else if (auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                   qobject_cast<QFileDialog*>(modal) != nullptr && seen.size() == 1) {
          name->setText(folder.filePath(QStringLiteral("ow")));
          QTest::keyClick(name, Qt::Key_Return);
        } else {
          qobject_cast<QDialog*>(modal)->reject();
        }
      });
    });
    poll.start(10);
    FiguresOf(shell.window()).save()->trigger();
    poll.stop();
    QCOMPARE(seen, (QStringList{"QFileDialog", "QMessageBox"}));
    QVERIFY2(question.contains(QStringLiteral("ow.csv")), qPrintable(question));
    QVERIFY(script.messages.isEmpty());
    QFile saved(existing);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("\xEF\xBB\xBF" + kHeader));
  }

  void aFileThatCannotBeWrittenIsTold() {
    ApplicationShell shell;
    RunExample(shell, "P");
    OperatorScript script(shell, {});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("no/such/folder/P.csv"));
    FiguresOf(shell.window()).chooseSaveFile = [&](const QString&) { return path; };
    FiguresOf(shell.window()).save()->trigger();
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages[0].contains(QStringLiteral("未写入任何文件")),
             qPrintable(script.messages[0]));
    QVERIFY(!QFileInfo::exists(path));
  }

  // B(3) named suspect, re-measured: every other value kept with Enter, the confirmations as ever.
  // B(6) kept, then corrected at its confirmation: the correction's prompt proposes nothing.
  void rerunProposesEachValueSoOneAngleIsTypedAgain() {
    ApplicationShell shell;
    Form1& window = shell.window();
    const QStringList planted = PlantedError(3);
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, kExamplePointName, planted));
      PressCompute(window);
    }
    QCOMPARE(window.SuspectAngle(), std::optional<Input>(Input::B3));
    shell.UseScreenDialogs();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    using Answer = DialogStep::Answer;
    QList<DialogStep> steps;
    QStringList proposed;  // the value prompts only; the confirmations start empty
    for (int k = 0; k < 6; ++k) {
      const ConfirmedInput input = Confirmed(InputOf(velmora::Coordinate(k)));
      steps << DialogStep{input.first, Answer::TypeAndEnter, {}, {}}
            << DialogStep{input.firstConfirmation, Answer::TypeAndEnter, {}, {}};
      proposed << kExampleCoordinates[k] << QString();
    }
    steps << DialogStep{PointNamePrompt(), Answer::TypeAndEnter, {}, {}};
    proposed << kExamplePointName;
    for (int i = 1; i <= 8; ++i) {
      const ConfirmedInput input = Confirmed(AngleInput(i));
      steps << DialogStep{input.first,
                          Answer::TypeAndEnter,
                          i == 3 ? kExampleAngles[2] : QString(),
                          {}}
            << DialogStep{input.firstConfirmation,
                          Answer::TypeAndEnter,
                          i == 6 ? QStringLiteral("0") : QString(),
                          {}};
      proposed << planted[i - 1] << QString();
      if (i == 6) {
        steps << DialogStep{input.correction, Answer::TypeAndEnter, kExampleAngles[5], {}}
              << DialogStep{input.secondConfirmation, Answer::TypeAndEnter, {}, {}};
        proposed << QString() << QString();
      }
    }
    DialogDriver driver(steps);
    driver.proposed = proposed;
    QTest::keyClick(&window, Qt::Key_F5);
    QVERIFY2(driver.problems.isEmpty(), qPrintable(driver.problems.join('\n')));
    QVERIFY(driver.finished());
    CheckExampleFields(window);
    QVERIFY(!window.SuspectAngle().has_value());
  }

  // P2 opened from a file of three with a remark column, its b3 re-measured with F5, and saved
  // with Ctrl+S onto the file it came from: its row holds the new angle, every other byte of the
  // file is as it was, and nothing asks whether to replace the file.
  void aFigureFromAFileIsSavedIntoItsOwnRow() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QTemporaryDir folder;
    const QString path =
        WriteFile(folder, kRemarksHeader + RemarkedLine("P1", kExampleAngles, "甲") +
                              RemarkedLine("P2", PlantedError(3), "\"阴, 有风\"") +
                              RemarkedLine("P3", kExampleAngles, "丙"));
    {
      OperatorScript script(shell, {});
      ChooseRow choose(1);
      OpenFile(window, path);
      QCOMPARE(choose.rows, 3);
      QCOMPARE(window.SuspectAngle(), std::optional<Input>(Input::B3));
    }
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P2", kExampleAngles));
      FiguresOf(window).rerun()->trigger();
      QVERIFY(script.messages.isEmpty());
    }
    QString offered;
    int questions = 0;
    FiguresOf(window).chooseSaveFile = [&](const QString& proposed) { return offered = proposed; };
    FiguresOf(window).confirmReplace = [&](const QString&) { return ++questions > 0; };
    OperatorScript script(shell, {});
    FiguresOf(window).save()->trigger();
    QVERIFY2(script.messages.isEmpty(), qPrintable(script.messages.join('\n')));
    QCOMPARE(offered, path);
    QCOMPARE(questions, 0);
    QCOMPARE(ReadFile(path), kRemarksHeader + RemarkedLine("P1", kExampleAngles, "甲") +
                                 RemarkedLine("P2", kExampleAngles, "\"阴, 有风\"") +
                                 RemarkedLine("P3", kExampleAngles, "丙"));
  }

  // Saved under another name instead: a file there is replaced only when the operator says so,
  // else the dialog comes again; the new file holds the figure with its remark under its column,
  // the file it came from is untouched, and the next save offers the new file.
  void aFigureFromAFileIsSavedAsANewFileWithItsRemarks() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QTemporaryDir folder;
    const QByteArray original = kRemarksHeader + RemarkedLine("P1", kExampleAngles, "甲") +
                                RemarkedLine("P2", kExampleAngles, "\"阴, 有风\"");
    const QString path = WriteFile(folder, original);
    const QString existing = WriteFile(folder, "yesterday", QStringLiteral("old.csv"));
    const QString fresh = folder.filePath(QStringLiteral("new.csv"));
    {
      OperatorScript script(shell, {});
      ChooseRow choose(1);
      OpenFile(window, path);
    }
    QStringList offered;
    QStringList asked;
    FiguresOf(window).chooseSaveFile = [&](const QString& proposed) {
      offered << proposed;
      return offered.size() == 1 ? existing : fresh;
    };
    FiguresOf(window).confirmReplace = [&](const QString& file) {
      asked << file;
      return false;
    };
    OperatorScript script(shell, {});
    FiguresOf(window).save()->trigger();
    QVERIFY2(script.messages.isEmpty(), qPrintable(script.messages.join('\n')));
    QCOMPARE(offered, (QStringList{path, existing}));
    QCOMPARE(asked, QStringList{existing});
    QCOMPARE(ReadFile(existing), QByteArray("yesterday"));
    QCOMPARE(ReadFile(path), original);
    QCOMPARE(ReadFile(fresh), kRemarksHeader + RemarkedLine("P2", kExampleAngles, "\"阴, 有风\""));
    offered.clear();
    FiguresOf(window).save()->trigger();
    QCOMPARE(offered.value(0), fresh);
  }

  // The file changed since the figure was read from it: nothing is written, and the operator is
  // told why.
  void aFileChangedSinceItWasOpenedIsLeftAsItIs() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QTemporaryDir folder;
    const QString path = WriteFile(
        folder, kHeader + FigureLine("P1", kExampleAngles) + FigureLine("P2", kExampleAngles));
    {
      OperatorScript script(shell, {});
      ChooseRow choose(1);
      OpenFile(window, path);
    }
    const QByteArray changed =
        kHeader + FigureLine("P2", kExampleAngles) + FigureLine("P1", kExampleAngles);
    WriteFile(folder, changed);
    FiguresOf(window).chooseSaveFile = [](const QString& proposed) { return proposed; };
    OperatorScript script(shell, {});
    FiguresOf(window).save()->trigger();
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages[0].contains(QStringLiteral("已被改动")),
             qPrintable(script.messages[0]));
    QCOMPARE(ReadFile(path), changed);
  }

  // A file long enough to take a while: a progress display comes while the window stays
  // responsive, and cancelling it ends the opening without a choice or a run.
  void aLongFileShowsProgressAndCanBeCancelled() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    QByteArray bytes = kHeader;
    const QByteArray line = FigureLine("P", kExampleAngles);
    bytes.reserve(bytes.size() + line.size() * kLongFileRows);
    for (int i = 0; i < kLongFileRows; ++i) bytes += line;
    const QString path = WriteFile(folder, bytes);
    bool progressSeen = false;
    bool choiceSeen = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      if (qobject_cast<FigureChoice*>(QApplication::activeModalWidget()) != nullptr) {
        choiceSeen = true;
        qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject();
      }
      auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("figureReading"));
      if (progress == nullptr || !progress->isVisible()) return;
      progressSeen = true;
      progress->cancel();
    });
    poll.start(10);
    OperatorScript script(shell, {});
    // Shown at once: on a quiet machine the file is read within the half second it waits.
    FiguresOf(window).progressAfterMs = 0;
    OpenFile(window, path);
    poll.stop();
    QVERIFY(progressSeen);
    QVERIFY(!choiceSeen);
    QCOMPARE(script.promptingFinished, 0);
    QVERIFY(script.messages.isEmpty());
  }

  // Each file opened goes to the top of 最近打开, whose entries open it again; a file dropped on
  // the window opens as Ctrl+O would.
  void recentFilesAndDroppedFilesOpen() {
    ApplicationShell shell;
    Form1& window = shell.window();
    OperatorScript script(shell, {});
    QTemporaryDir folder;
    const QString first =
        WriteFile(folder, kHeader + FigureLine("A1", kExampleAngles), QStringLiteral("a & b.csv"));
    const QString second =
        WriteFile(folder, kHeader + FigureLine("B1", kExampleAngles), QStringLiteral("b.csv"));
    OpenFile(window, first);
    OpenFile(window, second);
    OpenFile(window, first);
    QCOMPARE(RecentFiles().mid(0, 2), (QStringList{first, second}));
    QMenu* recent = FiguresOf(window).recentMenu();
    emit recent->aboutToShow();
    QStringList entries;
    for (const QAction* action : recent->actions()) entries << action->text();
    QCOMPARE(entries.mid(0, 2), (QStringList{"&1 a && b.csv", "&2 b.csv"}));
    recent->actions().at(1)->trigger();
    QCOMPARE(ReadFields(window).value("Text22"), QStringLiteral("   B1"));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QCOMPARE(ReadFields(window).value("Text22"), QStringLiteral("   A1"));
    QVERIFY(script.messages.isEmpty());
    // Two files at once are no one file to open.
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QDragEnterEvent two(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    two.setAccepted(false);
    QApplication::sendEvent(&window, &two);
    QVERIFY(!two.isAccepted());
  }

  void availabilityFollowsTheRuns() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QCOMPARE(States(window), "100");
    QStringList during;
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", kExampleAngles));
      script.whilePrompting = [&] { during << States(window); };
      PressCompute(window);
    }
    QCOMPARE(during.size(), 29);
    QCOMPARE(during.count("000"), during.size());
    QCOMPARE(States(window), "111");
    // Abandoned at its third prompt: the last complete run is still there to save or run again.
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "R", kExampleAngles));
      script.abandonAt = 2;
      PressCompute(window);
    }
    QCOMPARE(States(window), "111");
    QStringList angles = kExampleAngles;
    angles[1] = "abc";
    QString atMessage;
    {
      OperatorScript script(shell, AcceptUntilAngle(kExampleCoordinates, "Q", angles, 2));
      script.onMessage = [&] { atMessage = States(window); };
      PressCompute(window);
      QCOMPARE(script.messages.size(), 1);
    }
    QCOMPARE(atMessage, "000");
    // The stopped run confirmed no angle after B(2): nothing to save or run again.
    QCOMPARE(States(window), "100");
  }

 private:
  QTemporaryDir settings_;
};

QTEST_MAIN(FigureTest)
#include "ui_figure_test.moc"
