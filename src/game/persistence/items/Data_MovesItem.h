#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/PlayerCharacters.h"
#include "game/persistence/items/Data_Item.h"

namespace engine {
class Material;
} // namespace engine

namespace TVX {

enum class MoveTypes { Normal, Heavy, Grab, Aerial, Running, Special, Behind_Grab };
enum class MoveInputs { A, X, Y, B, Up, Down, Left, Right, Dash, Rapidly, Block, Comma, Plus, Charge, End };

/// The glyphs in which a move's inputs are spelled.
class Data_MovesInputIcons : public Asset {
public:
    struct MoveIcon {
        static void Describe(Type<MoveIcon>& type);

        MoveInputs Input = MoveInputs::A;
        Ref<engine::Sprite> Sprite;
    };

    static void Describe(Type<Data_MovesInputIcons>& type);

    Ref<Sprite> GetIcon(MoveInputs input) const;

    std::vector<MoveIcon> Moves;
};

/// How the lists of moves look.
class Data_MovesDisplayInfo : public Asset {
public:
    struct MoveTypeSprite {
        static void Describe(engine::Type<MoveTypeSprite>& type);

        MoveTypes Type = MoveTypes::Normal;
        Ref<Sprite> Background;
    };

    static void Describe(Type<Data_MovesDisplayInfo>& type);

    Ref<Data_MovesInputIcons> MoveIcons() const { return _movesIcons; }
    const std::vector<MoveTypeSprite>& BackgroundSprites() const { return _backgrounds; }
    Ref<Material> MaterialSelected() const { return _materialSelected; }
    Ref<Material> MaterialUnselected() const { return _materialUnselected; }

private:
    Ref<Data_MovesInputIcons> _movesIcons;
    std::vector<MoveTypeSprite> _backgrounds;
    Ref<Material> _materialSelected;
    Ref<Material> _materialUnselected;
};

/// A move that one character can learn. It is the copy in her move list that is acquired, never the asset.
class Data_MovesItem : public Data_Item {
public:
    static void Describe(Type<Data_MovesItem>& type);
    static std::unique_ptr<Data_MovesItem> CreateInstance() { return std::make_unique<Data_MovesItem>(); }

    void Init(const Data_Item& _item) override;
    void Check() override;

    Ref<Data_MovesDisplayInfo> DisplayInfo() const { return _displayInfo; }
    MoveTypes MoveType() const { return _moveType; }
    std::string MoveTypeKey() const { return GetMoveTypeKey(); }
    /// The text key of the move type's name.
    std::string GetMoveTypeKey() const;
    Ref<engine::Sprite> GetBackgroundSprite(MoveTypes moveType) const;

    PlayerCharacters BelongsTo() const { return _belongsTo; }
    const std::vector<MoveInputs>& Inputs() const { return _inputs; }
    /// The author's note.
    const std::string& Condition() const { return _condition; }
    int Damage() const { return _damage; }
    int Stun() const { return _stun; }
    int SPCost() const { return _spcost; }
    bool EdgeFall() const { return _edgeFall; }

    /// 0 for a move known from the start.
    int AutoUnlockLevel() const { return _autoUnlockLevel; }
    /// Above 98 for a move that is never sold.
    int AvailableInStoreLevel() const { return _availableInStoreLevel; }
    bool AutoAcquired(int _playerLevel) const { return _playerLevel >= _autoUnlockLevel; }
    bool AvailableInStore(int _playerLevel) const { return _playerLevel >= _availableInStoreLevel; }
    bool Acquired() const { return _acquired || _autoUnlockLevel == 0; }
    void AcquireMove() { _acquired = true; }

    /// The phone still owes it the highlight of a new move.
    bool PreviouslyLocked() const { return _previouslyLocked; }
    void UnlockItem() { _previouslyLocked = true; }
    void FullDisplayUnlock() { _previouslyLocked = false; }

private:
    Ref<Data_MovesDisplayInfo> _displayInfo;
    MoveTypes _moveType = MoveTypes::Normal;
    PlayerCharacters _belongsTo = PlayerCharacters::Ridoze;
    std::vector<MoveInputs> _inputs;
    std::string _condition;
    int _autoUnlockLevel = 0;
    int _availableInStoreLevel = 0;
    int _damage = 0;
    int _stun = 0;
    int _spcost = 0;
    bool _edgeFall = false;
    bool _previouslyLocked = false;
    bool _acquired = false;
};

} // namespace TVX
