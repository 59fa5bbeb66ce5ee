/*
 * Declares thirteen ready-made animals and a bear in colours of choice; each call returns its
 * Character by value.
 */
#pragma once

#include "studio/pianos/Puppet.h"

namespace studio::pianos {

Character bear();
Character cat();
Character cow();
Character dog();
Character elephant();
Character frog();
Character goat();
Character hippo();
Character lion();
Character monkey();
Character pig();
Character sheep();
Character tiger();

/// A bear of any colour.
Character bearOf(Color fur, Color muzzle);

} // namespace studio::pianos
