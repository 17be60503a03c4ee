/*
 * Checks the table of bus stops and writes it out as an asset. LoadBusStopData collects the stops'
 * names with UniqueNames, has CheckLinks test the four direction lists of each stop against them,
 * and then writes the entries as JSON.
 */
#include "import/BusStopImport.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "import/Tables.h"

namespace bake {
namespace {

using engine::Node;

constexpr std::string_view kBusStopJsonDataPath = "tables/busstopdata.json";

std::vector<std::string> UniqueNames(const Node& entries) {
    std::vector<std::string> names;
    for (const Node& stop : entries.Items()) {
        const Node& name = stop.Require("m_UniqueName");
        // Links go by name, so a name used twice would not tell which stop is meant.
        if (engine::Contains(names, name.Text())) name.Fail("'" + name.Text() + "' names another stop");
        names.push_back(name.Text());
    }
    return names;
}

void CheckLinks(const Node& stop, const std::vector<std::string>& names) {
    for (const std::string_view direction : {"m_NextUp", "m_NextDown", "m_NextLeft", "m_NextRight"}) {
        for (const Node& next : stop[direction].Items()) {
            if (!engine::Contains(names, next.Text())) next.Fail(engine::UnknownName("bus stop", next.Text(), names));
        }
    }
}

const StepRegistration kRegistration(ImportStep([](auto source) { return source == kBusStopJsonDataPath; },
                                                LoadBusStopData));

} // namespace

void LoadBusStopData(Job& job) {
    if (!job.Exists(job.Source())) throw std::runtime_error("BusStopData -- No data file found!");
    const Node entries = ReadTable(job, job.Source()).Require("entries");
    const std::vector<std::string> names = UniqueNames(entries);
    // A stop may link to one further down the table, so this waits until all names are known.
    for (const Node& stop : entries.Items()) CheckLinks(stop, names);
    WriteAssets(job, "map/BusStops", {{"BusStopData", {{"m_coolerEntries", ToJson(entries)}}}});
}

} // namespace bake
