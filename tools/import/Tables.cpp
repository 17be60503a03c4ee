#include "import/Tables.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"

namespace bake {

Step ImportStep(bool (*wants)(std::string_view source), void (*run)(Job& job)) {
    return {{"../import"}, wants, run};
}

engine::Node ReadTable(Job& job, const std::string& path) {
    if (!job.Exists(path)) throw std::runtime_error(path + " not found! Please double check the file path");
    // The JSON parser is the strict one, and the YAML parser the one that keeps line numbers.
    engine::Node::ParseJson(job.Read(path), path);
    return job.ReadYaml(path);
}

void WriteAssets(Job& job, const std::string& path, const Json& file) {
    job.Write(path + ".assets", file.dump());
}

} // namespace bake
