#include "qt_language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora::ui {

namespace {

// English, Chinese, or neither, for one language or locale name.
enum class Named { English, Chinese, Other };

Named NamedLanguage(const QByteArray& name) {
  if (name == "en" || name.startsWith("en_") || name.startsWith("en.")) return Named::English;
  if (name == "zh" || name.startsWith("zh_") || name.startsWith("zh.")) return Named::Chinese;
  return Named::Other;
}

}  // namespace

bool PrefersEnglish(const QByteArray& language, const QByteArray& lcAll,
                    const QByteArray& lcMessages, const QByteArray& lang) {
  const QByteArray locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
  if (locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX") {
    return false;
  }
  QList<QByteArray> names = language.split(':');
  names << locale;
  for (const QByteArray& name : names) {
    const Named named = NamedLanguage(name);
    if (named != Named::Other) return named == Named::English;
  }
  return false;
}

bool PrefersEnglish() {
  return PrefersEnglish(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
                        qgetenv("LANG"));
}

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

bool SpeakEnglish() {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
  auto* translator = new QTranslator(qApp);
  if (!translator->load(QStringLiteral(":/i18n/velmora_en.qm"))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

bool SpeakOperatorsLanguage() {
  return PrefersEnglish() ? SpeakEnglish() : SpeakChinese();
}

}  // namespace velmora::ui
