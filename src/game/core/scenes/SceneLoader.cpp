/*
 * Moves the game from scene to scene behind a black fader. ActiveScene and SecondaryScenes must be
 * set before LoadActiveScene, whose routine fades out, decides whether an intro movie is due, and
 * loads either CinematicScene or the scene itself. The movie path ends with the movie showing, so
 * the room needs a further LoadActiveScene; the room path adds the secondary scenes, tells the
 * listeners and reveals. The routine and the fader's callback meet in _canLoadSecondaries, while
 * CinematicWatched and _isShowingCinematic carry the outcome of one load into the next.
 */
#include "game/core/scenes/SceneLoader.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/devtools/TVXAnalytics.h"
#include "game/hud/UI_Iris.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr std::string_view kWorldPrefix = "World_";
constexpr std::string_view kFlashbackCinematic = "manga_02";
constexpr float kInterfaceDelay = 0.25f;
constexpr float kPollInterval = 0.1f;
/// A new scene runs this long behind the fader.
constexpr float kSettleTime = 0.1f;
// The fader is cleared almost at once, because the iris does the revealing.
constexpr float kIrisFadeTime = 0.01f;

// An absent flag counts as not fired, so a caller that must tell absent from unfired uses
// IsAwaited.
bool HasFired(Ref<TVX_Event> flag) {
    return flag && EventManager::instance()->GetEventCalled(flag);
}

/// An absent flag is waited for by nobody.
bool IsAwaited(Ref<TVX_Event> flag) {
    return flag && !HasFired(flag);
}

void ResetPlayersMenuInput() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Either player may be absent and is then skipped; one who is there must have a PlayerInput.
    for (const Ref<Player>& player : {players->PlayerOne(), players->PlayerTwo()}) {
        if (player) player->GetComponent<PlayerInput>()->ResetDebugMenuInput();
    }
}

void CheckSceneExists(const Node& source, std::string_view name) {
    if (!Scenes::Exists(name)) source.Fail(UnknownName("scene", name, Scenes::AllNames()));
}

} // namespace

void TVXScene::Describe(Type<TVXScene>& type) {
    type.Field("SceneName", &TVXScene::SceneName)
        .Field("HasIntroCinematic", &TVXScene::HasIntroCinematic)
        .Field("EventRequiredToWatch", &TVXScene::EventRequiredToWatch)
        .Field("SkipCinematicWatchedIfEventIsntFired", &TVXScene::SkipCinematicWatchedIfEventIsntFired)
        .Field("CinematicName", &TVXScene::CinematicName)
        .Field("SkipCinematicIfEventFired", &TVXScene::SkipCinematicIfEventFired)
        .Field("EventOnCinematic", &TVXScene::EventOnCinematic)
        .Field("IsFrontEnd", &TVXScene::IsFrontEnd);
}

// The movie is due only if the row has one, it is not marked as watched, and EventRequiredToWatch
// is absent or has fired. One firing of SkipCinematicIfEventFired is enough to rule it out: a
// count of 0 passes, 1 does not.
bool TVXScene::IsCinematicDue() const {
    if (!HasIntroCinematic || CinematicWatched || IsAwaited(EventRequiredToWatch)) return false;
    return EventManager::instance()->GetEventTimesFired(SkipCinematicIfEventFired) < 1;
}

bool TVXScene::IsFlashback() const {
    // Goes by part of the name, so a CinematicName such as "manga_02_b" would count too.
    return Contains(CinematicName, kFlashbackCinematic) && !HasFired(SkipCinematicIfEventFired);
}

REGISTER_TYPE(SceneLoader);

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Field("_allScenes", &SceneLoader::_allScenes)
        .Field("UIScene", &SceneLoader::UIScene)
        .Field("CinematicScene", &SceneLoader::CinematicScene);
}

void SceneLoader::Start() {
    _loadingCanvas = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>();
    GetObject().KeepAcrossSceneLoads();
    // Nothing has been chosen yet, but listeners ask about the scene that they are in.
    ActiveScene = GetTVXSceneByName(Scenes::ActiveName());
    TotalScenesLoaded.push_back(ActiveScene);
    // If the interface scene is already there, nothing is loaded and the start-up run of
    // OnLoadingSceneFinished is left out as well.
    if (Scenes::IsLoaded(UIScene->SceneName)) return;
    Log::Info("LOADING YEA");
    SecondaryScenes.push_back(UIScene);
    StartRoutine(LoadSecondaryScenesOnly());
}

void SceneLoader::Check() {
    const Node& source = GetObject().Source();
    // Tested first, because the lines below dereference both rows.
    if (_allScenes.empty() || !UIScene || !CinematicScene) source.Fail("needs _allScenes, UIScene and CinematicScene");
    if (!LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>()) source.Fail("the start-up list has no fader");
    for (const Row& row : {UIScene, CinematicScene}) CheckSceneExists(source, row->SceneName);
    for (const Row& row : _allScenes) {
        CheckSceneExists(source, row->SceneName);
        if (row->HasIntroCinematic && row->CinematicName.empty()) source.Fail(row->SceneName + " names no cinematic");
    }
    // Only scenes with the world prefix must have a row. For others RowForAnyScene can make one.
    for (const std::string& name : Scenes::AllNames()) {
        if (name.starts_with(kWorldPrefix) && !FindTVXScene(name)) source.Fail(name + " has no row in _allScenes");
    }
}

// Reads the first run of digits in a world scene's name: "World_12_Room4" gives 12, since parsing
// stops at the underscore. A name without the prefix or without digits gives 0, as does a number
// too large for an int, because from_chars then leaves the result untouched.
int SceneLoader::GetCurrentWorld() {
    const std::string& name = Scenes::ActiveName();
    const size_t digits = name.find_first_of("0123456789");
    int world = 0;
    if (name.starts_with(kWorldPrefix) && digits != std::string::npos) {
        std::from_chars(&name[digits], name.data() + name.size(), world);
    }
    return world;
}

// Gives the listed row itself and not a copy, so a change to its CinematicWatched is seen by
// everyone who holds it. The first of several rows with the same name wins; no match gives null.
SceneLoader::Row SceneLoader::FindTVXScene(std::string_view name) const {
    const auto row = std::ranges::find(_allScenes, name, &TVXScene::SceneName);
    return row != _allScenes.end() ? *row : nullptr;
}

SceneLoader::Row SceneLoader::GetTVXSceneByName(std::string_view name) const {
    if (Row row = FindTVXScene(name)) return row;
    Log::Warning("No Scene found called \"{}\". Please double check the name.", name);
    // Callers get a usable row even for an unknown name. An empty list would make at() throw,
    // which is why Check asks for at least one row.
    return _allScenes.at(0);
}

// An unlisted scene gets a new row on each call. That row is not added to _allScenes, so
// FindTVXScene does not find it and ClearCinematics does not reach it.
SceneLoader::Row SceneLoader::RowForAnyScene(std::string_view name) const {
    if (Row row = FindTVXScene(name)) return row;
    Row plain = std::make_shared<TVXScene>();
    plain->SceneName = name;
    return plain;
}

// Searches from the end, so the last row named "Credits" wins, where FindTVXScene would give the
// first. The result is null if there is none.
SceneLoader::Row SceneLoader::GetCreditScene() const {
    const auto row = std::ranges::find(_allScenes.rbegin(), _allScenes.rend(), "Credits", &TVXScene::SceneName);
    if (row != _allScenes.rend()) return *row;
    Log::Error("ScenLoader cannot find Credits");
    return nullptr;
}

void SceneLoader::ClearCinematics() {
    for (const Row& row : _allScenes) row->CinematicWatched = false;
}

void SceneLoader::UnloadScene(std::string_view name) {
    Scenes::Unload(name);
    RemoveFirst(TotalScenesLoaded, GetTVXSceneByName(name));
}

// A scene that is not loaded is still taken off the tally. One entry goes per call, so a scene
// that was entered twice stays listed once.
void SceneLoader::UnloadScene(const Row& scene) {
    if (Scenes::IsLoaded(scene->SceneName)) Scenes::Unload(scene->SceneName);
    RemoveFirst(TotalScenesLoaded, scene);
}

Routine SceneLoader::LoadSecondaryScenesOnly() {
    co_await RealSeconds(kInterfaceDelay);
    co_await CoLoadSecondaryScenes();
    // Without listeners the players' menu input is not reset either.
    if (!OnLoadingSceneFinished.HasListeners()) co_return;
    ResetPlayersMenuInput();
    OnLoadingSceneFinished.Invoke();
}

// Starts the load of ActiveScene and may be called while another load is running, which it cuts
// short. The tally of loaded scenes starts again from nothing.
void SceneLoader::LoadActiveScene(float overrideFadeTime, bool irisInTransition) {
    _UseIrisIn = irisInTransition;
    TotalScenesLoaded.clear();
    // An earlier load's reveal would replace this one's fade-out, which would then never be heard to end.
    _load.Stop();
    // A load stopped during its fade-out leaves its callback subscribed, and FadeOut would then
    // add a second one.
    _loadingCanvas->OnFadeOutComplete.Remove(this, &SceneLoader::OnTransitionOutDone);
    _load = StartRoutine(CoLoadSingleScene(overrideFadeTime));
}

Routine SceneLoader::CoLoadSingleScene(float overrideFadeTime) {
    _isSceneLoading = true;
    co_await FadeOut(overrideFadeTime);
    Log::Info("LOAD: secondaries finished");
    // _isShowingCinematic still holds the previous load's outcome here. On a first load it is
    // false, so the watched mark is cleared and the movie can play. On the load that follows the
    // movie it is true, the mark stands, and the room is loaded instead of the movie again. The
    // flag may therefore be set anew only after this test.
    if (IsAwaited(ActiveScene->SkipCinematicWatchedIfEventIsntFired) && !_isShowingCinematic) {
        ActiveScene->CinematicWatched = false;
    }
    _isShowingCinematic = ActiveScene->IsCinematicDue();
    if (_isShowingCinematic) {
        // This path does not reach CoOnSceneLoaded, so _isSceneLoading stays true and the
        // secondary scenes wait for the room's own load.
        co_await PlayIntroCinematic();
    } else {
        co_await StartLoadScene(ActiveScene);
        co_await CoOnSceneLoaded();
    }
}

Routine SceneLoader::FadeOut(float overrideFadeTime) {
    // What the next room is made of is read while the screen darkens, so that its load takes a shorter frame.
    Scenes::Prefetch(ActiveScene->SceneName);
    _loadingCanvas->FadeToColor(kBlack, overrideFadeTime, ActiveScene->IsFlashback());
    _loadingCanvas->ToggleLoadingIcon(true);
    _loadingCanvas->OnFadeOutComplete.Add(this, &SceneLoader::OnTransitionOutDone);
    // Has to be false before the listeners run and the wait begins, or the value left by the last
    // load would end the wait before the screen is black.
    _canLoadSecondaries = false;
    // Here and at the load's end, a listener's fault must not leave the screen black for good.
    Guard("OnLoadingSceneStarted", [this] { OnLoadingSceneStarted.Invoke(); });
    while (!_canLoadSecondaries) co_await Seconds(kPollInterval);
}

void SceneLoader::OnTransitionOutDone() {
    // One fade-out is answered once; FadeOut subscribes again for the next load.
    _loadingCanvas->OnFadeOutComplete.Remove(this, &SceneLoader::OnTransitionOutDone);
    Log::Info("OnTransitionOutDone GB");
    _canLoadSecondaries = true;
    // The load may have been started from a pause, and its waits are in game time.
    Time::SetScale(1);
}

Routine SceneLoader::PlayIntroCinematic() {
    Log::Info("Loading CinematicScene");
    // The load is only started here. The marks and the event below are set while it runs, and it
    // is awaited after them.
    Wait loaded = StartLoadScene(CinematicScene);
    ActiveScene->CinematicWatched = true;
    // ActiveScene may be a separate row with the same name, so the listed row is marked too;
    // otherwise a later lookup by name would find the movie unwatched.
    if (const Row row = FindTVXScene(ActiveScene->SceneName)) row->CinematicWatched = true;
    if (ActiveScene->EventOnCinematic) EventManager::instance()->CallEvent(ActiveScene->EventOnCinematic);
    co_await loaded;
    co_await Seconds(kSettleTime);
    // Keeps SecondaryScenes, which belong to the room that comes after the movie.
    OnGoToScene(false);
}

Wait SceneLoader::StartLoadScene(const Row& scene) {
    Log::Info("Loading Scene {}", scene->SceneName);
    // The scene enters the tally when its load begins, not when it is done.
    TotalScenesLoaded.push_back(scene);
    // The condition holds the load handle itself, so the wait can outlive this call.
    return Until([load = Scenes::LoadAsync(scene->SceneName)] { return load->isDone; });
}

Routine SceneLoader::CoOnSceneLoaded() {
    Log::Info("LOAD: scene loaded called");
    TVXAnalytics::instance();
    co_await Seconds(kSettleTime);
    Log::Info("LOAD: CoOnSceneLoaded started");
    co_await CoLoadSecondaryScenes();
    Log::Info("LOAD: secondary loaded");
    Guard("OnLoadingSceneFinished", [this] { OnLoadingSceneFinished.Invoke(); });
    // This load's own fade-out left the flag true, and only a new FadeOut makes it false again.
    // Going on would reveal the old room over the new load's fade-out and report loading as over
    // while it has just begun.
    const bool listenerBeganAnotherLoad = !_canLoadSecondaries;
    if (listenerBeganAnotherLoad) co_return;
    OnGoToScene(true);
    _isSceneLoading = false;
}

Routine SceneLoader::CoLoadSecondaryScenes() {
    if (SecondaryScenes.empty()) Log::Info("NO SECONDARY SCENE TO BE LOADED!");
    // By index, since others may change the list during the waits.
    for (size_t i = 0; i < SecondaryScenes.size(); ++i) {
        Log::Info("Loading Scene {}", SecondaryScenes[i]->SceneName);
        // The next scene starts once this one reaches kReadyToActivate; unlike StartLoadScene,
        // this does not wait for isDone.
        const auto load = Scenes::LoadAsync(SecondaryScenes[i]->SceneName, LoadMode::Additive);
        TotalScenesLoaded.push_back(SecondaryScenes[i]);
        while (load->progress < SceneOperation::kReadyToActivate) co_await Seconds(kPollInterval);
    }
    // Emptied so that the next load does not add the same scenes again.
    SecondaryScenes.clear();
}

void SceneLoader::OnGoToScene(bool clearSecondaries) {
    _loadingCanvas->ToggleLoadingIcon(!_UseIrisIn);
    if (_UseIrisIn) {
        RevealByIris();
    } else {
        _loadingCanvas->FadeToColor(kClear, kAuthoredFadeTime, ActiveScene->IsFlashback());
    }
    Log::Info("LOAD: OnGoToScene");
    if (clearSecondaries) SecondaryScenes.clear();
}

void SceneLoader::RevealByIris() {
    // PlayIntroCinematic marks the row as watched before it reveals, so a movie opened this way
    // does not pass as a flashback here, though it can in the plain fade.
    _loadingCanvas->FadeToColor(kClear, kIrisFadeTime, ActiveScene->IsFlashback() && !ActiveScene->CinematicWatched);
    const Ref<Player> player = PlayerManager::Instance()->GetAlivePlayer_LeftMost();
    const Ref<UI_Iris> iris = UI_Iris::FindInstance();
    // Without an iris, the cleared fader alone shows the scene.
    if (!iris) return;
    if (!player) {
        // A movie that stands before the next room is loaded without the load's end, which is what takes away the
        // iris that closed on the last room: with nobody here to open it on, it would hide the whole movie.
        iris->Hide();
        return;
    }
    // The iris gives controls and brains back once it is open.
    iris->StartZoom_Reverse(player->CharacterSprite->RendererPosition(), [] {});
    // Controls and brains are switched off only once an iris has been started. The early returns
    // above leave them alone, since no iris would be there to give them back.
    const auto fighters = CombatEnitityMainManager::GetInstance(true);
    fighters->EnableControlsOnAllPlayers(false);
    fighters->TurnEnableAllAIOnEnemies(false, true);
}

REGISTER_TYPE(SceneLoader_ResetSceneCinematic);

void SceneLoader_ResetSceneCinematic::Describe(Type<SceneLoader_ResetSceneCinematic>& type) {
    type.Field("SceneName", &SceneLoader_ResetSceneCinematic::SceneName)
        .Method("ResetCinematic", &SceneLoader_ResetSceneCinematic::ResetCinematic);
}

void SceneLoader_ResetSceneCinematic::ResetCinematic() {
    // Clears the mark on the shared row, so the next IsCinematicDue on it sees the change. The
    // movie can still be held back by the row's events.
    SceneLoader::instance()->GetTVXSceneByName(SceneName)->CinematicWatched = false;
}

void SceneLoader_ResetSceneCinematic::Check() {
    CheckSceneExists(GetObject().Source(), SceneName);
}

} // namespace TVX
