// The window's fields: a text wider than its field is shown whole in a smaller size of its face,
// or, too wide even for that, marked cut with the whole text in the tooltip and the accessible
// description beside any other mark; the result fields take no typing but select and copy.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "control_table.h"
#include "example_fields.h"
#include "fonts.h"
#include "form1.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;
using velmora::Quantity;

namespace {

QLineEdit* FieldWidget(const Form1& window, const QString& name) {
  return window.findChild<QLineEdit*>(name);
}

// The layout's point size of a field.
double LayoutPoints(const QString& name) {
  return ControlOf(FieldNamed(name)).font.pointSize;
}

// The whole text is on show: the field drawn as it stands, the place at its right inner edge lies
// past the end of the text, so no character is beyond the edge.
bool ShowsWhole(QLineEdit* field) {
  field->repaint();
  const QPointF rightEdge(field->width() - 3, field->height() / 2.0);
  return field->inputMethodQuery(Qt::ImCursorPosition, rightEdge).toInt() == field->text().size();
}

const QString kLong = QStringLiteral("  300000000000000001099.9912345678");
const QString kStopped = QStringLiteral("上次计算中止，此处不是它的结果，是更早的内容");

}  // namespace

class FieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void wideTextIsShownWholeOrMarkedCut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("smaller");  // whole in a smaller size
    QTest::addColumn<bool>("cut");      // too wide even then
    QTest::newRow("usual Xp") << "Text14"
                              << "  3899.98" << false << false;
    QTest::newRow("usual w1") << "Text8"
                              << "   6 秒" << false << false;
    QTest::newRow("usual name") << "Text22"
                                << "   P17" << false << false;
    QTest::newRow("wide Xp") << "Text14"
                             << "  3000001099.99" << true << false;
    QTest::newRow("wide Xa echo") << "Text1"
                                  << " 3000001099.989" << true << false;
    QTest::newRow("wide Yp from C") << "Text20"
                                    << "  3000001099.99" << true << false;
    QTest::newRow("long Xp") << "Text14" << kLong << false << true;
    QTest::newRow("long name") << "Text22"
                               << "   三角点甲乙丙丁戊己庚" << false << true;
  }
  void wideTextIsShownWholeOrMarkedCut() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, smaller);
    QFETCH(bool, cut);
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit* field = FieldWidget(window, name);
    const QRect place = field->geometry();
    window.SetField(FieldNamed(name), text);
    QCOMPARE(field->text(), text);  // what copying and the sheet take: the whole of it
    QCOMPARE(field->geometry(), place);
    QCOMPARE(field->font().family(), QString::fromLatin1(kSansSubstitute));
    const double points = field->font().pointSizeF();
    QCOMPARE(points < LayoutPoints(name), smaller);
    QVERIFY2(points >= 7, qPrintable(QString::number(points)));  // still read at a glance
    QCOMPARE(ShowsWhole(field), !cut);
    // Drawn as a plain line edit draws it, but for the cut: there "…" where the text stops.
    field->clearFocus();
    QLineEdit plain(field->parentWidget());
    plain.setGeometry(place);
    plain.setFont(field->font());
    plain.setPalette(field->palette());
    plain.setReadOnly(field->isReadOnly());
    plain.setText(text);
    plain.setCursorPosition(0);
    plain.show();
    QCOMPARE(field->grab().toImage() == plain.grab().toImage(), !cut);
    const QString caption = field->accessibleName();
    if (cut) {
      QCOMPARE(field->toolTip(), text.trimmed());
      QCOMPARE(field->accessibleDescription(), caption + u'：' + text.trimmed());
    } else {
      QVERIFY2(field->toolTip().isEmpty(), qPrintable(field->toolTip()));
      QCOMPARE(field->accessibleDescription(), caption);
    }
  }

  // A usual text after a wide or a cut one: back to the layout's size, the mark gone; and an
  // abandoned run puts the cut and its tooltip back with the text.
  void markFollowsTheText() {
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit* xp = FieldWidget(window, "Text14");
    window.SetField(Quantity::XpFromA, kLong);
    const Form1::Shown cut = window.Showing();
    window.SetField(Quantity::XpFromA, QStringLiteral("  3899.98"));
    QVERIFY(xp->toolTip().isEmpty());
    QCOMPARE(xp->accessibleDescription(), xp->accessibleName());
    QCOMPARE(xp->font().pointSizeF(), LayoutPoints("Text14"));
    QVERIFY(ShowsWhole(xp));
    window.SetField(Quantity::XpFromA, QStringLiteral("  3000001099.99"));
    const Form1::Shown wide = window.Showing();
    window.SetField(Quantity::XpFromA, QStringLiteral("  3899.98"));
    QCOMPARE(xp->font().pointSizeF(), LayoutPoints("Text14"));

    window.Restore(cut);
    QCOMPARE(xp->text(), kLong);
    QCOMPARE(xp->toolTip(), kLong.trimmed());
    QVERIFY(!ShowsWhole(xp));
    window.Restore(wide);
    QVERIFY(xp->font().pointSizeF() < LayoutPoints("Text14"));
    QVERIFY(ShowsWhole(xp));
    QVERIFY(xp->toolTip().isEmpty());
  }

  // The whole text comes first in the tooltip, the other marks' words after it, joined as they are.
  void cutTextJoinsTheOtherMarks_data() {
    QTest::addColumn<QString>("mark");
    QTest::newRow("grey of a stopped run") << "grey";
    QTest::newRow("suspect angle") << "suspect";
    QTest::newRow("beyond the limit") << "beyond";
  }
  void cutTextJoinsTheOtherMarks() {
    QFETCH(QString, mark);
    Form1 window;
    const QString said = QStringLiteral("what the mark says");
    const QString angle = QStringLiteral("  42.17451234567890123456789");
    QLineEdit* field = nullptr;
    QString expected;
    if (mark == "grey") {
      window.SetField(Quantity::XpFromA, kLong);
      window.BeginRun();
      window.MarkFieldsNotWritten();
      field = FieldWidget(window, "Text14");
      expected = kLong.trimmed() + u'；' + kStopped;
    } else if (mark == "suspect") {
      window.SetField(velmora::ui::Input::B3, angle);
      window.MarkSuspectAngle(velmora::ui::Input::B3, said);
      field = FieldWidget(window, "Text7_2");
      expected = angle.trimmed() + u'；' + said;
    } else {
      window.SetField(Quantity::XpFromA, kLong);
      window.MarkBeyondLimit(Quantity::XpFromA, said);
      field = FieldWidget(window, "Text14");
      expected = kLong.trimmed() + u'；' + said;
    }
    QCOMPARE(field->toolTip(), expected);
    QCOMPARE(field->accessibleDescription(), field->accessibleName() + u'：' + expected);
  }

  void typingLeavesAResultButSelectsAndCopies() {
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString shown = QStringLiteral("  3899.98");
    window.SetField(Quantity::XpFromC, shown);
    QLineEdit* xp = FieldWidget(window, "Text19");
    xp->setFocus();
    QTRY_VERIFY(xp->hasFocus());
    QTest::keyClick(xp, Qt::Key_End);
    QTest::keyClicks(xp, QStringLiteral("12"));
    QTest::keyClick(xp, Qt::Key_Backspace);
    QTest::keyClick(xp, Qt::Key_Home);
    QTest::keyClick(xp, Qt::Key_Delete);
    QTest::keyClick(xp, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(xp->text(), shown);
    QTest::keyClick(xp, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(xp->selectedText(), shown);
    QApplication::clipboard()->clear();
    QTest::keyClick(xp, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), shown);
    QTest::keyClick(xp, Qt::Key_Home);
    QTest::keyClick(xp, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(xp->selectedText(), shown);

    // An input's field takes typing as before.
    QLineEdit* xa = FieldWidget(window, "Text1");
    xa->setFocus();
    QTRY_VERIFY(xa->hasFocus());
    QTest::keyClicks(xa, QStringLiteral("12"));
    QCOMPARE(xa->text(), QStringLiteral("12"));
  }
};

QTEST_MAIN(FieldsTest)
#include "ui_fields_test.moc"
