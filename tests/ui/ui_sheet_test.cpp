// The computation sheet and its actions: the sheet of the worked example and of failed runs,
// the PDF written through the save action, a folder it cannot be written to, the clipboard, the
// actions' availability before and during a run, the context menu and safe file names.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "application_shell.h"
#include "computation_sheet.h"
#include "example_fields.h"
#include "fonts.h"
#include "form1.h"
#include "operator_script.h"
#include "packed_angle.h"
#include "sheet_actions.h"
#include "sheet_copy.h"
#include "sheet_face.h"
#include "sheet_file.h"
#include "sheet_page.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

SheetActions& ActionsOf(Form1& window) {
  return *window.findChild<SheetActions*>(QStringLiteral("sheetActions"));
}

// Runs the worked example through the window.
void RunExample(ApplicationShell& shell) {
  OperatorScript script(shell, AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
  PressCompute(shell.window());
  QVERIFY(script.messages.isEmpty());
}

QString PlainSheet(const EndedRun& record) {
  QTextDocument document;
  document.setHtml(SheetHtml(record));
  return document.toPlainText();
}

// The line of the sheet with this caption.
std::optional<SheetLine> LineOf(const QList<SheetLine>& lines, const QString& caption) {
  for (const SheetLine& line : lines) {
    if (line.caption == caption) return line;
  }
  return std::nullopt;
}

// Seconds of a packed D.MMSS text the sheet shows.
double PackedSeconds(const QString& packed) {
  return velmora::packed_angle::Seconds(packed.toStdString());
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A point name that holds the ideographs the CJK face draws with the glyph of a radical.
const QString kRadicalLookalikes = QStringLiteral("一二方日米角长");

QString WithoutBlanks(QString text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return text.remove(blanks);
}

// The sheet's PDF as pdftotext reads it back holds every value and unit of the sheet and the
// captions that hold the ideographs at risk, as the characters drawn (blanks aside, where a cell
// wraps), and none of the look-alike radicals.
void CheckPdfText(const QString& path, const EndedRun& record) {
  const QString info = Run(QStringLiteral("pdfinfo"), {path});
  QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
  QVERIFY(info.contains(QStringLiteral("A4")));
  // The Chinese is drawn in the face cut for the sheet, in both weights, never in the installed
  // face, whose glyphs radicals share.
  const QString fonts = Run(QStringLiteral("pdffonts"), {path});
  for (const char* face : {"VelmoraSheetCJKSC-Regular", "VelmoraSheetCJKSC-Bold"}) {
    QVERIFY2(fonts.contains(QLatin1String(face)), qPrintable(fonts));
  }
  QVERIFY2(!fonts.contains(QStringLiteral("NotoSansCJK")), qPrintable(fonts));
  const QString text = WithoutBlanks(Run(QStringLiteral("pdftotext"), {path, "-"}));
  QVERIFY(!text.isEmpty());
  for (const QChar c : text) {
    QVERIFY2(c.unicode() < 0x2E80 || c.unicode() > 0x2FDF,
             qPrintable(QStringLiteral("radical U+%1").arg(c.unicode(), 4, 16)));
  }
  for (const SheetLine& line : SheetLines(record)) {
    for (const QString& part : {line.value, line.unit}) {
      QVERIFY2(text.contains(WithoutBlanks(part)), qPrintable(part));
    }
  }
  for (const char* word : {"米", "毫米", "方位角", "长半轴", "点名"}) {
    QVERIFY2(text.contains(QString::fromUtf8(word)), word);
  }
  QVERIFY(text.contains(QStringLiteral("点名") + kRadicalLookalikes));
}

// The extent of the text on the page of a PDF, in points: left, top, right, bottom, and the page's
// width and height, as pdftotext -bbox gives them.
QList<double> TextExtent(const QString& path) {
  const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, "-"});
  static const QRegularExpression page(
      QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
  QList<double> extent{1e9, 1e9, 0, 0};
  for (auto it = word.globalMatch(boxes); it.hasNext();) {
    const auto m = it.next();
    extent[0] = std::min(extent[0], m.captured(1).toDouble());
    extent[1] = std::min(extent[1], m.captured(2).toDouble());
    extent[2] = std::max(extent[2], m.captured(3).toDouble());
    extent[3] = std::max(extent[3], m.captured(4).toDouble());
  }
  const auto m = page.match(boxes);
  return extent << m.captured(1).toDouble() << m.captured(2).toDouble();
}

}  // namespace

class SheetTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void everyWindowQuantityWithTheWindowsDigits() {
    ApplicationShell shell;
    Form1& window = shell.window();
    RunExample(shell);
    const auto& record = ActionsOf(window).record();
    QVERIFY(record.has_value());
    QVERIFY(!record->failed());
    const QList<SheetLine> lines = SheetLines(*record);
    const QString plain = PlainSheet(*record);
    for (const auto& [field, text] : kExampleFields) {
      const QString shown = window.findChild<QLineEdit*>(field)->text();
      QCOMPARE(shown, text);
      // Value and unit of some line give the window's text back, blanks before it aside.
      bool found = false;
      for (const SheetLine& line : lines) {
        found = found || line.value == shown.trimmed() ||
                line.value + QLatin1Char(' ') + line.unit == shown.trimmed();
      }
      QVERIFY2(found, qPrintable(field + QStringLiteral(": ") + shown));
      QVERIFY2(plain.contains(shown.trimmed().split(u' ').first()), qPrintable(field));
    }
    // The shown quantities in the groups and order of the sheet.
    QStringList shownOrder;
    for (const SheetLine& line : lines) {
      if (line.caption.contains(u'w') || line.caption.contains(QStringLiteral("座标 ")) ||
          line.caption.contains(QStringLiteral("中误差")) ||
          line.caption.contains(QStringLiteral("权倒数"))) {
        shownOrder << line.caption.split(u' ').last();
      }
    }
    for (const char* ellipse : {"mx", "my"}) shownOrder.removeAll(QString::fromLatin1(ellipse));
    QCOMPARE(shownOrder, QStringList({"w1", "w2", "w(1)", "w(2)", "w(3)", "w(4)", "mb", "1/Pb",
                                      "1/Ps", "md", "1/m", "Xp", "Yp", "Xp", "Yp", "Xp", "Yp"}));
    // The point table: each row Xp and Yp as computed from its point.
    QVERIFY(plain.contains(
        QRegularExpression(QStringLiteral("由B点推算待定点的座标\\s+3899.98\\s+4099.989"))));
    QCOMPARE(LineOf(lines, QStringLiteral("三角形闭合差 w1"))->value, QStringLiteral("6"));
    QCOMPARE(LineOf(lines, QStringLiteral("三角形闭合差 w1"))->unit, QStringLiteral("秒"));
    QCOMPARE(LineOf(lines, QStringLiteral("边长相对中误差 1/m"))->value,
             QStringLiteral("1/148000"));
    QCOMPARE(LineOf(lines, QStringLiteral("由C点推算待定点的座标 横座标 Yp"))->value,
             QStringLiteral("4099.989"));
    QCOMPARE(LineOf(lines, QStringLiteral("点 名 P"))->value, kExamplePointName);
    QVERIFY(plain.contains(QStringLiteral("Velmora 1.0.0")));
    QVERIFY(
        plain.contains(QStringLiteral("计算时间 ") + QDate::currentDate().toString(Qt::ISODate)));
  }

  void angleTable() {
    ApplicationShell shell;
    Form1& window = shell.window();
    RunExample(shell);
    const EndedRun& record = *ActionsOf(window).record();
    QCOMPARE(record.report.angles.size(), 8u);
    const QList<SheetLine> lines = SheetLines(record);
    for (int i = 0; i < 8; ++i) {
      const QString name = QStringLiteral("B（%1）").arg(i + 1);
      const QString observed = LineOf(lines, name + QStringLiteral(" 观测值"))->value;
      QCOMPARE(observed, kExampleAngles[i]);
      // w1 = 6" and w2 = 3": each angle of a triangle takes a quarter of it back.
      const QString first = LineOf(lines, name + QStringLiteral(" 第一组改正数"))->value;
      QCOMPARE(first, i < 4 ? QStringLiteral("-1.50") : QStringLiteral("-0.75"));
      const double second = LineOf(lines, name + QStringLiteral(" 第二组改正数"))->value.toDouble();
      QVERIFY(std::abs(second) > 0 && std::abs(second) < 10);
      const QString adjusted = LineOf(lines, name + QStringLiteral(" 平差值"))->value;
      QCOMPARE(adjusted.section(u'.', 1).size(), 6);  // MMSS and two decimals of the seconds
      QVERIFY2(std::abs(PackedSeconds(observed) + first.toDouble() + second -
                        PackedSeconds(adjusted)) <= 0.0051,
               qPrintable(name + u' ' + adjusted));
    }
    // The first row as printed: angle, vertex, rays, observed and adjusted.
    const QString plain = PlainSheet(record);
    QVERIFY(plain.contains(QStringLiteral("B（1） b1")));
    QVERIFY(plain.contains(QStringLiteral("BP → BA")));
    QVERIFY(plain.contains(QStringLiteral("CA → CB")));
    QVERIFY(plain.contains(LineOf(lines, QStringLiteral("B（8） 平差值"))->value));
    // The sum of the adjusted angles of triangle ABP is 180 degrees to the hundredth second.
    double abp = 0;
    for (int i = 1; i <= 4; ++i) {
      abp += PackedSeconds(LineOf(lines, QStringLiteral("B（%1） 平差值").arg(i))->value);
    }
    QVERIFY(std::abs(abp - 648000) < 0.03);
  }

  void sidesAndEllipse() {
    ApplicationShell shell;
    Form1& window = shell.window();
    RunExample(shell);
    const QList<SheetLine> lines = SheetLines(*ActionsOf(window).record());
    // AB from (5000, 3000) to (6200, 4000): 1562.050 m at 39 48' 20.06".
    QCOMPARE(LineOf(lines, QStringLiteral("边长 AB"))->value, QStringLiteral("1562.050"));
    QCOMPARE(LineOf(lines, QStringLiteral("方位角 AB"))->value, QStringLiteral("39.482006"));
    QCOMPARE(LineOf(lines, QStringLiteral("边长 BP"))->value, QStringLiteral("2302.193"));
    // The ellipse of the worked example, as the least-squares covariance gives it (engine test).
    QCOMPARE(LineOf(lines, QStringLiteral("纵座标中误差 mx"))->value, QStringLiteral("15.49"));
    QCOMPARE(LineOf(lines, QStringLiteral("横座标中误差 my"))->value, QStringLiteral("15.18"));
    QCOMPARE(LineOf(lines, QStringLiteral("误差椭圆长半轴 a"))->value, QStringLiteral("15.72"));
    QCOMPARE(LineOf(lines, QStringLiteral("误差椭圆短半轴 b"))->unit, QStringLiteral("毫米"));
    QCOMPARE(LineOf(lines, QStringLiteral("误差椭圆短半轴 b"))->value, QStringLiteral("14.95"));
    // The bearing of the semi-major axis in D.MMSS to the second: 146 degrees 49' 05".
    const auto bearing = LineOf(lines, QStringLiteral("长半轴方位角 φ"));
    QVERIFY(bearing.has_value());
    QCOMPARE(bearing->unit, QStringLiteral("D.MMSS"));
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d{1,3}\\.\\d{4}$")).match(bearing->value).hasMatch(),
        qPrintable(bearing->value));
    QVERIFY(std::abs(PackedSeconds(bearing->value) / 3600 -
                     ActionsOf(window).record()->report.ellipse->bearing) < 1.0 / 3600);
  }

  void failedRunSheets_data() {
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QStringList badCoordinate = kExampleCoordinates;
    badCoordinate[3] = QStringLiteral("4OOO");
    QTest::newRow("coordinate no number")
        << AcceptEach(badCoordinate, kExamplePointName, kExampleAngles) << 8
        << QStringList{"三角形闭合差 w2", "B（8） 第一组改正数"}
        << QStringList{"固定角闭合差 w(1)", "边长 AB", "B（1） 平差值", "纵座标中误差 mx"};
    QStringList badAngle = kExampleAngles;
    badAngle[2] = QStringLiteral("47.36l3");
    QTest::newRow("angle no number")
        << AcceptUntilAngle(kExampleCoordinates, kExamplePointName, badAngle, 3) << 3
        << QStringList{"B（3） 观测值", "A点 纵座标Xa"}
        << QStringList{"三角形闭合差 w1", "B（1） 第一组改正数", "B（4） 观测值"};
  }

  void failedRunSheets() {
    QFETCH(QStringList, replies);
    QFETCH(int, angles);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ApplicationShell shell;
    Form1& window = shell.window();
    OperatorScript script(shell, replies);
    PressCompute(window);
    QCOMPARE(script.messages.size(), 1);
    const auto& record = ActionsOf(window).record();
    QVERIFY(record.has_value());
    QVERIFY(record->failed());
    QCOMPARE(static_cast<int>(record->report.angles.size()), angles);
    const QList<SheetLine> lines = SheetLines(*record);
    for (const QString& caption : present) QVERIFY2(LineOf(lines, caption), qPrintable(caption));
    for (const QString& caption : absent) QVERIFY2(!LineOf(lines, caption), qPrintable(caption));
    // It ends with the message the run ended with.
    QCOMPARE(lines.last().caption, QStringLiteral("计算中止"));
    QCOMPARE(lines.last().value, script.messages.first().simplified());
    QVERIFY(PlainSheet(*record).trimmed().endsWith(script.messages.first().split(u'\n').last()));
    // The heading says that the run stopped, in the message's word; the test was not made.
    const QString plain = PlainSheet(*record);
    const QString title = plain.trimmed().section(u'\n', 0, 0);
    QVERIFY2(
        title.startsWith(ProgramTitle()) && title.endsWith(QStringLiteral("计算表（计算中止）")),
        qPrintable(title));
    QVERIFY(!plain.contains(QStringLiteral("计算中断")));
    QVERIFY(plain.contains(QStringLiteral("τ 检验：未作（计算中止）")));
    QCOMPARE(LineOf(lines, QStringLiteral("τ 检验"))->value, QStringLiteral("未作"));
    QVERIFY(ActionsOf(window).copy()->isEnabled());
  }

  void pdfThroughTheSaveAction() {
    ApplicationShell shell;
    Form1& window = shell.window();
    RunExample(shell);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("P17-sheet.pdf"));
    SheetActions& actions = ActionsOf(window);
    QString proposed;
    actions.chooseFile = [&](const QString& offered) {
      proposed = offered;
      return path;
    };
    OperatorScript messages(shell, {});
    actions.savePdf()->trigger();
    QVERIFY(messages.messages.isEmpty());
    // VELMORA_KEEP_SHEET=file.pdf keeps a copy of the sheet to look at.
    if (qEnvironmentVariableIsSet("VELMORA_KEEP_SHEET")) {
      QFile::copy(path, qEnvironmentVariable("VELMORA_KEEP_SHEET"));
    }
    QCOMPARE(QFileInfo(proposed).fileName(),
             QStringLiteral("P17-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"P17-sheet.pdf"});
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY(info.contains(QStringLiteral("A4")));
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    for (const auto& [field, shown] : kExampleFields) {
      QVERIFY2(text.contains(shown.trimmed().split(u' ').first()), qPrintable(field));
    }
    QVERIFY(text.contains(QStringLiteral("3899.98")));
    QVERIFY(text.contains(QStringLiteral("4099.989")));
    QVERIFY(text.contains(QStringLiteral("计算结果")) ||
            text.contains(QStringLiteral("计 算 结 果")));
  }

  void pdfThatCannotBeWritten_data() {
    QTest::addColumn<QString>("target");  // relative to a fresh folder
    QTest::newRow("folder missing") << QStringLiteral("missing/sheet.pdf");
    QTest::newRow("folder is a file") << QStringLiteral("file.txt/sheet.pdf");
    QTest::newRow("name is a folder") << QStringLiteral("folder.pdf");
    QTest::newRow("read-only folder") << QStringLiteral("readonly/sheet.pdf");
  }

  void pdfThatCannotBeWritten() {
    QFETCH(QString, target);
    ApplicationShell shell;
    Form1& window = shell.window();
    RunExample(shell);
    QTemporaryDir folder;
    QDir root(folder.path());
    QFile file(root.filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    root.mkdir(QStringLiteral("folder.pdf"));
    root.mkdir(QStringLiteral("readonly"));
    QFile::setPermissions(root.filePath(QStringLiteral("readonly")),
                          QFile::ReadOwner | QFile::ExeOwner);
    if (target.startsWith(u"readonly") && QFileInfo(root.filePath("readonly")).isWritable()) {
      QSKIP("running as root: permissions do not stop writing");
    }
    const auto before = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    SheetActions& actions = ActionsOf(window);
    actions.chooseFile = [&](const QString&) { return root.filePath(target); };
    OperatorScript messages(shell, {});
    actions.savePdf()->trigger();
    const QStringList& errors = messages.messages;
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().contains(QStringLiteral("未能保存")));
    QVERIFY(errors.first().contains(QDir::toNativeSeparators(root.filePath(target))));
    QCOMPARE(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    for (const char* sub : {"folder.pdf", "readonly"}) {
      QVERIFY(
          QDir(root.filePath(sub)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    QFile::setPermissions(root.filePath(QStringLiteral("readonly")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void clipboardThroughTheShortcut() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    RunExample(shell);
    QApplication::clipboard()->clear();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), SheetTabSeparated(*ActionsOf(window).record()));
    const QStringList rows = data->text().split(u'\n', Qt::SkipEmptyParts);
    for (const QString& row : rows) QCOMPARE(row.count(u'\t'), 2);
    QVERIFY(rows.contains(QStringLiteral("由A点推算待定点的座标 纵座标 Xp\t3899.98\t米")));
    QVERIFY(rows.contains(QStringLiteral("单位权测角中误差 mb\t2.78\t秒")));
    QVERIFY(rows.contains(QStringLiteral("极条件闭合差 w(4)\t-0.92\t单位")));
    QVERIFY(rows.contains(QStringLiteral("B（1） 观测值\t42.1745\tD.MMSS")));
    QVERIFY(data->hasHtml());
    QVERIFY(data->html().contains(QStringLiteral("<td align=\"right\">3899.98</td>")));
  }

  void unavailableBeforeAnyRunAndWhilePrompting() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    SheetActions& actions = ActionsOf(window);
    const QList<QAction*> all{actions.copy(), actions.print(), actions.preview(),
                              actions.savePdf()};
    for (QAction* action : all) QVERIFY(!action->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    RunExample(shell);
    for (QAction* action : all) QVERIFY(action->isEnabled());
    // A second run: at every prompt the actions are off and the shortcut copies nothing.
    OperatorScript script(shell,
                          AcceptEach(kExampleCoordinates, kExamplePointName, kExampleAngles));
    int prompts = 0, enabledAtPrompt = 0;
    script.whilePrompting = [&] {
      ++prompts;
      for (QAction* action : all) enabledAtPrompt += action->isEnabled() ? 1 : 0;
      QApplication::clipboard()->setText(QStringLiteral("during"));
      QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    };
    int chosen = 0;
    actions.chooseFile = [&](const QString&) {
      ++chosen;
      return QString();
    };
    PressCompute(window);
    QCOMPARE(prompts, 29);
    QCOMPARE(enabledAtPrompt, 0);
    QCOMPARE(chosen, 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("during"));
    for (QAction* action : all) QVERIFY(action->isEnabled());
  }

  // Ctrl+P opens the print dialog and the menu's preview opens the print preview, with no printer
  // installed as well; each is closed here without printing.
  void printDialogAndPreview() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    RunExample(shell);
    QStringList opened;
    const auto closeWhenOpen = [&opened] {
      QTimer::singleShot(50, [&opened] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        opened << QString::fromUtf8(modal->metaObject()->className());
        static_cast<QDialog*>(modal)->reject();
      });
    };
    closeWhenOpen();
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    closeWhenOpen();
    ActionsOf(window).preview()->trigger();
    QCOMPARE(opened, (QStringList{"QPrintDialog", "QPrintPreviewDialog"}));
  }

  // The PDF that Save as PDF writes and the one the print dialog prints to a file.
  void pdfTextIsTheTextDrawn() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    OperatorScript script(shell,
                          AcceptEach(kExampleCoordinates, kRadicalLookalikes, kExampleAngles));
    PressCompute(window);
    QVERIFY(script.messages.isEmpty());
    SheetActions& actions = ActionsOf(window);
    const EndedRun& record = *actions.record();
    QTemporaryDir folder;

    const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
    actions.chooseFile = [&](const QString&) { return saved; };
    actions.savePdf()->trigger();
    CheckPdfText(saved, record);
    if (QTest::currentTestFailed()) return;

    // The print dialog's own print to file, its last printer entry, with a file name typed.
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    QTimer::singleShot(50, [&printed] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      if (printers == nullptr || name == nullptr) return dialog->reject();
      printers->setCurrentIndex(printers->count() - 1);
      name->setText(printed);
      dialog->accept();
    });
    actions.print()->trigger();
    QVERIFY(QFileInfo::exists(printed));
    CheckPdfText(printed, record);

    // The same page both ways: A4, the text within 15 mm margins, at the same place.
    const QList<double> fromSave = TextExtent(saved), fromPrint = TextExtent(printed);
    QCOMPARE(fromSave.size(), 6);
    for (qsizetype k = 0; k < 6; ++k) {
      QVERIFY2(std::abs(fromSave[k] - fromPrint[k]) < 1,
               qPrintable(QStringLiteral("%1: %2 %3").arg(k).arg(fromSave[k]).arg(fromPrint[k])));
    }
    const double margin = 15 / 25.4 * 72 - 0.5;
    QVERIFY(std::abs(fromSave[4] - 595.3) < 1 && std::abs(fromSave[5] - 841.9) < 1);
    QVERIFY(fromSave[0] >= margin && fromSave[1] >= margin);
    QVERIFY(fromSave[4] - fromSave[2] >= margin && fromSave[5] - fromSave[3] >= margin);
  }

  // Each angle's r and tau, the test and its verdict: in the copy and on the page.
  void tauTest_data() {
    QTest::addColumn<QStringList>("angles");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("worked example") << kExampleAngles << QStringLiteral("无");
    QTest::newRow("30 seconds in b3") << PlantedError(3) << QStringLiteral("B（3）");
    QTest::newRow("30 seconds in b8") << PlantedError(8) << QStringLiteral("B（8）");
  }

  void tauTest() {
    QFETCH(QStringList, angles);
    QFETCH(QString, verdict);
    ApplicationShell shell;
    Form1& window = shell.window();
    OperatorScript script(shell, AcceptEach(kExampleCoordinates, kExamplePointName, angles));
    PressCompute(window);
    QVERIFY(script.messages.isEmpty());
    const EndedRun& record = *ActionsOf(window).record();
    const QString text = SheetTabSeparated(record);
    const QStringList rows = text.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& row : rows) {
      QCOMPARE(row.count(u'\t'), 2);
      QVERIFY2(!row.startsWith(u'\t'), qPrintable(row));  // the page's own cells stay on the page
    }
    QVERIFY(rows.contains(QStringLiteral("τ 检验\t%1\t").arg(verdict)));
    const velmora::AngleDiagnostics& d = *record.report.diagnostics;
    for (int i = 1; i <= 8; ++i) {
      const QString name = QStringLiteral("B（%1）").arg(i);
      const auto r = LineOf(SheetLines(record), name + QStringLiteral(" 多余观测分量 r"));
      const auto tau = LineOf(SheetLines(record), name + QStringLiteral(" 标准化残差 τ"));
      QVERIFY(r && tau);
      QCOMPARE(r->value, QString::number((*d.redundancy)[i], 'f', 3));
      QCOMPARE(tau->value, QString::number(d.test->tau[i], 'f', 2));
      QVERIFY(r->unit.isEmpty() && tau->unit.isEmpty());
    }
    const QString plain = PlainSheet(record);
    QVERIFY(plain.contains(QStringLiteral("临界值 τc = 2.196")));
    if (verdict == QStringLiteral("无")) {
      QCOMPARE(LineOf(SheetLines(record), QStringLiteral("B（8） 标准化残差 τ"))->value,
               QStringLiteral("1.64"));
      QVERIFY(plain.contains(QStringLiteral("无可疑观测")));
      QVERIFY(!plain.contains(QStringLiteral("可疑，")) &&
              plain.count(QStringLiteral("可疑")) == 1);
    } else {
      // The suspect's row is marked, and only it.
      QVERIFY(plain.contains(
          QRegularExpression(verdict + QStringLiteral(" b\\d(\\n[^\\n]*){9}\\n可疑\\n"))));
      QCOMPARE(plain.count(QStringLiteral("可疑")), 2);
      QVERIFY(plain.contains(verdict + QStringLiteral(" 可疑，宜重测")));
    }
    // VELMORA_KEEP_PLANTED=file.pdf keeps the sheet of the planted error in b3 to look at.
    if (verdict == QStringLiteral("B（3）") && qEnvironmentVariableIsSet("VELMORA_KEEP_PLANTED")) {
      QString error;
      QVERIFY(WriteSheetPdf(record, qEnvironmentVariable("VELMORA_KEEP_PLANTED"), &error));
    }
  }

  // A planted 20" in b3 judged against 三等: the grade in the heading and the copy's 限差等级 row,
  // each of the seven quantities followed by its limit and verdict, the figure's verdict on the
  // page; none of it without a grade. Each angle's estimated error, the planted one's near +20".
  void judgedAgainstAGrade() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QStringList planted = kExampleAngles;
    planted[2] = QStringLiteral("47.3633");
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, kExamplePointName, planted));
      PressCompute(window);
    }
    EndedRun record = *ActionsOf(window).record();
    QCOMPARE(record.judgement.grade, velmora::Grade::None);
    const QString ungraded = SheetTabSeparated(record);
    QVERIFY(!ungraded.contains(QStringLiteral("限差")) &&
            !ungraded.contains(QStringLiteral("合格")));
    QVERIFY(!PlainSheet(record).contains(QStringLiteral("限差")));
    const QStringList plainRows = ungraded.split(u'\n', Qt::SkipEmptyParts);

    JudgeAgainst(record, velmora::Grade::ThirdOrder);
    const QStringList rows = SheetTabSeparated(record).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(rows.contains(QStringLiteral("限差等级\t三等\t")));
    QCOMPARE(rows.size(), plainRows.size() + 1 + 2 * 7);
    const qsizetype w1 = rows.indexOf(QStringLiteral("三角形闭合差 w1\t26\t秒"));
    QVERIFY(w1 >= 0);
    QCOMPARE(rows[w1 + 1], QStringLiteral("三角形闭合差 w1 限差\t7\t秒"));
    QCOMPARE(rows[w1 + 2], QStringLiteral("三角形闭合差 w1 检验\t超限\t"));
    QCOMPARE(rows[w1 + 3].section(u'\t', 0, 0), QStringLiteral("三角形闭合差 w2"));
    QCOMPARE(rows[w1 + 5], QStringLiteral("三角形闭合差 w2 检验\t合格\t"));
    QCOMPARE(rows.filter(QRegularExpression(QStringLiteral(" 检验\t(合格|超限)\t$"))).size(), 7);
    for (int i = 1; i <= 8; ++i) {
      const auto line = LineOf(SheetLines(record), QStringLiteral("B（%1） 估计误差").arg(i));
      QVERIFY(line && line->unit == QStringLiteral("秒"));
      QCOMPARE(line->value,
               QString::number((*record.report.diagnostics->estimatedError)[i], 'f', 2));
    }
    const double b3 =
        LineOf(SheetLines(record), QStringLiteral("B（3） 估计误差"))->value.toDouble();
    QVERIFY2(b3 > 10 && b3 < 30, qPrintable(QString::number(b3)));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graded.pdf"));
    QString error;
    QVERIFY(WriteSheetPdf(record, path, &error));
    const QString text = WithoutBlanks(Run(QStringLiteral("pdftotext"), {path, "-"}));
    for (const char* said : {"限差等级三等", "26秒限差±7秒超限", "估计误差",
                             "限差检验（三等）：超限w1w(1)w(3)w(4)mb"}) {
      QVERIFY2(text.contains(QString::fromUtf8(said)), said);
    }
  }

  // A and B swapped: the run completes; the sheet and the copy say why the figure cannot be
  // right, and the tau test is not made.
  void aFigureThatCannotBeRight() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QStringList swapped = kExampleCoordinates;
    swapped.swapItemsAt(0, 2);  // A and B swapped, the common blunder
    swapped.swapItemsAt(1, 3);
    {
      OperatorScript script(shell, AcceptEach(swapped, kExamplePointName, kExampleAngles));
      PressCompute(window);
    }
    const EndedRun& record = *ActionsOf(window).record();
    const auto check = LineOf(SheetLines(record), QStringLiteral("图形检核"));
    QVERIFY(check);
    QVERIFY2(
        check->value.startsWith(QStringLiteral("图形检核不通过：w(1) = -810410.05 秒，远超限差；")),
        qPrintable(check->value));
    QVERIFY(check->value.endsWith(QStringLiteral("；请检查 A、B、C 的次序与输入")));
    QCOMPARE(LineOf(SheetLines(record), QStringLiteral("τ 检验"))->value, QStringLiteral("未作"));
    const QString plain = PlainSheet(record);
    QVERIFY(plain.contains(check->value));
    QVERIFY(plain.contains(QStringLiteral("τ 检验：未作（图形检核不通过）")));
    QVERIFY(!plain.contains(QStringLiteral("可疑")));
    RunExample(shell);
    QVERIFY(!LineOf(SheetLines(*ActionsOf(window).record()), QStringLiteral("图形检核")));
  }

  // Numbers right-aligned in the copy's HTML and on the page, with their fixed decimals.
  void numbersSetRight() {
    ApplicationShell shell;
    Form1& window = shell.window();
    RunExample(shell);
    const EndedRun& record = *ActionsOf(window).record();
    const QString table = SheetHtmlTable(record);
    QVERIFY(table.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(table.contains(QStringLiteral(
        "<tr><td align=\"left\">B（1） 第一组改正数</td><td align=\"right\">-1.50</td>"
        "<td align=\"left\">秒</td></tr>")));
    QVERIFY(table.contains(QStringLiteral("<td align=\"right\">1/148000</td>")));
    QVERIFY(table.contains(QStringLiteral("<td align=\"left\">P17</td>")));
    const QString marked = SheetHtml(record);
    // Chinese is set in the CJK face by name, never left to font fallback (which the print
    // preview scales for the screen): here the unit word of a coordinate.
    QVERIFY(marked.contains(
        QStringLiteral("<td align=\"left\"><span style=\"font-family:'%1'\">米</span></td>")
            .arg(SheetFamilies().last())));
    const QString page =
        QString(marked).remove(QRegularExpression(QStringLiteral("</?span[^>]*>")));
    QVERIFY(page.contains(
        QStringLiteral("<td align=\"right\" style=\"white-space: nowrap\">-1.50</td>")));
    QVERIFY(page.contains(
        QStringLiteral("<td align=\"right\" style=\"white-space: nowrap\">1562.050</td>")));
    QVERIFY(page.contains(QStringLiteral("<td align=\"center\">BP → BA</td>")));
    QVERIFY(
        page.contains(QStringLiteral("<td align=\"right\">5000</td><td align=\"left\">米</td>")));
    QVERIFY(page.contains(QStringLiteral("<th align=\"center\">边长 米</th>")));
    QCOMPARE(FixedNumber(-0.001, 2), QStringLiteral("0.00"));
    QCOMPARE(FixedNumber(14, 2), QStringLiteral("14.00"));
    QCOMPARE(FixedNumber(2.675, 2), QStringLiteral("2.68"));
    QVERIFY(IsPlainNumber(QStringLiteral("-3.22")) && !IsPlainNumber(QStringLiteral("B（3）")));
  }

  void contextMenuOutsideTheFields() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* caption = window.findChild<QWidget*>(QStringLiteral("Label37"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            caption->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(caption, &event);
    QMenu* menu = ActionsOf(window).menu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 4);
    QVERIFY(!menu->actions().first()->isEnabled());  // no run yet
    menu->close();
  }

  void safeFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "P17"
                           << "P17-2024-03-09.pdf";
    QTest::newRow("Chinese") << "新点甲"
                             << "新点甲-2024-03-09.pdf";
    QTest::newRow("slashes and colons") << "a/b\\c:d"
                                        << "a_b_c_d-2024-03-09.pdf";
    QTest::newRow("wildcards and quotes") << "<*?\"|>"
                                          << "______-2024-03-09.pdf";
    QTest::newRow("control characters") << "P\t1\n"
                                        << "P_1_-2024-03-09.pdf";
    QTest::newRow("empty") << ""
                           << "计算表-2024-03-09.pdf";
    QTest::newRow("blanks and dots") << " .. "
                                     << "计算表-2024-03-09.pdf";
    QTest::newRow("dots around") << "..P.."
                                 << "P-2024-03-09.pdf";
    QTest::newRow("device name") << "con"
                                 << "_con-2024-03-09.pdf";
    // At most 255 bytes in all, the date and ".pdf" taking 15: cut between whole characters.
    QTest::newRow("long") << QString(300, u'x') << QString(240, u'x') + "-2024-03-09.pdf";
    QTest::newRow("100 Chinese characters")
        << QString(100, u'测') << QString(80, u'测') + "-2024-03-09.pdf";
    const QString emoji = QStringLiteral("😀");
    QTest::newRow("100 emoji") << emoji.repeated(100) << emoji.repeated(60) + "-2024-03-09.pdf";
    QTest::newRow("emoji after a letter")
        << "a" + emoji.repeated(100) << "a" + emoji.repeated(59) + "-2024-03-09.pdf";
    const QString accented = QStringLiteral("e\u0301");  // 3 bytes, one character as seen
    QTest::newRow("accents") << accented.repeated(81) + "e"
                             << accented.repeated(80) + "-2024-03-09.pdf";
    const QString flag = QStringLiteral("🇨🇳");  // two code points, 8 bytes
    QTest::newRow("flags") << "x" + flag.repeated(40)
                           << "x" + flag.repeated(29) + "-2024-03-09.pdf";
    QTest::newRow("lone surrogate") << QString(QChar(0xd83d)) + "P"
                                    << "_P-2024-03-09.pdf";
    QTest::newRow("blank at the cut")
        << QString(239, u'x') + " y" << QString(239, u'x') + "-2024-03-09.pdf";
  }

  void safeFileNames() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(SheetFileName(name, QDate(2024, 3, 9)), file);
    QVERIFY(QFile::encodeName(file).size() <= 255);
  }
};

QTEST_MAIN(SheetTest)
#include "ui_sheet_test.moc"
