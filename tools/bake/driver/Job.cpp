/*
 * Gives a baking step its view of the content folder and records what it looked at. Exists, Read,
 * ReadYaml and List all go through Input, which observes a path once and remembers the answer.
 * Write only collects outputs in memory; the baker stores them after the step returns. Observe and
 * FilesBelow are also used without a job, so that the baker can compare recorded inputs with
 * today's.
 */
#include "bake/driver/Job.h"

#include <algorithm>
#include <utility>

#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// The suffix sv keeps the length; as a plain C string this would end at its leading zero byte and
// be empty.
constexpr std::string_view kMissing = "\0missing"sv;

} // namespace

Job::Job(fs::path content, std::string source) : _content(std::move(content)), _source(std::move(source)) {}

std::string Job::Stem() const {
    // Only dots after the last slash count: "art/v1.2/street.a.svg" gives "art/v1.2/street". A
    // name without a dot stays whole.
    return _source.substr(0, _source.find('.', _source.rfind('/') + 1));
}

bool Job::Exists(const std::string& path) {
    // A missing file is recorded too, so the job is baked again once the file appears.
    return Input(path) != kMissing;
}

const std::string& Job::Read(const std::string& path) {
    if (!Exists(path)) throw engine::ContentError(_source, "there is no file '" + path + "'");
    return Input(path);
}

engine::Node Job::ReadYaml(const std::string& path) {
    engine::Node root = engine::Node::ParseYaml(Read(path), path);
    if (!root) throw engine::ContentError(path, 1, "the file is empty");
    return root;
}

std::vector<std::string> Job::List(const std::string& folder) {
    std::vector<std::string> paths;
    // The added slash makes Observe list a folder, and makes "a" and "a/" the same input.
    for (const std::string_view path : engine::Split(Input(folder.ends_with('/') ? folder : folder + '/'), '\n')) {
        if (!path.empty()) paths.emplace_back(path);
    }
    return paths;
}

void Job::Write(const std::string& path, std::string bytes) {
    if (!_outputs.emplace(path, std::move(bytes)).second) {
        throw engine::ContentError(_source, "makes '" + path + "' twice");
    }
}

const std::string& Job::Input(const std::string& path) {
    auto found = _inputs.find(path);
    // Later looks get the first answer even if the file changes meanwhile, so the recorded input
    // is what the step saw. References stay valid as the map grows.
    if (found == _inputs.end()) found = _inputs.emplace(path, Observe(_content, path)).first;
    return found->second;
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    // The file system lists in no fixed order, and digests of the list must not depend on it.
    std::ranges::sort(files);
    return files;
}

std::string Observe(const fs::path& content, const std::string& input) {
    const fs::path path = content / input;
    if (!input.ends_with('/')) return fs::is_regular_file(path) ? engine::ReadFile(path) : std::string(kMissing);
    std::string list;
    // Only names are listed; a change inside a file does not show here.
    for (const std::string& file : FilesBelow(path)) list += input + file + '\n';
    return list;
}

} // namespace bake
