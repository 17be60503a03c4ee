/*
 * Checks the import of song charts in two ways. The first tests pass small charts through
 * LoadSongs and look at the asset it writes or the exception it throws. The last test reads the
 * real chart, the stage's scene and its tunes, works out when each note reaches the end of its
 * string, and looks up that moment in the drum patterns. A change to a chart, a tempo, a pattern
 * or a song's timing in the scene can therefore fail it.
 */
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Node.h"
#include "import/SongChartImport.h"

namespace bake {
namespace {

using engine::Node;

const std::string kChart = "tables/" + std::string(kSongChartPath) + ".json";

// Uses a new content folder for each call, so no chart leaks into the next. A fault of LoadSongs
// passes through to the caller, which the refusal test relies on.
Json Import(const std::string& text) {
    engine::TemporaryFolder content;
    engine::WriteFileAtomically(content.Path() / kChart, text);
    Job job(content.Path(), kChart);
    LoadSongs(job);
    return nlohmann::ordered_json::parse(job.Outputs().at(std::string(kSongChartTemplate) + ".assets"));
}

TEST(SongChartImportTest, EachSongsRowsBecomeItsLayoutInFileOrderWithEveryLaneKeptAsWritten) {
    const Json manager = Import(R"({
        "Song0": [{"FullRow": "x-o-x-o-o-x", "String1": "x", "String2": "o", "String3": "x", "String4": "o",
                   "String5": "o", "String6": "x", "Tool": "kept by the charting tool"},
                  {"String1": "X", "String2": " x"}],
        "Song1": [],
        "Song2": [{"String6": "x"}]})")["DODED_GuitarStringManager"];
    EXPECT_EQ(manager["_pathToSongs"], "DODED_Songs/DODED_Songs");
    const Json& first = manager["_song0"]["ButtonLayout"];
    ASSERT_EQ(first.size(), 2);
    // The source row also has a "Tool" member; its absence here shows that members other than the
    // row text and the lanes are dropped.
    EXPECT_EQ(first[0], Json({{"FullRow", "x-o-x-o-o-x"},
                              {"String1", "x"},
                              {"String2", "o"},
                              {"String3", "x"},
                              {"String4", "o"},
                              {"String5", "o"},
                              {"String6", "x"}}));
    // What a lane says is for the stage to judge: only an exact "x" is a note there.
    EXPECT_EQ(first[1]["String1"], "X");
    EXPECT_EQ(first[1]["String2"], " x");
    // A lane that the row leaves out comes back as an empty text, not as a missing member.
    EXPECT_EQ(first[1]["String3"], "");
    EXPECT_TRUE(manager["_song1"]["ButtonLayout"].empty());
    EXPECT_EQ(manager["_song2"]["ButtonLayout"][0]["String6"], "x");
}

TEST(SongChartImportTest, AChartWithoutItsFileOrOneOfItsThreeSongsIsRefused) {
    engine::TemporaryFolder content;
    // The folder is still empty, so the job names a source that does not exist.
    Job missing(content.Path(), kChart);
    try {
        LoadSongs(missing);
        ADD_FAILURE() << "a missing chart was imported";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(" not found! Please double chekc the file path"), std::string::npos);
    }
    // The first chart lacks Song1, the second has an object where the list of rows belongs, and
    // the third breaks off in the middle of its JSON.
    EXPECT_THROW(Import(R"({"Song0": [], "Song2": []})"), engine::ContentError);
    EXPECT_THROW(Import(R"({"Song0": [], "Song1": {}, "Song2": []})"), engine::ContentError);
    EXPECT_THROW(Import("{\"Song0\": ["), std::exception);
}

// The stage's real songs: every note of a chart reaches the end of its string on a beat of its song where the kick or
// the snare strikes, and before the song's lanes stop.

Node ReadContent(const std::string& path) {
    return Node::ParseYaml(engine::ReadFile(std::filesystem::path(CONTENT_SOURCES) / path), path);
}

/// The drum strokes of a tune, a sixteenth to a step, through its sections in order.
std::string Strokes(const Node& tune, std::string_view drum) {
    std::string steps;
    for (const Node& name : tune["order"].Items()) {
        const Node& section = tune["sections"][name.Text()];
        // A bar has 16 steps, so a section of 2 bars gives 32, and a pattern of 16 strokes plays
        // twice in it. Each section starts its pattern afresh.
        const int length = section["bars"].AsInt() * 16;
        std::string pattern;
        for (const char c : section[drum].Text("")) {
            // Spaces only group the strokes for reading and take no time.
            if (c != ' ') pattern += c;
        }
        // A drum that a section leaves out still fills its steps with dots. That keeps the kick
        // and the snare equally long and every later section at its right time.
        for (int i = 0; i < length; ++i) steps += pattern.empty() ? '.' : pattern[i % pattern.size()];
    }
    return steps;
}

TEST(SongChartImportTest, EveryNoteOfTheStageChartsLandsOnAKickOrASnareOfItsSong) {
    const Json charts =
        ReadSongCharts(Node::ParseJson(engine::ReadFile(std::filesystem::path(CONTENT_SOURCES) / kChart), kChart));
    const Node scene = ReadContent("scenes/world5/World_5_BossDODED.yaml");
    const Node manager = scene["objects"]["Fight"]["children"]["Songs"]["DODED_GuitarStringManager"];
    const Node tunes = ReadContent("sound/dodedtunes.yaml")["tunes"];
    ASSERT_TRUE(manager);
    for (int song = 0; song < 3; ++song) {
        SCOPED_TRACE(song);
        const Node& settings = manager["_song" + std::to_string(song)];
        const std::string path = settings["SongToPlay"].Text();
        // The tune's name is what follows the last slash. Without a slash, rfind gives npos,
        // adding 1 wraps to 0, and the whole path is the name.
        const Node& tune = tunes[path.substr(path.rfind('/') + 1)];
        ASSERT_TRUE(tune) << path;
        // Seconds per sixteenth: a tempo of 120 gives 60 / 120 / 4 = 0.125.
        const float step = 60.0f / tune["tempo"].AsFloat() / 4;
        const float interval = settings["TimeBetweenButtonRows"].AsFloat();
        // The speed is in string lengths per second, so at 0.5 a note travels for 2 seconds.
        const float travel = 1 / settings["SpeedOfButtons"].AsFloat();
        const std::string kick = Strokes(tune, "kick");
        const std::string snare = Strokes(tune, "snare");
        const Json& rows = charts["_song" + std::to_string(song)]["ButtonLayout"];
        ASSERT_FALSE(rows.empty());
        for (size_t row = 0; row < rows.size(); ++row) {
            bool note = false;
            // Only an exact "x" counts, as on the stage; a row without one makes no demand on the
            // drums.
            for (int lane = 1; lane <= 6; ++lane) note = note || rows[row]["String" + std::to_string(lane)] == "x";
            if (!note) continue;
            // The first row comes one interval after the song starts.
            const float arrival = static_cast<float>(row + 1) * interval + travel;
            // With an interval of 0.5, a travel of 1 and steps of 0.125, row 2 arrives at 3 * 0.5
            // + 1 = 2.5 seconds, which is step 20.
            const float steps = arrival / step;
            const auto at = static_cast<size_t>(std::lround(steps));
            ASSERT_NEAR(steps, static_cast<float>(at), 1e-3f) << "row " << row << " lands between two sixteenths";
            // This has to stop the test before the next line uses the step as an index. Checking
            // the kick is enough, since the snare has the same length.
            ASSERT_LT(at, kick.size()) << "row " << row << " lands after the song";
            EXPECT_TRUE(kick[at] != '.' || snare[at] != '.') << "row " << row << " lands where no drum strikes";
            EXPECT_LE(arrival, settings["SongLength"].AsFloat()) << "row " << row << " never reaches the players";
        }
    }
}

} // namespace
} // namespace bake
