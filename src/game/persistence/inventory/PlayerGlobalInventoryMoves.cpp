/*
 * Builds each character's move list and tracks which moves are acquired. The lists hold run-time
 * copies of the database's moves, and the acquired mark is set on those copies by level, by
 * AcquireMove or from the save. InitMovesInventory must have filled a list before the other
 * methods can find anything in it. Saving writes the names of the acquired copies, and loading
 * marks the copies that bear those names.
 */
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {

std::vector<Ref<Data_MovesItem>> PlayerGlobalInventory::MovesOf(PlayerCharacters character) const {
    return Of(character).MoveInventory->ItemsOf<Data_MovesItem>();
}

void PlayerGlobalInventory::InitMovesInventory(PlayerCharacters _player) {
    // The flag is set before the work starts. A second call would otherwise clear the list and
    // lose the acquired marks on its copies.
    if (std::exchange(alreadyInitializedDontDoItAgainPlease.at(static_cast<size_t>(_player)), true)) return;
    PlayerInventory& list = *Of(_player).MoveInventory;
    list.Clear();
    const std::string owner = EnumName(_player);
    for (const Ref<Data_Item>& move : _allItems->Moves()->ItemList()) {
        // A move belongs to a character when its asset name contains the character's enum name, so
        // renaming either changes who gets it. Copying keeps acquired marks off the shared
        // database entry, and Own keeps the copy alive while it sits in a slot.
        if (Contains(move->Name(), owner)) list.AddItem(list.Own(MakeRunTimeCopy<Data_MovesItem>(*move)), true);
    }
    UnlockLevelMoves(_player, PersistentData::Instance()->Level.Get(_player));
}

bool PlayerGlobalInventory::AcquireMove(PlayerCharacters character, const Data_Item& move) {
    for (const Ref<Data_MovesItem>& copy : MovesOf(character)) {
        // Compares display names because the list holds copies, never the database entry itself.
        // Acquired copies are passed over, so false means that no copy of that name is left to
        // teach.
        if (copy->ItemName() != move.ItemName() || copy->Acquired()) continue;
        copy->AcquireMove();
        return true;
    }
    return false;
}

std::vector<Ref<Data_MovesItem>> PlayerGlobalInventory::UnlockLevelMoves(PlayerCharacters _player, int _level) {
    std::vector<Ref<Data_MovesItem>> taught;
    for (const Ref<Data_MovesItem>& move : MovesOf(_player)) {
        // Skipping known moves keeps the result to new ones: a second call with the same level
        // returns an empty list.
        if (move->Acquired() || !move->AutoAcquired(_level)) continue;
        move->AcquireMove();
        taught.push_back(move);
    }
    return taught;
}

void PlayerGlobalInventory::DEBUGUnlockStoreMoves(PlayerCharacters _player, int _level) {
    for (const Ref<Data_MovesItem>& move : MovesOf(_player)) {
        if (move->AvailableInStore(_level)) move->AcquireMove();
    }
}

bool PlayerGlobalInventory::HasSpecialMoveAcquired(PlayerCharacters _player) const {
    // The touch controls ask every frame, so this takes no snapshot.
    return std::ranges::any_of(Of(_player).MoveInventory->Items(), [](const Ref<Data_Item>& item) {
        const auto move = item.As<Data_MovesItem>();
        // The first test passes over empty slots, which Items includes. A special move is one that
        // costs SP.
        return move && move->Acquired() && move->SPCost() > 0;
    });
}

void PlayerGlobalInventory::LoadAcquiredMoves(PlayerCharacters _savePlayerID) {
    const auto moves = MovesOf(_savePlayerID);
    for (const std::string& name : *PersistentData::Instance()->AcquiredMoves.Get(_savePlayerID)) {
        const auto move = std::ranges::find(moves, name, &Data_MovesItem::Name);
        // Saved names without a match are ignored, and moves missing from the save keep their
        // present state, as this only ever adds marks.
        if (move != moves.end()) (*move)->AcquireMove();
    }
}

void PlayerGlobalInventory::SaveAcquiredMoves() const {
    for (const PlayerCharacters character : kAllCharacters) SaveAcquiredMoves(character, character);
}

// The two ids let one character's moves be stored under another's entry. SaveAcquiredMoves without
// arguments passes the same id twice.
void PlayerGlobalInventory::SaveAcquiredMoves(PlayerCharacters _savePlayerID, PlayerCharacters _player) const {
    const SharedList<std::string> names = MakeList<std::string>();
    for (const Ref<Data_MovesItem>& move : MovesOf(_player)) {
        if (move->Acquired()) names->push_back(move->Name());
    }
    // A list that was never built says nothing about what the character knows.
    if (!names->empty()) PersistentData::Instance()->AcquiredMoves.Set(_savePlayerID, names);
}

} // namespace TVX
