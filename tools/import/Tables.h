#pragma once

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "bake/driver/Step.h"
#include "engine/base/Node.h"

// What the imports share. Each turns JSON below content/tables/ into data assets, as a step of the baker.

namespace bake {

using Json = nlohmann::ordered_json;

/// For a StepRegistration: the step runs again whenever an import's code changes.
Step ImportStep(bool (*wants)(std::string_view source), void (*run)(Job& job));

/// A missing or malformed file is a ContentError, and so is any misuse of the nodes, which know their lines.
engine::Node ReadTable(Job& job, const std::string& path);

/// Fails on any other key, which the error calls an unknown `kind`.
void AllowKeys(const engine::Node& map, std::string_view kind, std::span<const std::string_view> allowed);

/// The value as it stands, with every scalar as text, which is how the game reads it.
Json ToJson(const engine::Node& value);

/// `path` has no extension, and `file` is shaped like a YAML content file: one asset, or several under "assets".
void WriteAssets(Job& job, const std::string& path, const Json& file);

} // namespace bake
