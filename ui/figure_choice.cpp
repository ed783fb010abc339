#include "figure_choice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "row_fault_text.h"

namespace velmora::ui {

namespace {

QString RowText(const fieldbook::FigureRow& row) {
  if (row.error) {
    return FigureChoice::tr("第 %1 行　%2 列：%3")
        .arg(QString::number(row.line), row.error->column, RowFaultText(row.error->fault));
  }
  return FigureChoice::tr("第 %1 行　%2").arg(QString::number(row.line), row.name);
}

}  // namespace

FigureChoice::FigureChoice(QWidget* parent, const QList<fieldbook::FigureRow>& rows)
    : QDialog(parent), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("figureChoice"));
  setWindowTitle(tr("选择图形"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setText(tr("计算"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  for (qsizetype i = 0; i < rows.size(); ++i) {
    auto* item = new QListWidgetItem(RowText(rows[i]), list_);
    item->setData(Qt::UserRole, static_cast<int>(i));
    // A row that is no figure is shown so that it can be mended, but cannot be chosen.
    if (rows[i].error) item->setFlags(Qt::NoItemFlags);
  }
  for (int i = 0; i < list_->count(); ++i) {
    if (list_->item(i)->flags() & Qt::ItemIsSelectable) {
      list_->setCurrentRow(i);
      break;
    }
  }
  ok_->setEnabled(Chosen() >= 0);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ok_->setEnabled(Chosen() >= 0); });
  connect(list_, &QListWidget::itemActivated, this, [this] {
    if (Chosen() >= 0) accept();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("文件中有多行观测数据，请选择要计算的图形："), this));
  layout->addWidget(list_);
  layout->addWidget(buttons);
}

int FigureChoice::Chosen() const {
  const QListWidgetItem* item = list_->currentItem();
  if (item == nullptr || !(item->flags() & Qt::ItemIsSelectable)) return -1;
  return item->data(Qt::UserRole).toInt();
}

int FigureChoice::Ask(QWidget* parent, const QList<fieldbook::FigureRow>& rows) {
  FigureChoice dialog(parent, rows);
  return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : -1;
}

}  // namespace velmora::ui
