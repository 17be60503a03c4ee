#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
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

/// A size of this process that the kernel keeps in its account of it, such as "VmRSS" or "VmHWM", in megabytes.
inline double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

} // namespace playtest
