#include "qt_language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora::ui {

bool SpeakChinese() {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
  // qt_zh_CN.qm loads the catalogues of every Qt module, qtbase's dialogs among them.
  auto* translator = new QTranslator(qApp);
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace velmora::ui
