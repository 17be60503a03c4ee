/*
 * Links move items to the attacks that carry them out. PlayerMovesData holds the authored lists,
 * one per character, and can bring them into line with the moves database. PlayerMoves copies
 * those lists into one map per character in Awake, and its lookups need that to have happened. The
 * character number is the index into both arrays.
 */
#include "game/persistence/items/PlayerMoves.h"

#include "engine/types/Type.h"
#include "game/combat/hits/DamageInfo.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/InventoryDatabase.h"

namespace TVX {

REGISTER_TYPE(PlayerMovesData);

void PlayerMovesData::MoveNameToMoveDescription::Describe(Type<MoveNameToMoveDescription>& type) {
    type.Field("MoveName", &MoveNameToMoveDescription::MoveName)
        .Field("MoveDescriptions", &MoveNameToMoveDescription::MoveDescriptions);
}

void PlayerMovesData::CharacterContainer::Describe(Type<CharacterContainer>& type) {
    type.Field("CharacterName", &CharacterContainer::CharacterName).Field("MovesList", &CharacterContainer::MovesList);
}

void PlayerMovesData::Describe(Type<PlayerMovesData>& type) {
    type.Field("_movesDatabase", &PlayerMovesData::_movesDatabase).Field("Characters", &PlayerMovesData::Characters);
}

void PlayerMovesData::UpdateMoveDescriptionValues() {
    AddMissingEntries();
    ModifyAllMoveDescriptions();
}

void PlayerMovesData::AddMissingEntries() {
    for (const Ref<Data_Item>& item : _movesDatabase->ItemList()) {
        // Each item in this database must be a Data_MovesItem, as the result of the cast is used
        // unchecked. An owner outside the character array makes at() throw.
        auto& entries = Characters.at(static_cast<size_t>(item.As<Data_MovesItem>()->BelongsTo())).MovesList;
        if (std::ranges::find(entries, item->Name(), &MoveNameToMoveDescription::MoveName) == entries.end()) {
            // The new entry has no attacks yet, so ModifyAllMoveDescriptions has nothing to change
            // for it until some are assigned.
            entries.push_back({item->Name(), {}});
        }
    }
}

void PlayerMovesData::ModifyAllMoveDescriptions() const {
    for (const CharacterContainer& character : Characters) {
        for (const MoveNameToMoveDescription& entry : character.MovesList) {
            const auto move = _movesDatabase->GetItem(entry.MoveName).As<Data_MovesItem>();
            // An entry whose name leads to no move item keeps the values its attacks already have.
            if (!move) continue;
            for (const Ref<MoveDescription>& attack : entry.MoveDescriptions) {
                // The method is const, yet it writes through the references into the attacks
                // themselves. An attack listed under two moves ends up with the values of the one
                // visited last.
                attack->DamageInfo->DamageAmount = move->Damage();
                attack->DamageInfo->StunAmount = static_cast<float>(move->Stun());
                attack->SpecialCost = static_cast<float>(move->SPCost());
            }
        }
    }
}

REGISTER_TYPE(PlayerMoves);

void PlayerMoves::Describe(Type<PlayerMoves>& type) {
    type.Field("_playerMovesData", &PlayerMoves::_playerMovesData);
}

void PlayerMoves::Awake() {
    GetObject().KeepAcrossSceneLoads();
    for (size_t character = 0; character < _characterMoves.size(); ++character) {
        for (const auto& entry : _playerMovesData->Characters[character].MovesList) {
            // If a character lists the same name twice, the later entry replaces the earlier one.
            _characterMoves[character][entry.MoveName] = entry.MoveDescriptions;
        }
    }
}

// Returns a copy of the list, empty for an unknown move. A character number out of range, negative
// ones included, throws.
MoveDescriptionList PlayerMoves::GetMoveDescriptions(int character, std::string_view moveName) const {
    const MovesToDescriptions& moves = _characterMoves.at(character);
    const auto move = moves.find(moveName);
    return move == moves.end() ? MoveDescriptionList{} : move->second;
}

std::string_view PlayerMoves::GetMoveName(int character, Ref<MoveDescription> description) const {
    // Walked in authored order, which decides between two moves that share an attack.
    for (const auto& entry : _playerMovesData->Characters.at(character).MovesList) {
        // The inner at() counts on Awake having stored each authored name, so a name added to the
        // asset afterwards would make it throw. The returned view points into the asset's own
        // string and lasts only as long as that entry does.
        if (Contains(_characterMoves.at(character).at(entry.MoveName), description)) return entry.MoveName;
    }
    return {};
}

} // namespace TVX
