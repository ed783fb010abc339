#include "captions.h"

#include <QStringList>

namespace velmora::ui {

namespace {

QString Collapsed(const Control& control) {
  return QString::fromUtf8(control.caption).simplified();
}

}  // namespace

QString CaptionOf(Caption caption) {
  return Collapsed(ControlOf(caption));
}

QString CaptionOf(const Field& field) {
  QStringList parts;
  for (const Control* label : LabelsOf(field)) {
    if (label != nullptr) parts << Collapsed(*label);
  }
  return parts.join(QLatin1Char(' '));
}

}  // namespace velmora::ui
