#include "words_language.h"

#include <QCoreApplication>
#include <QList>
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

// The English translation while it is installed.
QPointer<QTranslator> english;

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

void RemoveEnglish() {
  QCoreApplication::removeTranslator(english);
  delete english;
}

bool SpeakOperatorsLanguageWithoutWindow() {
  return !PrefersEnglish() || InstallEnglish();
}

bool SpeaksEnglish() {
  return !english.isNull();
}

}  // namespace velmora::ui
