#pragma once

#include <string>

#include "engine/scene/SceneEvent.h"
#include "engine/serialization/SavedTypes.h"
#include "game/core/Game.h"

namespace TVX {

/// One-off changes to the world, such as a broken prop, remembered by the names of the object and the active scene.
class TVX_Moments {
public:
    static std::string GeneratedMoment(const SceneObject& _go);
    static bool HasMomentHappened(const SceneObject& _go) { return Contains(*Moments, GeneratedMoment(_go)); }
    static void RecordMoment(const SceneObject& _go);
    static void RemoveMoment(const SceneObject& _go);

    /// Shares the chosen slot's list; needed again whenever the save state replaces that list.
    static void LoadMomentsFromSave();
    static void ListMoments();

private:
    static inline SharedList<std::string> Moments = MakeList<std::string>();
};

/// Whenever it is enabled, runs wired calls by whether its own object's moment has happened.
class TVX_MomentChecker : public Component {
public:
    static void Describe(Type<TVX_MomentChecker>& type);

    void ListMoments() { TVX_Moments::ListMoments(); }

private:
    void OnEnable() override;

    SceneEvent OnMomentHasOccured;
    SceneEvent OnMomentHasntOccured;
};

} // namespace TVX
