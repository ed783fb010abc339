#include "grade_option.h"

#include <QString>

#include "grade_words.h"

namespace velmora::app {

std::optional<Grade> GradeOption(const std::string& name, std::FILE* errors) {
  if (name.empty()) return Grade::None;
  const QString text = QString::fromLocal8Bit(name);
  const std::optional<Grade> named = ui::GradeNamed(text);
  if (!named) {
    std::fprintf(errors, "velmora: %s\n", ui::UnknownGradeMessage(text).toLocal8Bit().constData());
  }
  return named;
}

}  // namespace velmora::app
