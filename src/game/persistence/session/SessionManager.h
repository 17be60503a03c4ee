#pragma once

#include <string>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

class UI_SceneTransitioner;

/// Counts the chosen slot's play time, and takes a game back to the main menu.
class SessionManager : public Singleton<SessionManager>, public IAssetable {
public:
    static void Describe(Type<SessionManager>& type);

    /// In seconds.
    float TimePlayedThisRun() const { return static_cast<float>(_timePlayedThisRun); }
    bool IsExiting() const { return _exiting; }

    /// Has the next room take its play times and achievements from the save state.
    void OnSlotEntered() { _starting = true; }
    void SaveAndExit();

private:
    void Start() override;
    void Update() override;
    void Check() override;

    void OnSceneLoaded(const std::string& scene, LoadMode mode);
    void OnPreSave();
    void OnFadeOutComplete();
    Routine CoSaveGame();
    void LoadMainMenu();

    std::string _mainMenuScene;
    Ref<UI_SceneTransitioner> _transitioner;
    bool _exiting = false;
    bool _starting = true;
    // Frames added to a float are miscounted by whole percents after a few hours.
    double _timePlayed = 0;
    double _timePlayedThisRun = 0;
};

} // namespace TVX
