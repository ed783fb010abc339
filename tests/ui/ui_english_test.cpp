// The program in English: chosen from the environment as gettext would, and then every word of the
// window, its prompts, its fields, its menus, a failure message and the sheet in English, as an
// English-speaking surveyor writes it: prompts that name their angle, clauses joined with English
// punctuation, menus with mnemonics, every number of the sheet whole on its line, and a status
// message that the bar cuts readable whole in its tooltip.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>

#include "application_shell.h"
#include "example_fields.h"
#include "failure_message.h"
#include "fonts.h"
#include "grade_choice.h"
#include "operator_script.h"
#include "prompt_protocol.h"
#include "qt_language.h"
#include "sheet_actions.h"
#include "sheet_copy.h"
#include "sheet_face.h"
#include "sheet_page.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

bool HasChinese(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
    return (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) ||
           (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
  });
}

// Full-width punctuation (；：，（）) and the ideographic blank.
bool HasFullWidth(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
    return (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) ||
           (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
  });
}

// The worked example with A and B swapped: a figure that cannot be right.
QStringList SwappedCoordinates() {
  return {kExampleCoordinates[2], kExampleCoordinates[3], kExampleCoordinates[0],
          kExampleCoordinates[1], kExampleCoordinates[4], kExampleCoordinates[5]};
}

// Every number of the sheet's tables, each with the lines it takes on an A4 page.
QStringList NumbersOverLines(const EndedRun& record) {
  constexpr int kDpi = 96;
  constexpr double kPageWidthMm = 210 - 2 * 15;
  QTextDocument document;
  document.setDefaultFont(SheetFont(kDpi));
  document.setHtml(SheetHtml(record));
  document.setTextWidth(kPageWidthMm / 25.4 * kDpi);
  document.documentLayout()->documentSize();  // lays the whole page out
  static const QRegularExpression kNumber(QStringLiteral("^[-+]?[0-9][0-9.,/]*$"));
  QStringList broken;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    for (int r = 0; r < table->rows(); ++r) {
      for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
          const QTextBlock block = it.currentBlock();
          if (!kNumber.match(block.text().trimmed()).hasMatch()) continue;
          if (block.layout()->lineCount() != 1) {
            broken << QStringLiteral("%1 on %2 lines")
                          .arg(block.text())
                          .arg(block.layout()->lineCount());
          }
        }
      }
    }
  }
  return broken;
}

}  // namespace

class EnglishTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    QVERIFY(SpeakEnglish());
  }

  void languageFromTheEnvironment_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << true;
    QTest::newRow("zh_CN") << QByteArray() << QByteArray() << QByteArray("zh_CN.UTF-8") << false;
    QTest::newRow("de_DE") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << false;
    QTest::newRow("C") << QByteArray("en_US") << QByteArray() << QByteArray("C") << false;
    QTest::newRow("C.UTF-8") << QByteArray("en") << QByteArray() << QByteArray("C.UTF-8") << false;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << false;
    QTest::newRow("English first")
        << QByteArray("de:en_GB:zh_CN") << QByteArray() << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("Chinese first")
        << QByteArray("zh_CN:en") << QByteArray() << QByteArray("en_US.UTF-8") << false;
    QTest::newRow("LC_ALL over LANG")
        << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("zh_CN.UTF-8") << true;
  }

  void languageFromTheEnvironment() {
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lang);
    QFETCH(bool, english);
    QCOMPARE(PrefersEnglish(language, lcAll, QByteArray(), lang), english);
  }

  // No Chinese word in the window, its menus or its buttons.
  void windowInEnglish() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QStringList chinese;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (HasChinese(label->text())) chinese << label->text();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
      if (HasChinese(button->text())) chinese << button->text();
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
      if (HasChinese(action->text())) chinese << action->text();
    }
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(" | ")));
    QCOMPARE(window.computeAction()->text(), QStringLiteral("&Compute"));
    QCOMPARE(window.findChild<QLabel*>("Label2")->text(), QStringLiteral("(Known points)"));
  }

  // A whole run: English prompts, English unit words in the fields, an English sheet.
  void runInEnglish() {
    ApplicationShell shell;
    Form1& window = shell.window();
    OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P17", kExampleAngles));
    PressCompute(window);
    QVERIFY(script.messages.isEmpty());
    QVERIFY(!script.seen.isEmpty());
    for (const auto& seen : script.seen)
      QVERIFY2(!HasChinese(seen.prompt), qPrintable(seen.prompt));
    QCOMPARE(window.findChild<QLineEdit*>("Text8")->text(), QStringLiteral("   6 sec"));
    QCOMPARE(window.findChild<QLineEdit*>("Text18")->text(), QStringLiteral("  21.69 mm"));
    const QString copy = SheetTabSeparated(*shell.sheetActions().record());
    QVERIFY2(!HasChinese(copy), qPrintable(copy));
    QVERIFY(copy.contains(QStringLiteral("redundancy number")));
  }

  // Each prompt as a surveyor writes it: single blanks, "0" said once, the angle named by its
  // number, no full-width punctuation.
  void promptsReadAsEnglish() {
    for (int k = 0; k < velmora::ui::kInputCount; ++k) {
      const Input input = static_cast<Input>(k);
      if (input == Input::PointName) continue;
      const ConfirmedInput texts = Confirmed(input);
      for (const QString& prompt :
           {texts.first, texts.firstConfirmation, texts.correction, texts.secondConfirmation}) {
        QVERIFY2(!prompt.contains(QStringLiteral("  ")) && !HasChinese(prompt) &&
                     !HasFullWidth(prompt) && !prompt.contains(QStringLiteral("B(i)")),
                 qPrintable(prompt));
        if (IsAngle(input)) {
          const QString angle = QStringLiteral("B(%1)").arg(AngleNumber(input));
          QVERIFY2(prompt.contains(angle), qPrintable(prompt));
        }
      }
      for (const QString& confirmation : {texts.firstConfirmation, texts.secondConfirmation}) {
        QCOMPARE(confirmation.count(u'0'), 1);
      }
    }
    QCOMPARE(Confirmed(AngleInput(3)).firstConfirmation,
             QStringLiteral("Is the entered observed angle B(3) correct? If so, press Enter or "
                            "OK; if not, type 0."));
    QCOMPARE(Confirmed(AngleInput(8)).first, QStringLiteral("Enter the observed angle B(8):"));
    QCOMPARE(Confirmed(Input::Xa).correction,
             QStringLiteral("Enter the northing Xa of the left known point A again:"));
  }

  // Every menu title and entry has its own mnemonic within its menu (the numbered recent files
  // and the grades aside, which are names).
  void menusHaveMnemonics() {
    ApplicationShell shell;
    Form1& window = shell.window();
    QList<QMenu*> menus{nullptr};  // the bar itself first
    for (const QAction* title : window.menuBar()->actions()) menus << title->menu();
    for (QMenu* menu : menus) {
      const QList<QAction*> actions = menu ? menu->actions() : window.menuBar()->actions();
      QStringList keys;
      for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        static const QRegularExpression kMnemonic(QStringLiteral("&([^&])"));
        const QRegularExpressionMatch mnemonic = kMnemonic.match(action->text());
        QVERIFY2(mnemonic.hasMatch(), qPrintable(action->text()));
        const QString key = mnemonic.captured(1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(action->text() + " repeats " + key));
        keys << key;
      }
    }
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("recentMenu"))->title(),
             QStringLiteral("Open &Recent"));
  }

  // What the window says of a figure that cannot be right and of marked fields joins its clauses
  // with English punctuation.
  void windowMessagesUseEnglishPunctuation() {
    ApplicationShell shell(velmora::Grade::ThirdOrder);
    Form1& window = shell.window();
    QStringList said;
    int marked = 0;
    const auto listen = [&] {
      said << window.statusBar()->currentMessage();
      for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->toolTip().isEmpty()) continue;
        ++marked;
        said << field->toolTip() << field->accessibleDescription();
      }
    };
    {
      OperatorScript script(shell, AcceptEach(SwappedCoordinates(), "P", kExampleAngles));
      PressCompute(window);
    }
    QVERIFY(!window.statusBar()->currentMessage().isEmpty());
    listen();
    {
      // A planted error: the suspect angle's and the limits' marks.
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P", PlantedError(3)));
      PressCompute(window);
    }
    QVERIFY(window.SuspectAngle().has_value());
    const int before = marked;
    listen();
    QVERIFY(marked > before + 1);
    QStringList angles = kExampleAngles;
    angles[1] = QStringLiteral("abc");
    {
      // A stopped run: the fields it did not write say so.
      OperatorScript script(shell, AcceptUntilAngle(kExampleCoordinates, "Q", angles, 2));
      PressCompute(window);
    }
    const int stopped = marked;
    listen();
    QVERIFY(marked > stopped);
    for (const QString& text : said)
      QVERIFY2(!HasFullWidth(text) && !HasChinese(text), qPrintable(text));
  }

  // The figure check's advice is longer than a narrow window's status bar: its tooltip then holds
  // it whole; a message that fits has none.
  void aStatusMessageTheBarCutsIsItsTooltip() {
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    {
      OperatorScript script(shell, AcceptEach(SwappedCoordinates(), "P", kExampleAngles));
      PressCompute(window);
    }
    QStatusBar* bar = window.statusBar();
    const QString advice = bar->currentMessage();
    QVERIFY(bar->fontMetrics().horizontalAdvance(advice) > bar->width() / 2);
    window.resize(bar->fontMetrics().horizontalAdvance(advice) / 2, window.height());
    QTRY_COMPARE(bar->toolTip(), advice);
    QCOMPARE(bar->accessibleDescription(), advice);
    bar->showMessage(QStringLiteral("ok"));
    QCOMPARE(bar->toolTip(), QString());
  }

  // With a grade and a planted error every column is filled, the headings are long in English, and
  // each number, r and tau among them, stays whole on its line.
  void sheetNumbersStayWholeOnTheirLines() {
    ApplicationShell shell(velmora::Grade::ThirdOrder);
    OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P17", PlantedError(3)));
    PressCompute(shell.window());
    const EndedRun& record = *shell.sheetActions().record();
    QVERIFY(record.judgement.grade == velmora::Grade::ThirdOrder);
    const QStringList broken = NumbersOverLines(record);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(" | ")));
  }

  void failureInEnglish() {
    const velmora::RunFailure failure{.kind = velmora::FailureKind::DivisionByZero,
                                      .step = velmora::RunStep::ObservedAngle,
                                      .angle = 3};
    QCOMPARE(FailureMessage(failure),
             QStringLiteral("Computation stopped: division by zero.\nWhere: observed angle "
                            "B(3).\nThe window keeps what has been written."));
  }
};

QTEST_MAIN(EnglishTest)
#include "ui_english_test.moc"
