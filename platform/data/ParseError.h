#pragma once

#include <stdexcept>

namespace platform {

/// Says what is wrong with a JSON or XML text, and on which line.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// No document nests deeper, so that none can exhaust the stack.
inline constexpr int deepestNesting = 64;

} // namespace platform
