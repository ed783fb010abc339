// The figure of a run drawn to scale with QPainter on any paint device: A, B and C as triangles,
// P as a circle, their names, the known sides, the sight lines to P, the names of the eight angles
// inside them, a suspect angle of the tau test marked, a north arrow, a scale bar, P's error
// ellipse magnified by a stated round factor, and the figure check's words when it fails. A run
// that stopped is drawn as the known points it read.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>

#include "figure_geometry.h"
#include "run_judgement.h"
#include "run_report.h"

namespace velmora::drawing {

struct DrawingOptions {
  double unitsPerMm = 96 / 25.4;  // device units in a millimetre: the size of marks and words
  // The drawing is printed at this known size: drawn at a round scale 1 : M, which it states.
  bool knownSize = false;
  double probability = kOneSigmaProbability;  // of the error ellipse drawn
};

// What the painter puts where, for its tests and for a reader of the drawing: the map, the scale
// bar's length (metres) and the ellipse's magnification (0 when no ellipse is drawn).
struct DrawingPlan {
  PageMap map;
  double scaleBar = 0;
  double ellipseFactor = 0;
};

// Draws the run in the area and returns what it placed.
DrawingPlan PaintFigure(QPainter& painter, const QRectF& area, const RunReport& report,
                        const RunJudgement& judgement, const QString& pointName,
                        const DrawingOptions& options);

// The confidence level as the drawing and the sheet name it: "1σ" or "95 %".
QString ConfidenceName(double probability);

}  // namespace velmora::drawing
