/*
 * Keeps both player panels showing the right character, meters, money and state, fades the whole
 * HUD and flips the frames of the talking heads. Enabling starts a routine that waits for the
 * services, listens to them, binds the panels and does the first refresh and fade. From then on
 * changes in players, inventory or settings arrive as events and end in UpdatePlayerHUD, which
 * works out each slot's state afresh. Conversations and scene loads drive the fades. The talking
 * heads depend on _chattyPlayerCharacters, set when characters are bound, and Update advances them
 * only while _animatingChattyPortrait is set.
 */
#include "game/hud/UI_HUDManager.h"

#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/player/Data_CharacterHUDDisplay.h"
#include "game/hud/player/UI_HUD_Player.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerRecruit.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {
namespace {

constexpr float kServicePollTime = 0.25f;
constexpr float kFadeTime = 0.35f;
// Slots count from 0, so this value matches neither of them.
constexpr int kNoShopper = -1;

using HUDType = UI_HUD_Player::HUDType;

bool IsChattyPair(PlayerCharacters character) {
    return character == PlayerCharacters::Ridoze || character == PlayerCharacters::Zodir;
}

// Expects one of the pair: everything but Ridoze yields Ridoze, so ask IsChattyPair first.
PlayerCharacters OtherOfPair(PlayerCharacters character) {
    return character == PlayerCharacters::Ridoze ? PlayerCharacters::Zodir : PlayerCharacters::Ridoze;
}

// Without a death manager the answer is no, and the slot is judged by its other conditions.
bool HadDied(int slot) {
    const Ref<PlayerDeathManager> deaths = PlayerDeathManager::FindInstance();
    return deaths && deaths->HadPlayerDiedInThisScene(slot);
}

bool IsChoosingCharacter(int slot) {
    const Ref<PlayerDeathManager> deaths = PlayerDeathManager::FindInstance();
    return deaths && deaths->GetPlayerCharacterSelecting(slot);
}

} // namespace

REGISTER_TYPE(UI_HUDManager);

void UI_HUDManager::Describe(Type<UI_HUDManager>& type) {
    type.Field("_HUDs", &UI_HUDManager::_HUDs)
        .Field("_playerHUDs", &UI_HUDManager::_playerHUDs)
        .Field("_canvasGroup", &UI_HUDManager::_canvasGroup)
        .Field("_timeInChattyFrame", &UI_HUDManager::_timeInChattyFrame)
        .Method("UpdatePlayerHUD", &UI_HUDManager::UpdatePlayerHUD)
        .Method("FadeOutHUD", &UI_HUDManager::FadeOutHUD)
        .Method("FadeInHUD", &UI_HUDManager::FadeInHUD)
        .Method("ToggleMultiplayer", &UI_HUDManager::ToggleMultiplayer);
}

// Slots index the panel list, so it must hold exactly two. Each character needs a display because
// DisplayOf returns null for one that has none, and there would be nothing to bind to its panel.
void UI_HUDManager::Check() {
    if (_playerHUDs.size() != kSlots) GetObject().Source().Fail("_playerHUDs needs the panels of slot 0 and 1");
    for (const PlayerCharacters character : kAllCharacters) {
        if (!std::ranges::any_of(_HUDs, [&](const auto& hud) { return hud && hud->Character() == character; })) {
            GetObject().Source().Fail("_HUDs has no display for " + EnumName(character));
        }
    }
}

// Start-up

void UI_HUDManager::OnEnable() {
    _instance = this;
    Scenes::OnLoaded.Add(this, &UI_HUDManager::OnSceneLoaded);
    StartRoutine(StartUp());
}

// Polls because these services may come up after the HUD does. Past the loop nothing suspends, so
// listening, the first binding and the first refresh all happen without a frame in between.
Routine UI_HUDManager::StartUp() {
    while (!UI_DialogSystem::instance() || !PlayerGlobalInventory::instance() || !GlobalSettings::instance() ||
           !PlayerManager::FindInstance()) {
        co_await RealSeconds(kServicePollTime);
    }
    ListenToServices();
    _playerHUDDisplayDatas = {};
    _players = {};
    // Built once and kept when the HUD is disabled and enabled again. If two displays name the
    // same character, emplace keeps the one listed first.
    if (DisplayDataByCharacter.empty()) {
        for (const Ref<Data_CharacterHUDDisplay>& hud : _HUDs) {
            if (hud) DisplayDataByCharacter.emplace(hud->Character(), hud);
        }
    }
    // Players who spawned before the HUD began to listen raise no event for it, so the current
    // ones are passed in by hand.
    OnPlayersSpawned({_playerManager->m_players.begin(), _playerManager->m_players.end()});
    UpdatePlayerHUD();
    FadeInHUD();
    SceneLoader& loader = *SceneLoader::instance();
    loader.OnLoadingSceneStarted.Add(this, &UI_HUDManager::FadeOutHUD);
    loader.OnLoadingSceneFinished.Add(this, &UI_HUDManager::FadeInHUD);
    // IsReady holds from here until OnDisable, so true means that the services are connected and
    // the panels have had their first refresh.
    _ready = true;
}

// The references are kept so that OnDisable can leave the very objects joined here. Only the
// portrait dialogs are allowed to be missing.
void UI_HUDManager::ListenToServices() {
    _globalInventory = PlayerGlobalInventory::instance();
    _globalSettings = GlobalSettings::instance();
    _playerManager = PlayerManager::FindInstance();
    _globalInventory->OnInventoryChanged.Add(this, &UI_HUDManager::UpdatePlayerHUD);
    _globalSettings->OnSettingsChanged.Add(this, &UI_HUDManager::UpdatePlayerHUD);
    _playerManager->OnPlayersSpawned.Add(this, &UI_HUDManager::OnPlayersSpawned);
    _portraitDialogSystem = UI_DialogSystem::instance()->PortraitDialogSystem();
    if (_portraitDialogSystem) {
        _portraitDialogSystem->OnPortraitsStarted.Add(this, &UI_HUDManager::FadeOutHUD);
        _portraitDialogSystem->OnPortraitsEnded.Add(this, &UI_HUDManager::FadeInHUD);
    }
}

// Each reference is tested because the HUD may be disabled while StartUp is still waiting and has
// joined nothing. The fade is stopped before the alpha is cleared, as a running one would write
// over the 0.
void UI_HUDManager::OnDisable() {
    _fadeRoutine.Stop();
    Scenes::OnLoaded.RemoveAll(this);
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    if (_globalInventory) _globalInventory->OnInventoryChanged.RemoveAll(this);
    if (_globalSettings) _globalSettings->OnSettingsChanged.RemoveAll(this);
    if (_playerManager) _playerManager->OnPlayersSpawned.RemoveAll(this);
    if (_portraitDialogSystem) {
        _portraitDialogSystem->OnPortraitsStarted.RemoveAll(this);
        _portraitDialogSystem->OnPortraitsEnded.RemoveAll(this);
    }
    if (const Ref<SceneLoader> loader = SceneLoader::FindInstance()) {
        loader->OnLoadingSceneStarted.RemoveAll(this);
        loader->OnLoadingSceneFinished.RemoveAll(this);
    }
    _ready = false;
}

// Slots beyond the end of the list become null and entries past the second are ignored, so a
// single player gives {player, null}. Binding to characters comes first, then the starting values,
// then a refresh that picks the state to show.
void UI_HUDManager::OnPlayersSpawned(const std::vector<Ref<Player>>& players) {
    for (size_t slot = 0; slot < kSlots; ++slot) _players[slot] = slot < players.size() ? players[slot] : nullptr;
    InitPlayerHUD();
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const Ref<Player> player = _players[slot];
        if (!player) continue;
        // Players are made again at every scene load, so these never need removing.
        player->OnEntityDamaged.Add(this, &UI_HUDManager::OnPlayerDamaged);
        // Special shares the damage handler, which does nothing but refresh everything.
        player->OnSpecialChanged.Add(this, &UI_HUDManager::OnPlayerDamaged);
        if (const Ref<UI_HUD_Player> hud = GetPlayerHud(static_cast<int>(slot))) {
            hud->InitValues(player->StartingStamina, player->Stamina(), player->MaxSpecial, player->Special());
        }
    }
    UpdatePlayerHUD();
}

// Binding characters

void UI_HUDManager::InitPlayerHUD() {
    _playerHUDDisplayDatas = {};
    const GlobalSettings& settings = *GlobalSettings::instance();
    // The order matters to the talking heads, since each call may rewrite the other slot's as well
    // and slot 1 has the last word. If both settings say Ridoze, the heads end as Zodir in slot 0
    // and Ridoze in slot 1.
    SetPlayerHUDData(0, settings.Player0Character());
    SetPlayerHUDData(1, settings.Player1Character());
}

// The player must be 0 or 1, as at() throws for anything else. A character without a display still
// updates the talking heads but leaves the panel as it was.
void UI_HUDManager::SetPlayerHUDData(int player, PlayerCharacters character) {
    const size_t slot = static_cast<size_t>(player);
    const size_t other = 1 - slot;
    _playerHUDDisplayDatas.at(slot) = DisplayOf(character);
    const Ref<UI_HUD_Player> hud = GetPlayerHud(player);
    if (hud && _playerHUDDisplayDatas[slot]) hud->Init(*_playerHUDDisplayDatas[slot]);
    // The talking heads are always the two from detention, one beside each panel.
    if (IsChattyPair(character)) {
        _chattyPlayerCharacters[slot] = character;
        _chattyPlayerCharacters[other] = OtherOfPair(character);
    } else {
        // A character outside the pair gets the head that the other slot lacks, so the slots hold
        // one of each. From the initial Ridoze and Ridoze, binding an outsider to slot 0 gives
        // Zodir and Ridoze.
        const bool otherIsZodir = _chattyPlayerCharacters[other] == PlayerCharacters::Zodir;
        _chattyPlayerCharacters[slot] = otherIsZodir ? PlayerCharacters::Ridoze : PlayerCharacters::Zodir;
    }
}

Ref<Data_CharacterHUDDisplay> UI_HUDManager::DisplayOf(PlayerCharacters character) const {
    const auto found = DisplayDataByCharacter.find(character);
    return found == DisplayDataByCharacter.end() ? nullptr : found->second;
}

Ref<UI_HUD_Player> UI_HUDManager::GetPlayerHud(int id) const {
    if (id < 0 || id >= static_cast<int>(_playerHUDs.size())) return nullptr;
    return _playerHUDs[static_cast<size_t>(id)];
}

// A default entry has shown at 0, so a slot that is faded out, inactive or without a panel is
// simply left that way. Without a canvas group there is no fade to read, hence the 1.
std::array<UI_HUDManager::ShownPanel, UI_HUDManager::kSlots> UI_HUDManager::ShownPanels() const {
    std::array<ShownPanel, kSlots> shown{};
    const float faded = _canvasGroup ? _canvasGroup->Alpha() : 1;
    if (faded <= 0 || !GetObject().ActiveInHierarchy()) return shown;
    for (size_t slot = 0; slot < std::min(kSlots, _playerHUDs.size()); ++slot) {
        const Ref<UI_HUD_Player>& panel = _playerHUDs[slot];
        if (!panel || !panel->GetObject().ActiveInHierarchy()) continue;
        RectTransform& rect = RectTransform::Of(panel->GetObject());
        const Rect& area = rect.Area();
        shown[slot] = {Rect::FromCorners(rect.LocalToScreen(area.Min()), rect.LocalToScreen(area.Max())), faded};
    }
    return shown;
}

// Changes no panel: it has the gameplay camera, if there is one, set up its targets again.
void UI_HUDManager::SetActivePlayerHud() {
    if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) camera->SetupTargets();
}

// Does nothing outside single player. It only binds the lead's partner to the second panel:
// UpdatePlayerHUD decides whether that panel is visible, and the talking heads stay as they were.
void UI_HUDManager::ToggleMultiplayer() {
    if (!GlobalSettings::instance()->SinglePlayer()) return;
    // A position in the authored list, which is in the characters' order: each one's partner.
    constexpr std::array kPartnerPosition{1, 0, 3, 2};
    // The lead's enum value is the index into the table: a value of 2 gives position 3, so
    // _HUDs[3] is bound. Values past the table fall back to position 0.
    const auto lead = static_cast<size_t>(GlobalSettings::instance()->Player0Character());
    const size_t position = lead < kPartnerPosition.size() ? static_cast<size_t>(kPartnerPosition[lead]) : 0;
    if (position >= _HUDs.size()) return;
    _playerHUDDisplayDatas[1] = _HUDs[position];
    if (const Ref<UI_HUD_Player> hud = GetPlayerHud(1); hud && _HUDs[position]) hud->Init(*_HUDs[position]);
}

// Refreshing

void UI_HUDManager::UpdatePlayerHUD() {
    // Read once, so that both slots are judged by the same shopper.
    const Ref<UI_StoreScreenV2> store = UI_StoreScreenV2::Instance();
    const int shopper = store ? store->CurrentShopper() : kNoShopper;
    for (int slot = 0; slot < static_cast<int>(kSlots); ++slot) UpdateSlot(slot, shopper);
    if (const Ref<UI_HUD_Player> second = GetPlayerHud(1)) {
        // In single player the second panel is switched off, whatever state UpdateSlot has just
        // given it.
        second->GetObject().SetActive(!GlobalSettings::instance()->SinglePlayer());
    }
}

// Meters, recruit and money are filled in only when the slot has a player, but the state is chosen
// either way, so an empty slot can still invite someone to join.
void UI_HUDManager::UpdateSlot(int slot, int shopper) {
    const Ref<UI_HUD_Player> hud = GetPlayerHud(slot);
    if (!hud) return;
    const bool died = HadDied(slot);
    // The panels follow the player manager's own slots: a player who leaves is out of them at once, while its object
    // lingers a moment before it is destroyed.
    if (!_playerManager) _playerManager = PlayerManager::FindInstance();
    if (_playerManager) std::ranges::copy(_playerManager->m_players, _players.begin());
    const Ref<Player> player = _players[static_cast<size_t>(slot)];
    if (player) {
        hud->SetStaminaMeter(player->StaminaPercent());
        // A maximum of 0 would divide by zero, so it reads as an empty meter. The cast keeps the
        // fraction: 30 of 120 gives 0.25.
        const float special = player->MaxSpecial > 0 ? static_cast<float>(player->Special()) / player->MaxSpecial : 0;
        hud->SetSpecialMeter(special, slot);
        if (const Ref<PlayerRecruit> recruit = player->GetComponent<PlayerRecruit>()) {
            hud->SetRecruit(*recruit, player->PlayerID());
        }
        if (!_globalInventory) _globalInventory = PlayerGlobalInventory::instance();
        // Money is kept per character and not per slot, so it is looked up by who the player is.
        if (_globalInventory) hud->SetMoneyText(_globalInventory->Of(player->ClassNameToPlayerCharacter()).Money);
    }
    // The order of the tests is the priority: death outranks shopping, and shopping outranks
    // having a player. With shopper 0, a living player in slot 0 shows Active while slot 1 shows
    // PleaseWait, even if nobody plays there.
    HUDType type = HUDType::PressXToJoin;
    if (died) {
        type = HUDType::WaitForNextRoom;
    } else if (shopper != kNoShopper && shopper != slot) {
        type = HUDType::PleaseWait;
    } else if (player) {
        type = HUDType::Active;
    } else if (IsChoosingCharacter(slot)) {
        type = HUDType::CharacterSelect;
    }
    hud->ToggleHUDType(type);
}

void UI_HUDManager::RelocalizeHUDS() {
    for (const Ref<UI_HUD_Player>& hud : _playerHUDs) {
        if (hud) hud->Relocalize();
    }
}

void UI_HUDManager::OnSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) {
    RelocalizeHUDS();
}

// Fading

void UI_HUDManager::FadeOutHUD() {
    StartFade(0);
}

// In a front-end scene, or one without a name, the HUD must not appear, so a running fade is
// halted and the alpha stays where it is.
void UI_HUDManager::FadeInHUD() {
    const SceneLoader::Row& scene = SceneLoader::instance()->ActiveScene;
    if (!scene || scene->SceneName.empty() || scene->IsFrontEnd) {
        _fadeRoutine.Stop();
        return;
    }
    StartFade(1);
}

// Only one fade may run at a time, or two would write the alpha in turn.
void UI_HUDManager::StartFade(float target) {
    _fadeRoutine.Stop();
    _fadeRoutine = StartRoutine(Fade(target));
}

// Starts from the present alpha, so a fade that cuts another short goes on without a jump, though
// it still takes the full time.
Routine UI_HUDManager::Fade(float target) {
    if (!_canvasGroup) co_return;
    const float start = _canvasGroup->Alpha();
    float elapsed = 0;
    // Time is added before the alpha is set, so the last pass reaches or overshoots the end and
    // the clamp lands it on the target. Steps of 0.1 s give 0.1, 0.2, 0.3 and 0.4, the last
    // counting as 1.
    while (elapsed <= kFadeTime) {
        elapsed += Time::UnscaledDeltaTime();
        _canvasGroup->SetAlpha(start + Clamp01(elapsed / kFadeTime) * (target - start));
        co_await EndOfFrame();
    }
}

// Talking heads

void UI_HUDManager::AnimateChattyPortrait(PlayerCharacters character) {
    // Starts over at frame 0 with an empty timer, so the first flip in Update shows frame 1.
    _currentChattyPortrait = 0;
    _chattingCharacter = character;
    _animatingChattyPortrait = true;
    _timeInChattyFrameTimer = 0;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const Ref<UI_HUD_Player> hud = GetPlayerHud(static_cast<int>(slot));
        if (!hud) continue;
        const PlayerCharacters chatty = _chattyPlayerCharacters[slot];
        const Ref<Data_CharacterHUDDisplay> display = DisplayOf(chatty);
        // The panel whose head is the talker gets the first frame and the bubble, while the other
        // goes back to its still portrait.
        if (chatty == character) {
            if (display && !display->ChattyPortaits().empty()) hud->SetChattyFace(display->ChattyPortaits()[0]);
            hud->ToggleChatBubble(true);
            const Ref<Data_CharacterHUDDisplay> bound = _playerHUDDisplayDatas[slot];
            // The second argument is true when the talker is not the character bound to this
            // panel. Zodir talking on his own panel gives false; beside an outsider's panel he
            // gives true.
            hud->SetChatty(true, !bound || bound->Character() != character);
        } else if (display) {
            hud->SetChattyFace(display->Portrait());
        }
    }
}

void UI_HUDManager::Update() {
    if (!_animatingChattyPortrait) return;
    // Count means that nobody is talking, so calling AnimateChattyPortrait with it restores the
    // portraits at the next update.
    if (_chattingCharacter == PlayerCharacters::Count) {
        SetPlayerHUDPortraitsDefault();
        return;
    }
    _timeInChattyFrameTimer += Time::DeltaTime();
    if (_timeInChattyFrameTimer < _timeInChattyFrame) return;
    // Reset to 0 without carrying the excess over, so a frame lasts a whole number of updates: at
    // 60 per second, 0.16 s becomes 10 updates, about 0.167 s.
    _timeInChattyFrameTimer = 0;
    _currentChattyPortrait = 1 - _currentChattyPortrait;
    ShowChattyFrame(_currentChattyPortrait);
}

void UI_HUDManager::ShowChattyFrame(int frame) {
    const Ref<Data_CharacterHUDDisplay> display = DisplayOf(_chattingCharacter);
    // With a single authored frame, frame 1 is skipped and frame 0 simply stays on screen.
    if (!display || static_cast<int>(display->ChattyPortaits().size()) <= frame) return;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const Ref<UI_HUD_Player> hud = GetPlayerHud(static_cast<int>(slot));
        if (hud && _chattyPlayerCharacters[slot] == _chattingCharacter) {
            hud->SetChattyFace(display->ChattyPortaits()[static_cast<size_t>(frame)]);
        }
    }
}

// Acts on the slot that holds this head. A character outside the pair matches neither slot, so
// nothing changes.
void UI_HUDManager::SetChattyIdle(PlayerCharacters character) {
    const Ref<Data_CharacterHUDDisplay> display = DisplayOf(character);
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const Ref<UI_HUD_Player> hud = GetPlayerHud(static_cast<int>(slot));
        if (!hud || _chattyPlayerCharacters[slot] != character) continue;
        if (display) hud->SetChattyFace(display->ChattyIdle());
        hud->ToggleChatBubble(false);
    }
}

// Ends the animation and gives each panel its bound character's portrait again. A slot with no
// panel or no display is passed over.
void UI_HUDManager::SetPlayerHUDPortraitsDefault() {
    _animatingChattyPortrait = false;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const Ref<UI_HUD_Player> hud = GetPlayerHud(static_cast<int>(slot));
        const Ref<Data_CharacterHUDDisplay> bound = _playerHUDDisplayDatas[slot];
        if (!hud || !bound) continue;
        hud->SetCharacterFace(bound->Portrait());
        hud->ToggleChatBubble(false);
        hud->SetChatty(false, bound->Character() != _chattyPlayerCharacters[slot]);
    }
}

// Unlike SetPlayerHUDPortraitsDefault, this resets only a panel bound to Ridoze and leaves it in
// the chatty state, under its own face.
void UI_HUDManager::SetHUDDefaultKeepup() {
    _animatingChattyPortrait = false;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const Ref<UI_HUD_Player> hud = GetPlayerHud(static_cast<int>(slot));
        const Ref<Data_CharacterHUDDisplay> bound = _playerHUDDisplayDatas[slot];
        if (!hud || !bound || bound->Character() != PlayerCharacters::Ridoze) continue;
        hud->SetCharacterFace(bound->Portrait());
        hud->ToggleChatBubble(false);
        hud->SetChatty(true, false);
    }
}

} // namespace TVX
