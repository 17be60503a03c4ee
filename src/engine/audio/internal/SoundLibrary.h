#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/internal/SoundReader.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace engine {

class DataFolder;
class Node;

inline constexpr std::array<std::string_view, 3> kBusPaths = {"bus:/SFX_mix", "bus:/Music_mix", "bus:/VO_mix"};
/// The bus of a sound that only its own volume affects.
inline constexpr size_t kNoBus = kBusPaths.size();

/// One of the recordings that sound together in an event.
struct Stem {
    std::filesystem::path file;
    /// The parameter values at which the stem is silent and at full volume; equal for one that always plays.
    Vec2 blend{};
    decltype(&OpenOgg) open = OpenOgg;

    float Gain(float parameter) const {
        return blend.x == blend.y ? 1 : Clamp01((parameter - blend.x) / (blend.y - blend.x));
    }
};

/// All that is known of an event without opening its recordings.
struct SoundEvent {
    std::string path;
    std::string bank;
    std::string parameter;
    std::vector<Stem> stems;
    size_t bus = 0;
    float seconds = 0;
    float fadeOutSeconds = 0;
    bool loops = false;
};

/// The events of every bank, by path.
class SoundLibrary {
public:
    using Locator = std::function<std::filesystem::path(std::string_view)>;

    /// Reads every .bank file below sound/.
    static SoundLibrary Load(const DataFolder& data);

    /// `locate` turns the bank's file names into places on disk.
    void Add(const Node& bank, const Locator& locate);

    const SoundEvent* Find(std::string_view path) const;
    /// The complaint about a path that names no event.
    std::string Unknown(std::string_view path) const { return UnknownName("sound event", path, KeysOf(_events)); }
    /// Logs an error for an unknown bank.
    std::vector<const SoundEvent*> EventsOf(std::string_view bank) const;

private:
    StringMap<SoundEvent> _events;
    StringMap<std::vector<const SoundEvent*>> _banks;
};

} // namespace engine
