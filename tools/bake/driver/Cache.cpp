/*
 * Names bytes by their MD5 digest, turns manifests into text and back, and keeps entries as files
 * named by their key. Put writes a draft and renames it into place, so Has and Get meet only
 * finished entries.
 */
#include "bake/driver/Cache.h"

#include <atomic>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace bake {

namespace fs = std::filesystem;

std::string Digest(std::string_view bytes) {
    // The length is passed along, so zero bytes inside do not end the data. An empty view may hold
    // a null pointer, hence the "" for it. The text belongs to GLib and is freed its way.
    const std::unique_ptr<char, decltype(&g_free)> text(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.empty() ? "" : bytes.data(), std::ssize(bytes)), g_free);
    return text.get();
}

std::string FormatManifest(const Manifest& manifest) {
    std::string text;
    for (const auto& [path, digest] : manifest) text += fmt::format("{} {}\n", digest, path);
    return text;
}

Manifest ParseManifest(std::string_view text) {
    Manifest manifest;
    for (const std::string_view line : engine::Split(text, '\n')) {
        // The first space ends the digest, which has none itself; further spaces belong to the
        // path.
        const size_t space = line.find(' ');
        if (space != std::string_view::npos) manifest.emplace(line.substr(space + 1), line.substr(0, space));
    }
    return manifest;
}

Cache::Cache(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
}

bool Cache::Has(const std::string& key) const {
    return fs::exists(_folder / key);
}

std::optional<std::string> Cache::Get(const std::string& key) const {
    if (!Has(key)) return std::nullopt;
    return engine::ReadFile(_folder / key);
}

void Cache::Put(const std::string& key, std::string_view bytes) const {
    // Two writers of one key must not share a draft.
    static std::atomic<int> drafts;
    const fs::path draft = _folder / fmt::format("draft-{}-{}", getpid(), drafts++);
    engine::WriteFileAtomically(draft, bytes);
    // A rename within one folder replaces an existing entry in one go.
    fs::rename(draft, _folder / key);
}

} // namespace bake
