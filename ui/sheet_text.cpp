#include "sheet_text.h"

#include <QRegularExpression>

#include "numbers.h"
#include "velmora_version.h"

namespace velmora::ui {

QString ProgramTitle() {
  return QStringLiteral("Velmora " VELMORA_VERSION);
}

QString FixedNumber(double x, int decimals) {
  // Adding zero turns a rounded -0 into 0.
  return QString::number(RoundHalfEven(x, decimals) + 0.0, 'f', decimals);
}

bool IsPlainNumber(const QString& typed) {
  static const QRegularExpression number(
      QStringLiteral("^(-?[0-9]+(\\.[0-9]+)?(E[-+][0-9]+)?|1/[0-9]+)$"));
  return number.match(typed).hasMatch();
}

QString WithoutControlCharacters(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = u' ';
  }
  return text;
}

}  // namespace velmora::ui
