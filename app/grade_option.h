// The grade of a --grade NAME option, for the programs that judge without a window.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "grade.h"

namespace velmora::app {

// Grade::None for an option not given (empty); none, after telling why on `errors`, for a name
// that is no grade's.
std::optional<Grade> GradeOption(const std::string& name, std::FILE* errors);

}  // namespace velmora::app
