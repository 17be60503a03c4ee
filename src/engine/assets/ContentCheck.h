#pragma once

#include <string>
#include <vector>

/// Loads everything in the data folder, without running any of it, to find the faults that play would meet later.
/// Components and assets add their own tests by overriding Check.
namespace engine::ContentCheck {

struct Report {
    int assets = 0;
    int scenes = 0;
    /// The component and asset classes that neither content nor code creates.
    std::vector<std::string> unplaced;
};

/// Logs each fault as an error.
Report Run();

/// Lets a FromContent make tests that are too slow for ordinary loading.
bool IsRunning();

} // namespace engine::ContentCheck
