// The program in English: chosen from the environment as gettext would, and then every word of the
// window, its prompts, its fields, its menus, a failure message and the sheet in English.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "application_shell.h"
#include "example_fields.h"
#include "failure_message.h"
#include "fonts.h"
#include "operator_script.h"
#include "qt_language.h"
#include "sheet_actions.h"
#include "sheet_copy.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

bool HasChinese(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
    return (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) ||
           (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
  });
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
    QCOMPARE(window.computeAction()->text(), QStringLiteral("Compute"));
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
