// The words of reducing directions, for the command line and the batch mode: why a figure's
// directions cannot be reduced, the names of the station checks and of the instrument classes,
// and the reduction's verdict.
#pragma once

#include <QString>
#include <optional>

#include "direction_file.h"
#include "direction_limits.h"
#include "figure_directions.h"

namespace velmora::ui {

// What is wrong with a figure's directions; `detail` is the point a fault names.
QString DirectionFaultText(fieldbook::DirectionFault fault, const QString& detail);

// 2C互差, 归零差, 测回差.
QString StationCheckName(StationCheck check);

// 1″, 2″, 6″.
QString InstrumentName(InstrumentClass instrument);

// The class an option names: 1, 2 or 6, with or without ″ or ".
std::optional<InstrumentClass> InstrumentNamed(const QString& text);

// Empty when nothing is judged; 合格; 超限 followed by each station's checks beyond their limits
// ("超限 A 2C互差 P 测回差"); 超限 仪器等级 when the grade does not allow the instrument.
QString DirectionVerdictText(const FigureDirections& figure);

}  // namespace velmora::ui
