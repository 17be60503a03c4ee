#include "playtest/Knacks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Enum.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/InteractEntityType.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"
#include "playtest/Completion.h"
#include "playtest/Footing.h"
#include "playtest/Situation.h"

namespace playtest {
namespace {

using namespace TVX;

/// The partner throws from this far away, in the catcher's lane.
constexpr float kThrowApart = 4;
constexpr float kThere = 0.15f;
/// Walking without moving for this long, a player is up against something lying on the floor, and jumps.
constexpr int kFramesCaught = 20;
/// The hands reach what lies this near the feet.
constexpr float kOnIt = 0.25f;
constexpr float kLane = 0.3f;
/// A fresh guard goes up once the thing flying back at the catcher is this near.
constexpr float kGuardAt = 1.6f;
/// Presses come this far apart, so that each is its own.
constexpr int kFramesBetweenPresses = 20;
constexpr int kFramesBetweenBlows = 8;
constexpr int kBlowsPerHeavy = 4;
/// How long a step of a drill may take, how long a throw is in the air at the most, and how often a drill is tried.
constexpr int kFramesOfAStep = 30 * kFramesPerSecond;
constexpr int kFramesOfAFlight = 4 * kFramesPerSecond;
constexpr int kMostTries = 6;
constexpr int kMostFramesOfAKnockout = 3 * kFramesPerMinute;
constexpr int kMostFramesSparring = 10 * kFramesPerMinute;
constexpr int kMostVisits = 4;
/// A visit that has gone on this long, as when a foe stands where nobody reaches it, ends the practice for good.
constexpr int kMostFramesOfAVisit = 12 * kFramesPerMinute;
/// Beside the partner, for the blows.
constexpr float kBlowDistance = 1.1f;

bool FoesStand() {
    return std::ranges::any_of(Enemies(), [](const Ref<CombatEntity>& foe) {
        return foe && foe->IsActiveAndEnabled() && !foe->IsDead && foe->Stamina() > 0;
    });
}

/// That kind of thing, lying free or in a player's hands.
Ref<PickupObject> Find(enumWeapon kind) {
    for (const Ref<Weapon>& weapon : Scenes::FindAll<Weapon>()) {
        const auto data = weapon->GetWeaponData();
        if (data && data->enumWeapon == kind && (!weapon->HasOwner() || weapon->GetOwner().As<Player>())) return weapon;
    }
    return nullptr;
}

float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

} // namespace

AchievementList Knacks::AwardOf(Drill drill) {
    constexpr std::array kAwards{AchievementList::BoomerangCatch, AchievementList::DodgeballCatch,
                                 AchievementList::FriendlyKnockout};
    return kAwards.at(static_cast<size_t>(drill));
}

enumWeapon Knacks::ThingOf(Drill drill) {
    return drill == Drill::Boomerang ? enumWeapon::Boomerang : enumWeapon::Dodgeball;
}

bool Knacks::Left(Drill drill) const {
    if (_gaveUp.at(static_cast<size_t>(drill)) || !AwardLacking(AwardOf(drill))) return false;
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    switch (drill) {
        case Drill::Boomerang: return true;
        case Drill::Dodgeball: return _players == 2;
        case Drill::Knockout: return _players == 2 && settings && settings->FriendlyFire();
        default: return false;
    }
}

Knacks::Drill Knacks::Next() const {
    for (int drill = 0; drill < static_cast<int>(Drill::Count); ++drill) {
        if (Left(static_cast<Drill>(drill))) return static_cast<Drill>(drill);
    }
    return Drill::Count;
}

bool Knacks::Wanted() const {
    if (_visits > kMostVisits) return false;
    return Next() != Drill::Count || (AwardLacking(AchievementList::TenParries) && !_gaveUpSparring);
}

bool Knacks::Sparring(const std::string& scene) {
    const bool inTheGym = scene == kGym;
    if (inTheGym && ++_visitFrames == kMostFramesOfAVisit) {
        Log::Info("campaign: {} game minutes in the gym; what is left there is given up",
                  kMostFramesOfAVisit / kFramesPerMinute);
        _visits = kMostVisits + 1;
        _givenUp.push_back("the rest");
    }
    if (inTheGym && !_inTheGym) {
        _visitFrames = 0;
        if (++_visits > kMostVisits) {
            Log::Info("campaign: {} visits to the gym; what is left there is given up", kMostVisits);
            _givenUp.push_back("the rest");
        }
    }
    _inTheGym = inTheGym;
    // A player who falls while sparring keeps the parries counted: the room starts again, and the sparring with it.
    if (scene != kGym || _gaveUpSparring || !AwardLacking(AchievementList::TenParries) || !FoesStand()) return false;
    const Ref<Player> one = PlayerInSlot(0);
    if (one && one->SuccessfulParries() != _parriesSeen) {
        _parriesSeen = one->SuccessfulParries();
        Log::Info("campaign: player 1 has parried {} blows", _parriesSeen);
    }
    if (++_sparFrames > kMostFramesSparring) {
        Log::Info("campaign: {} parries in {} game minutes of sparring; the foes are fought",
                  one ? one->SuccessfulParries() : 0, kMostFramesSparring / kFramesPerMinute);
        _gaveUpSparring = true;
        _givenUp.push_back("TenParries");
        return false;
    }
    return true;
}

bool Knacks::PractisingHere(const std::string& scene) const {
    if (scene != kGym || FoesStand() || !PlayerInSlot(0)) return false;
    const Drill next = Next();
    const bool thingLies = next == Drill::Knockout || Find(ThingOf(next));
    return next != Drill::Count && thingLies && (next == Drill::Boomerang || PlayerInSlot(1));
}

bool Knacks::Needs(const PickupObject& thing) const {
    const auto* weapon = dynamic_cast<const Weapon*>(&thing);
    const auto data = weapon ? weapon->GetWeaponData() : nullptr;
    if (Scenes::ActiveName() != kGym || !data) return false;
    return (data->enumWeapon == enumWeapon::Boomerang && Left(Drill::Boomerang)) ||
           (data->enumWeapon == enumWeapon::Dodgeball && Left(Drill::Dodgeball));
}

bool Knacks::ComingBackLater(const std::string& scene) const {
    return scene == kGym && Wanted() && !FoesStand() && !PractisingHere(scene);
}

void Knacks::GiveUp(Drill drill, const char* why) {
    Log::Info("campaign: {}; the drill for {} is given up", why, EnumName(AwardOf(drill)));
    _gaveUp.at(static_cast<size_t>(drill)) = true;
    _givenUp.push_back(EnumName(AwardOf(drill)));
}

void Knacks::NextTry(Drill drill) {
    for (int player = 0; player < _players; ++player) _game.Pad(player).ReleaseAll();
    _step = Step::Fetch;
    _stepFrames = 0;
    _guardRaised = false;
    if (++_tries >= kMostTries) GiveUp(drill, "no catch came of its throws");
}

void Knacks::Practise() {
    const Drill drill = Next();
    if (drill == Drill::Count) return;
    if (drill != _drill) {
        for (int player = 0; player < _players; ++player) _game.Pad(player).ReleaseAll();
        _drill = drill;
        _step = Step::Fetch;
        _stepFrames = 0;
        _drillFrames = 0;
        _tries = 0;
        _guardRaised = false;
    }
    ++_drillFrames;
    if (drill == Drill::Knockout) return KnockOut();
    ThrowAndCatch(drill);
}

bool Knacks::GoTo(int player, Vec3 spot) {
    const Ref<Player> self = PlayerInSlot(player);
    VirtualPad& pad = _game.Pad(player);
    const Vec3 here = self->Position();
    const Vec2 apart(spot.x - here.x, spot.z - here.z);
    if (glm::length(apart) < kThere) {
        pad.Move({});
        return true;
    }
    pad.Move(StickTowards(here, apart));
    auto& [last, still] = _caught.at(static_cast<size_t>(player));
    still = glm::distance(last, here) < 0.001f ? still + 1 : 0;
    last = here;
    if (still > kFramesCaught) {
        still = 0;
        pad.Press("Jump");
    }
    return false;
}

bool Knacks::Face(int player, float way) {
    const Ref<Player> self = PlayerInSlot(player);
    VirtualPad& pad = _game.Pad(player);
    if (static_cast<float>(self->Facing.FacingSign()) == way) {
        pad.Move({});
        return true;
    }
    pad.Move({way, 0});
    return false;
}

void Knacks::ThrowAndCatch(Drill drill) {
    // The boomerang is thrown by the one who catches it; the dodgeball by the partner.
    const int thrower = drill == Drill::Boomerang ? 0 : 1;
    const int catcher = 0;
    const Ref<Player> throwing = PlayerInSlot(thrower);
    if (!throwing || !PlayerInSlot(catcher)) return;
    _thing = Find(ThingOf(drill));
    if (!_thing) return NextTry(drill);
    if (++_stepFrames > kFramesOfAStep && _step != Step::Catch) return NextTry(drill);
    VirtualPad& throwPad = _game.Pad(thrower);
    switch (_step) {
        case Step::Fetch: return Fetch(thrower);
        case Step::Places: {
            if (throwing->PickupObject() != _thing) return NextTry(drill);
            // Towards the middle of the gym, where the floor is open: the boomerang is thrown that way from where it
            // was taken up, and the catcher stands that way of the partner, in the same lane.
            if (_stepFrames == 1) _towards = throwing->Position().x > 0 ? -1.0f : 1.0f;
            const bool catcherThere =
                thrower == catcher || GoTo(catcher, throwing->Position() + Vec3(_towards * kThrowApart, 0, 0));
            if (!catcherThere) return;
            const bool faced = Face(thrower, _towards) && (thrower == catcher || Face(catcher, -_towards));
            if (!faced) return;
            _step = Step::Throw;
            _stepFrames = 0;
            return;
        }
        case Step::Throw:
            throwPad.Move({});
            if (_stepFrames == kFramesBetweenPresses) throwPad.Press("HeavyAttack");
            if (_stepFrames > kFramesBetweenPresses && !_thing->HasOwner()) {
                _step = Step::Catch;
                _stepFrames = 0;
            }
            return;
        case Step::Catch: return Catch(drill, catcher);
    }
}

void Knacks::Fetch(int thrower) {
    const Ref<Player> throwing = PlayerInSlot(thrower);
    VirtualPad& pad = _game.Pad(thrower);
    if (throwing->PickupObject() == _thing) {
        _step = Step::Places;
        _stepFrames = 0;
        return pad.ReleaseAll();
    }
    // Whatever else the hands hold is put down first: a guard drops it.
    if (throwing->IsCarryingPickupObject()) return pad.Hold("Block", _stepFrames % kFramesBetweenPresses < 10);
    pad.Hold("Block", false);
    const Vec3 at = _thing->GetObject().Position();
    const Vec3 apart = at - throwing->Position();
    const Ref<PlayerInput> hands = throwing->Input();
    const bool onIt = std::abs(apart.x) <= kOnIt && std::abs(apart.z) <= kLane;
    const bool inReach = hands && hands->InInteractRange && hands->InteractType == InteractEntityType::Pickup;
    if (!onIt && !(inReach && std::abs(apart.x) < 1 && std::abs(apart.z) <= kLane)) {
        GoTo(thrower, at);
        return;
    }
    pad.Move({});
    if (++_pressFrames % kFramesBetweenPresses == 0) pad.Press("QuickAttack");
}

void Knacks::Catch(Drill drill, int catcher) {
    const Ref<Player> catching = PlayerInSlot(catcher);
    VirtualPad& pad = _game.Pad(catcher);
    pad.Move({});
    if (catching->PickupObject() == _thing) {
        pad.Release("Block");
        _step = Step::Fetch;
        _stepFrames = 0;
        _guardRaised = false;
        // A catch that the award does not count, such as of one's own dodgeball, is tried again.
        if (AwardLacking(AwardOf(drill))) NextTry(drill);
        return;
    }
    const Vec3 apart = _thing->GetObject().Position() - catching->Position();
    const Ref<RigidBody> body = _thing->GetRigidBody();
    const bool coming = body && body->Velocity().x * apart.x < 0;
    if (!_guardRaised && std::abs(apart.x) < kGuardAt && coming) {
        pad.Hold("Block");
        _guardRaised = true;
    }
    // Fallen, or flown past: another throw.
    if (_stepFrames > kFramesOfAFlight) {
        pad.Release("Block");
        NextTry(drill);
    }
}

void Knacks::KnockOut() {
    const Ref<Player> one = PlayerInSlot(0);
    const Ref<Player> partner = PlayerInSlot(1);
    VirtualPad& pad = _game.Pad(0);
    _game.Pad(1).ReleaseAll();
    if (!one || !partner) return;
    if (_drillFrames > kMostFramesOfAKnockout) return GiveUp(Drill::Knockout, "the partner is still standing");
    // Beside the partner on the side that player one is on, in its lane, facing it, then blow after blow.
    const Vec3 at = partner->Position();
    const float side = SignOf(one->Position().x - at.x);
    const Vec3 spot = at + Vec3(side * kBlowDistance, 0, 0);
    const Vec3 apart = spot - one->Position();
    if (std::abs(apart.x) > 0.4f || std::abs(apart.z) > kLane) {
        GoTo(0, spot);
        return;
    }
    if (!Face(0, -side) || ++_pressFrames % kFramesBetweenBlows != 0) return;
    if (++_presses % kBlowsPerHeavy == 0) return pad.Press("HeavyAttack");
    pad.Press("QuickAttack");
}

} // namespace playtest
