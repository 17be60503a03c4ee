/*
 * Runs the phone page that shows a row of world tiles, a minimap and the held quests, and that
 * opens the world map over them. Reset fills the page: it sorts the quest items into critical and
 * optional ones, spawns a row for each and links tiles and rows into one chain for moving the
 * selection. Presses first meet the flags for an open card, an unfolding map and a fading or open
 * quest, and only then move the selection, show a quest or open the map. Routines set and clear
 * most of those flags as their waits run out. Tiles, minimaps, world names and world map tabs
 * share one index, so a world is passed around as a number.
 */
#include "game/phone/UI_PhoneScreen_MapV2.h"

#include "engine/assets/Template.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/base/Unicode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerInventory.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/phone/UI_PhoneScreen_ExtendedMap.h"
#include "game/phone/UI_QuestItemDisplayV2.h"
#include "game/world/TutorialTrigger.h"

namespace TVX {
namespace {

// This lock and the unfolding start together in OpenWorldMap, so select stays refused for the full
// 1.25 seconds, through Busy, and not just for these 0.75.
constexpr float kSelectLockTime = 0.75f;
constexpr float kUnfoldTime = 1.25f;
constexpr float kMapTutorialDelay = 0.75f;
constexpr float kStartSelectionDelay = 0.025f;
constexpr float kFadeOutStep = 0.025f;
constexpr float kTapButtonDelay = 0.05f;

const std::string& Translated(std::string_view key, FontType font, TextField& field) {
    return Localizer::instance()->GetTranslatedKey(key, font, field);
}

// A requirement that points to an item shows the item's translated name; one that doesn't shows
// its own text, untranslated.
std::string ItemNameOf(const QuestRequirement& requirement, TextField& field) {
    const Ref<Data_Item> item = requirement.WhatToCollect.As<Data_Item>();
    return item ? Translated(item->ItemName(), FontType::KOMTXTB, field) : requirement.StringToCollect;
}

// Either the quest manager or the quest's own event can complete it. The rows and the details both
// ask here, so their check marks agree.
bool QuestDone(Data_QuestItem& quest) {
    return QuestManager::instance()->CheckQuestCompleted(&quest) || quest.IsQuestCompleteViaEvent();
}

} // namespace

REGISTER_TYPE(UI_OverworldMapInputSelectable);
REGISTER_TYPE(UI_PhoneScreen_MapV2, UI_MenuScreen_Phone);

void UI_OverworldMapInputSelectable::Describe(Type<UI_OverworldMapInputSelectable>& type) {
    type.Field("Selectable", &UI_OverworldMapInputSelectable::Selectable)
        .Field("_groundImage", &UI_OverworldMapInputSelectable::_groundImage)
        .Field("_buildingImage", &UI_OverworldMapInputSelectable::_buildingImage)
        .Field("_prompt", &UI_OverworldMapInputSelectable::_prompt)
        .Field("_groundUnexplored", &UI_OverworldMapInputSelectable::_groundUnexplored)
        .Field("_groundExplored", &UI_OverworldMapInputSelectable::_groundExplored)
        .Field("_groundHovering", &UI_OverworldMapInputSelectable::_groundHovering)
        .Field("_buildingUnexplored", &UI_OverworldMapInputSelectable::_buildingUnexplored)
        .Field("_buildingExplored", &UI_OverworldMapInputSelectable::_buildingExplored)
        .Field("_buildingHovering", &UI_OverworldMapInputSelectable::_buildingHovering)
        .Field("_eventToExplore", &UI_OverworldMapInputSelectable::_eventToExplore)
        .Method("ToggleExplored", &UI_OverworldMapInputSelectable::ToggleExplored)
        .Method("ToggleOnHover", &UI_OverworldMapInputSelectable::ToggleOnHover);
}

// A tile without an event is open from the start; one with an event opens once that event has been
// called. The tile pictures, the tabs and the step to the next world all go by this answer.
bool UI_OverworldMapInputSelectable::CanExplore() const {
    return !_eventToExplore || EventManager::instance()->GetEventCalled(_eventToExplore) != nullptr;
}

// A hovered tile keeps its hover pictures: a refresh that comes meanwhile is dropped, and
// ToggleOnHover picks the right pictures again when the hover ends.
void UI_OverworldMapInputSelectable::ToggleExplored(bool explored) {
    if (_hovering) return;
    if (_groundImage) _groundImage->SetSprite(explored ? _groundExplored : _groundUnexplored);
    if (_buildingImage) _buildingImage->SetSprite(explored ? _buildingExplored : _buildingUnexplored);
}

void UI_OverworldMapInputSelectable::ToggleOnHover(bool hovering) {
    _hovering = hovering;
    if (_groundImage) _groundImage->SetSprite(hovering ? _groundHovering : _groundExplored);
    if (_buildingImage) _buildingImage->SetSprite(hovering ? _buildingHovering : _buildingExplored);
    // Needed when the hover ends: the lines above have just given the tile its explored pictures,
    // and a world not yet open must go back to the unexplored ones. This works only because
    // _hovering was written first, as ToggleExplored returns early while it is set.
    if (!CanExplore()) ToggleExplored(false);
}

void UI_PhoneScreen_MapV2::MinimapLocation::Describe(Type<MinimapLocation>& type) {
    type.Field("SceneName", &MinimapLocation::SceneName).Field("Position", &MinimapLocation::Position);
}

void UI_PhoneScreen_MapV2::Minimap::Describe(Type<Minimap>& type) {
    type.Field("WorldRect", &Minimap::WorldRect)
        .Field("WorldPrefix", &Minimap::WorldPrefix)
        .Field("Locations", &Minimap::Locations);
}

void UI_PhoneScreen_MapV2::Describe(Type<UI_PhoneScreen_MapV2>& type) {
    type.Field("m_example", &UI_PhoneScreen_MapV2::m_example)
        .Field("_overworldMapSelectables", &UI_PhoneScreen_MapV2::_overworldMapSelectables)
        .Field("_isLeft", &UI_PhoneScreen_MapV2::_isLeft)
        .Field("_expandWorldPrompt", &UI_PhoneScreen_MapV2::_expandWorldPrompt)
        .Field("_buttonPrompt", &UI_PhoneScreen_MapV2::_buttonPrompt)
        .Field("_expandMapText", &UI_PhoneScreen_MapV2::_expandMapText)
        .Field("_worldNameMapText", &UI_PhoneScreen_MapV2::_worldNameMapText)
        .Field("_worldLocKeys", &UI_PhoneScreen_MapV2::_worldLocKeys)
        .Field("_minimaps", &UI_PhoneScreen_MapV2::_minimaps)
        .Field("_extendedMap", &UI_PhoneScreen_MapV2::_extendedMap)
        .Field("_minimapLocation", &UI_PhoneScreen_MapV2::_minimapLocation)
        .Field("_contentParent", &UI_PhoneScreen_MapV2::_contentParent)
        .Field("_questItemTemplate", &UI_PhoneScreen_MapV2::_questItemTemplate)
        .Field("_scrollbar", &UI_PhoneScreen_MapV2::_scrollbar)
        .Field("_scrollbarLerpTime", &UI_PhoneScreen_MapV2::_scrollbarLerpTime)
        .Field("_listCanvasGroup", &UI_PhoneScreen_MapV2::_listCanvasGroup)
        .Field("_expandedCanvasGroup", &UI_PhoneScreen_MapV2::_expandedCanvasGroup)
        .Field("_expandedCheckMark", &UI_PhoneScreen_MapV2::_expandedCheckMark)
        .Field("_expandedQuestTitleText", &UI_PhoneScreen_MapV2::_expandedQuestTitleText)
        .Field("_expandedQuestLocationText", &UI_PhoneScreen_MapV2::_expandedQuestLocationText)
        .Field("_expandedQuestDescriptionText", &UI_PhoneScreen_MapV2::_expandedQuestDescriptionText)
        .Field("_expandedQuestRequirementsText", &UI_PhoneScreen_MapV2::_expandedQuestRequirementsText)
        .Field("_expandedTapButton", &UI_PhoneScreen_MapV2::_expandedTapButton)
        .Field("_expandTransitionTime", &UI_PhoneScreen_MapV2::_expandTransitionTime)
        .Method("OnTapOpenExpandedMap", &UI_PhoneScreen_MapV2::OnTapOpenExpandedMap)
        .Method("OnTapCloseExpandedMap", &UI_PhoneScreen_MapV2::OnTapCloseExpandedMap)
        .Method("OnTapSpecificMap", &UI_PhoneScreen_MapV2::OnTapSpecificMap)
        .Method("OnTapNextMap", &UI_PhoneScreen_MapV2::OnTapNextMap)
        .Method("OnTapPrevMap", &UI_PhoneScreen_MapV2::OnTapPrevMap)
        .Method("OnQuestTapped", &UI_PhoneScreen_MapV2::OnQuestTapped);
}

void UI_PhoneScreen_MapV2::Check() {
    const size_t tiles = _overworldMapSelectables.size();
    if (tiles < UI_PhoneScreen_ExtendedMap::kAlwaysShownWorlds)
        GetObject().Source().Fail("the map screen needs a tile for each of the six districts");
    // One index serves all three lists: world 2 is tile 2, minimap 2 and name key 2. Reordering
    // one list means reordering the others.
    if (_minimaps.size() != tiles || _worldLocKeys.size() != tiles)
        GetObject().Source().Fail("the map screen's tiles, minimaps and world names must run in parallel");
    if (!_questItemTemplate || !_contentParent)
        GetObject().Source().Fail("the map screen needs its quest row template and its list");
    if (!Contains(_screenName, "Map")) GetObject().Source().Fail("the map screen's name must contain \"Map\"");
}

void UI_PhoneScreen_MapV2::Start() {
    UI_MenuScreen_Phone::Start();
    _currentSelectable = _startSelectable;
    _scrollbarTargetValue = 1;
    // OnSceneLoaded hears only of scenes that load once the page is listening, so the scene
    // already running is read here. Without a loader the name stays as it was, and Reset fills it
    // in if it is empty.
    if (const Ref<SceneLoader> loader = SceneLoader::instance(); loader && loader->ActiveScene)
        _currentSceneName = loader->ActiveScene->SceneName;
}

void UI_PhoneScreen_MapV2::OnEnable() {
    UI_MenuScreen_Phone::OnEnable();
    // Until this is cleared, Reset stops halfway, before it spawns rows or starts routines.
    _firstEnable = false;
    // OnDisable leaves the listener in place, so without this flag each later enable would add it
    // once more.
    if (!_listeningToScenes) {
        Scenes::OnLoaded.Add(this, &UI_PhoneScreen_MapV2::OnSceneLoaded);
        _listeningToScenes = true;
    }
}

void UI_PhoneScreen_MapV2::OnSceneLoaded(const std::string& scene, LoadMode /*mode*/) {
    _currentSceneName = scene;
}

void UI_PhoneScreen_MapV2::OnDisable() {
    UI_MenuScreen_Phone::OnDisable();
    // A fade cut short by the page going away would leave every button of the page swallowed: the details go with it.
    if (_questTransitioning) {
        // This stops the fade-in before it can reach its own last lines, which is why
        // _questTransitioning has to be cleared by hand afterwards.
        CloseQuestImmediate();
        _questTransitioning = false;
    }
    for (const Ref<Data_QuestItem>& quest : _quests) {
        if (quest) quest->SetFullNew();
    }
}

// With no row or just one there is nothing to scroll, so the bar is pinned to the top, which is 1,
// on every frame. From two rows on, ScrollTo has charge of it.
void UI_PhoneScreen_MapV2::Update() {
    if (_spawnedQuests.size() > 1) return;
    _scrollbarTargetValue = 1;
    if (_scrollbar) _scrollbar->SetNormalizedPosition(1);
}

// The name of a tile's object doubles as its world's scene prefix, compared without regard to
// case: a tile named "Abc" claims the scene "ABC_12". The first match wins, so a name that begins
// like another depends on the order of the tiles. The answer is -1 for a scene in no world.
int UI_PhoneScreen_MapV2::GetCurrentWorldIndex() const {
    const std::string scene = ToLower(_currentSceneName);
    for (int i = 0; i < static_cast<int>(_overworldMapSelectables.size()); ++i) {
        const Ref<UI_OverworldMapInputSelectable>& tile = _overworldMapSelectables[i];
        if (tile && scene.starts_with(ToLower(tile->GetObject().Name()))) return i;
    }
    return -1;
}

void UI_PhoneScreen_MapV2::UpdateWorldName() {
    const int world = GetCurrentWorldIndex();
    // A scene outside the worlds leaves the last name standing.
    if (world < 0 || world >= static_cast<int>(_worldLocKeys.size()) || !_worldNameMapText) return;
    _worldNameMapText->SetText(Translated(_worldLocKeys[world], FontType::KOMTXTB, *_worldNameMapText));
}

void UI_PhoneScreen_MapV2::UpdateOverworldDisplay() {
    for (const Ref<UI_OverworldMapInputSelectable>& tile : _overworldMapSelectables) {
        // The selected tile is left out, so a refresh doesn't take away the look its selection
        // gave it.
        if (tile && tile->Selectable != _currentSelectable) tile->ToggleExplored(tile->CanExplore());
    }
    UpdateExtendedTabs();
}

// Tab i belongs to tile i, and a world counts as found on the world map just when its tile may be
// explored.
void UI_PhoneScreen_MapV2::UpdateExtendedTabs() {
    if (!_extendedMap) return;
    for (int i = 0; i < static_cast<int>(_overworldMapSelectables.size()); ++i) {
        if (_overworldMapSelectables[i]) _extendedMap->ToggleTabExplored(i, _overworldMapSelectables[i]->CanExplore());
    }
}

void UI_PhoneScreen_MapV2::Reset() {
    UI_MenuScreen_Phone::Reset();
    if (const Ref<QuestManager> quests = QuestManager::instance()) _questInventory = quests->QuestInventory;
    if (_buttonPrompt && _expandMapText)
        _buttonPrompt->Show(
            *_expandMapText,
            {{PromptType::Accept, Translated("LBL_PRESS_TO_EXPAND_MAP", FontType::OdinRounded, *_expandMapText)}});
    // A room's name is the key of its scene name in capitals; a scene that is no room has none.
    if (const std::string room = ToUpper(Scenes::ActiveName()); _minimapLocation)
        _minimapLocation->SetText(Localizer::instance()->HasKey(room)
                                      ? Translated(room, FontType::KOMTXTB, *_minimapLocation)
                                      : std::string());
    UpdateOverworldDisplay();
    // Everything above is only text and pictures and can be set before the first enable. What
    // follows spawns rows and starts routines, and waits for it.
    if (_firstEnable) return;

    CreateNeededQuestInstances();
    UpdateQuestDisplay();
    if (_extendedMap) {
        // The scene name may still be empty here; ToggleWorlds then takes the current scene by
        // itself.
        _extendedMap->ToggleWorlds(_currentSceneName);
        _extendedMap->UpdateMap();
    }
    // Must come before the next two calls, which both look the world up by this name and would
    // find none in an empty one.
    if (_currentSceneName.empty()) _currentSceneName = Scenes::ActiveName();
    UpdateWorldName();
    ShowMinimapHere();
    if (_scrollbar) _scrollbar->SetNormalizedPosition(1);
}

void UI_PhoneScreen_MapV2::ShowMinimapHere() {
    const std::string scene = ToLower(_currentSceneName);
    for (int i = 0; i < static_cast<int>(_minimaps.size()); ++i) {
        const Minimap& minimap = _minimaps[i];
        // An empty prefix is contained in every scene name, so it is ruled out first; otherwise a
        // minimap without one would show everywhere.
        const bool here = !minimap.WorldPrefix.empty() && Contains(scene, ToLower(minimap.WorldPrefix));
        // The window shows only the district that the players are in.
        if (minimap.WorldRect) minimap.WorldRect->GetObject().SetActive(here);
        if (!here) continue;
        if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
        StartRoutine(CoDelayedStartSelection(i));
        for (const MinimapLocation& location : minimap.Locations) {
            // The district is found by a part of the scene's name, but the place within it needs
            // the whole name. A room that isn't listed leaves the window where it was last.
            if (ToLower(location.SceneName) == scene && minimap.WorldRect)
                minimap.WorldRect->SetAnchoredPosition({location.Position.x, location.Position.y});
        }
    }
}

void UI_PhoneScreen_MapV2::CreateNeededQuestInstances() {
    // The length of the last list is kept before clearing, to tell the newcomers apart below.
    const size_t before = _quests.size();
    _quests.clear();
    _criticalQuests.clear();
    _optionalQuests.clear();
    // The lists are already empty by now, so without an inventory the page shows no rows rather
    // than old ones.
    if (!_questInventory) return;
    const PlayerInventory::Slots& items = _questInventory->Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const Ref<Data_QuestItem> quest = items[i].As<Data_QuestItem>();
        if (!quest) continue;
        _quests.push_back(quest);
        (quest->QuestType() == QuestSuperTypes::Critical ? _criticalQuests : _optionalQuests).push_back(quest);
        // Compares the slot with the number of quests listed last time: after a list of 3, quests
        // in slots 3 and 4 are marked new. On the first run that number is 0 and every quest is
        // marked. It counts on quests filling the slots from the front and on new ones joining at
        // the end.
        if (i >= before) quest->SetNew(true);
    }
}

void UI_PhoneScreen_MapV2::UpdateQuestDisplay() {
    SpawnQuests();
    _scrollbarTargetValue = 1;
    // Reset, which calls this, moves the bar on to 1 before it returns.
    if (_scrollbar) _scrollbar->SetNormalizedPosition(0.9f);
    ReassignStartSelectable();
}

// Spawns one row and hooks it below the one before it. The caller must hand over the rows in
// display order, since each call links only to its predecessor.
void UI_PhoneScreen_MapV2::AddRow(Data_QuestItem& quest, Ref<UI_InputSelectable> previous, bool firstOfAll) {
    const Ref<UI_QuestItemDisplayV2> row =
        Instantiate(_questItemTemplate, &_contentParent->GetObject())->GetComponent<UI_QuestItemDisplayV2>();
    _spawnedQuests.push_back(row);
    const Ref<UI_InputSelectable> own = row->InputSelectable;
    // At this point _selectables holds only the tiles, so moving down from any tile leads to the
    // first quest. The new row joins the list further down; were it added before this loop, it
    // would be linked to itself.
    if (firstOfAll) {
        for (const Ref<UI_InputSelectable>& item : _selectables) {
            if (!item) continue;
            SelectableNavs navs = item->Navigation();
            navs.Down = own;
            item->SetNavigation(navs);
        }
    }
    if (previous) {
        // The links are read, changed in one direction and written back whole, so the other
        // directions keep their targets.
        SelectableNavs navs = previous->Navigation();
        navs.Down = own;
        previous->SetNavigation(navs);
    }
    row->Init(&quest, previous, [this](Ref<UI_InputSelectable> tapped) { OnQuestTapped(tapped); });
    // Read before SetFullNew is called on the quest, so that the row still sees whether it had
    // just arrived. On the first spawn every row gets the badge, whatever its quest says.
    const bool badge = _firstSpawn || quest.JustNew();
    row->ToggleUnlockGraphic(badge);
    if (badge) quest.SetFullNew();
    _selectables.push_back(own);
    if (QuestDone(quest)) row->MarkComplete();
}

// Rebuilds the list from nothing. With critical quests A and B and an optional C, moving down runs
// from the start item to A, B and C.
void UI_PhoneScreen_MapV2::SpawnQuests() {
    for (const Ref<UI_QuestItemDisplayV2>& row : _spawnedQuests) {
        if (row) row->GetObject().Destroy();
    }
    _spawnedQuests.clear();
    _selectables.clear();
    // The tiles go in before any row, as AddRow relies on finding them alone when it links the
    // first one.
    for (const Ref<UI_OverworldMapInputSelectable>& tile : _overworldMapSelectables) {
        if (tile) _selectables.push_back(tile->Selectable);
    }
    // Critical quests first, then the optional ones, in one chain that hangs from the start item.
    Ref<UI_InputSelectable> previous = _startSelectable;
    bool first = true;
    for (const auto* list : {&_criticalQuests, &_optionalQuests}) {
        for (const Ref<Data_QuestItem>& quest : *list) {
            AddRow(*quest, previous, first);
            first = false;
            previous = _spawnedQuests.back()->InputSelectable;
        }
    }
    if (!_spawnedQuests.empty() && _startSelectable) _startSelectable->ToggleHover(0, true);
    // Cleared only after the last row, so that the whole first list gets its badges and not just
    // its first row.
    _firstSpawn = false;
}

// Gives null when the selectable is a tile, or is null itself; OnPlayerSelected tells rows from
// the rest by that.
Ref<UI_QuestItemDisplayV2> UI_PhoneScreen_MapV2::RowOf(const Ref<UI_InputSelectable>& selectable) const {
    for (const Ref<UI_QuestItemDisplayV2>& row : _spawnedQuests) {
        if (row && selectable && row->InputSelectable == selectable) return row;
    }
    return nullptr;
}

int UI_PhoneScreen_MapV2::TileOf(const Ref<UI_InputSelectable>& selectable) const {
    for (int i = 0; i < static_cast<int>(_overworldMapSelectables.size()); ++i) {
        if (selectable && _overworldMapSelectables[i] && _overworldMapSelectables[i]->Selectable == selectable)
            return i;
    }
    return -1;
}

// True while something is in motion or a card covers the page. An open quest at rest doesn't
// count, because select and back must still get through to fold it.
bool UI_PhoneScreen_MapV2::Busy() const {
    return UI_TutorialSlideIn::IsCardOpen() || _mapAnimating || _questTransitioning;
}

// Stricter than Busy: Start and the shoulder buttons are also refused while a quest is open. The
// sound is touched only when the press is swallowed.
bool UI_PhoneScreen_MapV2::Swallowing(bool& makeSound) const {
    if (!Busy() && !_questOpen) return false;
    makeSound = false;
    return true;
}

// Uses up the press if a quest is open. Both callers check Busy first, so a second press during
// the fade can't start another one.
bool UI_PhoneScreen_MapV2::FoldedOpenQuest(bool& makeSound) {
    if (!_questOpen) return false;
    makeSound = true;
    StartRoutine(CoFadeOutQuest());
    return true;
}

void UI_PhoneScreen_MapV2::OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                         bool& _internalMove) {
    if (SilencedByCard(_makeSound, _internalMove)) return;
    if (_mapOpen || _questTransitioning || _questOpen) {
        _makeSound = false;
        return;
    }
    if (_dir.y < 0 && _expandWorldPrompt) _expandWorldPrompt->SetActive(false);
    // A copy, because _selectable is a reference that the base class may change; the sound is
    // played only if the selection really moved.
    const Ref<UI_InputSelectable> before = _selectable;
    if (const int tile = TileOf(_selectable); tile != -1 && _dir.x != 0) {
        // Sideways moves go one tile at a time, don't wrap round and don't enter a world that
        // isn't open. With six tiles, moving right from tile 5 asks for 6 and is refused; so is
        // moving left from tile 0.
        const int next = tile + (_dir.x > 0 ? 1 : -1);
        const bool allowed = next >= 0 && next < static_cast<int>(_overworldMapSelectables.size()) &&
                             _overworldMapSelectables[next] && _overworldMapSelectables[next]->CanExplore();
        if (!allowed) {
            _makeSound = false;
            _internalMove = false;
            return;
        }
    }
    UI_MenuScreen_Phone::OnPlayerMoved(_player, _dir, _selectable, _makeSound, _internalMove);
    // Moving up out of the quest list lands on the start item. The selection is passed on to the
    // tile that CoDelayedStartSelection last chose, or stays on the start item if none was chosen
    // yet.
    if (_dir.y > 0 && _selectable && _selectable == _startSelectable) {
        if (_expandWorldPrompt) _expandWorldPrompt->SetActive(true);
        _selectable = _startWorldSelectable ? _startWorldSelectable : _startSelectable;
        _makeSound = _selectable != before;
        _currentSelectable = _selectable;
        return;
    }
    ScrollTo(_selectable);
    _makeSound = _selectable != before;
    _currentSelectable = _selectable;
}

void UI_PhoneScreen_MapV2::ScrollTo(const Ref<UI_InputSelectable>& current) {
    const int count = static_cast<int>(_spawnedQuests.size());
    if (count == 0) return;
    // Stays at -1 when the selection is a tile and not a row.
    int row = -1;
    for (int k = 0; k < count; ++k) {
        if (_spawnedQuests[k] && _spawnedQuests[k]->InputSelectable == current) row = k;
    }
    // A single quest stays at the top.
    const float target = count == 1 ? 1 : ScrollPlaceOf(row, count);
    _scrollbarTargetValue = target;
    if (_scrollbar) _scrollbar->SetNormalizedPosition(target);
}

// Opens the map on a world, for both a selected tile and a tap. _mapOpen is not set here:
// CoOpeningMark does that once the unfolding is over, and until then Busy refuses the presses.
void UI_PhoneScreen_MapV2::OpenWorldMap(int world, const std::string& scene) {
    // Brought up to date first, so that a world found since the last refresh has its tab when the
    // map appears.
    UpdateExtendedTabs();
    const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance();
    if (phones) phones->OpenExtendedMap(_isLeft);
    StartRoutine(CoSelectLock());
    StartRoutine(CoOpeningMark());
    if (_extendedMap) {
        _extendedMap->ToggleWorlds(scene);
        if (const Ref<TutorialTrigger> tutorial = _extendedMap->GetComponent<TutorialTrigger>())
            tutorial->ShowTutorial(kMapTutorialDelay);
    }
    if (phones) phones->ToggleSkipNextTutorial(false);
    // The two part ways later: the shoulder buttons and tabs change only _currentExtendedMap,
    // while _openedMapIndex remembers the tile to return to when the map closes.
    _currentExtendedMap = _openedMapIndex = world;
}

void UI_PhoneScreen_MapV2::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    if (Busy() || !canHitSelect) {
        _makeSound = false;
        return;
    }
    // The map is tested first, so a select on the open map neither folds a quest nor reaches the
    // tiles beneath.
    if (_mapOpen || FoldedOpenQuest(_makeSound)) return;
    UI_MenuScreen_Phone::OnPlayerSelected(_player, _selectable, _makeSound);
    if (const int tile = TileOf(_selectable); tile != -1) {
        Log::Info("Open World Map {}", tile);
        // The object's name is the world's scene prefix, so it can stand in for a scene and opens
        // that world wherever the players are.
        OpenWorldMap(tile, _overworldMapSelectables[tile]->GetObject().Name());
        return;
    }
    if (const Ref<UI_QuestItemDisplayV2> row = RowOf(_selectable)) StartRoutine(CoFadeInQuest(row));
}

// A tap takes the same path as a press by player 0, and so obeys the same locks and folds an open
// quest in the same way.
void UI_PhoneScreen_MapV2::OnQuestTapped(Ref<UI_InputSelectable> _questSelectable) {
    Log::Info("quest has been tapped bro");
    bool makeSound = true;
    OnPlayerSelected(0, _questSelectable, makeSound);
}

Routine UI_PhoneScreen_MapV2::CoSelectLock() {
    canHitSelect = false;
    // These flags are both phones': one left set by a page that went would lock the other page too.
    const ScopeExit unlocked([] { canHitSelect = true; });
    co_await RealSeconds(kSelectLockTime);
}

Routine UI_PhoneScreen_MapV2::CoOpeningMark() {
    _mapAnimating = true;
    // Runs when the routine ends, after _mapOpen has been set, so there is no gap in which the map
    // counts as neither unfolding nor open.
    const ScopeExit settled([] { _mapAnimating = false; });
    co_await RealSeconds(kUnfoldTime);
    // The map may have gone with its phone meanwhile, as when its player left the game: then it is open nowhere, and
    // the partner's map page must go on answering back and Start.
    if (!_phoneDisplayManager || _phoneDisplayManager->MapOpen()) _mapOpen = true;
}

Routine UI_PhoneScreen_MapV2::CoFadeInQuest(Ref<UI_QuestItemDisplayV2> row) {
    // Raised before anything else, so that no press gets in while the texts are filled and the
    // details fade in.
    _questTransitioning = true;
    _questOpen = false;
    // This reference is used only before the first wait; the fade itself no longer needs the
    // quest.
    Data_QuestItem& quest = *row->Quest();
    if (_expandedCheckMark) _expandedCheckMark->GetObject().SetActive(QuestDone(quest));
    if (_expandedQuestTitleText)
        _expandedQuestTitleText->SetText(Translated(quest.ItemName(), FontType::KOMTITA, *_expandedQuestTitleText));
    if (_expandedQuestLocationText)
        _expandedQuestLocationText->SetText(
            Translated(quest.Locattion(), FontType::KOMTITA, *_expandedQuestLocationText));
    if (_expandedQuestDescriptionText)
        _expandedQuestDescriptionText->SetText(
            Translated(quest.ItemDescription(), FontType::KOMTXTB, *_expandedQuestDescriptionText));
    if (_expandedQuestRequirementsText) {
        std::string lines;
        for (const QuestRequirement& requirement : quest.QuestRequirements()) {
            const std::string name = ItemNameOf(requirement, *_expandedQuestRequirementsText);
            // A requirement for several shows a count, such as "2 of 5" before the name; one for a
            // single thing shows a box, "[X]" when met and "[ ]" when not.
            if (requirement.AmountToCollect > 1) {
                lines += fmt::format("{} of {} {}\n", requirement.AmountCollected, requirement.AmountToCollect, name);
            } else {
                lines += fmt::format("[{}] {}\n", requirement.IsMet() ? "X" : " ", name);
            }
        }
        _expandedQuestRequirementsText->SetText(lines);
    }
    float timer = 0;
    while (timer < _expandTransitionTime) {
        // Unscaled time keeps the fade going while game time is slowed or stopped.
        timer += Time::UnscaledDeltaTime();
        // Capped, because the last frame mostly overshoots: with a transition of 0.25 and frames
        // of 0.1 seconds the steps are 0.4, 0.8 and then 1 in place of 1.2. The list fades by the
        // remainder, so the two always add up to 1.
        const float shown = std::min(timer / _expandTransitionTime, 1.0f);
        if (_expandedCanvasGroup) _expandedCanvasGroup->SetAlpha(shown);
        if (_listCanvasGroup) _listCanvasGroup->SetAlpha(1 - shown);
        co_await NextFrame();
    }
    co_await RealSeconds(kTapButtonDelay);
    // Takes taps only now that the details are fully shown, and a moment later still.
    if (_expandedTapButton) _expandedTapButton->SetRaycastTarget(true);
    _questTransitioning = false;
    _questOpen = true;
}

Routine UI_PhoneScreen_MapV2::CoFadeOutQuest() {
    _questTransitioning = true;
    // Goes first, so that the fading details take no more taps.
    if (_expandedTapButton) _expandedTapButton->SetRaycastTarget(false);
    float timer = 0;
    while (timer < _expandTransitionTime) {
        timer += Time::UnscaledDeltaTime();
        const float shown = std::min(timer / _expandTransitionTime, 1.0f);
        if (_expandedCanvasGroup) _expandedCanvasGroup->SetAlpha(1 - shown);
        if (_listCanvasGroup) _listCanvasGroup->SetAlpha(shown);
        co_await RealSeconds(kFadeOutStep);
    }
    _questTransitioning = false;
    _questOpen = false;
}

// Jumps to the state that a finished fade-out leaves, for when the page is being left and there is
// no time to fade. It doesn't clear _questTransitioning; OnDisable does that.
void UI_PhoneScreen_MapV2::CloseQuestImmediate() {
    StopRoutinesByName("CoFadeInQuest");
    if (_expandedCanvasGroup) _expandedCanvasGroup->SetAlpha(0);
    if (_listCanvasGroup) _listCanvasGroup->SetAlpha(1);
    if (_expandedTapButton) _expandedTapButton->SetRaycastTarget(false);
    _questOpen = false;
}

void UI_PhoneScreen_MapV2::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    if (Busy()) {
        _makeSound = false;
        return;
    }
    // Back undoes one layer at a time: an open quest is folded first, and only with none open does
    // the base class get the press.
    if (!_mapOpen) {
        if (!FoldedOpenQuest(_makeSound)) UI_MenuScreen_Phone::OnPlayerDeselected(_player, _selectable, _makeSound);
        return;
    }
    if (const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance()) phones->CloseExtendedMap();
    _mapOpen = false;
    // Goes back to the tile from which the map was opened, even if another world was being looked
    // at when it closed.
    StartRoutine(CoDelayedStartSelection(_openedMapIndex));
    UpdateOverworldDisplay();
    _makeSound = true;
}

void UI_PhoneScreen_MapV2::OnPlayerHitStart(int _player, bool& _makeSound) {
    if (Swallowing(_makeSound)) return;
    // Ignored while the world map is open, which has to be closed with back first.
    if (!_mapOpen) UI_MenuScreen_Phone::OnPlayerHitStart(_player, _makeSound);
}

void UI_PhoneScreen_MapV2::OnPlayerHitTriggerLeft(int _player, bool& _makeSound) {
    if (Swallowing(_makeSound)) return;
    if (!_mapOpen) {
        UI_MenuScreen_Phone::OnPlayerHitTriggerLeft(_player, _makeSound);
        return;
    }
    // No wrapping: at the first world the press does nothing.
    if (_currentExtendedMap <= 0) return;
    --_currentExtendedMap;
    if (_extendedMap) _extendedMap->OnTriggerToggleMap(_currentExtendedMap);
    StartRoutine(CoDelayedStartSelection(_currentExtendedMap));
}

void UI_PhoneScreen_MapV2::OnPlayerHitTriggerRight(int _player, bool& _makeSound) {
    if (Swallowing(_makeSound)) return;
    if (!_mapOpen) {
        UI_MenuScreen_Phone::OnPlayerHitTriggerRight(_player, _makeSound);
        return;
    }
    Log::Info("TRYING TO GO FROM {} TO {}", _currentExtendedMap, _currentExtendedMap + 1);
    const int next = _currentExtendedMap + 1;
    // Only the next tile is looked at, so a world that isn't open blocks the way right even if a
    // later one is. Those beyond it can still be reached by tapping their tabs.
    if (next >= static_cast<int>(_overworldMapSelectables.size()) || !_overworldMapSelectables[next]->CanExplore())
        return;
    _currentExtendedMap = next;
    if (_extendedMap) _extendedMap->OnTriggerToggleMap(next);
    StartRoutine(CoDelayedStartSelection(next));
}

void UI_PhoneScreen_MapV2::OnPlayerTapNextScreen() {
    // The details have to go before the page does; otherwise they would still be open, and
    // swallowing presses, on the way back.
    CloseQuestImmediate();
    UI_MenuScreen_Phone::OnPlayerTapNextScreen();
}

void UI_PhoneScreen_MapV2::OnPlayerTapPreviousScreen() {
    CloseQuestImmediate();
    UI_MenuScreen_Phone::OnPlayerTapPreviousScreen();
}

void UI_PhoneScreen_MapV2::OnTapOpenExpandedMap() {
    Log::Info("Open World Map");
    // A scene in no world opens on the first one.
    const int world = std::max(GetCurrentWorldIndex(), 0);
    // The scene goes along as it is, while the number may be the fallback of 0.
    OpenWorldMap(world, _currentSceneName);
}

void UI_PhoneScreen_MapV2::OnTapCloseExpandedMap() {
    // With the map closed, the call below would fold a quest or hand the back press to the base
    // class instead.
    if (!_mapOpen) return;
    bool makeSound = true;
    OnPlayerDeselected(0, _currentSelectable, makeSound);
}

void UI_PhoneScreen_MapV2::OnTapSpecificMap(int _index) {
    // The check for empty tiles also guards the clamp below, whose upper bound would otherwise be
    // -1, under its lower one.
    if (!_mapOpen || _overworldMapSelectables.empty()) return;
    // With six tiles, 9 becomes 5 and -3 becomes 0.
    const int index = std::clamp(_index, 0, static_cast<int>(_overworldMapSelectables.size()) - 1);
    if (index == _currentExtendedMap || !_overworldMapSelectables[index]->CanExplore()) return;
    _currentExtendedMap = index;
    if (_extendedMap) _extendedMap->OnTriggerToggleMap(index);
    StartRoutine(CoDelayedStartSelection(index));
}

// Moves the selection to a world's tile after a short wait. A number outside the tiles, such as
// -1, leaves the selection alone.
Routine UI_PhoneScreen_MapV2::CoDelayedStartSelection(int world) {
    const int player = _phoneDisplayManager ? _phoneDisplayManager->PlayerNumber() : 0;
    HandleSelectableHover(player, _currentSelectable);
    co_await RealSeconds(kStartSelectionDelay);
    if (world < 0 || world >= static_cast<int>(_overworldMapSelectables.size())) co_return;
    // Also remembered as the tile that OnPlayerMoved returns to when the selection leaves the
    // quest list upwards.
    _currentSelectable = _startWorldSelectable = _overworldMapSelectables[world]->Selectable;
    // The input system keeps a start item of its own, which has to follow, or the two would
    // disagree on where the selection begins.
    if (const Ref<UI_InputSystem> router = InputSystem()) router->ReassignStartSelectable(_currentSelectable);
    HandleSelectableHover(player, _currentSelectable);
}

void UI_PhoneScreen_MapV2::HideStaticMapIndicators() {
    if (!_extendedMap) return;
    // Set before UpdateMap, which redraws the rooms and has to find the marks already switched
    // off.
    _extendedMap->SetShowStaticExclamationPoints(false);
    _extendedMap->UpdateMap();
}

void UI_PhoneScreen_MapV2::ShowMapIndicators() {
    // Run by the page, which is up, while the world map's panel is still unfolding.
    if (_extendedMap) StartRoutine(_extendedMap->CoShowIndicators(this));
}

void UI_PhoneScreen_MapV2::CloseMapIndicators() {
    if (_phoneDisplayManager) _phoneDisplayManager->CloseMapShowIndicators();
}

} // namespace TVX
