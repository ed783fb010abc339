// The settings the window keeps (the grade, the files opened last): velmora/velmora.conf in the
// user's configuration folder.
#pragma once

#include <QSettings>

namespace velmora::ui {

inline QSettings ProgramSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velmora"),
                   QStringLiteral("velmora"));
}

}  // namespace velmora::ui
