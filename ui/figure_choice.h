// The choice among the figures of a file: each figure by its line and point name, and each row
// that is no figure by its line and column with what is wrong, which cannot be chosen.
#pragma once

#include <QDialog>
#include <QList>

#include "figure_file.h"

class QListWidget;
class QPushButton;

namespace velmora::ui {

class FigureChoice : public QDialog {
  Q_OBJECT

 public:
  FigureChoice(QWidget* parent, const QList<fieldbook::FigureRow>& rows);

  // The index in `rows` of the figure chosen, or -1 when the dialog was cancelled.
  static int Ask(QWidget* parent, const QList<fieldbook::FigureRow>& rows);

  QListWidget* list() const { return list_; }

 private:
  int Chosen() const;

  QListWidget* list_;
  QPushButton* ok_;
};

}  // namespace velmora::ui
