/*
 * Names the sort mode in use, and on disable gives up that role only if no later instance took it.
 */
#include "game/space/sorting/SceneSettings.h"

#include "engine/types/Type.h"

namespace TwoP5 {

REGISTER_TYPE(SceneSettings);

void SceneSettings::Describe(Type<SceneSettings>& type) {
    type.Field("sortMode", &SceneSettings::sortMode);
}

void SceneSettings::OnDisable() {
    if (s_settings == this) s_settings = nullptr;
}

} // namespace TwoP5
