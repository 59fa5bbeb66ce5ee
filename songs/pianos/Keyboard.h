#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::pianos {

/// Counted from 1.
ClipPtr keyOf(const ClipPtr& piano, int number);

/// A key goes down, and `onPress` gets its number, when any finger lands on it or slides onto it.
/// It comes up when the finger lifts or slides off.
void armKeys(Scope& scope, const ClipPtr& piano, int count, const std::function<void(int number)>& onPress);

} // namespace pipkinvale::pianos
