/*
 * Reads the table of which layers touch which, and the layers that hold scenery, from content into
 * LayerRules; LoadRules falls back to the default rules when there is no such asset.
 */
#include "engine/physics/internal/PhysicsSettings.h"

#include "engine/assets/Assets.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

/// The file as it is written.
struct AuthoredRules {
    static void Describe(Type<AuthoredRules>& type) {
        type.Field("touches", &AuthoredRules::touches).Field("scenery", &AuthoredRules::scenery);
    }

    Node touches;
    LayerMask scenery = Layer();
};

} // namespace

REGISTER_TYPE(PhysicsSettings);

LayerRules PhysicsSettings::LoadRules() {
    const Ref<PhysicsSettings> settings = Assets::Exists(kPath) ? Assets::Load<PhysicsSettings>(kPath) : nullptr;
    return settings ? settings->_rules : LayerRules();
}

void PhysicsSettings::Read(const Node& node, const ReadContext& context) {
    const auto authored = ReadValue<AuthoredRules>(node, context);
    _rules.scenery = authored.scenery;
    // The defaults let everything touch everything, so they are cleared first and the rows then
    // add what is allowed.
    _rules.touches.fill({});
    // Run both ways round for each name, which keeps the table symmetric even when a pair is
    // written under one of its layers alone.
    const auto allow = [this](Layer a, Layer b) { _rules.touches[a.Index()] = _rules.touches[a.Index()] | b; };
    for (const NodeEntry& row : authored.touches.Entries()) {
        const Layer layer = Layer::FromContent(row.key);
        for (const Node& name : row.value.Items()) {
            const Layer other = Layer::FromContent(name);
            allow(layer, other);
            allow(other, layer);
        }
    }
}

} // namespace engine
