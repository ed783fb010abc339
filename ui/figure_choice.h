// The choice among the figures of a file: each figure by its line and point name, and each row
// that is no figure by its line and column with what is wrong, which cannot be chosen. A list over
// the file's index, so that a million rows show at once.
#pragma once

#include <QDialog>

#include "figure_index.h"

class QListView;
class QPushButton;

namespace velmora::ui {

class FigureChoice : public QDialog {
  Q_OBJECT

 public:
  FigureChoice(QWidget* parent, const FigureIndex& rows);

  // The index in `rows` of the figure chosen, or -1 when the dialog was cancelled.
  static int Ask(QWidget* parent, const FigureIndex& rows);

  QListView* list() const { return list_; }

 private:
  int Chosen() const;

  QListView* list_;
  QPushButton* ok_;
};

}  // namespace velmora::ui
