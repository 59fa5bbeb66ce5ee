#pragma once

#include "platform/data/ParseError.h"
#include "platform/data/Value.h"

namespace platform {

/// Throws ParseError. Null reads as absent. A repeated key keeps its first place and takes its last value.
Value readJson(std::string_view text);

/// Without white space. Absent values, and numbers that are not finite, are written as null.
std::string writeJson(const Value& value);

} // namespace platform
