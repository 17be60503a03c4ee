/*
 * Holds the steps that the imports share: registering, reading a table strictly, checking its
 * keys, turning nodes into JSON and writing the result as an asset file. An import reads first,
 * since the nodes from ReadTable are what AllowKeys and ToJson work on, and WriteAssets comes
 * last.
 */
#include "import/Tables.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Strings.h"

namespace bake {

Step ImportStep(bool (*wants)(std::string_view source), void (*run)(Job& job)) {
    return {{"../import"}, wants, run};
}

engine::Node ReadTable(Job& job, const std::string& path) {
    if (!job.Exists(path)) throw std::runtime_error(path + " not found! Please double check the file path");
    // The JSON parser is the strict one, and the YAML parser the one that keeps line numbers.
    engine::Node::ParseJson(job.Read(path), path);
    // The strict parse above serves only to reject bad JSON; its result is dropped, and callers
    // get these nodes.
    return job.ReadYaml(path);
}

void AllowKeys(const engine::Node& map, std::string_view kind, std::span<const std::string_view> allowed) {
    for (const engine::NodeEntry& entry : map.Entries()) {
        if (!std::ranges::count(allowed, entry.Name())) map.Fail(engine::UnknownName(kind, entry.Name(), allowed));
    }
}

Json ToJson(const engine::Node& value) {
    // Tested first, so that a missing node becomes null instead of falling through to an empty
    // object.
    if (!value) return nullptr;
    // A 5 in the source comes out as "5".
    if (value.IsScalar()) return value.Text();
    Json json = value.IsList() ? Json::array() : Json::object();
    if (value.IsList()) {
        for (const engine::Node& item : value.Items()) json.push_back(ToJson(item));
    } else {
        for (const engine::NodeEntry& entry : value.Entries()) json[entry.Name()] = ToJson(entry.value);
    }
    return json;
}

void WriteAssets(Job& job, const std::string& path, const Json& file) {
    job.Write(path + ".assets", file.dump());
}

} // namespace bake
