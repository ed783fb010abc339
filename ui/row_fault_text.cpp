#include "row_fault_text.h"

#include <QCoreApplication>

namespace velmora::ui {

// The words were first the figure choice's own and keep its context in the translation.
QString RowFaultText(fieldbook::RowFault fault) {
  switch (fault) {
    case fieldbook::RowFault::MissingColumn:
      return QCoreApplication::translate("velmora::ui::FigureChoice", "表头没有这一列");
    case fieldbook::RowFault::MissingCell:
      return QCoreApplication::translate("velmora::ui::FigureChoice", "这一行在这一列之前结束");
    case fieldbook::RowFault::EmptyCell:
      return QCoreApplication::translate("velmora::ui::FigureChoice", "这一格是空的");
    case fieldbook::RowFault::Unreadable:
      return QCoreApplication::translate("velmora::ui::FigureChoice", "这一格不是文件编码的文字");
    case fieldbook::RowFault::UnclosedQuote:
      return QCoreApplication::translate("velmora::ui::FigureChoice", "文件在这一格的引号内结束");
    case fieldbook::RowFault::TooLong:
      return QCoreApplication::translate("velmora::ui::FigureChoice", "这一行太长");
    case fieldbook::RowFault::ExtraCell:
      return QCoreApplication::translate("velmora::ui::FigureChoice", "这一行的格数多于表头");
  }
  return QString();
}

}  // namespace velmora::ui
