/*
 * Exercises the services that keep their state in a folder, each test using temporary folders of
 * its own. A second service object on the same folder stands for a later run.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/services/Device.h"
#include "engine/services/LocalAchievements.h"

namespace engine {
namespace {

constexpr std::string_view kIds[] = {"Parry", "Never", "Catch"};

TEST(LocalAchievements, KeepsTheBestProgressAcrossRuns) {
    const TemporaryFolder folder;
    LocalAchievements service(folder.Path());
    EXPECT_TRUE(service.Report("Catch", 1.25));
    EXPECT_TRUE(service.Report("Parry", 0.5));
    // A lower report succeeds but leaves the stored 0.5 alone.
    EXPECT_TRUE(service.Report("Parry", 0.25));

    // Results follow the order of kIds, not of reporting; an id never reported gives 0, and 1.25
    // was capped at 1.
    const auto loaded = LocalAchievements(folder.Path()).Load(kIds);
    EXPECT_EQ(loaded[0].percent, 0.5);
    EXPECT_EQ(loaded[1].percent, 0);
    EXPECT_EQ(loaded[2].percent, 1);
}

TEST(LocalAchievements, SetsADamagedFileAsideAndReportsAFailedWrite) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "achievements.json", "{\"Parry\": ");
    EXPECT_TRUE(LocalAchievements(folder.Path()).Report("Catch", 1));
    EXPECT_EQ(ReadFile(folder.Path() / "achievements.damaged.json"), "{\"Parry\": ");

    // achievements.json is now a file, so no folder can be made beneath it and the write fails.
    EXPECT_FALSE(LocalAchievements(folder.Path() / "achievements.json/not a folder").Report("Catch", 1));
}

TEST(Device, KeepsItsIdAndNamesLanguages) {
    const TemporaryFolder one;
    const TemporaryFolder other;
    EXPECT_EQ(Device::UniqueId(one.Path()), Device::UniqueId(one.Path()));
    EXPECT_NE(Device::UniqueId(one.Path()), Device::UniqueId(other.Path()));

    EXPECT_EQ(Device::LanguageOf("fr-CA"), "French");
    EXPECT_EQ(Device::LanguageOf("zh-TW"), "ChineseTraditional");
    EXPECT_EQ(Device::LanguageOf("zh"), "ChineseSimplified");
    // kok must not be taken for ko, Korean, by its first two letters.
    EXPECT_EQ(Device::LanguageOf("kok-IN"), "Unknown");
}

} // namespace
} // namespace engine
