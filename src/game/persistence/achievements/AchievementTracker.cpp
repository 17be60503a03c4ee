/*
 * Keeps one progress entry per achievement in an array that is either built fresh or shared with a
 * save slot. Changes normally go through SetAchievementPercentComplete, which reports to the
 * platform's service when _authenticated is set, stores the value and then works out
 * AllAchievementsDone again from the rest. The array has to exist before an entry is read or set,
 * which OnEnable or TakeSlotProgress sees to. The debug actions write to entries directly and so
 * bypass that path.
 */
#include "game/persistence/achievements/AchievementTracker.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/services/Application.h"
#include "engine/types/Type.h"
#include "game/devtools/AnalyticsApi.h"

namespace TVX {
namespace {

constexpr int kAchievementCount = static_cast<int>(AchievementList::Count);
/// The debug actions leave out FullCompletion, which file select works out.
constexpr int kDebuggedCount = kAchievementCount - 1;

void TrackGameCompleted() {
    const Ref<AnalyticsApi> analytics = AnalyticsApi::Instance();
    if (!analytics) return;
    analytics->Track(AnalyticsApi::Actions::GameCompleted,
                     {{analytics->metaDataKeys.at(AnalyticsApi::MetaDataKeyNames::PackageName), Application::Name()}});
}

// Sorts the entries into two groups in one pass, because each group's count is printed ahead of
// its lines. A group without entries leaves out its whole section.
std::string ProgressReport(std::span<const Achievement> achievements) {
    struct Group {
        int count = 0;
        std::string lines;
    } incomplete, complete;
    for (const Achievement& entry : achievements) {
        Group& group = entry.PercentComplete == 1 ? complete : incomplete;
        ++group.count;
        group.lines += fmt::format("\r\n{}: {}", EnumName(entry.AchievementNameEnglish), entry.PercentComplete);
    }
    std::string report = std::string(36, '~') + "\r\nAchievement Progresses!! \r\n\r\n";
    if (incomplete.count > 0)
        report +=
            fmt::format("~ Incomplete Achievements ~\r\nIncomplete Count: {}{}", incomplete.count, incomplete.lines);
    report += "\r\n";
    if (complete.count > 0)
        report += fmt::format("\r\n~ Complete Achievements ~\r\nComplete Count: {}{}", complete.count, complete.lines);
    return report + fmt::format("\r\n\r\nAll Complete: {}\r\n", incomplete.count == 0 ? "True" : "False");
}

} // namespace

REGISTER_TYPE(AchievementTracker);

void AchievementTracker::Describe(Type<AchievementTracker>& type) {
    DescribeDebugging(type)
        .Field("_nameKeys", &AchievementTracker::_nameKeys)
        .Field("_achievementProgressTextFile", &AchievementTracker::_achievementProgressTextFile)
        .Field("_authenticated", &AchievementTracker::_authenticated)
        .Property("PrintAchievementProgresses", &AchievementTracker::PrintAchievementProgresses,
                  &AchievementTracker::SetPrintAchievementProgresses)
        .Property("ResetAchievements", &AchievementTracker::_resetAchievements,
                  &AchievementTracker::SetResetAchievements);
}

// A second enabling keeps the array that is already there, so progress taken from a slot is not
// replaced by a fresh one. The service is asked last, since its answers are written into the
// entries.
void AchievementTracker::OnEnable() {
    _instance = this;
    GetObject().KeepAcrossSceneLoads();
    if (!_allAchievements) _allAchievements = PreloadAchievements();
    if (_authenticated) LoadFromService(kAchievementCount);
}

// Entries are added in enum order because Entry uses the enum value as the index. An achievement
// without a name key gets an empty text, as at() would throw for it.
SharedArray<Achievement> AchievementTracker::PreloadAchievements() const {
    auto fresh = MakeArray<Achievement>(0);
    for (int i = 0; i < kAchievementCount; ++i) {
        const auto id = static_cast<AchievementList>(i);
        fresh->push_back({EnumName(id), id, _nameKeys.contains(id) ? _nameKeys.at(id) : ""});
    }
    return fresh;
}

void AchievementTracker::TakeSlotProgress(const SharedArray<Achievement>& saved) {
    const SharedArray<Achievement> fresh = PreloadAchievements();
    _allAchievements = saved ? saved : fresh;
    // Fills up a saved array that is shorter than the enum: with 10 saved entries and 12
    // achievements, fresh entries 10 and 11 are appended. They go into the shared array itself, so
    // the slot's data grows too.
    for (size_t i = _allAchievements->size(); i < fresh->size(); ++i) _allAchievements->push_back((*fresh)[i]);
}

// Asks for the first `count` achievements in enum order. The enum names double as the service's
// ids, and an answer whose id is no enum name is skipped.
void AchievementTracker::LoadFromService(int count) {
    std::vector<std::string_view> ids;
    for (const EnumTable::Member& member : EnumTableOf<AchievementList>().Members().first(count))
        ids.push_back(member.name);
    for (const AchievementProgress& progress : Application::Achievements().Load(ids)) {
        if (const auto id = ParseEnum<AchievementList>(progress.id))
            Entry(*id).PercentComplete = static_cast<float>(progress.percent);
    }
}

void AchievementTracker::SetAchievementPercentComplete(AchievementList _id, float _percentComplete) {
    // This comes before the store because it needs the old value: an achievement that already
    // stood at 1 is not reported again.
    if (_authenticated && GetAchievementPercentComplete(_id) < 1)
        Application::Achievements().Report(EnumName(_id), _percentComplete);
    Entry(_id).PercentComplete = _percentComplete;
    // Ends the recursion, as the next line calls this method for AllAchievementsDone itself.
    if (_id == AchievementList::AllAchievementsDone) return;
    SetAchievementPercentComplete(AchievementList::AllAchievementsDone, ShareOfOthersComplete());
    if (_id == AchievementList::FullCompletion && _percentComplete >= 1) TrackGameCompleted();
}

// Entry 0 is left out of the share. With 5 achievements there are 4 others, and one of them
// complete gives 0.25. The casts keep the division from being done in whole numbers.
float AchievementTracker::ShareOfOthersComplete() const {
    const auto others = std::span(*_allAchievements).subspan(1, kAchievementCount - 1);
    const auto complete =
        std::ranges::count_if(others, [](const Achievement& entry) { return entry.PercentComplete >= 1; });
    return static_cast<float>(complete) / static_cast<float>(others.size());
}

void AchievementTracker::SetPrintAchievementProgresses(bool /*value*/) {
    // Copying the template sets every property, too.
    if (!IsActiveAndEnabled()) return;
    const std::string report = ProgressReport(std::span(*_allAchievements).first(kDebuggedCount));
    // Only the last part of the configured path is used, so the report lands directly in the user
    // folder whatever directories the path names.
    const auto file = Application::UserFolder() / std::filesystem::path(_achievementProgressTextFile).filename();
    // Appending keeps earlier reports, and binary mode writes the line ends as they stand. The
    // flush is part of the tested expression so that a failed write shows here and not only when
    // the stream closes.
    if (!(std::ofstream(file, std::ios::app | std::ios::binary) << report << std::flush))
        Log::Error("{} cannot be written", file.string());
    Log::Write(LogLevel::Info, report);
}

void AchievementTracker::SetResetAchievements(bool value) {
    _resetAchievements = value;
    if (!IsActiveAndEnabled()) return;
    // The entries are changed in place, so a reset reports nothing to the service.
    for (Achievement& entry : std::span(*_allAchievements).first(kDebuggedCount)) entry.PercentComplete = 0;
}

// Reports whether or not _authenticated is set, so the service can be tried out on its own.
void AchievementTracker::DebugAttemptReportSlot0() {
    constexpr float kTrialProgress = 0.75f;
    Entry(AchievementList::AllAchievementsDone).PercentComplete = kTrialProgress;
    const bool reported =
        Application::Achievements().Report(EnumName(AchievementList::AllAchievementsDone), kTrialProgress);
    Log::Write(LogLevel::Info, reported ? "Successful Report!" : "Failed Report!");
}

void AchievementTracker::DebugAttemptLoadSlot0() {
    LoadFromService(1);
}

REGISTER_TYPE(AchievementAccessor);

void AchievementAccessor::Describe(Type<AchievementAccessor>& type) {
    type.Field("_achievement", &AchievementAccessor::_achievement)
        .Field("_percentTowardComplete", &AchievementAccessor::_percentTowardComplete)
        .Method("AchievementGet", &AchievementAccessor::AchievementGet);
}

// Adds the step to the stored progress: with a step of 0.25, four calls take an achievement from 0
// to 1. A tracker has to exist by then.
void AchievementAccessor::AchievementGet() {
    AchievementTracker& tracker = *AchievementTracker::Instance();
    tracker.SetAchievementPercentComplete(_achievement,
                                          tracker.GetAchievementPercentComplete(_achievement) + _percentTowardComplete);
}

} // namespace TVX
