/*
 * Turns the one chart table into one abstract template. The step registered here claims only that
 * exact path and runs LoadSongs, which reads the table and wraps what ReadSongCharts builds from
 * it, song by song and row by row. Writing comes last, so a chart that fails while it is being
 * read leaves no template behind.
 */
#include "import/SongChartImport.h"

#include <array>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"

namespace bake {
namespace {

using engine::Node;

// The position here, not the digit in the name, numbers the manager's field: the entry at index 2
// fills "_song2".
constexpr std::array<std::string_view, 3> kSongs{"Song0", "Song1", "Song2"};
constexpr std::array<std::string_view, 7> kRowKeys{"FullRow", "String1", "String2", "String3",
                                                   "String4", "String5", "String6"};

std::string SourcePath() {
    return "tables/" + std::string(kSongChartPath) + ".json";
}

Json ReadRow(const Node& row) {
    if (!row.IsMap()) row.Fail("a chart row is an object of FullRow and String1 to String6");
    // Json keeps insertion order, so the lanes come out in the order of kRowKeys, whatever order
    // the source row has.
    Json line = Json::object();
    // Other keys are the charting tool's own, and are left behind.
    for (const std::string_view key : kRowKeys) line[std::string(key)] = row[key] ? row[key].Text() : "";
    return line;
}

const StepRegistration kRegistration(ImportStep([](auto source) { return source == SourcePath(); }, LoadSongs));

} // namespace

Json ReadSongCharts(const Node& file) {
    Json manager = Json::object();
    manager["_pathToSongs"] = std::string(kSongChartPath);
    for (size_t song = 0; song < kSongs.size(); ++song) {
        const Node& rows = file[kSongs[song]];
        // An empty list passes, and gives the song an empty ButtonLayout.
        if (!rows || !rows.IsList()) file.Fail("a chart file needs the list of rows " + std::string(kSongs[song]));
        Json layout = Json::array();
        for (const Node& row : rows.Items()) layout.push_back(ReadRow(row));
        manager["_song" + std::to_string(song)] = {{"ButtonLayout", layout}};
    }
    return manager;
}

void LoadSongs(Job& job) {
    const std::string path = SourcePath();
    if (!job.Exists(path)) throw std::runtime_error(path + " not found! Please double chekc the file path");
    const Node file = ReadTable(job, path);
    WriteAssets(job, std::string(kSongChartTemplate),
                {{"abstract", true}, {"DODED_GuitarStringManager", ReadSongCharts(file)}});
}

} // namespace bake
