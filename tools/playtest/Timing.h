#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace playtest {

/// The median, which other programs on the machine disturb least.
inline double MedianMicroseconds(int runs, const std::function<void(int)>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run(i);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace playtest
