/*
 * Runs the prompt that pauses the game after a defeat and offers to continue or quit. SetEnable
 * opens it with a step to run later, and UI_ContinueOrExit_Main takes the choice from the player
 * who died last. Confirming starts the closing animation, whose end sets time going again and runs
 * the stored step. A tap drops that step and calls the death manager directly, so either way the
 * outcome follows once.
 */
#include "game/player/UI_ContinueOrExit.h"

#include "engine/animation/Animator.h"
#include "engine/types/Type.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/player/PlayerDeathManager.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {

namespace {

void PlaySound(const std::string& path) {
    if (path.empty()) return;
    TVXAudio::PlayOneShot(path);
}

} // namespace

REGISTER_TYPE(UI_ContinueOrExit);

void UI_ContinueOrExit::Describe(Type<UI_ContinueOrExit>& type) {
    type.Field("_myAnimation", &UI_ContinueOrExit::_myAnimation)
        .Field("_Main", &UI_ContinueOrExit::_Main)
        .Field("_sfx_WhenEnabled", &UI_ContinueOrExit::_sfx_WhenEnabled)
        .Method("_Animation_FinishClosing", &UI_ContinueOrExit::_Animation_FinishClosing);
}

void UI_ContinueOrExit::Awake() {
    // Check accepts a prompt with either the field set or an Animator beside it, and this line
    // makes the two equal.
    if (!_myAnimation) _myAnimation = GetComponent<Animator>();
    GetObject().KeepAcrossSceneLoads();
}

void UI_ContinueOrExit::Check() {
    const Node& source = GetObject().Source();
    if (!_myAnimation && !GetComponent<Animator>()) source.Fail("the prompt needs an Animator");
    if (!_Main) source.Fail("the prompt needs its _Main");
}

// The callback and the player id matter only when opening. Closing leaves time stopped: the scale
// returns to 1 in _Animation_FinishClosing, so the closing animation must reach that call.
void UI_ContinueOrExit::SetEnable(bool enable, std::function<void()> onFinishClosing, int lastPlayerID) {
    if (!enable) {
        GameState::CurrentState = GameStates::Playing;
        _myAnimation->Play("ContinueOrExitOnContinue");
        _enabled = false;
        return;
    }
    GameState::CurrentState = GameStates::Paused;
    _myAnimation->Play("ContinueOrExitOnEnable");
    _OnFinishClosing = std::move(onFinishClosing);
    Time::SetScale(0);
    _Main->_LastDeathPlayerID = lastPlayerID;
    PlaySound(_sfx_WhenEnabled);
    if (const Ref<MusicManager> music = MusicManager::instance()) music->StopLevelMusic(0);
    _enabled = true;
}

// Still answers correctly after the prompt has closed, as the selection stays until the choices
// are enabled again.
bool UI_ContinueOrExit::IsContinueSelected() const {
    return _Main->GetContinue();
}

void UI_ContinueOrExit::ExitGameplay() {
    // After a confirmed choice the prompt is already closing, and this test keeps the animation
    // from starting a second time.
    if (_enabled) SetEnable(false);
}

void UI_ContinueOrExit::_Animation_FinishClosing() {
    // Time runs again before the step is called, so whatever the step starts does not begin
    // frozen.
    Time::SetScale(1);
    RunClosingStep();
}

// The step is taken out before it is called, so if it opens the prompt again, the new step is not
// wiped.
void UI_ContinueOrExit::RunClosingStep() {
    // A tap has already run it: the restart or the way out happens once per prompt.
    if (const std::function<void()> step = std::exchange(_OnFinishClosing, nullptr)) step();
}

// The choices

REGISTER_TYPE(UI_ContinueOrExit_Main);

void UI_ContinueOrExit_Main::Describe(Type<UI_ContinueOrExit_Main>& type) {
    type.Field("_inputPlayer_0", &UI_ContinueOrExit_Main::_inputPlayer_0)
        .Field("_inputPlayer_1", &UI_ContinueOrExit_Main::_inputPlayer_1)
        .Field("_Continue_Active", &UI_ContinueOrExit_Main::_Continue_Active)
        .Field("_Quit_Active", &UI_ContinueOrExit_Main::_Quit_Active)
        .Field("_Continue_NonActive", &UI_ContinueOrExit_Main::_Continue_NonActive)
        .Field("_Quit_NonActive", &UI_ContinueOrExit_Main::_Quit_NonActive)
        .Field("_sfx_ToggleLeftRight", &UI_ContinueOrExit_Main::_sfx_ToggleLeftRight)
        .Field("_sfx_SelectYes", &UI_ContinueOrExit_Main::_sfx_SelectYes)
        .Field("_sfx_SelectNo", &UI_ContinueOrExit_Main::_sfx_SelectNo)
        .Method("OnContinueTapped", &UI_ContinueOrExit_Main::OnContinueTapped)
        .Method("OnQuitTapped", &UI_ContinueOrExit_Main::OnQuitTapped)
        .Method("RestartScene", &UI_ContinueOrExit_Main::RestartScene)
        .Method("GoToMainMenu", &UI_ContinueOrExit_Main::GoToMainMenu);
}

// Each showing starts on Continue and accepts a choice again.
void UI_ContinueOrExit_Main::OnEnable() {
    ChangeSelection(0);
    bSelected = false;
}

void UI_ContinueOrExit_Main::OnDisable() {
    ClearMenuInput();
}

void UI_ContinueOrExit_Main::ClearMenuInput() const {
    for (const Ref<PlayerInput>& input : {_inputPlayer_0, _inputPlayer_1}) {
        if (input) input->ResetDebugMenuInput();
    }
}

void UI_ContinueOrExit_Main::Update() {
    if (bSelected || UI_DebugMenu_Manager::HasControls()) return;
    // Only the player who died last has control; any id other than 0 reads the second input.
    const Ref<PlayerInput> input = _LastDeathPlayerID != 0 ? _inputPlayer_1 : _inputPlayer_0;
    if (!input) return;
    // The test of _selected keeps a held direction from repeating the sound in every frame.
    if (input->UI_HorizontalDir < 0 && _selected != 0) {
        ChangeSelection(0);
        PlaySound(_sfx_ToggleLeftRight);
    } else if (input->UI_HorizontalDir > 0 && _selected != 1) {
        ChangeSelection(1);
        PlaySound(_sfx_ToggleLeftRight);
    }
    // Read after the direction, so both in one frame confirm the newly chosen side.
    if (input->UI_Jump) GetContinue() ? SelectContinue() : SelectQuit();
}

// Selection 0 is Continue and 1 is Quit. Each has an active and an inactive picture, of which one
// is shown; pictures that are not set are skipped.
void UI_ContinueOrExit_Main::ChangeSelection(int selection) {
    _selected = selection;
    if (_Continue_Active) _Continue_Active->SetActive(selection == 0);
    if (_Quit_Active) _Quit_Active->SetActive(selection == 1);
    if (_Continue_NonActive) _Continue_NonActive->SetActive(selection != 0);
    if (_Quit_NonActive) _Quit_NonActive->SetActive(selection != 1);
}

void UI_ContinueOrExit_Main::SelectContinue() {
    Confirm(_sfx_SelectYes);
}

void UI_ContinueOrExit_Main::SelectQuit() {
    Confirm(_sfx_SelectNo);
}

void UI_ContinueOrExit_Main::Confirm(const std::string& sound) {
    UI_ContinueOrExit::instance()->SetEnable(false);
    // Blocks further input and taps while the prompt closes; only OnEnable lifts it.
    bSelected = true;
    PlaySound(sound);
}

void UI_ContinueOrExit_Main::OnContinueTapped() {
    Tapped(0);
}

void UI_ContinueOrExit_Main::OnQuitTapped() {
    Tapped(1);
}

// Makes the tapped choice as the button would, so IsContinueSelected already gives the new answer
// when the death manager is called at the end.
void UI_ContinueOrExit_Main::Tapped(int selection) {
    if (bSelected) return;
    ChangeSelection(selection);
    selection == 0 ? SelectContinue() : SelectQuit();
    // No iris after a tap: straight on to the restart or the way out.
    UI_ContinueOrExit::instance()->ForgetClosingStep();
    PlayerDeathManager::instance()->OnIrisFinished();
}

// Loads the current scene again through the loader and not through RoomSwitch, so held objects are
// not carried over and players are not placed at a door.
void UI_ContinueOrExit_Main::RestartScene() {
    SceneLoader& loader = *SceneLoader::instance();
    loader.SetActiveTVXScene(Scenes::ActiveName());
    loader.LoadActiveScene(-1, false);
    UI_ContinueOrExit::instance()->ExitGameplay();
    ClearMenuInput();
}

void UI_ContinueOrExit_Main::GoToMainMenu() {
    PlayerDeathManager::ReturnToMainMenu();
    UI_ContinueOrExit::instance()->ExitGameplay();
    ClearMenuInput();
}

} // namespace TVX
