#include "figure_svg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

namespace velmora::drawing {
namespace {

constexpr double kPixelsPerInch = 96;
constexpr double kMmPerInch = 25.4;

bool IsAscii(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0x7f) return false;
  }
  return true;
}

// The generator writes a line of text as one element per run of one script (Latin, Han, Greek),
// side by side on one baseline; a reader searching the drawing wants the line whole. A run is
// joined to the one before it on the same baseline unless both are ASCII, which one run never
// splits: two such texts were drawn apart (the scale bar's "0" and its length).
QByteArray JoinTextRuns(const QByteArray& svg) {
  static const QRegularExpression pair(QStringLiteral(
      R"re((<text [^>]* y="([^"]*)"[^>]*>)([^<]*)</text>\s*<text [^>]* y="\2"[^>]*>([^<]*)</text>)re"));
  QString text = QString::fromUtf8(svg);
  qsizetype from = 0;
  for (QRegularExpressionMatch m = pair.match(text, from); m.hasMatch();
       m = pair.match(text, from)) {
    if (IsAscii(m.captured(3)) && IsAscii(m.captured(4))) {
      from = m.capturedEnd(3);
      continue;
    }
    const QString joined =
        m.captured(1) + m.captured(3) + m.captured(4) + QStringLiteral("</text>");
    text.replace(m.capturedStart(), m.capturedLength(), joined);
    from = m.capturedStart();
  }
  return text.toUtf8();
}

}  // namespace

QByteArray FigureSvg(const RunReport& report, const RunJudgement& judgement,
                     const QString& pointName, double probability, DrawingPlan* plan) {
  const double pixelsPerMm = kPixelsPerInch / kMmPerInch;
  const QSize size(static_cast<int>(std::lround(kSvgWidthMm * pixelsPerMm)),
                   static_cast<int>(std::lround(kSvgHeightMm * pixelsPerMm)));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(static_cast<int>(kPixelsPerInch));
  generator.setSize(size);
  generator.setViewBox(QRectF(QPointF(0, 0), QSizeF(size)));
  generator.setTitle(pointName);
  QPainter painter(&generator);
  DrawingOptions options;
  options.unitsPerMm = pixelsPerMm;
  options.knownSize = true;
  options.probability = probability;
  const DrawingPlan drawn = PaintFigure(painter, QRectF(QPointF(0, 0), QSizeF(size)), report,
                                        judgement, pointName, options);
  painter.end();
  if (plan != nullptr) *plan = drawn;
  return JoinTextRuns(buffer.data());
}

}  // namespace velmora::drawing
