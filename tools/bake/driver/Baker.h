#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bake/driver/Step.h"

namespace bake {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path data;
    std::filesystem::path cache;
    /// The baker's own sources, in which Step::code names folders.
    std::filesystem::path code;
};

struct Report {
    /// Jobs that the cache could not answer.
    int baked = 0;
    std::vector<std::string> errors;
};

/// Brings the data folder up to date with the content folder. One bad source does not hold up the others.
Report Bake(const Folders& folders, std::span<const Step> steps);

} // namespace bake
