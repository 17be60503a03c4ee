#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "game/core/Game.h"

namespace engine {
class AnimationClip;
} // namespace engine

namespace TVX {

class MoveDescription;

/// The animation of one way of being hit. The reaction states play the state named like the clip.
class ReactionDescription : public Asset {
public:
    static void Describe(Type<ReactionDescription>& type);

    Ref<AnimationClip> Animation;
};

/// The moves and reactions of one kind of fighter.
class CharacterDescription : public Asset {
public:
    static void Describe(Type<CharacterDescription>& type);

    /// Empty when it has none of that name; of two, the first.
    Ref<MoveDescription> FindMove(std::string_view name) const;

    bool _IsMale = false;
    bool _IsFemale = false;
    std::vector<Ref<MoveDescription>> MovesList;
    /// By ReactionType.
    std::vector<Ref<ReactionDescription>> ReactionsList;

protected:
    void Read(const Node& node, const ReadContext& context) override;

private:
    StringMap<Ref<MoveDescription>> Moves;
};

} // namespace TVX
