#pragma once

#include <string_view>

#include "import/Tables.h"

namespace bake {

class Job;

/// Where the stage's charts are kept below the tables, and where the song manager's template is written.
inline constexpr std::string_view kSongChartPath = "DODED_Songs/DODED_Songs";
inline constexpr std::string_view kSongChartTemplate = "bosses/DODED_Songs";

/// The three songs of a chart file, as the song manager's rows: every lane of a row as its text, "" for a lane
/// that the row leaves out. Fails unless each of "Song0", "Song1" and "Song2" holds a list of rows.
Json ReadSongCharts(const engine::Node& file);

/// Turns the chart file into the template that the stage's song manager extends.
void LoadSongs(Job& job);

} // namespace bake
