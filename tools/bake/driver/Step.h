#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Job;

/// One kind of baking, such as SVG to sprite sheets. Each source that it wants becomes a job; jobs run in parallel.
struct Step {
    /// The folders of tools/bake whose code shapes the result, the step's own first. Editing them bakes it again.
    std::vector<std::string> code;
    /// Is asked about every file below content/, by a path such as "art/street.svg".
    bool (*wants)(std::string_view source);
    /// Throws a ContentError for a bad source.
    void (*bake)(Job& job);
};

/// Defined at namespace scope beside a step, adds it to the baker.
struct StepRegistration {
    explicit StepRegistration(Step step);
};

std::span<const Step> RegisteredSteps();

} // namespace bake
