#include "playtest/LoadBench.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/render/Rendering.h"
#include "playtest/Measuring.h"

namespace playtest {
namespace {

/// The growth is measured between these room changes.
constexpr int kSettledChange = 20;
constexpr int kLastChange = 200;

/// What the process has taken for itself and keeps: the anonymous part of its resident size. The resident size also
/// counts the pages of the program and of the content that are read in from their files as the later rooms first use
/// them, which the kernel may drop again at any time.
double HeldMegabytes() {
    return StatusMegabytes("RssAnon");
}

/// From /proc: the process's start counts clock ticks since the machine's.
double SecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    std::getline(statFile, stat);
    // The fields after the program's name, which is in parentheses, start at the third.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    constexpr int kStartTimeField = 22;
    std::string field;
    for (int number = 3; number <= kStartTimeField; ++number) fields >> field;
    const double startedAt = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    return uptime - startedAt;
}

} // namespace

void BenchFirstFrame(Playtest& game) {
    game.RunFrames();
    Rendering::DrawNow();
    game.report["first_frame_ms"] = SecondsSinceProcessStart() * 1000;
}

void BenchRoomChanges(Playtest& game) {
    const std::vector<std::string> rooms = PlayScenes();
    if (rooms.empty()) return game.Fail("no rooms to go through");
    double longest = 0;
    double settled = 0;
    double settledResident = 0;
    for (int change = 1; change <= kLastChange; ++change) {
        game.TakeLongestFrameMs();
        game.EnterScene(rooms[static_cast<size_t>(change) % rooms.size()]);
        longest = std::max(longest, game.TakeLongestFrameMs());
        if (change == kSettledChange) {
            settled = HeldMegabytes();
            settledResident = StatusMegabytes("VmRSS");
        }
    }
    game.report["room_load_ms"] = longest;
    game.report["growth_mb"] = HeldMegabytes() - settled;
    game.report["growth_resident_mb"] = StatusMegabytes("VmRSS") - settledResident;
    game.EnterScene("MainMenu");
}

} // namespace playtest
