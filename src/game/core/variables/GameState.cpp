#include "game/core/variables/GameState.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(GameStateVariable);

void GameStateVariable::Describe(Type<GameStateVariable>& type) {
    type.Field("m_value", &GameStateVariable::m_value);
}

REGISTER_TYPE(GameStateTracker);

void GameStateTracker::Describe(Type<GameStateTracker>& type) {
    type.Field("m_variable", &GameStateTracker::m_variable);
}

void GameStateTracker::Awake() {
    GetObject().KeepAcrossSceneLoads();
    m_variable->SetValue(GameState::CurrentState);
}

void GameStateTracker::Update() {
    if (m_variable->Value() != GameState::CurrentState) m_variable->SetValue(GameState::CurrentState);
}

REGISTER_TYPE(GameState_StartStateSetter);

void GameState_StartStateSetter::Describe(Type<GameState_StartStateSetter>& type) {
    type.Field("State", &GameState_StartStateSetter::State);
}

void GameState_StartStateSetter::Start() {
    GameState::CurrentState = State;
}

} // namespace TVX
