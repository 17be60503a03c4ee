#include "playtest/BossBot.h"

#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/SubBossBaseEntity.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/bosses/zudove/ZudoveStates.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/splines/SplineComponents.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/states/PlayerLocomotionStates.h"
#include "playtest/Situation.h"

namespace playtest {
namespace {

using namespace TVX;

/// The state's class name without its namespace.
std::string ShortName(const std::string& qualified) {
    const size_t dot = qualified.rfind('.');
    return dot == std::string::npos ? qualified : qualified.substr(dot + 1);
}

/// A twin in that state, if either is.
template <class State>
Ref<SubBossBaseEntity> TwinIn() {
    for (const Ref<SubBossBaseEntity>& body : Scenes::FindAll<SubBossBaseEntity>()) {
        if (body->IsActiveAndEnabled() && body->Fsm && body->Fsm->IsCurrentState<State>()) return body;
    }
    return nullptr;
}

/// Blows reach only a body within this depth of the attacker (the fighters' lane tolerance is 0.4).
constexpr float kOutOfLane = 0.9f;
/// A tornado this high has left the floor: where it comes down was fixed as it took off.
constexpr float kTakenOff = 0.05f;
/// The floor's middle in depth, from -4.27 at the front to -1.83 at the back: there is room either side.
constexpr float kFloorMiddleZ = -3.05f;
constexpr float kAtSpot = 0.2f;
/// A guard held this long has met a chain of blows that goes on while they touch it; it takes this long to step
/// out of their lane.
constexpr int kLongestGuardFrames = 90;
constexpr int kBackingFrames = 40;
constexpr int kGuardGapFrames = 30;
constexpr int kGuardAfterSwingFrames = 20;
/// A swing this near is blocked rather than taken.
constexpr float kGuardReachX = 2.5f;
constexpr float kGuardLane = 0.5f;

float Tilt(float apart) {
    return std::abs(apart) > kAtSpot ? (apart < 0 ? -1.0f : 1.0f) : 0.0f;
}

float TowardsMiddleZ(float z) {
    return z < kFloorMiddleZ ? 1.0f : -1.0f;
}

/// A twin other than the one it is after, swinging its way from near enough to land.
const CombatEntity* SwingingTwinBeside(const CombatEntity& self, const CombatEntity* foe) {
    for (const Ref<SubBossBaseEntity>& twin : Scenes::FindAll<SubBossBaseEntity>()) {
        if (twin.Get() == foe || !twin->IsActiveAndEnabled() || !twin->Fsm) continue;
        const Vec3 apart = twin->Position() - self.Position();
        const bool swings = BodyStates::IsEnemyAttack(*twin->Fsm) || BodyStates::IsEnemyCharging(*twin->Fsm);
        const bool facesMe = (twin->Facing.FacingSign() < 0) == (apart.x > 0);
        if (swings && facesMe && std::abs(apart.x) <= kGuardReachX && std::abs(apart.z) <= kGuardLane) return twin;
    }
    return nullptr;
}

} // namespace

std::optional<Dodge> BossDodge::Step(const CombatEntity& self, const CombatEntity* foe) {
    if (std::optional<Dodge> dodge = InsideTheRound(self)) return dodge;
    if (std::optional<Dodge> dodge = OutOfTheHopsLane(self)) return dodge;
    if (std::optional<Dodge> dodge = OutOfTheChain(self)) return dodge;
    return AgainstTheOtherTwin(self, foe);
}

std::optional<Dodge> BossDodge::InsideTheRound(const CombatEntity& self) const {
    // The ball goes round the edge of the floor: inside its round nothing reaches a player but Duza's fish.
    const Ref<SubBossBaseEntity> ball = TwinIn<Duza_RageWheel_BallRolling>();
    const Ref<DeravaDizUdavBossEntity> director = ball ? ball->MainBoss() : nullptr;
    const Ref<QuadraticSpline> round = director ? director->RageWheelSpline() : nullptr;
    if (!round) return std::nullopt;
    const Vec3 middle = round->GetBoundingBox().Center();
    return Dodge{{Tilt(middle.x - self.Position().x), Tilt(middle.z - self.Position().z)}};
}

std::optional<Dodge> BossDodge::OutOfTheHopsLane(const CombatEntity& self) {
    // Each hop comes down where the player stood as it took off: standing still until then, and stepping out of that
    // lane once the tornado is in the air, it lands beside the player.
    const Ref<SubBossBaseEntity> tornado = TwinIn<Zudove_DoubleTornado_Attacking>();
    if (!tornado || tornado->Position().y <= kTakenOff) _hopLane.reset();
    if (!tornado) return std::nullopt;
    const float z = self.Position().z;
    if (tornado->Position().y > kTakenOff && !_hopLane) {
        _hopLane = z;
        _leaving = TowardsMiddleZ(z);
    }
    const bool inLane = _hopLane && std::abs(z - *_hopLane) < kOutOfLane;
    return Dodge{{0, inLane ? _leaving : 0}};
}

std::optional<Dodge> BossDodge::OutOfTheChain(const CombatEntity& self) {
    // A boss's combo goes on for as long as its swings touch, a guard included, and no guard pushes a boss away.
    const bool guarding = self.Fsm && self.Fsm->IsCurrentState<PlayerBlock>();
    // Between two swings of the chain the guard drops for a frame or two.
    _openFrames = guarding ? 0 : _openFrames + 1;
    if (guarding) ++_guardFrames;
    if (_openFrames > kGuardGapFrames) _guardFrames = 0;
    if (_guardFrames > kLongestGuardFrames) {
        // Out of the lane, where no swing reaches; a step back could end against a wall.
        _guardFrames = 0;
        _backingFrames = kBackingFrames;
        _backing = {0, TowardsMiddleZ(self.Position().z)};
    }
    if (_backingFrames <= 0) return std::nullopt;
    --_backingFrames;
    return Dodge{_backing};
}

std::optional<Dodge> BossDodge::AgainstTheOtherTwin(const CombatEntity& self, const CombatEntity* foe) {
    // The fighting bot guards only against what it is after; the twin it leaves alone still swings at it, and its
    // chain leaves a frame or two between swings in which an open guard is caught.
    const CombatEntity* twin = SwingingTwinBeside(self, foe);
    if (twin) {
        _sideSwingFrames = kGuardAfterSwingFrames;
        _sideSwingX = twin->Position().x;
    } else if (_sideSwingFrames > 0) {
        --_sideSwingFrames;
    }
    if (_sideSwingFrames <= 0) return std::nullopt;
    const float towards = _sideSwingX < self.Position().x ? -1.0f : 1.0f;
    // A guard holds only facing the blow: it turns first.
    if (static_cast<float>(self.Facing.FacingSign()) != towards) return Dodge{{towards, 0}};
    return Dodge{{}, true};
}

void BossWatch::Step(const BossBaseEntity& boss) {
    entered.insert(boss.FightStateName());
    // A fight of several bodies enters its states on them.
    for (const Ref<SubBossBaseEntity>& body : Scenes::FindAll<SubBossBaseEntity>())
        entered.insert(ShortName(body->Fsm->GetCurrentState()));
    phases = std::max(phases, boss.m_HealthPhase + 1);
    const Ref<EventManager> events = EventManager::instance();
    if (boss._TVXEvent_OnDeath && events && events->GetEventTimesFired(boss._TVXEvent_OnDeath) > 0) defeated = true;
}

BossBot::BossBot(Playtest& game, int players)
    : _game(game),
      _players(players),
      _dodges(static_cast<size_t>(players)),
      _dodging(static_cast<size_t>(players), false) {
    for (int player = 0; player < players; ++player) _bots.emplace_back(game, player);
}

void BossBot::Step() {
    const bool open = ContinuePromptOpen();
    if (open && !_promptWasOpen) ++_watch.restarts;
    _promptWasOpen = open;
    // A tutorial card stops time until someone answers it, as a player would with the accept button.
    if (UI_TutorialSlideIn::IsCardOpen()) {
        VirtualPad& pad = _game.Pad(0);
        pad.ReleaseAll();
        pad.Press("Jump");
        return;
    }
    if (!open) {
        for (size_t player = 0; player < _bots.size(); ++player) StepPlayer(player);
        return;
    }
    // "Continue", as a player would answer: the stick to the left and the accept button.
    for (int player = 0; player < _players; ++player) {
        VirtualPad& pad = _game.Pad(player);
        pad.ReleaseAll();
        pad.Move({-1, 0});
        pad.Press("Jump");
    }
}

void BossBot::StepPlayer(size_t player) {
    FightingBot& bot = _bots[player];
    VirtualPad& pad = _game.Pad(static_cast<int>(player));
    const Ref<CombatEntity> self = bot.Self();
    const Ref<CombatEntity> foe = bot.Foe();
    const std::optional<Dodge> dodge = self ? _dodges[player].Step(*self, foe.Get()) : std::nullopt;
    if (dodge) {
        if (!_dodging[player]) bot.LetGo();
        pad.Move(dodge->stick);
        pad.Hold("Block", dodge->guard);
    } else {
        if (_dodging[player]) pad.ReleaseAll();
        bot.Step();
    }
    _dodging[player] = dodge.has_value();
}

void BossBot::Watch() {
    if (const Ref<BossBaseEntity> boss = Scenes::Find<BossBaseEntity>()) _watch.Step(*boss);
}

} // namespace playtest
