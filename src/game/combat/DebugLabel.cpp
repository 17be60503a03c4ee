/*
 * Keeps a label's existence in step with whether it is wanted: each call creates it, destroys it
 * or, when the two already agree, changes nothing.
 */
#include "game/combat/DebugLabel.h"

#include "engine/assets/Template.h"
#include "engine/ui/text/TextField.h"
#include "game/devtools/GameplayTweaks.h"

namespace TVX {

void RefreshDebugLabel(Ref<TextField>& label, const Ref<Template>& labelTemplate, SceneObject* parent, bool askedFor) {
    const bool isWanted = askedFor || GameplayTweaks::instance()->ShowAllDebug;
    if (isWanted && !label) {
        label = Instantiate(labelTemplate, parent)->GetComponent<TextField>();
    } else if (!isWanted && label) {
        label.As<Component>()->GetObject().Destroy();
    }
}

} // namespace TVX
