#include "prompts.h"

#include <QMessageBox>
#include <QPointer>
#include <memory>

#include "run_prompt.h"

namespace velmora::ui {

namespace {

void ShowFailureDialog(QWidget* owner, const QString& message) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), message, QMessageBox::Ok, owner);
  box.setWindowModality(Qt::ApplicationModal);
  box.setFont(owner->font());
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace

Prompts DialogPrompts(QWidget* owner) {
  // Made at the first prompt and kept for the window's life, so that a run leaves nothing
  // behind that the next run would add to (a box per run would bring its own palette and
  // style pixmaps each time).
  auto box = std::make_shared<QPointer<RunPrompt>>();
  const auto prompt = [owner, box]() -> RunPrompt& {
    if (box->isNull()) *box = new RunPrompt(owner);
    return **box;
  };
  return Prompts{
      [prompt](const QString& text) { return prompt().Ask(text); },
      [owner](const QString& message) { ShowFailureDialog(owner, message); },
      [box] {
        if (!box->isNull()) (*box)->Finish();
      },
  };
}

}  // namespace velmora::ui
