#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/core/boot/IAssetable.h"

namespace engine {
class TouchButton;
} // namespace engine

namespace TVX {

class BoolVariable;
class GameStateVariable;
class Player;
class PlayerInput;
class UI_TouchElement;

/// Shows the on-screen stick and buttons while player 0 plays by touch.
class UI_TouchController : public Component, public IAssetable {
public:
    static void Describe(Type<UI_TouchController>& type);

    /// Never creates one: the overlay is made at boot.
    static Ref<UI_TouchController> Instance() { return _instance; }

    void Show();
    void Hide();
    /// Calls one of the two, even if nothing has changed.
    void Refresh();
    /// Adds where each button on show lies on the screen, in pixels; nothing while the overlay hides.
    void AddShownButtonAreas(std::vector<Rect>& areas) const;

    /// With whom the overlay serves, or with none when it hides.
    Event<Ref<Player>> OnPlayerChanged;
    Event<Ref<PlayerInput>> OnPlayerInputChanged;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool ShouldShow() const;
    /// A store or the phone is open: each has its own way out, and the pause button would lie over it.
    static bool ScreenWithItsOwnWayOutIsOpen();
    /// A store shows only once its fade has gone to black, so the button is kept in line every frame.
    void ShowPauseButtonUnlessCovering();
    Routine RefreshOncePlayersExist();
    Routine FollowPortraits();
    void OnActiveSceneChanged(const std::string& previous, const std::string& next);
    void OnLoadingSceneFinished();
    void SetPortraitPlaying(bool playing);

    static inline Ref<UI_TouchController> _instance;

    Ref<SceneObject> m_container;
    Ref<BoolVariable> m_isPlayerInputActive;
    Ref<BoolVariable> m_isGamepadActive;
    Ref<GameStateVariable> m_gameState;
    std::vector<Ref<UI_TouchElement>> m_elements;
    std::vector<Ref<SceneObject>> m_disableOnPause;
    Ref<SceneObject> m_pauseButton;

    /// All of the overlay's buttons, shown or not.
    std::vector<Ref<TouchButton>> _buttons;
    bool m_isMainMenu = false;
    bool m_isPortraitPlaying = false;
    /// The active scene is one in which nobody fights.
    bool m_isMoviePlaying = false;
};

} // namespace TVX
