#pragma once

#include <array>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Which layers touch which, and which hold scenery.
struct LayerRules {
    /// Everything touches everything, and "Default" is scenery.
    LayerRules() { touches.fill(LayerMask::All()); }

    /// By layer index; symmetric.
    std::array<LayerMask, Layer::kMost> touches;
    LayerMask scenery = Layer();
};

/// The game's layer rules, as content.
class PhysicsSettings final : public Asset {
public:
    static constexpr std::string_view kPath = "settings/physics";

    /// The default rules when the content has none.
    static LayerRules LoadRules();

private:
    void Read(const Node& node, const ReadContext& context) override;

    LayerRules _rules;
};

} // namespace engine
