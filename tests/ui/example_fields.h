// The worked example as the window tests use it: the inputs as Qt texts, and every field of the
// window with the text it shows after the run. The field names are written out here, not taken
// from the window's tables, so that a result shown in the wrong field fails the tests.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "control_table.h"
#include "worked_example.h"

namespace velmora::ui::testing {

// The field that a control of the layout table's name shows.
inline Field FieldNamed(const QString& name) {
  for (const Control& control : Controls()) {
    if (name == QLatin1String(control.name)) return std::get<Field>(control.key);
  }
  qFatal("no field %s", qPrintable(name));
}

inline QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <std::size_t N>
QStringList FromViews(const std::array<std::string_view, N>& texts) {
  QStringList list;
  for (std::string_view text : texts) list << FromView(text);
  return list;
}

inline const QStringList kExampleCoordinates = FromViews(worked_example::kCoordinates);
inline const QString kExamplePointName = FromView(worked_example::kPointName);
inline const QStringList kExampleAngles = FromViews(worked_example::kAngles);

// The worked example with 30" added to angle `k` (1..8): 47.3613 becomes 47.3643. Every
// example angle has seconds below 30, so the carry never reaches the minutes.
inline QStringList PlantedError(int k) {
  QStringList angles = kExampleAngles;
  const double packed = angles[k - 1].toDouble() + 0.003;
  angles[k - 1] = QString::number(packed, 'f', 4);
  return angles;
}

// The fields of the results, in the order a run writes them (the order of Quantity).
inline const QStringList kResultFields = {
    "Text8",  "Text9",  "Text10", "Text11", "Text12", "Text13", "Text16", "Text17", "Text15",
    "Text25", "Text18", "Text14", "Text21", "Text23", "Text24", "Text19", "Text20"};

// Field -> text after the run: the echoes of the inputs, then the results.
inline QList<QPair<QString, QString>> ExampleFieldTexts() {
  namespace example = velmora::worked_example;
  QList<QPair<QString, QString>> fields;
  for (std::size_t k = 0; k < example::kCoordinateEchoes.size(); ++k) {
    fields.append({QStringLiteral("Text%1").arg(k + 1), FromView(example::kCoordinateEchoes[k])});
  }
  fields.append({QStringLiteral("Text22"), FromView(example::kPointNameEcho)});
  for (std::size_t i = 0; i < example::kAngleEchoes.size(); ++i) {
    fields.append({QStringLiteral("Text7_%1").arg(i), FromView(example::kAngleEchoes[i])});
  }
  for (const example::Result& result : example::kResults) {
    fields.append({kResultFields[static_cast<qsizetype>(result.quantity)], FromView(result.shown)});
  }
  return fields;
}
inline const QList<QPair<QString, QString>> kExampleFields = ExampleFieldTexts();

}  // namespace velmora::ui::testing
