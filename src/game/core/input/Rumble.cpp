/*
 * Plays vibration presets on the engine's input players and stops them again. The calls for all
 * controllers go through the player slots, skip the empty ones and pass the others to the call for
 * a single player. Only playing looks at the Enabled option and at whether there is a preset.
 */
#include "game/core/input/Rumble.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/types/Type.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

/// A player's id is their slot.
bool IsPresent(int playerId) {
    // Without a PlayerManager nobody counts as present, so the calls for all controllers do
    // nothing. The calls for one player do not ask.
    const Ref<PlayerManager> manager = PlayerManager::FindInstance();
    return manager && manager->m_players[playerId];
}

} // namespace

REGISTER_TYPE(RumbleAttachmentData);

void RumbleAttachmentData::Describe(Type<RumbleAttachmentData>& type) {
    type.Field("target", &RawData::target)
        .Field("duration", &RawData::duration)
        .Field("intensity", &RawData::intensity)
        .Field("switchOverride", &RawData::switchOverride)
        .Field("BNVIB", &RawData::BNVIB)
        .Field("amplitudeLow", &RawData::amplitudeLow)
        .Field("frequencyLow", &RawData::frequencyLow)
        .Field("amplitudeHigh", &RawData::amplitudeHigh)
        .Field("frequencyHigh", &RawData::frequencyHigh);
}

bool RumbleAttachmentData::AssignNewSettings(const RawData& data) {
    // The exchange stores the new settings and returns the old ones for the comparison. Naming
    // RawData limits it to the settings part of the component.
    return std::exchange<RawData>(*this, data) != data;
}

void Rumble::RumbleController(int playerId, Ref<RumbleAttachmentData> rumbleData) {
    if (Enabled && rumbleData) Input::Player(playerId).Vibrate(rumbleData->intensity, rumbleData->duration);
}

void Rumble::RumbleAllControllers(Ref<RumbleAttachmentData> rumbleData) {
    for (int playerId = 0; playerId < Input::kPlayerCount; ++playerId) {
        if (IsPresent(playerId)) RumbleController(playerId, rumbleData);
    }
}

void Rumble::StopRumble(int playerId) {
    Input::Player(playerId).StopVibration();
}

void Rumble::StopRumbleAllControllers() {
    for (int playerId = 0; playerId < Input::kPlayerCount; ++playerId) {
        if (IsPresent(playerId)) StopRumble(playerId);
    }
}

} // namespace TVX
