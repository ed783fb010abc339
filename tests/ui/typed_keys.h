// The worked example as an operator types it from a field book, as key events: for the tests
// that type ahead of the prompts.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QTimer>
#include <functional>
#include <memory>

#include "example_fields.h"
#include "input_box.h"

namespace velmora::ui::testing {

// One key of the stream, pressed and released.
struct TypedKey {
  int key;
  QString text;
};

// Both events of each key, in order, made afresh for each delivery.
inline QList<QEvent*> KeyEvents(const QList<TypedKey>& keys) {
  QList<QEvent*> events;
  for (const TypedKey& k : keys) {
    events.append(new QKeyEvent(QEvent::KeyPress, k.key, Qt::NoModifier, k.text));
    events.append(new QKeyEvent(QEvent::KeyRelease, k.key, Qt::NoModifier, k.text));
  }
  return events;
}

// The worked example as one stream of keys from a field book: each value, Enter, and Enter again
// for its confirmation; Xa is first typed wrong, rejected with 0 and typed again.
inline QList<TypedKey> WorkedExampleKeys() {
  QList<TypedKey> keys;
  const auto type = [&keys](const QString& text) {
    for (const QChar c : text) keys.append({c.toUpper().unicode(), QString(c)});
    keys.append({Qt::Key_Return, QStringLiteral("\r")});
  };
  type("100");
  type("0");
  type(kExampleCoordinates[0]);
  type({});
  for (int k = 1; k < 6; ++k) {
    type(kExampleCoordinates[k]);
    type({});
  }
  type(kExamplePointName);
  for (const QString& angle : kExampleAngles) {
    type(angle);
    type({});
  }
  return keys;
}

// Once the run's input box is shown, types the whole worked example into it at once.
// `then` runs right after, in the same turn of the event loop, before any other timer can see
// the box waiting.
inline void TypeIntoTheBoxOnceShown(QObject* context, std::function<void()> then = {}) {
  QTimer::singleShot(0, context, [then = std::move(then)] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<InputBox*>(top);
      if (box == nullptr || !box->isVisible()) continue;
      for (QEvent* key : KeyEvents(WorkedExampleKeys())) {
        const std::unique_ptr<QEvent> owned(key);
        QCoreApplication::sendEvent(box->entry(), key);
      }
    }
    if (then) then();
  });
}

}  // namespace velmora::ui::testing
