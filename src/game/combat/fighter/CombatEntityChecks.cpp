/*
 * Examines a fighter's components, animation states, clip events and moves, and fails with a
 * message when something it depends on is absent. Check tests the components, then hands over to
 * MoveSetCheck, which gathers the animator controllers and looks up states whose names begin with
 * the fighter's ClassName. Fail does not return, so the first fault found ends the check.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/AnimatorControllerSwap.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveKinds.h"

namespace TVX {
namespace {

/// A state with this name after the class name stalls the fighter unless its clip calls the method.
struct NeededEvent {
    std::string_view state;
    std::string_view method;
};

// Each entry binds only fighters that have the state: for ClassName "Abc", a state
// "AbcMasterBreak" must have a clip that calls ThrowBreak. The method names must match those
// registered in CombatEntity::DescribeAnimationEvents.
constexpr std::array kNeededEvents{
    NeededEvent{"MasterBreak", "ThrowBreak"},         NeededEvent{"HeavyObjectPickup", "AttachPickup"},
    NeededEvent{"LightObjectPickup", "AttachPickup"}, NeededEvent{"HeavyObjectCatch", "AttachPickup"},
    NeededEvent{"LightObjectCatch", "AttachPickup"},  NeededEvent{"HeavyObjectThrow", "ThrowPickup"},
    NeededEvent{"LightObjectThrow", "ThrowPickup"},   NeededEvent{"SlaveThrow", "ThrowLaunch"},
    NeededEvent{"SlaveBackThrow", "ThrowLaunch"},     NeededEvent{"SlaveAirThrow", "ThrowLaunch"},
};

/// The states that the players' throws play on whoever they throw: a fighter that can be thrown at all needs each.
constexpr std::array<std::string_view, 3> kThrownStates{"SlaveThrow", "SlaveBackThrow", "SlaveAirThrow"};

/// Looks through one fighter's clips and moves for what would stall it.
class MoveSetCheck {
public:
    explicit MoveSetCheck(const CombatEntity& fighter) : _fighter(fighter) {
        // A fighter that swaps controllers may keep a state in either of them. Without a swap the
        // second slot stays null, and FindClip skips it.
        if (const auto swap = fighter.GetComponent<AnimatorControllerSwap>()) {
            _controllers = swap->Controllers();
        } else {
            _controllers[0] = fighter.GetComponent<Animator>()->Controller();
        }
    }

    void Run() const {
        for (const NeededEvent& needed : kNeededEvents)
            CheckEvent(_fighter.ClassName + std::string(needed.state), needed.method);
        // Stands before the test for a description, so that a fighter without one still has its
        // thrown states checked.
        CheckThrownStates();
        if (!_fighter.CharacterDescription) return;

        const CharacterDescription& description = *_fighter.CharacterDescription;
        for (const Ref<MoveDescription>& move : description.MovesList) {
            // An empty slot in the move list is tolerated, while an empty reaction below is a
            // fault.
            if (move) CheckFollowUps(*move);
        }
        for (const Ref<ReactionDescription>& reaction : description.ReactionsList) {
            if (!reaction || !reaction->Animation) Fail("a reaction has no animation");
            CheckState(reaction->Animation->Name());
        }
        // Having a MasterIdle state is what marks a fighter as able to hold another.
        if (FindClip(_fighter.ClassName + "MasterIdle")) CheckLettingGo(description);
    }

private:
    // The noreturn matters to callers: Run dereferences a reaction straight after the test that
    // fails on a null one.
    [[noreturn]] void Fail(const std::string& fault) const { _fighter.GetObject().Source().Fail(fault); }

    // The first match wins, by controller and then by layer. Only the state's first motion is
    // looked at, so events on other motions of a blend go unseen. Null means no such state, or a
    // first motion without a clip.
    Ref<AnimationClip> FindClip(std::string_view state) const {
        for (const Ref<AnimatorController>& controller : _controllers) {
            if (!controller) continue;
            for (const auto& layer : controller->layers) {
                const auto found = layer.indices.find(state);
                if (found != layer.indices.end()) return layer.states[found->second].motions.at(0).clip;
            }
        }
        return nullptr;
    }

    void CheckState(std::string_view state) const {
        if (!FindClip(state)) Fail(fmt::format("the fighter has no animation state '{}'", state));
    }

    void CheckEvent(std::string_view state, std::string_view method) const {
        const Ref<AnimationClip> clip = FindClip(state);
        // A state the fighter lacks passes, and one call of the method anywhere in the clip is
        // enough.
        if (clip && std::ranges::count(clip->Events(), method, &ClipEvent::MethodName) == 0) {
            Fail(fmt::format("'{}' needs the event {}", state, method));
        }
    }

    void CheckFollowUps(const MoveDescription& move) const {
        for (const ComboMove& followUp : move.ComboList) {
            // A boss's scripted attack plays states of its own choosing.
            const Ref<MoveDescription> next = followUp.ToMove;
            if (next && !next.As<VeduzoSpecialMoveDescription>() && !next.As<RoveruSpecialMoveDescription>()) {
                CheckState(next->MoveName());
            }
        }
    }

    /// Without its state, a throw neither hurts nor launches the one thrown.
    void CheckThrownStates() const {
        const auto thrown = [&](std::string_view state) { return _fighter.ClassName + std::string(state); };
        // None of the three means a fighter that is not thrown, which is fine. One or two is a
        // fault: with SlaveThrow alone, the check fails on SlaveBackThrow.
        if (std::ranges::none_of(kThrownStates,
                                 [&](std::string_view state) { return FindClip(thrown(state)) != nullptr; }))
            return;
        for (const std::string_view state : kThrownStates) CheckState(thrown(state));
    }

    void CheckLettingGo(const CharacterDescription& description) const {
        const std::string name = _fighter.ClassName + "MasterBreak";
        // Breaking a hold takes both a move in the description and an animation state of the same
        // name.
        if (!description.FindMove(name)) Fail(fmt::format("a fighter that can hold another needs the move '{}'", name));
        CheckState(name);
    }

    const CombatEntity& _fighter;
    std::array<Ref<AnimatorController>, 2> _controllers;
};

} // namespace

void CombatEntity::Check() {
    // Comes before MoveSetCheck, whose constructor uses the Animator untested when there is no
    // controller swap.
    if (!GetComponent<RigidBody>() || !GetComponent<Collider>() || !GetComponent<Animator>() ||
        !GetComponent<TVX::Team>()) {
        GetObject().Source().Fail("a fighter needs a RigidBody, a collider, an Animator and a Team");
    }
    MoveSetCheck(*this).Run();
}

} // namespace TVX
