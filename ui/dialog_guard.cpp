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
  owner_.winId();  // the windows exist before the first event is to be guarded
  dialog.winId();
  Watch(owner_.windowHandle());
  Watch(dialog.windowHandle());
  dialog_ = &dialog;
  handler_ = &handler;
}

void DialogGuard::Release(const QWidget& dialog) {
  if (dialog_ != &dialog) return;
  dialog_ = nullptr;
  handler_ = nullptr;
}

bool DialogGuard::eventFilter(QObject* watched, QEvent* event) {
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
