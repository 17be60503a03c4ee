/*
 * Prepares the credits before a door leads to them, by raising the flags for the extras and
 * writing the chosen cinematic into the loader's credit row. The reset component clears that row's
 * cinematic again when it starts.
 */
#include "game/world/Door_ToCredit.h"

#include "engine/types/Type.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/menus/screens/UI_ScreenCredits.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {

REGISTER_TYPE(Door_ToCredit, Door);
REGISTER_TYPE(CreditsScreenResetCreditsDoor);

void Door_ToCredit::Describe(Type<Door_ToCredit>& type) {
    type.Field("_CinimaticToPlay", &Door_ToCredit::_CinimaticToPlay);
}

void Door_ToCredit::ForcePlayerLeave(float _overrideFateTime, bool _irisInTransistion) {
    // The base call reaches OnLeaving() through ChangeRoom and prepares a second time; this only
    // assigns the same values again.
    PrepareCredits();
    Door::ForcePlayerLeave(_overrideFateTime, _irisInTransistion);
}

void Door_ToCredit::OnLeaving() {
    PrepareCredits();
}

void Door_ToCredit::PrepareCredits() {
    PersistentData::Instance()->SetShowNewGameOptions(true);
    UI_ScreenCredits::ShowExtras = true;
    if (const Ref<SceneLoader> loader = SceneLoader::instance(); loader && !_CinimaticToPlay.empty()) {
        if (const SceneLoader::Row credits = loader->GetCreditScene()) {
            credits->CinematicName = _CinimaticToPlay;
            credits->HasIntroCinematic = true;
            // Cleared along with the new name, so the row does not count this cinematic as already
            // watched.
            credits->CinematicWatched = false;
        }
    }
}

void CreditsScreenResetCreditsDoor::Start() {
    const Ref<SceneLoader> loader = SceneLoader::instance();
    if (!loader) return;
    if (const SceneLoader::Row credits = loader->GetCreditScene()) {
        credits->CinematicName.clear();
        credits->HasIntroCinematic = false;
    }
}

} // namespace TVX
