#pragma once

#include "game/core/boot/IAssetable.h"
#include "game/core/variables/ScriptableVariable.h"

namespace TVX {

enum class GameStates { Playing, Paused, Cinematic, Tutorial };

struct GameState {
    /// Scene loads do not reset it.
    static inline GameStates CurrentState = GameStates::Playing;
};

/// The game mode, for those who want to hear it change.
class GameStateVariable : public ScriptableVariable<GameStates> {
public:
    static void Describe(Type<GameStateVariable>& type);
};

/// Copies the game mode into its variable once a frame.
class GameStateTracker : public Component, public IAssetable {
public:
    static void Describe(Type<GameStateTracker>& type);

private:
    void Awake() override;
    void Update() override;

    Ref<GameStateVariable> m_variable;
};

/// Sets the game mode when its scene starts.
class GameState_StartStateSetter : public Component {
public:
    static void Describe(Type<GameState_StartStateSetter>& type);

private:
    void Start() override;

    GameStates State = GameStates::Playing;
};

} // namespace TVX
