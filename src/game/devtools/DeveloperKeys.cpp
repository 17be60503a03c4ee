#include "game/devtools/DeveloperKeys.h"

#include "engine/input/Input.h"
#include "engine/types/Type.h"
#include "game/devtools/SceneInfoDisplay.h"
#include "game/devtools/UI_TestBed.h"

namespace TVX {

void DeveloperKey::Describe(Type<DeveloperKey>& type) {
    type.Field("key", &DeveloperKey::key).Field("action", &DeveloperKey::action);
}

REGISTER_TYPE(DeveloperKeys);

void DeveloperKeys::Describe(Type<DeveloperKeys>& type) {
    type.Field("_keys", &DeveloperKeys::_keys)
        .Method("ToggleSceneInfo", [](DeveloperKeys&) { ToggleSceneInfo(); })
        .Method("ToggleStatistics", [](DeveloperKeys&, int section) { ToggleStatistics(section); });
}

void DeveloperKeys::ToggleSceneInfo() {
    if (const Ref<SceneInfoDisplay> panel = SceneInfoDisplay::FindInstance()) panel->Toggle();
}

void DeveloperKeys::ToggleStatistics(int section) {
    UI_TestBed::Instance()->ToggleSection(section);
}

void DeveloperKeys::Update() {
    for (DeveloperKey& entry : _keys) {
        if (Input::IsKeyDown(entry.key)) entry.action.Invoke();
    }
}

} // namespace TVX
