// The sheet's CJK face: cut from the installed face to the sheet's code points under a name of
// its own, without the radicals that share an ideograph's glyph, registered only while a sheet
// holds it.
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

#include "fonts.h"
#include "sheet_face.h"

using namespace velmora::ui;

namespace {

const QString kFamily = QString::fromLatin1(kSheetFaceFamily);

bool Registered() {
  return QFontDatabase::families().contains(kFamily);
}

}  // namespace

class SheetFaceTest : public QObject {
  Q_OBJECT

 private slots:
  void cutToTheText_data() {
    QTest::addColumn<bool>("bold");
    QTest::newRow("regular") << false;
    QTest::newRow("bold") << true;
  }

  // 米 and the radical ⽶ are one glyph in the installed face: only 米 may reach it.
  void cutToTheText() {
    QFETCH(bool, bold);
    const QString text = QStringLiteral("毫米⽶ P17");
    const QByteArray bytes = MakeSheetFace(text, bold);
    QVERIFY(!bytes.isEmpty());
    QVERIFY2(bytes.size() < 200 * 1024, qPrintable(QString::number(bytes.size())));
    const QRawFont face(bytes, 12);
    QVERIFY(face.isValid());
    QCOMPARE(face.familyName(), kFamily);
    QCOMPARE(face.styleName(), bold ? QStringLiteral("Bold") : QStringLiteral("Regular"));
    for (const char32_t kept : {U'毫', U'米', U'P', U'1'}) QVERIFY(face.supportsCharacter(kept));
    QVERIFY(!face.supportsCharacter(U'⽶'));
    QVERIFY(!face.supportsCharacter(U'角'));  // not in the text
    // Made once for a text: a preview painting the sheet again reuses it.
    QCOMPARE(MakeSheetFace(text, bold).constData(), bytes.constData());
  }

  // Registered while a sheet holds it, for every sheet held, and gone with the last.
  void registeredWhileHeld() {
    QCOMPARE(SheetFamilies().last(), QString::fromUtf8(kSansSubstitute));
    QVERIFY(!Registered());
    {
      const SheetFace first(QStringLiteral("长方"));
      QVERIFY(Registered());
      QCOMPARE(SheetFamilies().last(), kFamily);
      QCOMPARE(QFontInfo(QFont(kFamily)).family(), kFamily);
      {
        const SheetFace second(QStringLiteral("角日"));
        const QRawFont face = QRawFont::fromFont(QFont(kFamily));
        for (const char32_t c : {U'长', U'方', U'角', U'日'}) QVERIFY(face.supportsCharacter(c));
      }
      QVERIFY(Registered());
    }
    QVERIFY(!Registered());
    QCOMPARE(SheetFamilies().last(), QString::fromUtf8(kSansSubstitute));
  }
};

QTEST_MAIN(SheetFaceTest)
#include "ui_sheet_face_test.moc"
