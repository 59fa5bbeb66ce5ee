#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Serves the three customers of an ice-cream truck: builds what each thinks of, layer by layer, from the pieces
/// that glow in the framed group, and carries it to the customer's mouth. With `oneWrongTopping`, the first customer
/// is first offered a topping that it did not ask for.
void serveIceCreams(Child& child, const ClipPtr& story, bool oneWrongTopping = false);

/// Taps the wallet whenever the arrow points at it, until the money is paid.
void payTheDriver(Child& child, const ClipPtr& story);

} // namespace pipkinvale
