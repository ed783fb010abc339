#include "operator_script.h"

#include <QLineEdit>
#include <QPushButton>

#include "control_table.h"

namespace velmora::ui::testing {

QStringList FieldNames() {
  QStringList names;
  for (const Control& control : Controls()) {
    if (control.kind == ControlKind::Field) names << QString::fromUtf8(control.name);
  }
  return names;
}

FieldTexts ReadFields(const Form1& window) {
  FieldTexts texts;
  for (const QString& name : FieldNames()) {
    const auto* field = window.findChild<QLineEdit*>(name);
    texts.insert(name, field != nullptr ? field->text() : QStringLiteral("<missing>"));
  }
  return texts;
}

OperatorScript::OperatorScript(ApplicationShell& shell, QStringList replies)
    : shell_(shell), replies_(std::move(replies)) {
  shell.UseDialogs(*this);
}

OperatorScript::~OperatorScript() {
  shell_.UseScreenDialogs();
}

std::optional<QString> OperatorScript::AskInput(const QString& prompt, const QString& value,
                                                const QRect&) {
  seen.append(PromptSeen{prompt, value, ReadFields(shell_.window())});
  if (whilePrompting) whilePrompting();
  if (seen.size() - 1 == abandonAt) return std::nullopt;
  if (replies_.isEmpty() || promptingFinished > 0) {
    ++unexpectedPrompts;
    return QString();
  }
  return replies_.takeFirst();
}

void OperatorScript::FinishPrompting() {
  ++promptingFinished;
}

void OperatorScript::ShowMessage(const QString& message) {
  messages << message;
  if (onMessage) onMessage();
  if (promptingFinished != 1) ++messagesWithPromptOpen;
}

QStringList OperatorScript::prompts() const {
  QStringList list;
  for (const PromptSeen& p : seen) list << p.prompt;
  return list;
}

void PressCompute(Form1& window) {
  window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}

QStringList AcceptUntilAngle(const QStringList& coordinates, const QString& pointName,
                             const QStringList& angles, int lastAngle) {
  QStringList replies;
  for (const QString& value : coordinates) replies << value << QString();
  replies << pointName;
  for (int i = 0; i < lastAngle; ++i) replies << angles[i] << QString();
  return replies;
}

QStringList AcceptEach(const QStringList& coordinates, const QString& pointName,
                       const QStringList& angles) {
  return AcceptUntilAngle(coordinates, pointName, angles, 8);
}

}  // namespace velmora::ui::testing
