#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/Singleton.h"
#include "game/hud/player/UI_HUD_Player.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace TVX {

class Data_CharacterHUDDisplay;
class GlobalSettings;
class Player;
class PlayerGlobalInventory;
class PlayerManager;
class UI_PortraitDialogSystem;

/// The two player panels of the gameplay interface, kept in step with the players, their money and the settings, and
/// the talking heads beside them. The HUD fades out around scene loads and conversations.
class UI_HUDManager : public Singleton<UI_HUDManager> {
public:
    static constexpr size_t kSlots = 2;

    /// A player's panel as it is drawn: its screen pixels, and how far it shows, from 0 for not at all to 1.
    struct ShownPanel {
        Rect area;
        float shown = 0;
    };

    static void Describe(Type<UI_HUDManager>& type);

    static Ref<UI_HUDManager> Instance() { return _instance; }

    void UpdatePlayerHUD();
    /// The same, for those that also run without a HUD.
    static void UpdatePlayerHUDIfPresent() {
        if (const Ref<UI_HUDManager> hud = FindInstance()) hud->UpdatePlayerHUD();
    }
    void SetPlayerHUDData(int player, PlayerCharacters character);
    void InitPlayerHUD();
    /// Empty outside the two slots.
    Ref<UI_HUD_Player> GetPlayerHud(int id) const;
    void SetActivePlayerHud();
    void RelocalizeHUDS();
    void FadeOutHUD();
    void FadeInHUD();

    void AnimateChattyPortrait(PlayerCharacters character);
    void SetChattyIdle(PlayerCharacters character);
    void SetPlayerHUDPortraitsDefault();
    void SetHUDDefaultKeepup();
    void OnPlayerDamaged() { UpdatePlayerHUD(); }
    void ToggleMultiplayer();

    PlayerCharacters ChattyCharacter(int slot) const { return _chattyPlayerCharacters.at(static_cast<size_t>(slot)); }
    bool IsReady() const { return _ready; }
    /// Both slots' panels, whichever face they show; one put away shows 0.
    std::array<ShownPanel, kSlots> ShownPanels() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Check() override;

    Routine StartUp();
    /// Takes the inventory, settings, players and conversations, and listens to each.
    void ListenToServices();
    void OnPlayersSpawned(const std::vector<Ref<Player>>& players);
    void UpdateSlot(int slot, int shopper);
    Routine Fade(float target);
    void StartFade(float target);
    void ShowChattyFrame(int frame);
    Ref<Data_CharacterHUDDisplay> DisplayOf(PlayerCharacters character) const;
    void OnSceneLoaded(const std::string& scene, LoadMode mode);

    static inline Ref<UI_HUDManager> _instance;

    std::vector<Ref<Data_CharacterHUDDisplay>> _HUDs;
    std::vector<Ref<UI_HUD_Player>> _playerHUDs;
    Ref<CanvasGroup> _canvasGroup;
    float _timeInChattyFrame = 0.16f;

    Ref<UI_PortraitDialogSystem> _portraitDialogSystem;
    std::array<Ref<Data_CharacterHUDDisplay>, kSlots> _playerHUDDisplayDatas;
    std::array<PlayerCharacters, kSlots> _chattyPlayerCharacters{PlayerCharacters::Ridoze, PlayerCharacters::Ridoze};
    std::array<Ref<Player>, kSlots> _players;
    Ref<PlayerGlobalInventory> _globalInventory;
    Ref<GlobalSettings> _globalSettings;
    Ref<PlayerManager> _playerManager;
    PlayerCharacters _chattingCharacter = PlayerCharacters::Count;
    bool _animatingChattyPortrait = false;
    int _currentChattyPortrait = 0;
    float _timeInChattyFrameTimer = 0;
    std::map<PlayerCharacters, Ref<Data_CharacterHUDDisplay>> DisplayDataByCharacter;
    RoutineHandle _fadeRoutine;
    bool _ready = false;
};

} // namespace TVX
