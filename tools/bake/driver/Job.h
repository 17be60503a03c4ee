#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Node.h"

namespace bake {

/// The baking of one source. A step reads and writes only through its job, which is how the baker learns what the
/// result depends on. Paths are relative to content/ and to the data folder.
class Job {
public:
    using Files = std::map<std::string, std::string>;

    Job(std::filesystem::path content, std::string source);

    /// "art/street.svg".
    const std::string& Source() const { return _source; }
    /// The source without its extensions: "art/street".
    std::string Stem() const;

    bool Exists(const std::string& path);
    /// A missing file is a ContentError.
    const std::string& Read(const std::string& path);
    engine::Node ReadYaml(const std::string& path);
    /// The paths of all files below a folder, sorted.
    std::vector<std::string> List(const std::string& folder);

    void Write(const std::string& path, std::string bytes);

    /// Each path that the job looked at, with what Observe found there.
    const Files& Inputs() const { return _inputs; }
    const Files& Outputs() const { return _outputs; }

private:
    const std::string& Input(const std::string& path);

    std::filesystem::path _content;
    std::string _source;
    Files _inputs;
    Files _outputs;
};

/// The files below a folder, relative to it and sorted. Hidden files are left out.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder);

/// What an input holds: a file's bytes, a folder's list (its path ends in a slash), or a mark for a missing file.
std::string Observe(const std::filesystem::path& content, const std::string& input);

} // namespace bake
