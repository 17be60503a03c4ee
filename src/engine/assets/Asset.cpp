/*
 * Registers Asset, whose default Read fills the fields its type describes.
 */
#include "engine/assets/Asset.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Asset);

void Asset::Read(const Node& node, const ReadContext& context) {
    GetType().ReadFields(*this, node, context);
}

} // namespace engine
