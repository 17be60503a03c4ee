/*
 * Carries one player from the fatal blow to a grounded death state. Die sets the flags and starts
 * the reaction, Update waits until that reaction has ended on the ground, and Revive undoes the
 * flags. PlayerDeathManager is only asked about its slots here and told of a revive; its own Die
 * is not called from this code.
 */
#include "game/player/PlayerDeath.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/devtools/TVXAnalytics.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

constexpr int kDeathStatePriority = 99999;
constexpr auto kFriendlyFireDeathAchievement = static_cast<AchievementList>(27);

} // namespace

void PlayerDeath::Die(const SharedDamageInfo& info) {
    _player.IsDead = true;
    _pendingDeath = true;
    _dying = true;
    // The body flies as the fatal blow asks before the death states take over.
    _player.VictimReaction.DoReaction(info, true, true);
    // In one-player mode Only1PlayerAlive is true until the slot is marked dead, so the angel
    // stays hidden. With two players and neither marked dead it is false, and the angel shows.
    _player.ToggleDeathAngel(!PlayerDeathManager::instance()->Only1PlayerAlive());

    const nlohmann::ordered_json where{{"World", SceneLoader::GetCurrentWorld()}, {"Scene", Scenes::ActiveName()}};
    TVXAnalytics::instance()->Event("PlayerDeath", where, true);
    if (info && info->Attacker.As<Player>()) AchievementTracker::Complete(kFriendlyFireDeathAchievement);
}

void PlayerDeath::Update() {
    // Clearing _pendingDeath after the switch makes each death request its state once, though
    // IsDead stays true.
    if (!_player.IsDead || !_pendingDeath || !_player.IsGrounded || !_player.IsAnimFinished()) return;
    GotoGroundedDeathState();
    _pendingDeath = false;
}

void PlayerDeath::GotoGroundedDeathState() {
    if (_player.IsLying) {
        _player.ChangeState<PlayerDeathLie>(kDeathStatePriority);
    } else {
        _player.ChangeState<PlayerDeathFall>(kDeathStatePriority);
    }
}

void PlayerDeath::Revive() {
    _player.IsDead = false;
    _pendingDeath = false;
    _dying = false;
    PlayerDeathManager::instance()->PlayerRevive(_player.PlayerID());
}

} // namespace TVX
