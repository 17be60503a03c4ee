#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

class TVX_Event;
class UI_SceneTransitioner;

/// One row of the scene table.
struct TVXScene {
    static void Describe(Type<TVXScene>& type);

    bool IsCinematicDue() const;
    /// Such a scene fades through white.
    bool IsFlashback() const;

    std::string SceneName;
    bool HasIntroCinematic = false;
    Ref<TVX_Event> EventRequiredToWatch;
    /// Until this fires, the cinematic counts as unwatched at every load.
    Ref<TVX_Event> SkipCinematicWatchedIfEventIsntFired;
    std::string CinematicName;
    /// Never saved.
    bool CinematicWatched = false;
    Ref<TVX_Event> SkipCinematicIfEventFired;
    Ref<TVX_Event> EventOnCinematic;
    /// A menu, in which the players are hidden.
    bool IsFrontEnd = false;
};

/// Changes scenes, with fades, intro cinematics and secondary scenes.
class SceneLoader : public Singleton<SceneLoader>, public IAssetable {
public:
    using TVXScene = TVX::TVXScene;
    /// The table shares its rows with whoever holds one.
    using Row = std::shared_ptr<TVXScene>;

    static void Describe(Type<SceneLoader>& type);
    /// The n of an active scene "World_n_...", and otherwise 0.
    static int GetCurrentWorld();

    const std::vector<Row>& Scenes() const { return _allScenes; }
    /// Null for an unknown name.
    Row FindTVXScene(std::string_view name) const;
    /// The first row for an unknown name.
    Row GetTVXSceneByName(std::string_view name) const;
    /// For tools and tests: a scene that the table lacks gets a plain row of its own.
    Row RowForAnyScene(std::string_view name) const;
    Row GetCreditScene() const;
    Ref<UI_SceneTransitioner> GetLoadingCanvas() const { return _loadingCanvas; }
    /// Whether the latest load opens with the iris in place of a fade.
    bool UseIrisIn() const { return _UseIrisIn; }

    void SetActiveTVXScene(std::string_view name) { ActiveScene = GetTVXSceneByName(name); }
    /// If the scene's intro cinematic is due, that is loaded instead, and has to call this again when it ends.
    /// A load that is still under way is given up.
    void LoadActiveScene(float overrideFadeTime, bool irisInTransition);
    /// Reveals the loaded scene.
    void OnGoToScene(bool clearSecondaries);
    void UnloadScene(std::string_view name);
    void UnloadScene(const Row& scene);
    void ClearCinematics();

    /// The target of the next or current load.
    Row ActiveScene;
    /// Added to the next scene that is loaded, and then forgotten.
    std::vector<Row> SecondaryScenes;
    /// What the latest load has brought in.
    std::vector<Row> TotalScenesLoaded;
    Row UIScene;
    Row CinematicScene;
    /// From the start of the fade-out until the target's reveal begins, and so throughout an intro cinematic.
    bool _isSceneLoading = false;

    Event<> OnLoadingSceneStarted;
    /// The target and its secondary scenes are loaded, and still hidden.
    Event<> OnLoadingSceneFinished;

private:
    void Start() override;
    void Check() override;

    Routine LoadSecondaryScenesOnly();
    Routine CoLoadSingleScene(float overrideFadeTime);
    Routine FadeOut(float overrideFadeTime);
    void OnTransitionOutDone();
    Routine PlayIntroCinematic();
    Wait StartLoadScene(const Row& scene);
    Routine CoOnSceneLoaded();
    Routine CoLoadSecondaryScenes();
    void RevealByIris();

    std::vector<Row> _allScenes;
    Ref<UI_SceneTransitioner> _loadingCanvas;
    RoutineHandle _load;
    bool _canLoadSecondaries = false;
    bool _UseIrisIn = false;
    /// The load that ends a cinematic must not find it unwatched again, or it would play for ever.
    bool _isShowingCinematic = false;
};

/// Lets wired calls have an intro cinematic play again.
class SceneLoader_ResetSceneCinematic : public Component {
public:
    static void Describe(Type<SceneLoader_ResetSceneCinematic>& type);

    void ResetCinematic();

private:
    void Check() override;

    std::string SceneName;
};

} // namespace TVX
