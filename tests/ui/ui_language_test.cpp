// Qt's own dialogs in Chinese, as the window is, while the prompts keep the button names they tell
// the operator to press, and every untitled dialog is titled with the program's name.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>

#include "dialog_guard.h"
#include "form1.h"
#include "input_box.h"
#include "qt_language.h"

using namespace velmora::ui;

namespace {

QStringList ButtonTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    texts << button->text();
  }
  return texts;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(SpeakChinese()); }

  void qtDialogsSpeakChinese() {
    QPrintPreviewDialog preview;
    QCOMPARE(preview.windowTitle(), QStringLiteral("打印预览"));

    QFileDialog files(nullptr, QStringLiteral("保存计算表"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList fileButtons = ButtonTexts(files);
    QVERIFY2(fileButtons.contains(QStringLiteral("保存(&S)")), qPrintable(fileButtons.join(u'|')));
    QVERIFY(!fileButtons.contains(QStringLiteral("&Save")));

    QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("计算表未能保存为 PDF"),
                    QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
  }

  // The prompts say "按 Enter 键或 OK 键": the translation must not rename the box's buttons.
  void promptKeepsOkAndCancel() {
    Form1 window;
    DialogGuard guard(window);
    InputBox prompt(&window, guard);
    const auto* buttons = prompt.findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
  }

  // A dialog without a title of its own, the prompt box among them, is titled by the display name.
  void programNameInTitles() {
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Velmora"));
  }
};

QTEST_MAIN(LanguageTest)
#include "ui_language_test.moc"
