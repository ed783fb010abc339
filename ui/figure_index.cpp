#include "figure_index.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace velmora::ui {

void FigureIndex::Add(const fieldbook::FigureRow& row) {
  const QString& text = row.error ? row.error->column : row.name;
  entries_.append(Entry{row.line, texts_.size(), static_cast<int>(text.size()),
                        row.error ? static_cast<int>(row.error->fault) : -1});
  texts_ += text;
}

std::optional<fieldbook::RowFault> FigureIndex::fault(int i) const {
  const int fault = entries_[i].fault;
  if (fault < 0) return std::nullopt;
  return static_cast<fieldbook::RowFault>(fault);
}

Reading ReadRows(QWidget* parent, fieldbook::FigureFile& file,
                 const std::function<bool(fieldbook::FigureRow&)>& take, int showAfterMs) {
  constexpr qint64 kSliceMs = 30;
  QProgressDialog progress(QCoreApplication::translate("Figures", "正在读取观测数据…"),
                           QCoreApplication::translate("Figures", "取消"), 0, 0, parent);
  progress.setObjectName(QStringLiteral("figureReading"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(showAfterMs);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  long long rows = 0;
  QElapsedTimer slice;
  slice.start();
  for (fieldbook::FigureRow row; file.Next(row);) {
    ++rows;
    if (!take(row)) return Reading::Stopped;
    if (slice.elapsed() < kSliceMs) continue;
    // The label first: setValue serves the events, and shows the dialog once it is due.
    progress.setLabelText(
        QCoreApplication::translate("Figures", "正在读取观测数据：已读 %1 行").arg(rows));
    progress.setValue(0);
    QCoreApplication::processEvents();
    if (progress.wasCanceled()) return Reading::Cancelled;
    slice.restart();
  }
  return Reading::Ended;
}

}  // namespace velmora::ui
