/*
 * Remembers one-off changes as strings in a list that can be shared with the save state.
 * RecordMoment adds an object's string once, and TVX_MomentChecker builds the same string from its
 * own object to choose which calls to run.
 */
#include "game/persistence/flags/TVX_Moments.h"

#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {

std::string TVX_Moments::GeneratedMoment(const SceneObject& _go) {
    // An object named Crate in the active scene Town gives "GameObject: Crate | Scene: Town".
    // Objects of the same name in one scene therefore share a moment, and renaming either the
    // object or the scene loses it.
    return "GameObject: " + _go.Name() + " | Scene: " + Scenes::ActiveName();
}

void TVX_Moments::RecordMoment(const SceneObject& _go) {
    if (HasMomentHappened(_go)) return;
    Moments->push_back(GeneratedMoment(_go));
    PersistentData::Instance()->AddMoment(GeneratedMoment(_go));
}

void TVX_Moments::RemoveMoment(const SceneObject& _go) {
    Log::Info("ARE YOU SURE ABOUT THAT?!");
    RemoveFirst(*Moments, GeneratedMoment(_go));
}

void TVX_Moments::LoadMomentsFromSave() {
    Moments = PersistentData::Instance()->Moments();
}

void TVX_Moments::ListMoments() {
    Log::Info("TVX Moments List ---------------");
    for (size_t i = 0; i < Moments->size(); ++i) Log::Info("Moment {}: {}", i, (*Moments)[i]);
    Log::Info("END TVX Moments List ---------------");
}

REGISTER_TYPE(TVX_MomentChecker);

void TVX_MomentChecker::Describe(Type<TVX_MomentChecker>& type) {
    type.Field("OnMomentHasOccured", &TVX_MomentChecker::OnMomentHasOccured)
        .Field("OnMomentHasntOccured", &TVX_MomentChecker::OnMomentHasntOccured);
}

void TVX_MomentChecker::OnEnable() {
    (TVX_Moments::HasMomentHappened(GetObject()) ? OnMomentHasOccured : OnMomentHasntOccured).Invoke();
}

} // namespace TVX
