#pragma once

#include <string>
#include <string_view>

#include "import/Tables.h"

namespace bake {

class Job;

/// The entries of a subtitle source: blocks of an id line, "<start> --> <end>", a text key and an empty line. A last
/// block without its empty line is whole; a shorter one is dropped with a warning, and so is a time that does not
/// read, which counts as 0.
Json ImportSubtitleEntries(std::string_view text, std::string_view file);

/// Turns each tables/subtitles/*.txt into the SubtitleTrack subtitles/<name>.
void LoadSubtitleTrack(Job& job);

} // namespace bake
