/*
 * Decides when the touch overlay is on screen and tells its elements whom it serves. Changes of
 * the variables, the active scene and the portrait dialogs lead to Refresh, which asks ShouldShow
 * and then calls Show or Hide. Both switch the container first and raise the player events
 * afterwards: Show sends player 0, Hide sends null. Awake hides the overlay and starts two
 * routines that wait for the player manager and the dialog system, which may appear later. Between
 * refreshes, Update only keeps the pause button in line.
 */
#include "game/core/touch/UI_TouchController.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/input/TouchWidgets.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/touch/TouchElements.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/hud/StepBelow.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

constexpr std::string_view kMainMenu = "MainMenu";
// While one of these is the active scene, m_isMoviePlaying is true and the overlay stays hidden.
// The names must match exactly, including case.
constexpr std::array<std::string_view, 4> kInvalidControllerScenes{"Cinematics", "Credits", "LoadFromSave", kMainMenu};

} // namespace

REGISTER_TYPE(UI_TouchController);

void UI_TouchController::Describe(Type<UI_TouchController>& type) {
    type.Field("m_container", &UI_TouchController::m_container)
        .Field("m_isPlayerInputActive", &UI_TouchController::m_isPlayerInputActive)
        .Field("m_isGamepadActive", &UI_TouchController::m_isGamepadActive)
        .Field("m_gameState", &UI_TouchController::m_gameState)
        .Field("m_elements", &UI_TouchController::m_elements)
        .Field("m_disableOnPause", &UI_TouchController::m_disableOnPause)
        .Field("m_pauseButton", &UI_TouchController::m_pauseButton);
}

void UI_TouchController::Awake() {
    _instance = this;
    // Inactive buttons are included, because they may be switched on later; AddShownButtonAreas
    // filters them at each call.
    _buttons = m_container->GetComponentsInChildren<TouchButton>(Inactive::Include);
    GetObject().KeepAcrossSceneLoads();
    // Must come before the container is first shown, as the elements' OnEnable subscribes to this
    // controller's events.
    for (const Ref<UI_TouchElement>& element : m_elements) element->Initialize(*this);
    Hide();
    StartRoutine(RefreshOncePlayersExist());
    StartRoutine(FollowPortraits());
}

void UI_TouchController::OnEnable() {
    // Generic in its argument, so that one lambda fits both the bool variables and the game state.
    // The value is dropped, since ShouldShow reads the variables itself.
    const auto refresh = [this](auto /*value*/) { Refresh(); };
    m_isPlayerInputActive->OnValueChanged.Add(this, refresh);
    m_isGamepadActive->OnValueChanged.Add(this, refresh);
    m_gameState->OnValueChanged.Add(this, refresh);
    Scenes::OnActiveChanged.Add(this, &UI_TouchController::OnActiveSceneChanged);
    SceneLoader::instance()->OnLoadingSceneFinished.Add(this, &UI_TouchController::OnLoadingSceneFinished);
}

void UI_TouchController::OnDisable() {
    m_isPlayerInputActive->OnValueChanged.RemoveAll(this);
    m_isGamepadActive->OnValueChanged.RemoveAll(this);
    m_gameState->OnValueChanged.RemoveAll(this);
    Scenes::OnActiveChanged.RemoveAll(this);
    if (SceneLoader::HasInstance()) SceneLoader::instance()->OnLoadingSceneFinished.RemoveAll(this);

    const Ref<UI_DialogSystem> dialog = UI_DialogSystem::instance();
    if (!dialog || !dialog->PortraitDialogSystem()) return;
    dialog->PortraitDialogSystem()->OnPortraitsStarted.RemoveAll(this);
    dialog->PortraitDialogSystem()->OnPortraitsEnded.RemoveAll(this);
}

void UI_TouchController::Show() {
    // Activated before the events below are raised, so that elements enabled along with it have
    // subscribed in time to hear them.
    m_container->SetActive(true);
    const bool paused = m_gameState->Value() == GameStates::Paused;
    for (const Ref<SceneObject>& part : m_disableOnPause) part->SetActive(!paused);
    ShowPauseButtonUnlessCovering();

    const Ref<PlayerManager> manager = PlayerManager::FindInstance();
    const Ref<Player> player = manager ? manager->GetPlayer(0) : nullptr;
    OnPlayerChanged.Invoke(player);
    if (player) OnPlayerInputChanged.Invoke(player->GetComponent<PlayerInput>());
}

void UI_TouchController::Update() {
    if (m_container->ActiveSelf()) ShowPauseButtonUnlessCovering();
}

void UI_TouchController::ShowPauseButtonUnlessCovering() {
    if (!m_pauseButton) return;
    // Outside a pause the button shows without a look at the screens. Paused with the phone open
    // gives false; paused with neither screen open gives true.
    const bool shown = m_gameState->Value() != GameStates::Paused || !ScreenWithItsOwnWayOutIsOpen();
    if (m_pauseButton->ActiveSelf() != shown) m_pauseButton->SetActive(shown);
}

void UI_TouchController::Hide() {
    m_container->SetActive(false);
    OnPlayerChanged.Invoke(nullptr);
    OnPlayerInputChanged.Invoke(nullptr);
}

void UI_TouchController::Refresh() {
    if (ShouldShow()) {
        Show();
    } else {
        Hide();
    }
}

void UI_TouchController::AddShownButtonAreas(std::vector<Rect>& areas) const {
    if (!m_container->ActiveInHierarchy()) return;
    for (const Ref<TouchButton>& button : _buttons) {
        // Appends to what the caller has already gathered. Buttons that are gone, inactive or
        // disabled are passed over.
        if (button && button->IsActiveAndEnabled()) areas.push_back(ScreenArea(RectTransform::Of(button->GetObject())));
    }
}

bool UI_TouchController::ShouldShow() const {
    // Each of these three hides the overlay in any state. Otherwise a pause shows it outside the
    // main menu, even while player input is off, and play shows it only while input is on. Any
    // other state hides it.
    if (m_isGamepadActive->Value() || m_isMoviePlaying || m_isPortraitPlaying) return false;
    if (m_gameState->Value() == GameStates::Paused) return !m_isMainMenu;
    return m_gameState->Value() == GameStates::Playing && m_isPlayerInputActive->Value();
}

bool UI_TouchController::ScreenWithItsOwnWayOutIsOpen() {
    const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance();
    const Ref<UI_StoreScreenV2> store = UI_StoreScreenV2::Instance();
    return (phones && phones->Open()) || (store && store->IsShowing());
}

Routine UI_TouchController::RefreshOncePlayersExist() {
    // Show looks up player 0 through the manager, so a refresh before this point would have no
    // player to hand to the elements.
    co_await Until([] { return PlayerManager::HasInstance(); });
    Refresh();
}

Routine UI_TouchController::FollowPortraits() {
    co_await Until([] { return UI_DialogSystem::instance() != nullptr; });
    UI_PortraitDialogSystem& portraits = *UI_DialogSystem::instance()->PortraitDialogSystem();
    portraits.OnPortraitsStarted.Add(this, [this] { SetPortraitPlaying(true); });
    portraits.OnPortraitsEnded.Add(this, [this] { SetPortraitPlaying(false); });
}

void UI_TouchController::OnActiveSceneChanged(const std::string& /*previous*/, const std::string& next) {
    m_isMoviePlaying = std::ranges::find(kInvalidControllerScenes, next) != kInvalidControllerScenes.end();
    Refresh();
}

void UI_TouchController::OnLoadingSceneFinished() {
    // Set before the variable is written, because the refresh that the write sets off reads this
    // flag in ShouldShow.
    m_isMainMenu = Scenes::ActiveName() == kMainMenu;
    // Writing the variable refreshes the overlay.
    m_isPlayerInputActive->SetValue(!m_isMainMenu);
}

void UI_TouchController::SetPortraitPlaying(bool playing) {
    m_isPortraitPlaying = playing;
    Refresh();
}

} // namespace TVX
