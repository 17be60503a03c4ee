/*
 * Runs the baker on a small content tree in a temporary folder and checks what a run bakes again,
 * removes, restores and reports. The fixture's constructor writes the sources, and Run passes the
 * same four folders each time, so what one run leaves in the data and cache folders bears on the
 * next. The one step given joins the files of a folder that a .join source names.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/driver/Baker.h"
#include "bake/driver/Job.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Lists, reads and writes through the Job, which is how the baker can tell what the output came
// from: a changed file or a new one in the folder bakes it again.
void JoinFolder(Job& job) {
    std::string joined;
    for (const std::string& path : job.List(job.ReadYaml(job.Source()).Require("folder").Text())) {
        joined += job.Read(path);
    }
    job.Write(job.Stem() + ".txt", joined);
}

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        Put("content/art/all.join", "folder: art/bits");
        Put("content/art/bits/a", "A");
        Put("content/items/food.yaml", "price: 2");
        Put("code/join/Step.cpp", "first");
    }

    fs::path At(const std::string& path) const { return _root.Path() / path; }
    void Put(const std::string& path, const std::string& text) const { engine::WriteFileAtomically(At(path), text); }
    std::string Baked(const std::string& path) const { return engine::ReadFile(At("data/" + path)); }

    Report Run() const {
        const Step step{{"join"}, [](std::string_view source) { return source.ends_with(".join"); }, JoinFolder};
        return Bake({At("content"), At("data"), At("cache"), At("code")}, {&step, 1});
    }

private:
    engine::TemporaryFolder _root;
};

TEST_F(BakerTest, BakesAgainOnlyWhenSomethingThatTheJobUsedHasChanged) {
    EXPECT_EQ(Run().baked, 1);
    // The edits pile up in one tree, so their order matters. Putting "A" back after "Z" costs no
    // bake, because that input was baked before, while adding b counts as a change since the job
    // listed the folder.
    const struct {
        std::string file, text;
        int baked;
        std::string result;
    } edits[] = {
        {"content/art/unrelated", "x", 0, "A"}, {"code/other/Step.cpp", "x", 0, "A"},
        {"content/art/bits/a", "Z", 1, "Z"},    {"content/art/bits/a", "A", 0, "A"},
        {"content/art/bits/b", "B", 1, "AB"},   {"code/join/Step.cpp", "second", 1, "AB"},
    };
    for (const auto& edit : edits) {
        Put(edit.file, edit.text);
        EXPECT_EQ(Run().baked, edit.baked) << edit.file;
        EXPECT_EQ(Baked("art/all.txt"), edit.result) << edit.file;
    }
}

TEST_F(BakerTest, RemovesStaleOutputsAndRestoresLostOnes) {
    Run();
    EXPECT_THAT(FilesBelow(At("data")), testing::ElementsAre("art/all.txt", "items/food.yaml"));
    Put("data/tables/imported.assets", "{}");
    fs::remove(At("content/items/food.yaml"));
    fs::remove(At("data/art/all.txt"));
    // Zero, since the lost all.txt comes back without its step being run. The imported file, which
    // no source made, has to stay.
    EXPECT_EQ(Run().baked, 0);
    EXPECT_THAT(FilesBelow(At("data")), testing::ElementsAre("art/all.txt", "tables/imported.assets"));
}

TEST_F(BakerTest, ABadSourceIsNamedOnEveryRunAndTheRestIsBaked) {
    Put("content/art/bad.join", "\nfolder: [1, 2]");
    // The second round shows that a failed job is not taken for done: its error comes back though
    // nothing changed.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Run().errors, testing::ElementsAre(testing::StartsWith("art/bad.join:2: ")));
    }
    EXPECT_EQ(Baked("art/all.txt"), "A");
    Put("content/art/bad.join", "# nothing yet");
    EXPECT_THAT(Run().errors, testing::ElementsAre(testing::StartsWith("art/bad.join:1: ")));
}

} // namespace
} // namespace bake
