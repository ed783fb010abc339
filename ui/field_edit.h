// A field of the window. A text wider than the field is never cut without a sign: it is drawn
// whole in a smaller size of the field's face while that stays readable; a text too wide even
// then is drawn cut, with "…" where it stops, except while the field has the focus and the
// operator walks through it. text() is always the whole text, for copying and selecting.
#pragma once

#include <QFont>
#include <QLineEdit>

namespace velmora::ui {

class FieldEdit : public QLineEdit {
  Q_OBJECT

 public:
  // `face`: the layout's font of the field, the largest it is drawn in.
  FieldEdit(const QFont& face, QWidget* parent);

  // The text is drawn cut, with "…", and the field must say the whole of it otherwise.
  bool IsCut() const { return cut_; }

 signals:
  void fitted();  // the font and the cut follow a new text

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Called whenever the text changes; the field's place is set once, before any text.
  void Fit();
  bool Fits(const QFont& font) const;
  // Where QLineEdit lays its text out: within the frame, less its margins.
  QRect LineRect() const;

  QFont face_;
  bool cut_ = false;
};

}  // namespace velmora::ui
