#include "qt_language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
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

namespace {

// The translations installed by this file, each while it is installed.
QPointer<QTranslator> qtChinese;
QPointer<QTranslator> english;

void Uninstall(QPointer<QTranslator>& translator) {
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

bool InstallEnglish() {
  if (english) return true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral(":/i18n/velmora_en.qm")) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  english = translator;
  return true;
}

}  // namespace

bool SpeakChinese() {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
  Uninstall(english);
  if (qtChinese) return true;
  // qt_zh_CN.qm loads the catalogues of every Qt module, qtbase's dialogs among them.
  auto* translator = new QTranslator(qApp);
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  qtChinese = translator;
  return true;
}

bool SpeakEnglish() {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
  Uninstall(qtChinese);
  return InstallEnglish();
}

bool SpeakOperatorsLanguage() {
  return PrefersEnglish() ? SpeakEnglish() : SpeakChinese();
}

bool SpeakOperatorsLanguageWithoutWindow() {
  return !PrefersEnglish() || InstallEnglish();
}

bool SpeaksEnglish() {
  return !english.isNull();
}

}  // namespace velmora::ui
