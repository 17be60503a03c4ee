/*
 * Draws the unfolded world map and plays the map notification on it. UpdateMap refreshes the map
 * data and then redraws: each room is matched to its data entry by scene name, and ShowRoom sets
 * its background, icons and marks. ToggleWorlds decides separately which world's rooms are visible
 * and which tab is lit. For a notification, CoShowIndicators hides the standing marks, drops
 * markers on the named rooms, waits for a button or a tap, then tells the phone's map page to
 * close; _showStaticExclamationPoints and the two waiting flags carry its state to the other
 * methods.
 */
#include "game/phone/UI_PhoneScreen_ExtendedMap.h"

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/base/Unicode.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/input/GlobalInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/UI_MapIndicator.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/phone/UI_PhoneScreen_MapV2.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/world/TutorialTrigger.h"

namespace TVX {
namespace {

// Real seconds between two looks at the buttons in AwaitDismissal, a little less than one frame at
// 60 frames a second (about 0.0167).
constexpr float kConfirmPollTime = 0.015f;
// Real seconds between the clearing of the markers and the return of the music.
constexpr float kMusicBackDelay = 1;
constexpr float kWaitAfterEnable = 1;

// A player whose stamina has run out still fills the slot but does not count, so the face leaves
// the map when that player falls.
bool HasStandingPlayer(const Ref<PlayerManager>& players, int slot) {
    const Ref<Player> player = players ? players->Players().at(slot) : nullptr;
    return player && player->Stamina() > 0;
}

/// The scenes that the indicator names, which it may cut short while they are shown.
const std::vector<std::string>& IndicatedScenes(const Ref<UI_MapIndicator>& indicator) {
    // Static, because the function returns a reference and needs something lasting to point at
    // when there is no indicator.
    static const std::vector<std::string> kNone;
    return indicator ? indicator->MapScenesToIndicate : kNone;
}

// Accepts the button from any controller, so either player can dismiss the notification.
bool ConfirmReleased(GlobalInput::Buttons button) {
    const Ref<GlobalInput> input = GlobalInput::instance();
    return input && input->ButtonUp(button, GlobalInput::ControllerId::Any);
}

} // namespace

REGISTER_TYPE(UI_ExtendedMap_Room);
REGISTER_TYPE(UI_ExtendedMap_WorldTab);
REGISTER_TYPE(UI_ExtendedMap_TriggerButton);
REGISTER_TYPE(UI_PhoneScreen_ExtendedMap);

void UI_ExtendedMap_Room::Describe(Type<UI_ExtendedMap_Room>& type) {
    type.Field("_backgroundUnexplored", &UI_ExtendedMap_Room::_backgroundUnexplored)
        .Field("_backgroundExplored", &UI_ExtendedMap_Room::_backgroundExplored)
        .Field("_backgroundOccupied", &UI_ExtendedMap_Room::_backgroundOccupied)
        .Field("_playerIcons", &UI_ExtendedMap_Room::_playerIcons)
        .Field("_backgroundImage", &UI_ExtendedMap_Room::_backgroundImage)
        .Field("_exclamationIcon", &UI_ExtendedMap_Room::_exclamationIcon)
        .Field("_questionIcon", &UI_ExtendedMap_Room::_questionIcon)
        .Field("_playerOneIcon", &UI_ExtendedMap_Room::_playerOneIcon)
        .Field("_playerTwoIcon", &UI_ExtendedMap_Room::_playerTwoIcon)
        .Field("_busStopIcon", &UI_ExtendedMap_Room::_busStopIcon)
        .Field("_shopIcon", &UI_ExtendedMap_Room::_shopIcon)
        .Field("_dojoIcon", &UI_ExtendedMap_Room::_dojoIcon)
        .Field("_roomName", &UI_ExtendedMap_Room::_roomName)
        .Method("TogglePlayerOne", &UI_ExtendedMap_Room::TogglePlayerOne)
        .Method("TogglePlayerTwo", &UI_ExtendedMap_Room::TogglePlayerTwo)
        .Method("ToggleExclamationMark", &UI_ExtendedMap_Room::ToggleExclamationMark)
        .Method("ToggleQuestionMark", &UI_ExtendedMap_Room::ToggleQuestionMark);
}

// Accepts a missing icon, so a room can leave out the ones it has no use for, such as a shop or a
// bus stop.
void UI_ExtendedMap_Room::Show(const Ref<SceneObject>& icon, bool on) {
    if (icon) icon->SetActive(on);
}

void UI_ExtendedMap_Room::ShowPlaceIcons(bool on) const {
    Show(_busStopIcon, on);
    Show(_shopIcon, on);
    Show(_dojoIcon, on);
    Show(_roomName, on);
}

// Hides the faces, the place icons and the name, but not the exclamation and question marks;
// ShowRoom sets those itself, so an unexplored room can still carry one.
void UI_ExtendedMap_Room::SetBackgroundUnexplored() {
    if (_backgroundImage) _backgroundImage->SetSprite(_backgroundUnexplored);
    Show(_playerOneIcon, false);
    Show(_playerTwoIcon, false);
    ShowPlaceIcons(false);
}

void UI_ExtendedMap_Room::SetBackgroundExplored() {
    if (_backgroundImage) _backgroundImage->SetSprite(_backgroundExplored);
    Show(_playerOneIcon, false);
    Show(_playerTwoIcon, false);
    ShowPlaceIcons(true);
}

// Touches neither the bus stop, shop nor dojo icon; they stay as the explored or unexplored call
// before it left them. On a first visit the room therefore shows its name without them.
void UI_ExtendedMap_Room::SetBackgroundOccupied() {
    if (_backgroundImage) _backgroundImage->SetSprite(_backgroundOccupied);
    // The room the players stand in counts as seen from now on, even on the first look at the map.
    Show(_roomName, true);
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // Shown by stamina first. SetPlayerIcons must come afterwards, because it moves a player who
    // is alone in the second slot over to the first icon.
    Show(_playerOneIcon, HasStandingPlayer(players, 0));
    Show(_playerTwoIcon, HasStandingPlayer(players, 1));
    SetPlayerIcons();
}

// Gives each icon the face of its player's character. It picks the pictures; whether an icon is
// visible was decided by the caller, except in the case of the lone second player.
void UI_ExtendedMap_Room::SetPlayerIcons() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players) return;
    // _playerIcons must follow the order of the character enum. A character beyond its end leaves
    // the icon's picture unchanged.
    const auto showFace = [this](const Ref<SceneObject>& icon, const Player& player) {
        const auto index = static_cast<size_t>(player.ClassNameToPlayerCharacter());
        if (!icon || index >= _playerIcons.size()) return;
        if (const Ref<Image> image = icon->GetComponent<Image>()) image->SetSprite(_playerIcons[index]);
    };
    if (const Ref<Player> one = players->PlayerOne()) showFace(_playerOneIcon, *one);
    if (const Ref<Player> two = players->PlayerTwo()) {
        if (players->PlayerOne()) {
            showFace(_playerTwoIcon, *two);
        } else {
            // Alone in the second slot: that player takes the first face.
            Show(_playerOneIcon, true);
            showFace(_playerOneIcon, *two);
            Show(_playerTwoIcon, false);
        }
    }
}

void UI_ExtendedMap_WorldTab::Describe(Type<UI_ExtendedMap_WorldTab>& type) {
    type.Field("_backgroundImage", &UI_ExtendedMap_WorldTab::_backgroundImage)
        .Field("_worldText", &UI_ExtendedMap_WorldTab::_worldText)
        .Field("_undiscoveredBackground", &UI_ExtendedMap_WorldTab::_undiscoveredBackground)
        .Field("_discoveredBackground", &UI_ExtendedMap_WorldTab::_discoveredBackground)
        .Field("_selectedBackground", &UI_ExtendedMap_WorldTab::_selectedBackground)
        .Field("_discoveredTextColor", &UI_ExtendedMap_WorldTab::_discoveredTextColor)
        .Field("_selectedTextColor", &UI_ExtendedMap_WorldTab::_selectedTextColor)
        .Field("_worldNameKey", &UI_ExtendedMap_WorldTab::_worldNameKey)
        .Method("SetDiscovered", &UI_ExtendedMap_WorldTab::SetDiscovered)
        .Method("SetSelected", &UI_ExtendedMap_WorldTab::SetSelected);
}

// Draws the tab from its two flags, with selected taking precedence over discovered. It also
// translates the name again, which is why a language change calls it with the flags unchanged.
void UI_ExtendedMap_WorldTab::UpdateDisplay() {
    if (_worldText && Localizer::instance() && !_worldNameKey.empty())
        _worldText->SetText(Localizer::instance()->GetTranslatedKey(_worldNameKey, FontType::KOMTXTB, *_worldText));
    if (_backgroundImage)
        _backgroundImage->SetSprite(_selected     ? _selectedBackground
                                    : _discovered ? _discoveredBackground
                                                  : _undiscoveredBackground);
    // The name is written even for an undiscovered world and merely made transparent, so the tab
    // gives nothing away until it is discovered or selected.
    if (_worldText) _worldText->SetColor(_selected ? _selectedTextColor : _discovered ? _discoveredTextColor : kClear);
}

void UI_ExtendedMap_WorldTab::SetDiscovered(bool discovered) {
    _discovered = discovered;
    UpdateDisplay();
}

// Leaves _discovered alone, so a tab that loses the selection falls back to its discovered or
// undiscovered look without being told again.
void UI_ExtendedMap_WorldTab::SetSelected(bool selected) {
    _selected = selected;
    UpdateDisplay();
}

void UI_ExtendedMap_TriggerButton::Describe(Type<UI_ExtendedMap_TriggerButton>& type) {
    type.Field("_image", &UI_ExtendedMap_TriggerButton::_image)
        .Field("_unclickedSprite", &UI_ExtendedMap_TriggerButton::_unclickedSprite)
        .Field("_clickedSprite", &UI_ExtendedMap_TriggerButton::_clickedSprite)
        .Field("_clickedTime", &UI_ExtendedMap_TriggerButton::_clickedTime)
        .Method("Click", &UI_ExtendedMap_TriggerButton::Click);
}

// Starts the timer from zero, so a second click while the button is still lit keeps it lit for the
// full time again.
void UI_ExtendedMap_TriggerButton::Click() {
    _clicked = true;
    _clickedTimer = 0;
    if (_image) _image->SetSprite(_clickedSprite);
}

// Puts the normal picture back once _clickedTime has passed. It counts unscaled time, because game
// time stands still under the menu and a scaled timer would leave the button lit.
void UI_ExtendedMap_TriggerButton::Update() {
    if (!_clicked) return;
    _clickedTimer += Time::UnscaledDeltaTime();
    if (_clickedTimer < _clickedTime) return;
    if (_image) _image->SetSprite(_unclickedSprite);
    _clicked = false;
}

void UI_PhoneScreen_ExtendedMap::MapLevelRoom::Describe(Type<MapLevelRoom>& type) {
    type.Field("RoomName", &MapLevelRoom::RoomName).Field("Room", &MapLevelRoom::Room);
}

void UI_PhoneScreen_ExtendedMap::World::Describe(Type<World>& type) {
    type.Field("WorldPrefix", &World::WorldPrefix)
        .Field("RoomsParent", &World::RoomsParent)
        .Field("Rooms", &World::Rooms);
}

void UI_PhoneScreen_ExtendedMap::Describe(Type<UI_PhoneScreen_ExtendedMap>& type) {
    type.Field("_worlds", &UI_PhoneScreen_ExtendedMap::_worlds)
        .Field("_worldTabs", &UI_PhoneScreen_ExtendedMap::_worldTabs)
        .Field("_locationText", &UI_PhoneScreen_ExtendedMap::_locationText)
        .Field("_exitMapText", &UI_PhoneScreen_ExtendedMap::_exitMapText)
        .Field("_mapIndicator", &UI_PhoneScreen_ExtendedMap::_mapIndicator)
        .Field("_mapIndicatorSFX", &UI_PhoneScreen_ExtendedMap::_mapIndicatorSFX)
        .Field("_initialMapIndicatorTime", &UI_PhoneScreen_ExtendedMap::_initialMapIndicatorTime)
        .Field("_showMapIndicatorTime", &UI_PhoneScreen_ExtendedMap::_showMapIndicatorTime)
        .Field("_hideMapIndicatorTime", &UI_PhoneScreen_ExtendedMap::_hideMapIndicatorTime)
        .Field("_tappableButtons", &UI_PhoneScreen_ExtendedMap::_tappableButtons)
        .Field("_showStaticExclamationPoints", &UI_PhoneScreen_ExtendedMap::_showStaticExclamationPoints)
        .Method("OnTriggerToggleMap", &UI_PhoneScreen_ExtendedMap::OnTriggerToggleMap)
        .Method("HideStaticMapIndicators", &UI_PhoneScreen_ExtendedMap::HideStaticMapIndicators)
        .Method("OnTapped", &UI_PhoneScreen_ExtendedMap::OnTapped);
}

// Guards what the methods below take for granted: tabs and worlds paired by index, and a marker
// template that DropMarkers instantiates without a test.
void UI_PhoneScreen_ExtendedMap::Check() {
    if (static_cast<int>(_worlds.size()) < kAlwaysShownWorlds)
        GetObject().Source().Fail(fmt::format("the world map needs at least {} worlds", kAlwaysShownWorlds));
    if (_worldTabs.size() != _worlds.size()) GetObject().Source().Fail("the world map needs one tab for each world");
    if (!_mapIndicator) GetObject().Source().Fail("the world map needs the notification's marker template");
    if (!GetComponent<TutorialTrigger>()) GetObject().Source().Fail("the world map needs its tutorial card");
}

// Looks the manager up on first use and keeps it. If it does not exist yet the result is null and
// the next call tries again, so callers must test it.
Ref<MapDataManager> UI_PhoneScreen_ExtendedMap::Data() {
    if (!_mapDataManager) _mapDataManager = MapDataManager::Instance();
    return _mapDataManager;
}

// Ignores case and looks for the prefix anywhere in the scene name, not just at its start: "Hills"
// matches both "hills_03" and "Old_Hills". An empty prefix matches nothing, so a world without one
// is never shown or selected.
bool UI_PhoneScreen_ExtendedMap::Matches(const std::string& scene, const std::string& prefix) {
    return !prefix.empty() && Contains(ToLower(scene), ToLower(prefix));
}

void UI_PhoneScreen_ExtendedMap::OnEnable() {
    // A death redraws the map, so that the fallen player's face disappears while the map is open.
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance())
        players->OnPlayerDied.Add(this, &UI_PhoneScreen_ExtendedMap::UpdateMap);
    // The other player's phone may change the language while this map is unfolded.
    if (const Ref<GlobalSettings> settings = GlobalSettings::instance())
        settings->OnSettingsChanged.Add(this, &UI_PhoneScreen_ExtendedMap::Relocalize);
    StartRoutine(WaitAfterEnable());
}

// Redraws without asking the data manager for an update, since only the wording has changed. It
// tests the stored pointer instead of calling Data, so nothing is drawn before the map has been
// used.
void UI_PhoneScreen_ExtendedMap::Relocalize() {
    for (const Ref<UI_ExtendedMap_WorldTab>& tab : _worldTabs) {
        if (tab) tab->UpdateDisplay();
    }
    if (_mapDataManager) OnMapUpdated();
}

Routine UI_PhoneScreen_ExtendedMap::WaitAfterEnable() {
    co_await Seconds(kWaitAfterEnable);
}

// Undoes both subscriptions of OnEnable. Without this they would pile up each time the map is
// enabled, and a disabled map would go on redrawing.
void UI_PhoneScreen_ExtendedMap::OnDisable() {
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) players->OnPlayerDied.RemoveAll(this);
    if (const Ref<GlobalSettings> settings = GlobalSettings::instance()) settings->OnSettingsChanged.RemoveAll(this);
}

void UI_PhoneScreen_ExtendedMap::Start() {
    Data();
    OnClose();
}

// The tappable buttons stop taking touches while the map is open and take them again after
// OnClose. Start calls OnClose too, so they begin in the closed state.
void UI_PhoneScreen_ExtendedMap::OnOpen() {
    for (const Ref<Image>& button : _tappableButtons) {
        if (button) button->SetRaycastTarget(false);
    }
}

void UI_PhoneScreen_ExtendedMap::OnClose() {
    for (const Ref<Image>& button : _tappableButtons) {
        if (button) button->SetRaycastTarget(true);
    }
}

// The data has to be refreshed before the redraw, or the rooms would be painted from the previous
// state.
void UI_PhoneScreen_ExtendedMap::UpdateMap() {
    if (const Ref<MapDataManager> data = Data()) data->UpdateMap();
    OnMapUpdated();
}

// Shows the world that the requested scene belongs to, or the current scene's world if the request
// is empty. Both the rooms and the tabs are chosen by matching prefixes, so worlds whose prefixes
// overlap would be shown together.
void UI_PhoneScreen_ExtendedMap::ToggleWorlds(const std::string& requested) {
    const Ref<MapDataManager> data = Data();
    const std::string current = data ? data->CurrentSceneName() : std::string();
    const std::string& scene = requested.empty() ? current : requested;
    for (int i = 0; i < static_cast<int>(_worlds.size()); ++i) {
        const World& world = _worlds[i];
        // The first kAlwaysShownWorlds worlds follow the request. A later world compares with the
        // scene the players are in, so its rooms appear only while they are there, even if its tab
        // is chosen.
        const std::string& against = i < kAlwaysShownWorlds ? scene : current;
        if (world.RoomsParent) world.RoomsParent->SetActive(Matches(against, world.WorldPrefix));
    }
    // The tabs follow the request for every world, so the lit tab and the visible rooms can differ
    // for the later worlds.
    for (int i = 0; i < static_cast<int>(_worldTabs.size()) && i < static_cast<int>(_worlds.size()); ++i) {
        if (_worldTabs[i]) _worldTabs[i]->SetSelected(Matches(scene, _worlds[i].WorldPrefix));
    }
}

// Passes the world's own prefix as if it were a scene name; it matches itself, so that world is
// selected. A number outside the list is ignored.
void UI_PhoneScreen_ExtendedMap::OnTriggerToggleMap(int map) {
    if (map >= 0 && map < static_cast<int>(_worlds.size())) ToggleWorlds(_worlds[map].WorldPrefix);
}

void UI_PhoneScreen_ExtendedMap::ToggleTabExplored(int idx, bool explored) {
    if (idx >= 0 && idx < static_cast<int>(_worldTabs.size()) && _worldTabs[idx])
        _worldTabs[idx]->SetDiscovered(explored);
}

// The flag must change before the redraw, which is what takes the marks off. They stay away until
// a notification has run its course and raised the flag again.
void UI_PhoneScreen_ExtendedMap::HideStaticMapIndicators() {
    _showStaticExclamationPoints = false;
    UpdateMap();
}

// Pairs each room with the data entries of the same scene. A room without an entry keeps its
// present look; with two entries of one name, the later one is drawn over the earlier.
void UI_PhoneScreen_ExtendedMap::OnMapUpdated() {
    const Ref<MapDataManager> data = Data();
    if (!data) return;
    for (const World& world : _worlds) {
        for (const MapLevelRoom& room : world.Rooms) {
            for (const MapData& entry : data->MapData()) {
                // Whole names are compared here, ignoring case, so "Hills_1" does not pick up the
                // entry of "Hills_10" as a search for part of the name would.
                if (ToLower(entry.SceneName) != ToLower(room.RoomName)) continue;
                if (room.Room) ShowRoom(*room.Room, entry);
            }
        }
    }
}

// Paints in layers: explored or not, then occupied on top, then the marks. The occupied layer
// relies on the first one having set the place icons, so the order cannot be turned round.
void UI_PhoneScreen_ExtendedMap::ShowRoom(UI_ExtendedMap_Room& room, const MapData& entry) {
    const Ref<PlayerGlobalInventory> seen = PlayerGlobalInventory::instance();
    // Without a global inventory nothing counts as seen, and the room is drawn unexplored.
    if (seen && seen->HaveYouSeenScene(entry.SceneName)) {
        room.SetBackgroundExplored();
    } else {
        room.SetBackgroundUnexplored();
    }
    // The scene is recorded as seen only after the test above, so the first drawing of a newly
    // entered room treats it as unexplored beneath the occupied background, and later ones as
    // explored.
    if (entry.CurrentlyHere) {
        room.SetBackgroundOccupied();
        if (seen) seen->AddSeenScene(entry.SceneName);
        // The location names are looked up by the scene name in capitals. A scene without such a
        // key leaves the previous text standing.
        const std::string name = ToUpper(entry.SceneName);
        if (_locationText && Localizer::instance() && Localizer::instance()->HasKey(name))
            _locationText->SetText(Localizer::instance()->GetTranslatedKey(name, FontType::KOMTITA, *_locationText));
        if (_exitMapText) _exitMapText->Relocalize();
    }
    room.ToggleExclamationMark(MarkShown(entry, "exclamation"));
    room.ToggleQuestionMark(MarkShown(entry, "question"));
}

// One icon must meet every condition itself: its name contains the kind, its requirements are met
// and it is showing. Only the icon's name is put in lower case, so kind must be passed in lower
// case: "exclamation" finds "Exclamation_Red".
bool UI_PhoneScreen_ExtendedMap::MarkShown(const MapData& entry, std::string_view kind) const {
    if (!_showStaticExclamationPoints) return false;
    return std::ranges::any_of(entry.Icons, [kind](const MapData::IconData& icon) {
        return icon.Icon && Contains(ToLower(icon.Icon->Name()), kind) && icon.ShowRequirementsMet && icon.ShowingIcon;
    });
}

// Returns at once; the notification goes on in the routine, and the page passed in is told when it
// ends.
void UI_PhoneScreen_ExtendedMap::ShowMapIndicators(Ref<UI_PhoneScreen_MapV2> callMeWhenClosed) {
    StartRoutine(CoShowIndicators(callMeWhenClosed));
}

// A tap counts only while the routine waits for one, so an impatient tap during the falling
// markers does not dismiss the map later.
void UI_PhoneScreen_ExtendedMap::OnTapped() {
    if (_waitingForInput) _waitingForInputTap = true;
}

// Plays the notification from start to end. Its waits run in real seconds, since game time stands
// still under the phone.
Routine UI_PhoneScreen_ExtendedMap::CoShowIndicators(Ref<UI_PhoneScreen_MapV2> callMeWhenClosed) {
    // Lowered before UpdateMap draws the rooms, so that the standing marks do not compete with the
    // markers about to fall.
    _showStaticExclamationPoints = false;
    _waitingForInput = false;
    _waitingForInputTap = false;
    const Ref<UI_MapIndicator> indicator = UI_MapIndicator::Instance();
    // Copied, not referenced, because the indicator's list can change during the waits. With no
    // scenes it is empty, and ToggleWorlds falls back to the current scene.
    const std::string first = IndicatedScenes(indicator).empty() ? std::string() : IndicatedScenes(indicator).front();
    ToggleWorlds(first);
    UpdateMap();
    co_await RealSeconds(_initialMapIndicatorTime);
    // Awaited to its end, so the dismissal cannot begin while markers are still falling.
    co_await DropMarkers(indicator, first);
    co_await RealSeconds(_hideMapIndicatorTime);
    _waitingForInput = true;
    co_await AwaitDismissal();
    _waitingForInput = false;
    // The page is told before the markers are destroyed, so its closing starts with them still on
    // the map.
    if (callMeWhenClosed) callMeWhenClosed->CloseMapIndicators();
    // Only raises the flag; the standing marks come back with the next redraw.
    _showStaticExclamationPoints = true;
    ClearMarkers();
    co_await RealSeconds(kMusicBackDelay);
    if (const Ref<MusicManager> music = MusicManager::instance()) music->OnUnpause();
}

// Drops one marker at a time, in the order of the world's rooms and not of the indicator's list.
// Only worlds matching the first scene are searched, so a named scene in another world gets no
// marker. Both arguments are taken by value, as the routine outlives the call that starts it.
Routine UI_PhoneScreen_ExtendedMap::DropMarkers(Ref<UI_MapIndicator> indicator, std::string first) {
    for (int w = 0; w < kAlwaysShownWorlds && w < static_cast<int>(_worlds.size()); ++w) {
        if (!Matches(first, _worlds[w].WorldPrefix)) continue;
        for (const MapLevelRoom& room : _worlds[w].Rooms) {
            // The size is read again on every pass, because the list may shrink during the wait
            // below. If it goes from 3 scenes to 1 while the marker for s = 1 falls, 1 < 2 holds
            // and the dropping ends there.
            for (size_t s = 0; s < IndicatedScenes(indicator).size(); ++s) {
                // Unlike the matching in OnMapUpdated, this comparison respects case, so the
                // indicator must name the scene exactly as the room does.
                if (IndicatedScenes(indicator)[s] != room.RoomName || !room.Room) continue;
                const Ref<SceneObject> marker = Instantiate(_mapIndicator, &room.Room->GetObject());
                RectTransform::Of(*marker).SetAnchoredPosition({0, 0});
                // Remembered so that ClearMarkers can remove it once the notification is
                // dismissed.
                _markers.push_back(marker);
                TVXAudio::PlayOneShot(_mapIndicatorSFX);
                co_await RealSeconds(_showMapIndicatorTime);
                // The list may have been cut short while the marker fell.
                if (IndicatedScenes(indicator).size() < s + 1) co_return;
            }
        }
    }
}

// Waits without a time limit until A or B is released or the map is tapped. The buttons are looked
// at before the first wait, so a release at that very moment already counts.
Routine UI_PhoneScreen_ExtendedMap::AwaitDismissal() {
    while (true) {
        if (ConfirmReleased(GlobalInput::Buttons::A)) {
            Log::Info("CLOSED VIA A");
            co_return;
        }
        if (ConfirmReleased(GlobalInput::Buttons::B)) {
            Log::Info("CLOSED VIA B");
            co_return;
        }
        // Stays raised once OnTapped has set it, so a tap that falls between two looks is not
        // lost.
        if (_waitingForInputTap) {
            Log::Info("CLOSED VIA TAP");
            co_return;
        }
        co_await RealSeconds(kConfirmPollTime);
    }
}

// A marker may already be gone together with its room, hence the test. Emptying the list keeps the
// next notification from handling these markers again.
void UI_PhoneScreen_ExtendedMap::ClearMarkers() {
    for (const Ref<SceneObject>& marker : _markers) {
        if (marker) marker->Destroy();
    }
    _markers.clear();
}

} // namespace TVX
