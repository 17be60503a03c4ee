/*
 * Lets a player pick a stop on the bus route map and ride there. Opening stops game time and
 * selects the node whose scene is the current one; Update then reads the player's input and moves
 * the selection along unlocked neighbours, while taps go straight to a node. Confirming checks the
 * fare, takes the money, hands the destination door to the room switch and closes both players'
 * menus. Closing has two stages: Close starts the animation and time, and the animation's end
 * hides the menu and may return the game to play.
 */
#include "game/menus/busstop/UI_BusStopMenu.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/space/audio/TVXAudio.h"
#include "game/world/Door.h"

namespace TVX {

REGISTER_TYPE(UI_BusStopMenu);

namespace {

constexpr const char* kOpenTrigger = "Open";
constexpr const char* kCloseTrigger = "Close";
constexpr FontType kPlacardFont = FontType::OdinRounded;

// Lets the placards and the title be left out of a menu: a missing field is skipped.
void ShowTranslated(const Ref<Text>& field, std::string_view key) {
    if (field) field->SetText(Localizer::instance()->GetTranslatedKey(key, kPlacardFont, *field));
}

// Reduces the input to one direction, with vertical before horizontal: up and right together give
// Up. Count stands for no direction.
UI_BusStopMenu::NextDir DirectionOf(const PlayerInput& input) {
    using NextDir = UI_BusStopMenu::NextDir;
    if (input.UI_VerticalDir > 0) return NextDir::Up;
    if (input.UI_VerticalDir < 0) return NextDir::Down;
    if (input.UI_HorizontalDir > 0) return NextDir::Right;
    if (input.UI_HorizontalDir < 0) return NextDir::Left;
    return NextDir::Count;
}

void CloseBothMenus() {
    UI_BusStopMenuManager& manager = *UI_BusStopMenuManager::instance();
    manager.CloseMenu(UI_BusStopMenuManager::PlayerNum::One);
    manager.CloseMenu(UI_BusStopMenuManager::PlayerNum::Two);
}

} // namespace

void UI_BusStopMenu::Describe(Type<UI_BusStopMenu>& type) {
    type.Field("m_NodesRoot", &UI_BusStopMenu::m_NodesRoot)
        .Field("m_LineLinksRoot", &UI_BusStopMenu::m_LineLinksRoot)
        .Field("m_SceneFadeTime", &UI_BusStopMenu::m_SceneFadeTime)
        .Field("_menuTitle", &UI_BusStopMenu::_menuTitle)
        .Field("_menuTitleLocKey", &UI_BusStopMenu::_menuTitleLocKey)
        .Field("m_SfxNavigation", &UI_BusStopMenu::m_SfxNavigation)
        .Field("m_SfxNavigationNextLocked", &UI_BusStopMenu::m_SfxNavigationNextLocked)
        .Field("m_SfxConfirmSelection", &UI_BusStopMenu::m_SfxConfirmSelection)
        .Field("m_SfxCancel", &UI_BusStopMenu::m_SfxCancel)
        .Field("m_SfxTravel", &UI_BusStopMenu::m_SfxTravel)
        .Field("m_ItineraryDepartingPlacard", &UI_BusStopMenu::m_ItineraryDepartingPlacard)
        .Field("m_ItineraryDestinationPlacard", &UI_BusStopMenu::m_ItineraryDestinationPlacard)
        .Field("m_ItineraryDestinationHeadline", &UI_BusStopMenu::m_ItineraryDestinationHeadline)
        .Field("m_ItineraryDestinationBillboard", &UI_BusStopMenu::m_ItineraryDestinationBillboard)
        .Method("FireAction_OnCloseAnimationFinish", &UI_BusStopMenu::FireAction_OnCloseAnimationFinish)
        .Method("OnTapBusNode", &UI_BusStopMenu::OnTapBusNode)
        .Method("OnTapTravel", &UI_BusStopMenu::OnTapTravel);
}

// The components are fetched before the object is switched off; it stays hidden until Open
// activates it.
void UI_BusStopMenu::Awake() {
    Initialize();
    m_PlayerInput = GetObject().GetComponent<PlayerInput>();
    _animator = GetObject().GetComponent<Animator>();
    // Listens for as long as it lives: a trip confirmed just before the menu closes still ends with the load.
    SceneLoader::instance()->OnLoadingSceneFinished.Add(this, &UI_BusStopMenu::OnLoadingSceneFinished);
    GetObject().SetActive(false);
}

void UI_BusStopMenu::OnEnable() {
    Initialize();
    // Two passes, so that no link is checked while another still shows the state of an earlier
    // opening.
    for (const Ref<UI_BusStopLineLink>& link : m_LineLinks) {
        if (link) link->GetObject().SetActive(false);
    }
    for (const Ref<UI_BusStopLineLink>& link : m_LineLinks) {
        if (link) link->CheckForCompleteness(true);
    }
    SelectNodeOfCurrentScene();
    // The stop the player stands at. It stays put while the selection moves, and
    // CanTravelToSelection refuses a ride to it.
    m_ResidentNode = m_CurrentlySelectedNode;
    for (const Ref<UI_BusStopNode>& node : m_Nodes) {
        if (node) node->ToggleAsSelectedNode(node == m_CurrentlySelectedNode);
    }
    ShowTranslated(_menuTitle, _menuTitleLocKey);
}

// The slot picks the paying player from the two in PlayerManager, so it must be 0 or 1. Without an
// input component the first player is assumed.
int UI_BusStopMenu::PlayerSlot() const {
    return m_PlayerInput ? m_PlayerInput->PlayerID() : 0;
}

void UI_BusStopMenu::Open() {
    GetObject().SetActive(true);
    _closing = false;
    m_WaitForNeutralNavigation = false;
    if (_animator) {
        _animator->ResetTrigger(kOpenTrigger);
        _animator->SetTrigger(kOpenTrigger);
    }
    Time::SetScale(0);
    // Time is stopped by now, so Update counts this down in unscaled time; in scaled time it would
    // never run out.
    m_BlockInputCountdown = kBlockInputDuration;

    SelectNodeOfCurrentScene();
    if (m_CurrentlySelectedNode && m_CurrentlySelectedNode->myDataEntry()) {
        // Both placards start with the present stop. From here on only the destination placard
        // follows the selection.
        const TextKey& stop = m_CurrentlySelectedNode->myDataEntry()->m_LiveTextKey;
        ShowTranslated(m_ItineraryDepartingPlacard, stop);
        ShowTranslated(m_ItineraryDestinationPlacard, stop);
    }
    ShowDestination();
}

// Does not hide the menu: the object stays active until the closing animation calls
// FireAction_OnCloseAnimationFinish. Time runs again at once, even if this menu was not open.
void UI_BusStopMenu::Close() {
    if (GetObject().ActiveSelf()) {
        _closing = true;
        if (_animator) _animator->SetTrigger(kCloseTrigger);
    }
    Time::SetScale(1);
}

void UI_BusStopMenu::FireAction_OnCloseAnimationFinish() {
    GetObject().SetActive(false);
    // The other player may have opened their menu while this one was putting itself away: that menu still holds the
    // game, and would stop hearing its player's presses in play.
    const Ref<UI_BusStopMenuManager> manager = UI_BusStopMenuManager::instance();
    if (!manager || !manager->Open) GameState::CurrentState = GameStates::Playing;
    m_SelectionMade = false;
    _closing = false;
}

// Can be called repeatedly. The lists are gathered only while they are empty, but each node is
// initialized on every call.
void UI_BusStopMenu::Initialize() {
    if (m_LineLinks.empty()) {
        // Without a root for the links, the search starts at the menu itself. The nodes have no
        // such fallback.
        const Ref<SceneObject> root = m_LineLinksRoot ? m_LineLinksRoot : Ref<SceneObject>(&GetObject());
        // Inactive children must be included, because OnEnable switches links off and the menu
        // itself spends its closed time inactive.
        m_LineLinks = root->GetComponentsInChildren<UI_BusStopLineLink>(Inactive::Include);
        Log::Info("Bus LineLinks initialized");
    }
    for (const Ref<UI_BusStopLineLink>& link : m_LineLinks) {
        if (!link) Log::Info("BUS LineLinks has a null boi");
    }
    if (m_Nodes.empty() && m_NodesRoot) {
        m_Nodes = m_NodesRoot->GetComponentsInChildren<UI_BusStopNode>(Inactive::Include);
        Log::Info("Bus Nodes initialized");
    }
    for (const Ref<UI_BusStopNode>& node : m_Nodes) {
        if (node)
            node->Initialize();
        else
            Log::Info("BUS Nodes has a null boi");
    }
    Log::Warning("BUS number of nodes: {}", m_Nodes.size());
    Log::Warning("BUS number of lines: {}", m_LineLinks.size());
}

std::string UI_BusStopMenu::CurrentSceneName() {
    const SceneLoader::Row& active = SceneLoader::instance()->ActiveScene;
    const std::string loaderName = active ? active->SceneName : std::string();
    Log::Warning("ActiveScene name: {}", loaderName);
    Log::Warning("SceneManager name: {}", Scenes::ActiveName());
    // The loader's row has the first say; the engine's active scene serves when there is no row or
    // its name is empty.
    return loaderName.empty() ? Scenes::ActiveName() : loaderName;
}

// Gathers the nodes first, so it also works before the menu has been set up. Nodes without map
// data are skipped, the first exact match wins, and null means the scene has no stop.
Ref<UI_BusStopNode> UI_BusStopMenu::FindNodeForScene(const std::string& sceneName) {
    Initialize();
    if (sceneName.empty()) Log::Warning("BUS looking for null scene");
    for (size_t i = 0; i < m_Nodes.size(); ++i) {
        const Ref<UI_BusStopNode>& node = m_Nodes[i];
        if (!node || !node->myDataEntry()) {
            Log::Warning("BUS node {:02} has no map data", i);
            continue;
        }
        if (node->myDataEntry()->m_SceneName == sceneName) return node;
    }
    return nullptr;
}

void UI_BusStopMenu::SelectNodeOfCurrentScene() {
    const std::string scene = CurrentSceneName();
    // When no node matches, the selection stays as it was, which may be null; the methods that use
    // it test for that.
    if (const Ref<UI_BusStopNode> node = FindNodeForScene(scene)) {
        m_CurrentlySelectedNode = node;
        return;
    }
    Log::Warning("No matching node found for scene name {}", scene);
    Log::Warning("BUS number of nodes: {}", m_Nodes.size());
    Log::Warning("BUS number of lines: {}", m_LineLinks.size());
}

void UI_BusStopMenu::Update() {
    if (m_BlockInputCountdown > 0) m_BlockInputCountdown -= Time::UnscaledDeltaTime();
    HandleInput();
}

void UI_BusStopMenu::HandleInput() {
    // The developers' menu drawn over the phone reads the same pad: its presses neither ride nor close.
    if (InputBlocked() || !m_PlayerInput || UI_DebugMenu_Manager::HasControls()) return;
    const PlayerInput& input = *m_PlayerInput;
    const NextDir direction = DirectionOf(input);
    if (!m_CurrentlySelectedNode) SelectNodeOfCurrentScene();

    // One push moves one stop. Holding Right for three updates moves on the first; the other two
    // come in here, where confirm and cancel still work. Only an update without a direction clears
    // the flag and allows the next step. On the update of a fresh push, confirm and cancel are not
    // read.
    if (direction == NextDir::Count || m_WaitForNeutralNavigation) {
        if (input.UI_Jump) {
            ConfirmOrRefuse();
        } else if (input.UI_Special || input.UI_StartInput) {
            TVXAudio::PlayOneShot(m_SfxCancel);
            CloseBothMenus();
        }
        if (direction == NextDir::Count) m_WaitForNeutralNavigation = false;
        return;
    }

    // Set before the neighbour is looked up, so a refused push also sounds once and not on every
    // update while it is held.
    m_WaitForNeutralNavigation = true;
    std::string nextStop;
    // The call also fills nextStop with the neighbour's name, which the loop below matches against
    // the nodes.
    if (!m_CurrentlySelectedNode || !m_CurrentlySelectedNode->IsNextStopUnlocked(direction, nextStop)) {
        TVXAudio::PlayOneShot(m_SfxNavigationNextLocked);
        return;
    }
    for (const Ref<UI_BusStopNode>& node : m_Nodes) {
        if (node && node->StopName() == nextStop) {
            MoveSelectionTo(node);
            return;
        }
    }
    // Reached when the neighbour is unlocked but no node in the list bears its name; the selection
    // stays where it is.
    TVXAudio::PlayOneShot(m_SfxNavigationNextLocked);
}

void UI_BusStopMenu::OnTapBusNode(Ref<UI_BusStopNode> newNode) {
    // A tap may jump to any unlocked stop, neighbour or not. A tap on a locked one is ignored
    // without a sound.
    if (InputBlocked() || !newNode || !newNode->IsStopUnlocked()) return;
    MoveSelectionTo(newNode);
}

void UI_BusStopMenu::OnTapTravel() {
    if (InputBlocked()) return;
    ConfirmOrRefuse();
}

void UI_BusStopMenu::MoveSelectionTo(Ref<UI_BusStopNode> node) {
    TVXAudio::PlayOneShot(m_SfxNavigation);
    // The old node is cleared before the new one is marked. If both are the same node, it
    // therefore ends up marked.
    if (m_CurrentlySelectedNode) m_CurrentlySelectedNode->ToggleAsSelectedNode(false);
    m_CurrentlySelectedNode = node;
    node->ToggleAsSelectedNode(true);
    ShowDestination();
    if (node->myDataEntry()) ShowTranslated(m_ItineraryDestinationPlacard, node->myDataEntry()->m_LiveTextKey);
}

void UI_BusStopMenu::ShowDestination() {
    if (!m_CurrentlySelectedNode) return;
    if (m_ItineraryDestinationHeadline)
        m_ItineraryDestinationHeadline->SetSprite(m_CurrentlySelectedNode->DestinationHeadline());
    if (m_ItineraryDestinationBillboard)
        m_ItineraryDestinationBillboard->SetSprite(m_CurrentlySelectedNode->DestinationBillboard());
}

void UI_BusStopMenu::ConfirmOrRefuse() {
    if (CanTravelToSelection()) {
        Travel();
    } else {
        TVXAudio::PlayOneShot(m_SfxNavigationNextLocked);
    }
}

// Refuses without a selection, for the stop the player is already at, when this menu's player is
// absent, and when that player's character cannot pay the fare.
bool UI_BusStopMenu::CanTravelToSelection() const {
    if (!m_CurrentlySelectedNode || m_CurrentlySelectedNode == m_ResidentNode) return false;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> payer = players ? players->Players().at(static_cast<size_t>(PlayerSlot())) : nullptr;
    if (!payer) return false;
    const PlayerCharacters character = payer->ClassNameToPlayerCharacter();
    return PlayerGlobalInventory::instance()->Of(character).CanAfford(m_CurrentlySelectedNode->CostToTravelTo());
}

// Call only after CanTravelToSelection has agreed: the selection and the payer are used here
// without a test.
void UI_BusStopMenu::Travel() {
    m_SelectionMade = true;
    TVXAudio::PlayOneShot(m_SfxConfirmSelection);
    TVXAudio::PlayOneShot(m_SfxTravel);

    const std::array<Ref<Player>, 2>& players = PlayerManager::Instance()->Players();
    const PlayerCharacters payer = players.at(static_cast<size_t>(PlayerSlot()))->ClassNameToPlayerCharacter();
    // One fare is taken, from the player who confirmed, even when two ride.
    PlayerGlobalInventory::instance()->TakeMonies(payer, m_CurrentlySelectedNode->CostToTravelTo());
    for (int slot = 0; slot < 2; ++slot) {
        // An empty slot is recorded as dead before the room changes.
        if (!players.at(static_cast<size_t>(slot))) PlayerDeathManager::instance()->SetPlayerDeadValue(slot);
    }

    DoorData door;
    door.ToScene = m_CurrentlySelectedNode->GetDestinationSceneName();
    door.ToDoor = m_CurrentlySelectedNode->GetSpawnAtDoorName();
    door.DisableDoorAfterPositioning = true;
    RoomSwitch::instance()->ChangeRoom(door, m_SceneFadeTime, false);
    CloseBothMenus();
}

void UI_BusStopMenu::Check() {
    if (!GetObject().GetComponent<PlayerInput>() || !GetObject().GetComponent<Animator>())
        GetObject().Source().Fail("a bus-stop menu needs a PlayerInput and an animator on its phone");
    // Initialize tolerates a missing root, but the menu would then have no stops to select or ride
    // to, so it is refused here.
    if (!m_NodesRoot) GetObject().Source().Fail("a bus-stop menu needs the root of its route map's nodes");
    const Ref<Animator> animator = GetObject().GetComponent<Animator>();
    if (!animator->HasParameter(kOpenTrigger) || !animator->HasParameter(kCloseTrigger))
        GetObject().Source().Fail("a bus-stop menu's animator needs the triggers Open and Close");
}

} // namespace TVX
