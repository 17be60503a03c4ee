#include "import/CreditsImport.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "import/Tables.h"

namespace bake {
namespace {

constexpr std::string_view kRegularCredits = "tables/credits/Credits.txt";
constexpr std::string_view kJapaneseCredits = "tables/credits/CreditsJapan.txt";
constexpr std::string_view kTitleMarker = "<Title>";

bool IsCreditsText(std::string_view source) {
    return source == kRegularCredits || source == kJapaneseCredits;
}

const StepRegistration kRegistration(ImportStep(IsCreditsText, LoadCreditsText));

} // namespace

/// A line with the title marker starts a block whose title is the rest of the line; every other line, blank ones
/// too, is a name of the block above it. Lines before the first title belong to no block and are dropped.
Json ReadCreditBlocks(std::string_view text) {
    Json blocks = Json::array();
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const size_t marker = line.find(kTitleMarker); marker != std::string::npos) {
            line.erase(marker, kTitleMarker.size());
            blocks.push_back({{"_titleText", line}, {"_namesByLine", Json::array()}});
        } else if (!blocks.empty()) {
            blocks.back()["_namesByLine"].push_back(line);
        }
    }
    return blocks;
}

void LoadCreditsText(Job& job) {
    if (!job.Exists(job.Source())) throw std::runtime_error("No CreditsText Provided");
    const bool japanese = job.Source() == kJapaneseCredits;
    const std::string list = japanese ? "CreditsToShowIfJapanBuild" : "CreditsToShow";
    WriteAssets(job, japanese ? "credits/CreditsJapan" : "credits/Credits",
                {{"abstract", true}, {list, ReadCreditBlocks(job.Read(job.Source()))}});
}

} // namespace bake
