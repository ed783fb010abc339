#include "figure_painter.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "grade_words.h"
#include "run_judgement.h"

namespace velmora::drawing {
namespace {

// Sizes on the page, millimetres.
constexpr double kMargin = 6;
constexpr double kNameHeight = 3;
constexpr double kNoteHeight = 2.6;
constexpr double kTriangleSide = 3.2;
constexpr double kCircleRadius = 1.3;
constexpr double kNorthArrowLength = 12;
constexpr double kScaleBarHeight = 1.6;
constexpr double kScaleBarRow = 8;
constexpr double kKnownSideWidth = 0.5;
constexpr double kSightLineWidth = 0.25;
// A figure smaller than this (metres) is drawn as one of this size: a single point, or points
// that coincide.
constexpr double kLeastFigureSize = 10;
constexpr double kMmPerMetre = 1000;

const QColor kSuspectColour(200, 0, 0);
const QColor kEllipseColour(0, 70, 200);

QString Tr(const char* text) {
  return QCoreApplication::translate("Drawing", text);
}

QPointF Page(const PageMap& map, GroundPoint point) {
  const PagePoint p = ToPage(map, point);
  return {p.u, p.v};
}

QFont FontOfHeight(double height, bool bold = false) {
  QFont font;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(height))));
  font.setBold(bold);
  return font;
}

// Text centred on a point.
void DrawCentred(QPainter& painter, QPointF at, const QString& text) {
  const QRectF box(at.x() - 500, at.y() - 500, 1000, 1000);
  painter.drawText(box, Qt::AlignCenter, text);
}

void DrawTriangle(QPainter& painter, QPointF at, double side) {
  // Equilateral, pointing up, its centroid on the point.
  const double h = side * std::sqrt(3.0) / 2;
  const QPolygonF triangle({QPointF(at.x(), at.y() - 2 * h / 3),
                            QPointF(at.x() + side / 2, at.y() + h / 3),
                            QPointF(at.x() - side / 2, at.y() + h / 3)});
  painter.drawPolygon(triangle);
}

void DrawNorthArrow(QPainter& painter, QPointF tip, double mm) {
  const double length = kNorthArrowLength * mm;
  painter.setPen(QPen(Qt::black, 0.3 * mm));
  painter.setBrush(Qt::black);
  painter.drawLine(QLineF(tip, QPointF(tip.x(), tip.y() + length)));
  const QPolygonF head({tip, QPointF(tip.x() + 1.5 * mm, tip.y() + 4.5 * mm),
                        QPointF(tip.x(), tip.y() + 3.5 * mm),
                        QPointF(tip.x() - 1.5 * mm, tip.y() + 4.5 * mm)});
  painter.drawPolygon(head);
  painter.setFont(FontOfHeight(kNameHeight * mm, true));
  DrawCentred(painter, QPointF(tip.x(), tip.y() - 2.5 * mm),
              Tr(QT_TRANSLATE_NOOP("Drawing", "北")));
}

// A bar of two halves, the first filled, with 0 under its start and its length under its end.
void DrawScaleBar(QPainter& painter, QPointF start, double metres, double unitsPerMetre,
                  double mm) {
  const double length = metres * unitsPerMetre;
  const double height = kScaleBarHeight * mm;
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.setBrush(Qt::black);
  painter.drawRect(QRectF(start.x(), start.y(), length / 2, height));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(start.x() + length / 2, start.y(), length / 2, height));
  painter.setFont(FontOfHeight(kNoteHeight * mm));
  const double below = start.y() + height + 2 * mm;
  DrawCentred(painter, QPointF(start.x(), below), QStringLiteral("0"));
  DrawCentred(painter, QPointF(start.x() + length, below),
              Tr(QT_TRANSLATE_NOOP("Drawing", "%1 m")).arg(QString::number(metres, 'g', 12)));
}

// Where a point's name stands: beyond the point, away from the figure's middle.
QPointF NamePlace(QPointF point, QPointF middle, double distance) {
  QPointF away = point - middle;
  const double length = std::hypot(away.x(), away.y());
  away = length > 0 ? away / length : QPointF(0, -1);
  return point + away * distance;
}

}  // namespace

QString ConfidenceName(double probability) {
  if (std::abs(probability - kOneSigmaProbability) < 1e-9)
    return Tr(QT_TRANSLATE_NOOP("Drawing", "1σ"));
  return Tr(QT_TRANSLATE_NOOP("Drawing", "%1 %")).arg(QString::number(probability * 100, 'g', 3));
}

DrawingPlan PaintFigure(QPainter& painter, const QRectF& area, const RunReport& report,
                        const RunJudgement& judgement, const QString& pointName,
                        const DrawingOptions& options) {
  const double mm = options.unitsPerMm;
  const FigurePoints points = PointsOfRun(report);
  const bool stopped = report.failure.has_value();
  const std::vector<FigureFinding> findings =
      stopped ? std::vector<FigureFinding>{} : judgement.findings;

  // The words under the figure.
  QStringList notes;
  std::vector<GroundPoint> extent;
  for (const auto& point : points.at) {
    if (point) extent.push_back(*point);
  }
  DrawingPlan plan;
  const std::optional<GroundPoint>& p = points.at[kP];
  double semiMajor = 0, semiMinor = 0;
  if (p && report.ellipse) {
    const double k = ConfidenceScale(options.probability);
    semiMajor = report.ellipse->a / kMmPerMetre * k;
    semiMinor = report.ellipse->b / kMmPerMetre * k;
    plan.ellipseFactor = EllipseFactor(semiMajor, FigureSize(extent));
    const double reach = semiMajor * plan.ellipseFactor;
    extent.push_back({p->x + reach, p->y + reach});
    extent.push_back({p->x - reach, p->y - reach});
    notes << Tr(QT_TRANSLATE_NOOP("Drawing", "误差椭圆放大 %1 倍（%2，%3 %）"))
                 .arg(QString::number(plan.ellipseFactor, 'f', 0),
                      ConfidenceName(options.probability),
                      QString::number(options.probability * 100, 'f', 1));
  }
  std::optional<int> suspect;
  if (!stopped && judgement.tau == TauOutcome::Suspect) {
    suspect = report.diagnostics->test->suspect;
    notes << Tr(QT_TRANSLATE_NOOP("Drawing", "b%1*：τ 检验可疑角")).arg(*suspect);
  }
  if (!findings.empty()) notes << ui::FigureCheckText(findings);
  // The scale, once the figure is fitted; its line is held for it now.
  if (options.knownSize) notes.prepend(QString());

  // The figure's room: the area less the margins, the north arrow's column, the scale bar's row
  // and the notes.
  const QFont noteFont = FontOfHeight(kNoteHeight * mm);
  const QRectF inner = area.adjusted(kMargin * mm, kMargin * mm, -kMargin * mm, -kMargin * mm);
  painter.setFont(noteFont);
  const QRectF notesBox = painter.boundingRect(
      QRectF(inner.left(), 0, inner.width(), area.height()), Qt::TextWordWrap | Qt::AlignLeft,
      (options.knownSize ? Tr(QT_TRANSLATE_NOOP("Drawing", "比例尺 1 : %1")).arg(1000000)
                         : QString()) +
          notes.join(u'\n'));
  const double notesHeight = notes.isEmpty() ? 0 : notesBox.height();
  const QRectF room(inner.left() + kNameHeight * mm, inner.top() + kNameHeight * mm,
                    inner.width() - 2 * kNameHeight * mm - kNorthArrowLength * mm / 2,
                    inner.height() - 2 * kNameHeight * mm - kScaleBarRow * mm - notesHeight);
  plan.map =
      FitFigure(extent, {room.left(), room.top(), room.width(), room.height()},
                options.knownSize ? std::optional<double>(mm) : std::nullopt, kLeastFigureSize);
  if (plan.map.scaleDenominator) {
    notes[0] = Tr(QT_TRANSLATE_NOOP("Drawing", "比例尺 1 : %1"))
                   .arg(QString::number(*plan.map.scaleDenominator, 'f', 0));
  }

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPointF on[kFigurePointCount];
  QPointF middle(0, 0);
  int count = 0;
  for (int i = 0; i < kFigurePointCount; ++i) {
    if (!points.at[i]) continue;
    on[i] = Page(plan.map, *points.at[i]);
    middle += on[i];
    ++count;
  }
  if (count > 0) middle /= count;
  const bool whole = !stopped && p && points.at[kA] && points.at[kB] && points.at[kC];

  if (whole) {
    painter.setPen(QPen(Qt::black, kKnownSideWidth * mm));
    painter.drawLine(QLineF(on[kA], on[kB]));
    painter.drawLine(QLineF(on[kB], on[kC]));
    painter.drawLine(QLineF(on[kA], on[kC]));
    painter.setPen(QPen(Qt::black, kSightLineWidth * mm));
    for (const int from : {kA, kB, kC}) painter.drawLine(QLineF(on[from], on[kP]));

    const double nameHeight = kNoteHeight * mm;
    for (int i = 0; i < kAngleCount; ++i) {
      const AngleSides& sides = kAngleSides[static_cast<std::size_t>(i)];
      const auto at = [&](int k) { return PagePoint{on[k].x(), on[k].y()}; };
      const PagePoint place =
          AngleNamePosition(at(sides.vertex), at(sides.from), at(sides.to), nameHeight);
      const bool marked = suspect == i + 1;
      painter.setPen(marked ? kSuspectColour : Qt::black);
      painter.setFont(FontOfHeight(nameHeight, marked));
      DrawCentred(painter, QPointF(place.u, place.v),
                  marked ? QStringLiteral("b%1*").arg(i + 1) : QStringLiteral("b%1").arg(i + 1));
      if (marked) {
        // Two arcs across the angle, as a reviewer marks an angle on a sketch.
        painter.setPen(QPen(kSuspectColour, 0.3 * mm));
        painter.setBrush(Qt::NoBrush);
        const QPointF vertex = on[sides.vertex];
        const QLineF toFrom(vertex, on[sides.from]), toTo(vertex, on[sides.to]);
        // Qt's angles run counter-clockwise with the page's v down; the ground's clockwise angle
        // from `from` to `to` runs from toTo's angle to toFrom's on the page.
        const double start = toTo.angle();
        const double span = std::fmod(toFrom.angle() - start + 360, 360);
        for (const double radius : {2.5 * nameHeight, 2.9 * nameHeight}) {
          const QRectF box(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius);
          painter.drawArc(box, static_cast<int>(std::lround(start * 16)),
                          static_cast<int>(std::lround(span * 16)));
        }
      }
    }
  }

  if (whole && report.ellipse) {
    const double s = plan.map.unitsPerMetre * plan.ellipseFactor;
    painter.save();
    painter.translate(on[kP]);
    // The semi-major axis at azimuth phi: on the page the x axis turned clockwise by phi - 90.
    painter.rotate(report.ellipse->bearing - 90);
    painter.setPen(QPen(kEllipseColour, 0.3 * mm));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), semiMajor * s, semiMinor * s);
    painter.restore();
  }

  // The points over the lines, then their names.
  painter.setPen(QPen(Qt::black, 0.25 * mm));
  painter.setFont(FontOfHeight(kNameHeight * mm, true));
  static const char* const kKnownNames[] = {"A", "B", "C"};
  for (int i = 0; i < kFigurePointCount; ++i) {
    if (!points.at[i]) continue;
    painter.setBrush(i == kP ? QBrush(Qt::white) : QBrush(Qt::black));
    if (i == kP) {
      painter.drawEllipse(on[i], kCircleRadius * mm, kCircleRadius * mm);
    } else {
      DrawTriangle(painter, on[i], kTriangleSide * mm);
    }
    const QString name = i == kP ? pointName : QString::fromLatin1(kKnownNames[i]);
    DrawCentred(painter, NamePlace(on[i], middle, 1.6 * kNameHeight * mm), name);
  }

  DrawNorthArrow(painter, QPointF(inner.right() - 2 * mm, inner.top() + 2 * mm), mm);
  plan.scaleBar = ScaleBarLength(plan.map, inner.width() / 3);
  DrawScaleBar(painter, QPointF(inner.left() + 2 * mm, inner.bottom() - notesHeight - 6 * mm),
               plan.scaleBar, plan.map.unitsPerMetre, mm);

  painter.setPen(Qt::black);
  painter.setFont(noteFont);
  painter.drawText(QRectF(inner.left(), inner.bottom() - notesHeight, inner.width(), notesHeight),
                   Qt::TextWordWrap | Qt::AlignLeft, notes.join(u'\n'));
  painter.restore();
  return plan;
}

}  // namespace velmora::drawing
