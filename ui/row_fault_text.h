// What is wrong with a row of a figure file that is no figure, in the operator's language: for the
// window's choice among a file's figures and for the batch mode's messages alike.
#pragma once

#include <QString>

#include "figure_file.h"

namespace velmora::ui {

QString RowFaultText(fieldbook::RowFault fault);

}  // namespace velmora::ui
