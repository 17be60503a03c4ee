#pragma once

#include <string>

#include "game/core/Game.h"

namespace TVX {

enum class RumbleAttachmentTarget { AttachedPlayer, All };

/// Whom a vibration reaches, how strongly and for how many seconds.
struct RumbleSettings {
    /// Who feels it when an animation event plays it.
    RumbleAttachmentTarget target = RumbleAttachmentTarget::AttachedPlayer;
    float duration = 0.25f;
    /// The level of every motor, from 0 to 1.
    float intensity = 1;

    // For consoles whose motors take two bands or a vibration file. Carried, but not played here.
    bool switchOverride = false;
    std::string BNVIB;
    float amplitudeLow = 1;
    float frequencyLow = 50;
    float amplitudeHigh = 0.5f;
    float frequencyHigh = 100;

    bool operator==(const RumbleSettings&) const = default;
};

/// A vibration preset.
class RumbleAttachmentData : public Component, public RumbleSettings {
public:
    using RawData = RumbleSettings;

    static void Describe(Type<RumbleAttachmentData>& type);

    /// For authoring. Says whether anything changed.
    bool AssignNewSettings(const RawData& data);
};

/// Controller vibration. An empty preset plays nothing.
struct Rumble {
    static void RumbleController(int playerId, Ref<RumbleAttachmentData> rumbleData);
    /// For every player who is present.
    static void RumbleAllControllers(Ref<RumbleAttachmentData> rumbleData);
    /// These work even while vibration is switched off.
    static void StopRumble(int playerId);
    static void StopRumbleAllControllers();

    /// The player's option.
    static inline bool Enabled = true;
};

} // namespace TVX
