/*
 * Measures, on every update, how far the middle of the living players is from Divuz, and lets that
 * distance decide when he comes out, how fast he moves and when he goes back. Update turns him
 * first, then tests for emerging, then for hiding. Emerge switches the scene objects, stops the
 * players' input and starts a routine that later raises `_emerged` and plays the greeting.
 * `_emerged` gates turning and hiding, while `_seen` stays set, so closeness brings him out only
 * once.
 */
#include "game/world/quests/DumpsterDivuz.h"

#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/types/Type.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/world/PortraitSceneTrigger.h"
#include "game/world/TickerSpeaking.h"

namespace TVX {
REGISTER_TYPE(DumpsterDivuz);

namespace {
constexpr std::string_view kIdleFacingRight = "DumpsterDivuz_Idle_FaceRight";
constexpr std::string_view kIdleFacingLeft = "DumpsterDivuz_Idle_FaceLeft";
/// Seconds out of the dumpster before the conversation starts.
constexpr float kTalkDelay = 0.25f;

std::string_view Side(bool right) {
    return right ? "Right" : "Left";
}

bool Living(const Ref<Player>& player) {
    return player && !player->IsDead && player->Stamina() > 0;
}

/// The middle of the living players; none while nobody lives.
std::optional<Vec3> CentreOfLiving(const PlayerManager& players) {
    // Players at x = 2 and x = 6 give a centre of 4, so a pair on either side of the dumpster can
    // be close enough though neither is.
    Vec3 centre{};
    int living = 0;
    for (const Ref<Player>& player : players.Players()) {
        if (!Living(player)) continue;
        centre += player->Position();
        ++living;
    }
    if (living == 0) return std::nullopt;
    return centre / static_cast<float>(living);
}
} // namespace

void DumpsterDivuz::Describe(Type<DumpsterDivuz>& type) {
    type.Field("_animator", &DumpsterDivuz::_animator)
        .Field("_divuzPosition", &DumpsterDivuz::_divuzPosition)
        .Field("_divuzCollision", &DumpsterDivuz::_divuzCollision)
        .Field("_divuzSceneObjectTurnOnWhenCollisionOff", &DumpsterDivuz::_divuzSceneObjectTurnOnWhenCollisionOff)
        .Field("_portraitSceneTrigger", &DumpsterDivuz::_portraitSceneTrigger)
        .Field("_minDistanceToEmerge", &DumpsterDivuz::_minDistanceToEmerge)
        .Field("_maxDistanceToHide", &DumpsterDivuz::_maxDistanceToHide)
        .Field("_animationSpeedCurve", &DumpsterDivuz::_animationSpeedCurve)
        .Field("_emergeAnimationTime", &DumpsterDivuz::_emergeAnimationTime)
        .Field("_openSoundClip", &DumpsterDivuz::_openSoundClip)
        .Field("_closeSoundClip", &DumpsterDivuz::_closeSoundClip)
        .Field("_checkActiveScreenlock", &DumpsterDivuz::_checkActiveScreenlock)
        .Field("_screenlock", &DumpsterDivuz::_screenlock)
        .Method("Emerge", &DumpsterDivuz::Emerge);
}

void DumpsterDivuz::Check() {
    // Emerging locks the players' input, and only the greeting gives it back.
    if (!_portraitSceneTrigger || !_portraitSceneTrigger->GetObject().ActiveSelf()) {
        GetObject().Source().Fail("the greeting must be set and active, or the players stay frozen once Divuz emerges");
    }
    if (!_animator || !_divuzPosition) GetObject().Source().Fail("needs its animator and Divuz's position");
}

void DumpsterDivuz::ShowOut(bool out) {
    if (_divuzCollision) _divuzCollision->SetActive(out);
    if (_divuzSceneObjectTurnOnWhenCollisionOff) _divuzSceneObjectTurnOnWhenCollisionOff->SetActive(!out);
}

void DumpsterDivuz::OnEnable() {
    ShowOut(false);
}

void DumpsterDivuz::Emerge() {
    // The trigger is EmergeRight or EmergeLeft, after the side that FaceTowards last stored.
    _animator->SetTrigger(std::string("Emerge").append(Side(_facingRight)));
    ShowOut(true);
    TVXAudio::PlayOneShot(_openSoundClip, GetObject().Position());
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) players->StopAllInputToggle(true);
    StartRoutine(FinishEmerging());
}

// `_emerged` waits for the animation time, so neither a turn nor Hide can cut into the pop-out.
// With the default 0.5 s, the greeting starts 0.75 s after Emerge.
Routine DumpsterDivuz::FinishEmerging() {
    co_await Seconds(_emergeAnimationTime);
    _emerged = true;
    co_await Seconds(kTalkDelay);
    // Only the conversation gives the players their input back.
    if (_portraitSceneTrigger) _portraitSceneTrigger->PlayDialog();
}

// Both triggers are cleared first so that one left over from an earlier turn cannot fire after
// this one. Play then resumes the current state at the given point instead of from its start.
void DumpsterDivuz::Turn(std::string_view side, float normalizedTime) {
    _animator->ResetTrigger("FaceRight");
    _animator->ResetTrigger("FaceLeft");
    _animator->SetTrigger(std::string("Face").append(side));
    _animator->Play(std::string(_animator->StateName()), 0, normalizedTime);
}

void DumpsterDivuz::Hide() {
    _emerged = false;
    _animator->SetTrigger("Hide");
    TVXAudio::PlayOneShot(_closeSoundClip, GetObject().Position());
    ShowOut(false);
}

void DumpsterDivuz::Update() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance();
    if (!players || !ticker || !_animator || !_divuzPosition) return;
    const std::optional<Vec3> centre = CentreOfLiving(*players);
    if (!centre) return;
    const float distance = glm::length(*centre - _divuzPosition->Position());
    // Facing follows player one, or player two when there is no player one, while the distance
    // comes from the middle of all the living.
    const Ref<Player> reference = players->PlayerOne() ? players->PlayerOne() : players->PlayerTwo();
    if (!reference) return;

    FaceTowards(*reference, distance);
    EmergeWhenClose(distance, TickerSpeaking(*ticker));
    if (_emerged && distance >= _maxDistanceToHide) Hide();
}

void DumpsterDivuz::FaceTowards(const Player& reference, float distance) {
    const float here = _divuzPosition->Position().x;
    // A mirrored dumpster has its sides swapped.
    const bool mirrored = GetObject().LocalScale().x == -1;
    // With Divuz at x = 10 and the player at 12, this is right for a plain dumpster and left for a
    // mirrored one.
    const bool facingRight = mirrored ? reference.Position().x < here : reference.Position().x >= here;
    if (_emerged) {
        const float t = _animator->NormalizedTime(0);
        if (facingRight != _facingRight) Turn(Side(facingRight), t);
        const std::string_view state = _animator->StateName();
        // The stored side is updated even before he is out, so a player who crosses over during
        // the pop-out causes no change of side above; the name of the idle state reveals the
        // mismatch instead.
        if (state == kIdleFacingRight && !facingRight) {
            Turn("Left", t);
        } else if (state == kIdleFacingLeft && facingRight) {
            Turn("Right", t);
        }
        _animator->SetSpeed(_animationSpeedCurve.Evaluate(distance / _maxDistanceToHide));
    } else {
        _animator->SetSpeed(1);
    }
    _facingRight = facingRight;
}

void DumpsterDivuz::EmergeWhenClose(float distance, bool dialogPlaying) {
    const bool lockHolds = _checkActiveScreenlock && _screenlock && _screenlock->IsCameraLocked();
    if (!_emerged && !_seen && distance <= _minDistanceToEmerge && !dialogPlaying && !_previousFrameDialogNotPlaying &&
        !lockHolds) {
        _seen = true;
        Emerge();
    }
    // Stored after the test, which needs the previous frame's value. When a dialog ends, one
    // update passes before he can emerge.
    _previousFrameDialogNotPlaying = dialogPlaying;
}

} // namespace TVX
