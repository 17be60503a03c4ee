#pragma once

#include <map>
#include <string>

#include "game/core/IDebuggable.h"
#include "game/core/boot/IAssetable.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

/// The chosen slot's progress in each achievement, as a fraction, and its reporting to the platform.
class AchievementTracker : public Component, public IAssetable, public IDebuggable {
public:
    using Achievement = TVX::Achievement;
    using AchievementList = TVX::AchievementList;

    static void Describe(Type<AchievementTracker>& type);
    static Ref<AchievementTracker> Instance() { return _instance; }

    /// Stores the value as given, also when it is lower than before or above 1.
    void SetAchievementPercentComplete(AchievementList _id, float _percentComplete);
    float GetAchievementPercentComplete(AchievementList _id) const { return Entry(_id).PercentComplete; }
    /// Marks it fully complete; does nothing where there is no tracker.
    static void Complete(AchievementList id) {
        if (_instance) _instance->SetAchievementPercentComplete(id, 1);
    }

    /// Shares a slot's saved array from now on, or starts a fresh one for a slot that has none.
    void TakeSlotProgress(const SharedArray<Achievement>& saved);
    /// Entry i is achievement i.
    const SharedArray<Achievement>& AllAchievements() const { return _allAchievements; }

    void DebugAttemptReportSlot0();
    void DebugAttemptLoadSlot0();

private:
    void OnEnable() override;

    Achievement& Entry(AchievementList id) const { return _allAchievements->at(static_cast<size_t>(id)); }
    SharedArray<Achievement> PreloadAchievements() const;
    void LoadFromService(int count);
    float ShareOfOthersComplete() const;

    bool PrintAchievementProgresses() const { return true; }
    void SetPrintAchievementProgresses(bool /*value*/);
    void SetResetAchievements(bool value);

    static inline Ref<AchievementTracker> _instance;

    SharedArray<Achievement> _allAchievements;
    /// The text key of each achievement's name.
    std::map<AchievementList, std::string> _nameKeys;
    bool _resetAchievements = false;
    /// A file name in the user folder.
    std::string _achievementProgressTextFile;
    /// Whether to talk to the platform's service at all.
    bool _authenticated = false;
};

/// Lets wired calls advance an achievement by one step.
class AchievementAccessor : public Component {
public:
    static void Describe(Type<AchievementAccessor>& type);

    void AchievementGet();

private:
    AchievementList _achievement = AchievementList::AllAchievementsDone;
    float _percentTowardComplete = 0;
};

} // namespace TVX
