#include "figure_choice.h"

#include <QAbstractListModel>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "row_fault_text.h"

namespace velmora::ui {

namespace {

class FigureRowsModel final : public QAbstractListModel {
 public:
  FigureRowsModel(const FigureIndex& rows, QObject* parent)
      : QAbstractListModel(parent), rows_(rows) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : rows_.size();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const int i = index.row();
    const QString line = QString::number(rows_.line(i));
    if (const auto fault = rows_.fault(i)) {
      return FigureChoice::tr("第 %1 行　%2 列：%3").arg(line, rows_.text(i), RowFaultText(*fault));
    }
    return FigureChoice::tr("第 %1 行　%2").arg(line, rows_.text(i));
  }

  // A row that is no figure is shown so that it can be mended, but cannot be chosen.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid() || rows_.fault(index.row())) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }

 private:
  const FigureIndex& rows_;
};

}  // namespace

FigureChoice::FigureChoice(QWidget* parent, const FigureIndex& rows)
    : QDialog(parent), list_(new QListView(this)) {
  setObjectName(QStringLiteral("figureChoice"));
  setWindowTitle(tr("选择图形"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setText(tr("计算"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  // Rows of one height: the list then lays out a million of them without measuring each.
  list_->setUniformItemSizes(true);
  list_->setModel(new FigureRowsModel(rows, list_));
  for (int i = 0; i < rows.size(); ++i) {
    if (!rows.fault(i)) {
      list_->setCurrentIndex(list_->model()->index(i, 0));
      break;
    }
  }
  ok_->setEnabled(Chosen() >= 0);
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { ok_->setEnabled(Chosen() >= 0); });
  connect(list_, &QListView::activated, this, [this] {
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
  const QModelIndex current = list_->currentIndex();
  if (!current.isValid() || !(current.flags() & Qt::ItemIsSelectable)) return -1;
  return current.row();
}

int FigureChoice::Ask(QWidget* parent, const FigureIndex& rows) {
  FigureChoice dialog(parent, rows);
  return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : -1;
}

}  // namespace velmora::ui
