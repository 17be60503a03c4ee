/*
 * Loads a fighter's lists of moves and reactions and builds an index of the moves by name while
 * reading, so that FindMove need not walk the list.
 */
#include "game/combat/moves/CharacterDescription.h"

#include "engine/animation/AnimationClip.h"
#include "engine/types/Type.h"
#include "game/combat/moves/MoveDescription.h"

namespace TVX {

REGISTER_TYPE(ReactionDescription);

void ReactionDescription::Describe(Type<ReactionDescription>& type) {
    type.Field("Animation", &ReactionDescription::Animation);
}

REGISTER_TYPE(CharacterDescription);

void CharacterDescription::Describe(Type<CharacterDescription>& type) {
    type.Field("_IsMale", &CharacterDescription::_IsMale)
        .Field("_IsFemale", &CharacterDescription::_IsFemale)
        .Field("MovesList", &CharacterDescription::MovesList)
        .Field("ReactionsList", &CharacterDescription::ReactionsList);
}

void CharacterDescription::Read(const Node& node, const ReadContext& context) {
    Asset::Read(node, context);
    // Empty entries are skipped. A name already present is left alone by emplace, so the earlier
    // move stays. A move put into MovesList after this is not found by FindMove.
    for (const Ref<MoveDescription>& move : MovesList) {
        if (move) Moves.emplace(move->MoveName(), move);
    }
}

Ref<MoveDescription> CharacterDescription::FindMove(std::string_view name) const {
    const auto found = Moves.find(name);
    return found != Moves.end() ? found->second : nullptr;
}

} // namespace TVX
