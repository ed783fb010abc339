#include "about_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QRegularExpression>

#include "sheet_text.h"

namespace velmora::ui {

namespace {

QString Row(const QString& what, const QString& keys) {
  return QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;%2</td></tr>")
      .arg(what.toHtmlEscaped(), keys.toHtmlEscaped());
}

}  // namespace

QString AboutText(const QList<QAction*>& actions, const QList<CommandKeys>& others) {
  QString rows;
  for (const QAction* action : actions) {
    if (action->shortcut().isEmpty()) continue;
    // Named as the menu shows it: without the mnemonic's mark, nor the dots that say a dialog
    // follows.
    QString what = action->text().remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    if (what.endsWith(u'…')) what.chop(1);
    rows += Row(what, action->shortcut().toString(QKeySequence::NativeText));
  }
  for (const CommandKeys& command : others) {
    rows += Row(command.what, command.keys.toString(QKeySequence::NativeText));
  }
  rows += Row(QCoreApplication::translate("About", "文件菜单"), QStringLiteral("Alt+F"));
  rows += Row(QCoreApplication::translate("About", "帮助菜单"), QStringLiteral("Alt+H"));
  return QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p><p>%4</p><table>%5</table>")
      .arg(ProgramTitle().toHtmlEscaped(),
           QCoreApplication::translate(
               "About",
               "在已知三角形 ABC 之外插入新点 P：八个观测角按两组条件平差，"
               "给出闭合差、权倒数、精度与 P 的坐标，并可打印、复制或保存计算表。")
               .toHtmlEscaped(),
           QCoreApplication::translate("About", "许可证：MIT").toHtmlEscaped(),
           QCoreApplication::translate("About",
                                       "快捷键（计算表的操作也可在窗口空白处单击右键打开）：")
               .toHtmlEscaped(),
           rows);
}

void ShowAbout(QWidget& owner, const QString& text) {
  QMessageBox::about(&owner, QStringLiteral("Velmora"), text);
}

}  // namespace velmora::ui
