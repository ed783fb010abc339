// 关于 Velmora: the program's name, version and licence, and the keys of its commands, read from
// the actions themselves so that the box never names a key the window does not answer.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace velmora::ui {

// A command that is no action of the window, with its keys.
struct CommandKeys {
  QString what;
  QKeySequence keys;
};

// The box's text (rich text): name and version, what the program does, its licence, and a table
// of `actions` that have a key with that key, then `others`, then the menus' Alt keys.
QString AboutText(const QList<QAction*>& actions, const QList<CommandKeys>& others = {});

// Shows `text` in the program's about box over `owner`, titled "Velmora", until it is closed.
void ShowAbout(QWidget& owner, const QString& text);

}  // namespace velmora::ui
