#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "playtest/Playtest.h"

namespace TVX {
class CombatEntity;
class EnemyEnitity;
class PickupObject;
} // namespace TVX

namespace playtest {

class FightingBot;

/// How many weapons bots went for and had in their hands, for a run's report.
struct WeaponsTakenUp {
    int all = 0;
    /// Of those, the ones carried over the head, which lie in the way while they rest.
    int twoHanded = 0;

    static WeaponsTakenUp By(const std::vector<FightingBot>& bots);
    /// As a report of a run in another process gives it.
    static WeaponsTakenUp In(const Json& report);
    WeaponsTakenUp& operator+=(const WeaponsTakenUp& other);
    Json ToJson() const { return {{"all", all}, {"two_handed", twoHanded}}; }
};

/// Plays one player's fighter the way a person would, through that player's gamepad alone: it looks at where the
/// fighters are and what they are doing, lines up with the nearest enemy, attacks, blocks what comes at it, and picks
/// up a weapon lying on its way. Modes that play whole rooms call Step once a frame.
class FightingBot {
public:
    FightingBot(Playtest& game, int player);

    /// Decides for this frame and works the pad; the game sees it in the next frame.
    void Step();
    /// Fights until no enemy is left standing, or its fighter is gone, or for that many seconds; true when its
    /// fighter is the one left.
    bool FightUntilClear(float seconds);
    /// Lets go of the pad and forgets what it held there, for the frames in which something else works the pad.
    void LetGo();
    /// The kinds of foe that the player wants as recruits. One such foe is kept for last: it fights the others first,
    /// and once that foe stands alone it only jabs it, a light blow at a time, until it is low enough to beg, and
    /// then leaves it be. While others may still come it lets it be once it is down to a few jabs.
    void RecruitWhere(std::function<bool(const TVX::EnemyEnitity&)> wanted) { _wanted = std::move(wanted); }
    /// Raises its guard just before each blow lands, which parries it, rather than as the swing starts: it learns when
    /// a kind of foe's swing strikes from the first that it sees, which it blocks early as ever.
    void Parry(bool parry) { _parry = parry; }
    /// Spars with one foe, the strongest standing: it fights any others first and strikes no blow at that one, then
    /// stands its ground before it and parries what comes.
    void Spar(bool spar) { _spar = spar; }
    /// Weapons that it does not go for, however near they lie.
    void LeaveBe(std::function<bool(const TVX::PickupObject&)> leave) { _leaveBe = std::move(leave); }
    /// Weapons to finish foes with. It goes out of its way for one lying where a walk reaches it and carries it on its
    /// walk, past street fights; in a fight it throws it aside while the foe is too strong for what its swings have
    /// left, takes it up again once a foe is weak enough, goes for that foe first, and only swings it.
    void Want(std::function<bool(const TVX::PickupObject&)> want) { _want = std::move(want); }
    /// With free hands and no foe about, it walks up to a weapon that it wants and takes it up; true while it does.
    bool TakeUpWanted();
    /// Its hands hold a weapon that it wants, and that foe is too strong for what the weapon has left: it carries the
    /// weapon past such a foe in the street.
    bool CarriesPast(const TVX::CombatEntity& foe) const;

    /// The fighter that the pad plays, if it is in the scene.
    Ref<TVX::CombatEntity> Self() const;
    /// The enemy that it is after, if any is left.
    Ref<TVX::CombatEntity> Foe() const;
    /// The foe that it keeps for last, to beg, if any.
    Ref<TVX::EnemyEnitity> Kept() const;
    /// The foe that it spars with, while it spars.
    Ref<TVX::CombatEntity> SparringPartner() const { return _spar ? _sparringPartner : nullptr; }
    /// The weapons that it went for and has had in its hands.
    const WeaponsTakenUp& Taken() const { return _taken; }

private:
    enum class Plan { Idle, FetchWeapon, LineUp, Face, Strike, Jab, Guard, Sidestep, ThrowAway };

    Plan Choose(const TVX::CombatEntity& self, const TVX::CombatEntity& foe) const;
    /// -1 for the foe's left, +1 for its right.
    float SideToFightFrom(const TVX::CombatEntity& self, const TVX::CombatEntity& foe) const;
    /// A foe that rushes at it along its lane, striking as it comes: a charge, which no guard stops.
    bool IsChargeComing(const TVX::CombatEntity& self, const TVX::CombatEntity& foe) const;
    /// A weapon lying nearer than the foe, worth picking up on the way to it, or one that it wants once the foe is weak
    /// enough for it; while one that it wants lies waiting, no other.
    Ref<TVX::PickupObject> WeaponOnTheWay(const TVX::CombatEntity& self, const TVX::CombatEntity& foe) const;
    /// A weapon that it wants, lying free where a walk reaches it.
    Ref<TVX::PickupObject> WantedLying(const TVX::CombatEntity& self) const;
    /// A weapon that it wants, free and not yet come to rest.
    Ref<TVX::PickupObject> WantedInFlight() const;
    /// A weapon that it wants, and the foe is weak enough for it to fell with the swings that it has left.
    bool FinishesWith(const TVX::PickupObject& weapon, const TVX::CombatEntity& foe) const;
    /// Goes for that weapon, and gives up on it once it has gone for it a while.
    void Fetch(const TVX::CombatEntity& self, const Ref<TVX::PickupObject>& weapon);
    /// Walks up to the weapon until its hands reach it, faces it and picks it up.
    void TakeUp(const TVX::CombatEntity& self, const TVX::PickupObject& weapon);
    /// Tilts the stick towards that point until it is within reach in x and in lane.
    /// Walking up against something lying on the floor, it may jump over it.
    void Steer(const TVX::CombatEntity& self, Vec3 goal, float reachX, bool jumpOverThings = true);
    void Strike(const TVX::CombatEntity& foe);
    /// A single quick blow, each the first of a chain: the lightest that it has.
    void Jab(const TVX::CombatEntity& foe);
    /// Turns its back on the foe and throws away what its hands hold, which would strike harder than a fist; towards
    /// the foe instead where a pit lies behind it and none before.
    void ThrowAway(const TVX::CombatEntity& self, const TVX::CombatEntity& foe);
    /// Faces the foe; false while it turns.
    bool Facing(const TVX::CombatEntity& self, const TVX::CombatEntity& foe);
    /// Jumps at a boss in the air, and swings near the top of the jump.
    void StrikeOverhead(const TVX::CombatEntity& self);
    void Guard(bool held);
    /// Keeps to the partner that it has while that one stands, else takes the strongest foe standing.
    void ChooseSparringPartner();
    /// While the foe swings: false until its blow is about to land, once it knows when that is.
    bool GuardUpNow(const TVX::CombatEntity& foe);

    Playtest& _game;
    int _player;
    /// Where the foe stood in the last frame, for its speed.
    std::optional<Vec3> _lastFoePosition;
    float _foeSpeedX = 0;
    int _framesToNextPress = 0;
    int _presses = 0;
    bool _guarding = false;
    Ref<TVX::PickupObject> _fetching;
    int _fetchFrames = 0;
    /// Where its steering last left it, and for how many frames it has steered without moving.
    std::optional<Vec3> _lastSteerPosition;
    int _stuckFrames = 0;
    int _jumpFrames = 0;
    std::vector<Ref<TVX::PickupObject>> _unreachable;
    WeaponsTakenUp _taken;
    std::function<bool(const TVX::EnemyEnitity&)> _wanted;
    /// The foe that it keeps, and for how many frames; those that it kept too long, it fights as any other.
    Ref<TVX::EnemyEnitity> _keeping;
    int _keptFrames = 0;
    std::vector<Ref<TVX::EnemyEnitity>> _givenUp;
    std::function<bool(const TVX::PickupObject&)> _leaveBe;
    std::function<bool(const TVX::PickupObject&)> _want;
    /// Wanted weapons that it has taken up outside a fight.
    std::vector<Ref<TVX::PickupObject>> _carriedAway;
    bool _parry = false;
    bool _spar = false;
    Ref<TVX::CombatEntity> _sparringPartner;
    /// For each kind of foe and swing, the seconds into the swing at which its striking box came out.
    std::map<std::string, float> _strikesAt;
    /// The swing that the foe was in in the last frame, and whether it struck then.
    std::string _lastSwing;
    bool _wasStriking = false;
};

} // namespace playtest
