// The figure of a run as an SVG document of a known size, drawn at a round scale that it states,
// through Qt SVG's generator: lines, marks and the ellipse as shapes, every name and note as text.
#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include "figure_painter.h"

namespace velmora::drawing {

// The page of an exported figure, millimetres.
inline constexpr double kSvgWidthMm = 180;
inline constexpr double kSvgHeightMm = 160;

// The SVG document; its user unit is the CSS pixel, 96 to the inch.
QByteArray FigureSvg(const RunReport& report, const RunJudgement& judgement,
                     const QString& pointName, double probability, DrawingPlan* plan = nullptr);

}  // namespace velmora::drawing
