#include "dialog_guard.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace velmora::ui {

void DialogGuard::Watch(QWindow* window) {
  if (window == nullptr || watched_.contains(window)) return;
  watched_.removeAll(nullptr);
  watched_.append(window);
  window->installEventFilter(this);
}

void DialogGuard::Hold(QWidget& dialog, GuardedDialog& handler) {
  Watch(owner_.windowHandle());
  // A dialog not yet shown has no window yet: it is watched as it shows, before its first key.
  // (Asking for its window early would make the owner's widgets native windows of their own.)
  if (dialog.windowHandle() != nullptr) {
    Watch(dialog.windowHandle());
  } else {
    dialog.installEventFilter(this);
  }
  dialog_ = &dialog;
  handler_ = &handler;
}

void DialogGuard::Release(const QWidget& dialog) {
  if (dialog_ != &dialog) return;
  dialog_ = nullptr;
  handler_ = nullptr;
}

bool DialogGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    Watch(widget->windowHandle());
    widget->removeEventFilter(this);
    return false;
  }
  if (dialog_ == nullptr) return false;
  const bool ofOwner = watched == owner_.windowHandle();
  if (!ofOwner && watched != dialog_->windowHandle()) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (event->type() == QEvent::KeyPress && key->timestamp() != 0) {
        lastKeyStamp_ = key->timestamp();
      }
      if (!ofOwner) return handler_->OwnKey(*key);
      handler_->OwnerKey(*key);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A click on the main window brings the dialog back to the front with the focus.
      if (ofOwner) {
        dialog_->raise();
        dialog_->activateWindow();
      }
      return ofOwner;
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return ofOwner;
    case QEvent::Close:
      if (!ofOwner) return false;
      event->ignore();
      handler_->OwnerClosing();
      return true;
    default:
      return false;
  }
}

}  // namespace velmora::ui
