#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

/// Assets by path; docs/content-format.md says how paths are formed.
namespace engine::Assets {

bool Exists(std::string_view path);
/// The names of the entries of a file of several assets, in the file's order.
std::vector<std::string> EntriesOf(std::string_view file);

Ref<Asset> LoadAs(std::string_view path, const std::type_info& type);
std::unique_ptr<Asset> CopyOf(Asset& original);

/// Logs an error and returns empty when the asset is absent, faulty or of another class.
template <class T>
Ref<T> Load(std::string_view path) {
    return static_cast<T*>(LoadAs(path, typeid(T)).Get());
}

/// Loads from `resources/`, the folder of what code asks for by name. Empty, with no error, when it is absent.
template <class T>
Ref<T> LoadResource(std::string_view path) {
    const std::string fullPath = "resources/" + std::string(path);
    return Exists(fullPath) ? Load<T>(fullPath) : nullptr;
}

/// A new asset with the original's class, name and described fields. References to it empty when the caller drops it.
template <class T>
std::unique_ptr<T> Copy(T& original) {
    return std::unique_ptr<T>(static_cast<T*>(CopyOf(original).release()));
}

} // namespace engine::Assets
