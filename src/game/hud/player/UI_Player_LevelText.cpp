/*
 * Keeps a slot's level number current by two routes. Scene loads and player spawns look up the
 * slot's character again, while level changes arrive with a character and are dropped unless it is
 * the one shown. _playerId joins the two, so Refresh sets it before any level is written.
 */
#include "game/hud/player/UI_Player_LevelText.h"

#include "engine/types/Type.h"
#include "engine/ui/Text.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"

namespace TVX {

REGISTER_TYPE(UI_Player_LevelText);

void UI_Player_LevelText::Describe(Type<UI_Player_LevelText>& type) {
    type.Field("_playerNumber", &UI_Player_LevelText::_playerNumber)
        .Field("_playerId", &UI_Player_LevelText::_playerId)
        .Field("_richText", &UI_Player_LevelText::_richText);
}

// Each event is subscribed to once at a time, so that no handler outlives the text.
void UI_Player_LevelText::OnEnable() {
    // Comes before Refresh, because SetLevelText writes nothing without a text.
    if (!_richText) _richText = GetComponent<Text>();
    Refresh();
    Scenes::OnLoaded.Remove(this, &UI_Player_LevelText::OnSceneLoaded);
    Scenes::OnLoaded.Add(this, &UI_Player_LevelText::OnSceneLoaded);
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        players->OnPlayersSpawned.Remove(this, &UI_Player_LevelText::OnPlayersSpawned);
        players->OnPlayersSpawned.Add(this, &UI_Player_LevelText::OnPlayersSpawned);
    }
}

void UI_Player_LevelText::OnDisable() {
    Scenes::OnLoaded.Remove(this, &UI_Player_LevelText::OnSceneLoaded);
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) players->OnPlayersSpawned.RemoveAll(this);
}

void UI_Player_LevelText::Start() {
    if (const Ref<PlayerAttributes> attributes = PlayerAttributes::Instance()) {
        // Held until OnDestroy, unlike the other two events, so a level gained while the text is
        // disabled still reaches it.
        attributes->OnLevelChange.Add(this, &UI_Player_LevelText::SetLevelText);
    }
    // Shows a level even when the slot has no player, a case in which Refresh writes nothing.
    ShowLevelOf(_playerId);
}

void UI_Player_LevelText::OnDestroy() {
    OnDisable();
    if (const Ref<PlayerAttributes> attributes = PlayerAttributes::Instance())
        attributes->OnLevelChange.RemoveAll(this);
}

void UI_Player_LevelText::Refresh() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> player = players ? players->m_players.at(static_cast<size_t>(_playerNumber)) : nullptr;
    // An empty slot leaves the last character and level in place.
    if (!player) return;
    _playerId = player->ClassNameToPlayerCharacter();
    ShowLevelOf(_playerId);
}

void UI_Player_LevelText::ShowLevelOf(PlayerCharacters character) {
    if (const Ref<PlayerAttributes> attributes = PlayerAttributes::Instance()) {
        SetLevelText(character, attributes->CurrentLevel(character));
    }
}

void UI_Player_LevelText::SetLevelText(PlayerCharacters playerId, int level) {
    if (playerId == _playerId && _richText) _richText->SetText(std::to_string(level));
}

} // namespace TVX
