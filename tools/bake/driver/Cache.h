#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// A short name for some bytes, which no other bytes have.
std::string Digest(std::string_view bytes);

/// File paths, each with the digest of its contents.
using Manifest = std::map<std::string, std::string>;

std::string FormatManifest(const Manifest& manifest);
Manifest ParseManifest(std::string_view text);

/// A folder of entries that appear whole or not at all, so that any number of bakers can share it.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    bool Has(const std::string& key) const;
    std::optional<std::string> Get(const std::string& key) const;
    void Put(const std::string& key, std::string_view bytes) const;

private:
    std::filesystem::path _folder;
};

} // namespace bake
