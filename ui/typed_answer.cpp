#include "typed_answer.h"

namespace velmora::ui {

QString ReadAnswer(const QString& typed) {
  QString read = typed;
  for (QChar& c : read) {
    const char16_t code = c.unicode();
    if (code >= 0xFF01 && code <= 0xFF5E) {
      c = QChar(static_cast<char16_t>(code - 0xFEE0));  // full-width ！ to ～ onto ! to ~
    } else if (code == 0x3000) {
      c = QChar(u' ');  // ideographic space
    } else if (code == 0x3002) {
      c = QChar(u'.');  // ideographic full stop
    }
  }
  return read;
}

}  // namespace velmora::ui
