#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace bake {

class Job;

/// The credits texts -> the lists of credit blocks that the credits screen shows.
void LoadCreditsText(Job& job);

/// The blocks of one credits text, as the records of a data asset.
nlohmann::ordered_json ReadCreditBlocks(std::string_view text);

} // namespace bake
