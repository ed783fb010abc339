#include "captions.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora::ui {

QString LayoutCaption(const Control& control) {
  return QCoreApplication::translate("Layout", control.caption);
}

namespace {

QString Collapsed(const Control& control) {
  return LayoutCaption(control).simplified();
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
