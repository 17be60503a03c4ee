#pragma once

#include "bake/picture/Sheet.h"
#include "bake/puppets/Puppet.h"

namespace bake {

/// Every frame of every sequence, named `Sequence_n`, with the puppet's palettes.
Sheet DrawSheet(const Puppet& puppet);

} // namespace bake
