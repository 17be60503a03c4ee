#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// The places where the game would report what players do. None of them sends or records anything.
class TVXAnalytics : public Singleton<TVXAnalytics>, public IAssetable {
public:
    void ScreenHit(std::string_view /*sceneName*/) {}
    void Event(std::string_view /*eventName*/) {}
    void Event(std::string_view /*eventName*/, std::string_view /*action*/, std::string_view /*label*/, int /*value*/) {
    }
    void Event(std::string_view /*eventName*/, const nlohmann::ordered_json& /*eventData*/,
               bool /*useStandardMetrics*/) {}

private:
    void Awake() override;
};

} // namespace TVX
