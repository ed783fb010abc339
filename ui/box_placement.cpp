#include "box_placement.h"

#include <algorithm>

namespace velmora::ui {

namespace {

constexpr int kGap = 8;  // pixels between the box and the field it keeps clear of

QRect IntoScreen(QRect box, const QRect& screen) {
  box.moveLeft(std::max(screen.left(), std::min(box.left(), screen.right() + 1 - box.width())));
  box.moveTop(std::max(screen.top(), std::min(box.top(), screen.bottom() + 1 - box.height())));
  return box;
}

}  // namespace

QRect PlaceBox(QRect preferred, const QRect& keepVisible, const QRect& screen) {
  preferred.setSize(preferred.size().boundedTo(screen.size()));
  const QRect start = IntoScreen(preferred, screen);
  if (!start.intersects(keepVisible)) return start;
  QRect below = start, above = start, right = start, left = start;
  below.moveTop(keepVisible.bottom() + 1 + kGap);
  above.moveBottom(keepVisible.top() - 1 - kGap);
  right.moveLeft(keepVisible.right() + 1 + kGap);
  left.moveRight(keepVisible.left() - 1 - kGap);
  for (const QRect& candidate : {below, above, right, left}) {
    const QRect placed = IntoScreen(candidate, screen);
    if (!placed.intersects(keepVisible)) return placed;
  }
  return start;  // a screen too small to show both
}

}  // namespace velmora::ui
