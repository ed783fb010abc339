// The rows of a file of figures as the choice among them needs them: each row's line and point
// name, or the column and fault that make it no figure. Kept compact (the names in one text), so
// that a file of a million rows costs tens of megabytes, not the rows themselves; the chosen row is
// read again from the file. Reading keeps the window responsive and can be cancelled.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "figure_file.h"

class QWidget;

namespace velmora::ui {

class FigureIndex {
 public:
  void Add(const fieldbook::FigureRow& row);

  int size() const { return static_cast<int>(entries_.size()); }
  long long line(int i) const { return entries_[i].line; }
  // The point name of a figure; for a row that is no figure, the column at fault.
  QString text(int i) const { return texts_.mid(entries_[i].textAt, entries_[i].textSize); }
  std::optional<fieldbook::RowFault> fault(int i) const;

 private:
  struct Entry {
    long long line = 0;
    qsizetype textAt = 0;
    int textSize = 0;
    int fault = -1;  // a RowFault, or -1 for a figure
  };
  QList<Entry> entries_;
  QString texts_;
};

enum class Reading { Ended, Stopped, Cancelled };

// Reads the rows of an opened file and hands each to `take`, which returns false to stop; between
// slices of a few hundredths of a second the window's events are served, and after `showAfterMs`
// a progress dialog over `parent` counts the rows and offers to cancel.
Reading ReadRows(QWidget* parent, fieldbook::FigureFile& file,
                 const std::function<bool(fieldbook::FigureRow&)>& take, int showAfterMs);

}  // namespace velmora::ui
