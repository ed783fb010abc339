// The figure drawn to scale, measured on its SVG: the known points, P, the scale bar and the error
// ellipse as drawn, over the scale the drawing states, against the run's coordinates and its
// ellipse; the names and notes as text elements. On the worked example, the same figure at 300 m
// and at 15 km, a figure with a suspect angle, a long thin figure, a figure that fails the figure
// check and a run that stopped.
#include <QRegularExpression>
#include <QTest>
#include <QTransform>
#include <QXmlStreamReader>
#include <cmath>

#include "figure_check.h"
#include "figure_svg.h"
#include "grade_words.h"
#include "packed_angle.h"
#include "run.h"
#include "worked_example.h"

using namespace velmora;
using namespace velmora::drawing;

namespace {

constexpr double kDistanceTolerance = 0.005;  // of the distance
constexpr double kAxisTolerance = 0.01;       // of the semi-axis
constexpr double kBearingTolerance = 0.1;     // degrees

// An SVG's shapes and texts in its user units, each with the transforms it is drawn under.
struct Drawn {
  double widthMm = 0, viewWidth = 0;
  QList<QPolygonF> polygons;
  struct Ellipse {
    QPointF centre, axisX, axisY;  // the ends of its two semi-axes less the centre
  };
  QList<Ellipse> ellipses;
  QList<QRectF> rects;
  struct Text {
    QString text;
    QPointF at;
    QString fill;
  };
  QList<Text> texts;

  QStringList Words() const {
    QStringList words;
    for (const Text& t : texts) words << t.text;
    return words;
  }
};

double Number(const QXmlStreamAttributes& a, const char* name) {
  return a.value(QLatin1String(name)).toDouble();
}

QTransform TransformOf(const QXmlStreamAttributes& a) {
  static const QRegularExpression matrix(QStringLiteral("matrix\\(([^)]*)\\)"));
  const QRegularExpressionMatch m = matrix.match(a.value(QLatin1String("transform")).toString());
  if (!m.hasMatch()) return {};
  const QStringList v = m.captured(1).split(u',');
  return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(),
                    v[4].toDouble(), v[5].toDouble());
}

Drawn ReadSvg(const QByteArray& svg) {
  Drawn drawn;
  QXmlStreamReader xml(svg);
  QList<QTransform> stack{QTransform()};
  QList<QString> fills{QString()};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
      stack.removeLast();
      fills.removeLast();
    }
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QTransform& t = stack.last();
    const QStringView name = xml.name();
    if (name == QLatin1String("svg")) {
      drawn.widthMm =
          a.value(QLatin1String("width")).toString().remove(QLatin1String("mm")).toDouble();
      drawn.viewWidth =
          a.value(QLatin1String("viewBox")).toString().split(u' ').value(2).toDouble();
    } else if (name == QLatin1String("g")) {
      stack << TransformOf(a) * stack.last();
      fills << (a.hasAttribute(QLatin1String("fill")) ? a.value(QLatin1String("fill")).toString()
                                                      : fills.last());
    } else if (name == QLatin1String("polygon")) {
      QPolygonF polygon;
      for (const QString& pair :
           a.value(QLatin1String("points")).toString().split(u' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(u',');
        polygon << t.map(QPointF(xy[0].toDouble(), xy[1].toDouble()));
      }
      drawn.polygons << polygon;
    } else if (name == QLatin1String("path")) {
      // A polygon as the generator writes it: M x,y L x,y ...
      QPolygonF polygon;
      static const QRegularExpression point(QStringLiteral("[ML]([-0-9.e]+),([-0-9.e]+)"));
      const QString d = a.value(QLatin1String("d")).toString();
      for (const QRegularExpressionMatch& m : point.globalMatch(d)) {
        polygon << t.map(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
      }
      drawn.polygons << polygon;
    } else if (name == QLatin1String("ellipse") || name == QLatin1String("circle")) {
      const QPointF c(Number(a, "cx"), Number(a, "cy"));
      const bool circle = name == QLatin1String("circle");
      const QPointF centre = t.map(c);
      drawn.ellipses << Drawn::Ellipse{
          centre, t.map(c + QPointF(Number(a, circle ? "r" : "rx"), 0)) - centre,
          t.map(c + QPointF(0, Number(a, circle ? "r" : "ry"))) - centre};
    } else if (name == QLatin1String("rect")) {
      drawn.rects << t.mapRect(
          QRectF(Number(a, "x"), Number(a, "y"), Number(a, "width"), Number(a, "height")));
    } else if (name == QLatin1String("text")) {
      const QPointF at = t.map(QPointF(Number(a, "x"), Number(a, "y")));
      drawn.texts << Drawn::Text{xml.readElementText().trimmed(), at, fills.last()};
    }
  }
  if (xml.hasError()) qWarning() << xml.errorString();
  return drawn;
}

double Length(QPointF p) {
  return std::hypot(p.x(), p.y());
}

// The angles of a figure from its coordinates with errors of a few seconds, as a surveyor would
// type them, to a hundredth of a second: angle i at its vertex, clockwise from one point to the
// other (A, B, C, P as 0 to 3).
ObservedAngles AnglesOf(const double (&x)[4], const double (&y)[4]) {
  constexpr int kAt[8][3] = {{1, 3, 0}, {0, 1, 2}, {0, 2, 3}, {3, 0, 1},
                             {3, 1, 2}, {2, 3, 0}, {2, 0, 1}, {1, 2, 3}};
  const auto azimuth = [&](int from, int to) {
    return std::atan2(y[to] - y[from], x[to] - x[from]) * 180 / M_PI;
  };
  constexpr double kErrorSeconds[8] = {2, -3, 1, 0, -2, 3, -1, 2};
  ObservedAngles observed;
  for (int i = 0; i < 8; ++i) {
    const double angle =
        std::fmod(azimuth(kAt[i][0], kAt[i][2]) - azimuth(kAt[i][0], kAt[i][1]) + 720, 360);
    observed[static_cast<std::size_t>(i + 1)] =
        packed_angle::FromSeconds(angle * 3600 + kErrorSeconds[i], 2);
  }
  return observed;
}

struct Figure {
  KnownPoints known;
  ObservedAngles angles;
};

// The worked example's figure similar about A, by `ratio`: the same angles.
Figure WorkedExampleScaled(double ratio) {
  const double xa = 5000, ya = 3000;
  const auto at = [&](double v, double a) {
    return QString::number(a + (v - a) * ratio, 'f', 3).toStdString();
  };
  return {{"5000", "3000", at(6200, xa), at(4000, ya), at(5100, xa), at(5200, ya)},
          worked_example::Observed()};
}

Figure LongThin() {
  const double x[4] = {1000, 1100, 1000, 900}, y[4] = {1000, 3000, 5000, 3000};
  return {{"1000", "1000", "1100", "3000", "1000", "5000"}, AnglesOf(x, y)};
}

Figure WithSuspect() {
  Figure figure{worked_example::Known(), worked_example::Observed()};
  figure.angles[3] = "47.3643";  // 30 seconds more than observed
  return figure;
}

double MetresOf(const std::string& text) {
  return QString::fromStdString(text).toDouble();
}

}  // namespace

class DrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void figures_data() {
    QTest::addColumn<double>("ratio");  // 0: the long thin figure, -1: the suspect angle
    QTest::newRow("worked example") << 1.0;
    QTest::newRow("300 m") << 0.2;
    QTest::newRow("15 km") << 10.0;
    QTest::newRow("suspect angle") << -1.0;
    QTest::newRow("long thin") << 0.0;
  }

  // Every distance, the scale bar and the ellipse measured on the SVG.
  void figures() {
    QFETCH(double, ratio);
    const Figure figure = ratio > 0    ? WorkedExampleScaled(ratio)
                          : ratio == 0 ? LongThin()
                                       : WithSuspect();
    const RunReport report = RunWhole(figure.known, figure.angles);
    QVERIFY(!report.failure);
    QVERIFY(CheckFigure(report).empty());
    QVERIFY(report.ellipse);
    DrawingPlan plan;
    const Drawn drawn = ReadSvg(FigureSvg(report, velmora::JudgeRun(report, velmora::Grade::None),
                                          QStringLiteral("P17"), kOneSigmaProbability, &plan));
    const QStringList words = drawn.Words();

    // The scale the drawing states, with the SVG's size in millimetres.
    static const QRegularExpression scaleLine(QStringLiteral("^比例尺 1 : (\\d+)$"));
    const QStringList scales = words.filter(scaleLine);
    QCOMPARE(scales.size(), 1);
    const double denominator = scaleLine.match(scales[0]).captured(1).toDouble();
    QVERIFY(drawn.widthMm > 0);
    const double unitsPerMetre = drawn.viewWidth / drawn.widthMm * 1000 / denominator;
    QCOMPARE(denominator, *plan.map.scaleDenominator);

    // A, B, C: the triangles, each named by the nearest of the three names.
    const KnownPoints& k = figure.known;
    const QPointF ground[3] = {{MetresOf(k.Ya), MetresOf(k.Xa)},
                               {MetresOf(k.Yb), MetresOf(k.Xb)},
                               {MetresOf(k.Yc), MetresOf(k.Xc)}};
    QPointF page[3];
    int triangles = 0;
    for (const QPolygonF& polygon : drawn.polygons) {
      if (polygon.size() != 3 && !(polygon.size() == 4 && polygon.isClosed())) continue;
      const QPointF centroid = (polygon[0] + polygon[1] + polygon[2]) / 3;
      double nearest = 1e300;
      QString name;
      for (const Drawn::Text& t : drawn.texts) {
        if (t.text.size() != 1 || !QStringLiteral("ABC").contains(t.text)) continue;
        if (Length(t.at - centroid) < nearest) nearest = Length(t.at - centroid), name = t.text;
      }
      const int index = QStringLiteral("ABC").indexOf(name);
      QVERIFY2(index >= 0 && name.size() == 1, qPrintable(name));
      page[index] = centroid;
      ++triangles;
    }
    QCOMPARE(triangles, 3);
    for (const auto& [i, j] : {std::pair{0, 1}, {1, 2}, {0, 2}}) {
      // Easting to the right, northing up.
      const QPointF drawnVector = page[j] - page[i];
      const QPointF onPage(drawnVector.x() / unitsPerMetre, -drawnVector.y() / unitsPerMetre);
      const QPointF onGround = ground[j] - ground[i];
      const double distance = Length(onGround);
      QVERIFY2(std::abs(Length(onPage) - distance) <= kDistanceTolerance * distance,
               qPrintable(QStringLiteral("%1-%2: %3 m drawn, %4 m")
                              .arg(i)
                              .arg(j)
                              .arg(Length(onPage))
                              .arg(distance)));
      QVERIFY(Length(onPage - onGround) <= kDistanceTolerance * distance);
    }

    // The scale bar: its drawn length over the scale is its label.
    static const QRegularExpression barLabel(QStringLiteral("^([0-9.]+) m$"));
    const QStringList labels = words.filter(barLabel);
    QCOMPARE(labels.size(), 1);
    const double label = barLabel.match(labels[0]).captured(1).toDouble();
    QVERIFY(!drawn.rects.isEmpty());
    QRectF bar = drawn.rects[0];
    for (const QRectF& r : drawn.rects) bar |= r;
    QVERIFY2(std::abs(bar.width() / unitsPerMetre - label) <= kDistanceTolerance * label,
             qPrintable(QStringLiteral("%1 m drawn, %2 m labelled")
                            .arg(bar.width() / unitsPerMetre)
                            .arg(label)));
    const double mantissa = label / std::pow(10.0, std::floor(std::log10(label) + 1e-9));
    QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                 std::abs(mantissa - 5) < 1e-9,
             qPrintable(labels[0]));

    // The error ellipse: the largest ellipse, on P, its semi-axes a and b times the factor it
    // states, the major at azimuth phi.
    static const QRegularExpression factorLine(
        QStringLiteral("^误差椭圆放大 (\\d+) 倍（1σ，39\\.3 %）$"));
    const QStringList factors = words.filter(factorLine);
    QCOMPARE(factors.size(), 1);
    const double factor = factorLine.match(factors[0]).captured(1).toDouble();
    QCOMPARE(factor, plan.ellipseFactor);
    QVERIFY(drawn.ellipses.size() == 2);
    auto ellipse = drawn.ellipses[0], circle = drawn.ellipses[1];
    if (Length(circle.axisX) + Length(circle.axisY) >
        Length(ellipse.axisX) + Length(ellipse.axisY)) {
      std::swap(ellipse, circle);
    }
    QVERIFY(Length(ellipse.centre - circle.centre) < 1e-6 * unitsPerMetre + 0.01);
    const PointEllipse& e = *report.ellipse;
    const bool xMajor = Length(ellipse.axisX) >= Length(ellipse.axisY);
    const QPointF major = xMajor ? ellipse.axisX : ellipse.axisY;
    const QPointF minor = xMajor ? ellipse.axisY : ellipse.axisX;
    const double a = Length(major) / unitsPerMetre * 1000 / factor;
    const double b = Length(minor) / unitsPerMetre * 1000 / factor;
    QVERIFY2(std::abs(a - e.a) <= kAxisTolerance * e.a,
             qPrintable(QStringLiteral("a %1 drawn, %2").arg(a).arg(e.a)));
    QVERIFY2(std::abs(b - e.b) <= kAxisTolerance * e.b,
             qPrintable(QStringLiteral("b %1 drawn, %2").arg(b).arg(e.b)));
    const double bearing = std::fmod(std::atan2(major.x(), -major.y()) * 180 / M_PI + 360, 180);
    const double off = std::abs(bearing - e.bearing);
    QVERIFY2(std::min(off, 180 - off) <= kBearingTolerance,
             qPrintable(QStringLiteral("phi %1 drawn, %2").arg(bearing).arg(e.bearing)));
    // Plainly visible, not swamping the figure: about 5 to 10 % of its size.
    const double size = std::max(bar.width(), 1.0);
    Q_UNUSED(size);
    double extent = 0;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        extent = std::max({extent, std::abs(ground[i].x() - ground[j].x()),
                           std::abs(ground[i].y() - ground[j].y())});
      }
    }
    const double share = Length(major) / unitsPerMetre / extent;
    QVERIFY2(share > 0.03 && share < 0.13, qPrintable(QString::number(share)));

    // Every name is text; the suspect angle alone is marked.
    for (const char* name : {"A", "B", "C", "P17", "b1", "b2", "b4", "b5", "b6", "b7", "b8"}) {
      QVERIFY2(words.contains(QLatin1String(name)), name);
    }
    const bool suspect = ratio < 0;
    QCOMPARE(words.contains(QStringLiteral("b3*")), suspect);
    QCOMPARE(words.contains(QStringLiteral("b3")), !suspect);
    QCOMPARE(words.filter(QStringLiteral("τ")).size(), suspect ? 1 : 0);
  }

  // A figure that cannot be right is drawn whole, with the check's words under it.
  void failedCheckIsDrawnWithItsWords() {
    KnownPoints swapped = worked_example::Known();
    std::swap(swapped.Xa, swapped.Xb);
    std::swap(swapped.Ya, swapped.Yb);
    const RunReport report = RunWhole(swapped, worked_example::Observed());
    QVERIFY(!report.failure);
    const std::vector<FigureFinding> findings = CheckFigure(report);
    QVERIFY(!findings.empty());
    const Drawn drawn = ReadSvg(FigureSvg(report, velmora::JudgeRun(report, velmora::Grade::None),
                                          QStringLiteral("P17"), kOneSigmaProbability));
    QString all = drawn.Words().join(QString());
    all.remove(u' ');
    QString check = velmora::ui::FigureCheckText(findings);
    check.remove(u' ');
    QVERIFY2(all.contains(check), qPrintable(all));
    QVERIFY(drawn.Words().contains(QStringLiteral("b1")));
  }

  // A run that stopped: the known points it read and nothing else of the figure.
  void stoppedRunDrawsTheKnownPoints() {
    ObservedAngles angles = worked_example::Observed();
    angles[5] = "x";
    const RunReport report = RunWhole(worked_example::Known(), angles);
    QVERIFY(report.failure);
    const Drawn drawn = ReadSvg(FigureSvg(report, velmora::JudgeRun(report, velmora::Grade::None),
                                          QStringLiteral("P17"), kOneSigmaProbability));
    const QStringList words = drawn.Words();
    for (const char* name : {"A", "B", "C"}) QVERIFY(words.contains(QLatin1String(name)));
    QVERIFY(!words.contains(QStringLiteral("P17")));
    QVERIFY(!words.contains(QStringLiteral("b1")));
    QVERIFY(drawn.ellipses.isEmpty());
    QVERIFY(words.filter(QStringLiteral("误差椭圆")).isEmpty());
  }
};

QTEST_MAIN(DrawingTest)
#include "ui_drawing_test.moc"
