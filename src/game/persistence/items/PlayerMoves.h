#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/PlayerCharacters.h"
#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

class Data_InventoryDatabase;
class MoveDescription;

using MoveDescriptionList = std::vector<Ref<MoveDescription>>;

/// Which attacks make up each learnable move.
class PlayerMovesData : public Asset {
public:
    struct MoveNameToMoveDescription {
        static void Describe(Type<MoveNameToMoveDescription>& type);

        /// A move item's asset name.
        std::string MoveName;
        MoveDescriptionList MoveDescriptions;
    };

    struct CharacterContainer {
        static void Describe(Type<CharacterContainer>& type);

        std::string CharacterName;
        std::vector<MoveNameToMoveDescription> MovesList;
    };

    static void Describe(Type<PlayerMovesData>& type);

    /// Lists every move, and gives its attacks the move item's damage, stun and cost. The game never calls it.
    void UpdateMoveDescriptionValues();

    std::array<CharacterContainer, kAllCharacters.size()> Characters;

private:
    void AddMissingEntries();
    void ModifyAllMoveDescriptions() const;

    Ref<Data_InventoryDatabase> _movesDatabase;
};

/// Finds a character's attacks by the name of their move, and the other way round.
class PlayerMoves : public Singleton<PlayerMoves>, public IAssetable {
public:
    static void Describe(Type<PlayerMoves>& type);

    MoveDescriptionList GetMoveDescriptions(int character, std::string_view moveName) const;
    /// Empty for an attack that belongs to no move.
    std::string_view GetMoveName(int character, Ref<MoveDescription> description) const;

private:
    using MovesToDescriptions = std::map<std::string, MoveDescriptionList, std::less<>>;

    void Awake() override;

    Ref<PlayerMovesData> _playerMovesData;
    std::array<MovesToDescriptions, kAllCharacters.size()> _characterMoves;
};

} // namespace TVX
