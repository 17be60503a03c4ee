/*
 * Reads subtitle text files in fixed blocks of lines and writes each file as one track asset.
 * LoadSubtitleTrack hands the source text to ImportSubtitleEntries, which splits it into lines,
 * steps through them a block at a time and parses the two times of each. Bad input costs a warning
 * and at most one entry or time, so the rest of the track still loads.
 */
#include "import/SubtitleImport.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Log.h"

namespace bake {
namespace {

constexpr std::string_view kSubtitleFolder = "tables/subtitles/";
constexpr std::string_view kExtension = ".txt";
constexpr std::string_view kSeparator = " --> ";
constexpr size_t kBlockLines = 4;
/// The empty line that closes a block may be missing from the last.
constexpr size_t kShortestBlock = 3;

// The lines are views into `text`, which must outlive them. "a\r\n\nb\n" gives "a", "" and "b":
// the final line break adds no empty line of its own.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The whole field has to be a number: from_chars stops at the first character that it cannot use,
// so "5s" would otherwise read as 5. An empty field fails too, as does one with a leading space.
std::optional<double> ReadNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Hours, minutes and seconds with an optional fraction, as 00:01:02.500.
std::optional<float> ParseSpan(std::string_view text) {
    double seconds = 0;
    for (int part = 0; part < 3; ++part) {
        const size_t colon = text.find(':');
        const std::string_view field = part < 2 ? text.substr(0, colon) : text;
        // Exactly two colons are accepted, so "01:02" fails for want of one and "0:00:01:02" for
        // having one too many.
        if ((part < 2 && colon == std::string_view::npos) || (part == 2 && text.find(':') != std::string_view::npos)) {
            return std::nullopt;
        }
        const std::optional<double> value = ReadNumber(field);
        if (!value) return std::nullopt;
        // Each part moves the sum up by a factor of 60: 00:01:02.500 goes from 0 to 1 to 62.5.
        seconds = seconds * 60 + *value;
        if (part < 2) text.remove_prefix(colon + 1);
    }
    return static_cast<float>(seconds);
}

float ParseTime(std::string_view text, std::string_view which, std::string_view place) {
    if (const std::optional<float> seconds = ParseSpan(text)) return *seconds;
    engine::Log::Warning("{}: Failure to parse {} time", place, which);
    return 0;
}

const StepRegistration kRegistration(
    ImportStep([](auto source) { return source.starts_with(kSubtitleFolder) && source.ends_with(kExtension); },
               LoadSubtitleTrack));

} // namespace

Json ImportSubtitleEntries(std::string_view text, std::string_view file) {
    const std::vector<std::string_view> lines = Lines(text);
    Json entries = Json::array();
    // Blocks are found by count, not by their empty line, so one line more or less in a block
    // shifts all that follow it.
    for (size_t first = 0; first < lines.size(); first += kBlockLines) {
        const size_t left = lines.size() - first;
        const std::string place = std::string(file) + ":" + std::to_string(first + 1);
        if (left < kBlockLines) {
            // A second empty line at the end of the file is no subtitle, and passes without a
            // warning.
            const bool trailingBlank = left == 1 && lines[first].empty();
            if (trailingBlank) break;
            if (left < kShortestBlock) {
                engine::Log::Warning("{}: the last subtitle has only {} of its lines, so it is left out", place, left);
                break;
            }
        }
        const std::string_view times = lines[first + 1];
        const size_t separator = times.find(kSeparator);
        // Without a separator the whole line is taken as the start and the end is empty:
        // "00:00:01" alone gives 1 and, after a warning, 0.
        const std::string_view start = times.substr(0, separator);
        const std::string_view end =
            separator == std::string_view::npos ? std::string_view() : times.substr(separator + kSeparator.size());
        entries.push_back({{"id", std::string(lines[first])},
                           {"startTime", ParseTime(start, "start", place)},
                           {"endTime", ParseTime(end, "end", place)},
                           {"subtitleKey", std::string(lines[first + 2])}});
    }
    return entries;
}

void LoadSubtitleTrack(Job& job) {
    const std::string& source = job.Source();
    const Json track{{"type", "SubtitleTrack"},
                     {"subtitleAsset", source},
                     {"subtitles", ImportSubtitleEntries(job.Read(source), source)}};
    WriteAssets(job, "subtitles/" + std::filesystem::path(source).stem().string(), track);
}

} // namespace bake
