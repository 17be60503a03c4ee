/*
 * Builds an index of sounds from JSON banks without opening a recording. Load hands each .bank
 * file to Add, which has ReadEvent check and convert the entries, then stores them by path and
 * notes pointers to them under the bank's name. Find and EventsOf answer from those two maps.
 */
#include "engine/audio/internal/SoundLibrary.h"

#include <algorithm>
#include <utility>

#include "engine/assets/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Node.h"

namespace engine {
namespace {

constexpr float kDefaultFadeOutSeconds = 0.15f;

size_t ReadBus(const Node& node) {
    // An event that names no bus gets the first path, index 0.
    const auto* found = std::ranges::find(kBusPaths, node.Text(kBusPaths[0]));
    if (found == kBusPaths.end()) node.Fail(UnknownName("bus", node.Text(), kBusPaths));
    return static_cast<size_t>(found - kBusPaths.begin());
}

SoundEvent ReadEvent(const Node& node, const SoundLibrary::Locator& locate) {
    node.AllowKeys({"bus", "seconds", "fadeOut", "loop", "parameter", "stems"});
    SoundEvent event;
    event.bus = ReadBus(node["bus"]);
    event.seconds = node.Require("seconds").AsFloat();
    // Put this way round, the test turns away NaN as well. Playback::Advance takes a remainder by
    // this length, which has no answer for 0.
    if (!(event.seconds > 0)) node.Fail("a sound's length must be above 0");
    event.fadeOutSeconds = node["fadeOut"].AsFloat(kDefaultFadeOutSeconds);
    event.loops = node["loop"].AsBool(false);
    event.parameter = node["parameter"].Text("");
    for (const Node& stem : node.Require("stems").Items()) {
        stem.AllowKeys({"file", "blend"});
        // Without a blend both ends are 0, and equal ends make Stem::Gain return 1. A blend of 0.2
        // to 0.7 gives 0.25 / 0.5 = 0.5 at parameter 0.45.
        event.stems.push_back({locate(stem.Require("file").Text()), stem["blend"].AsVec2({})});
    }
    return event;
}

} // namespace

SoundLibrary SoundLibrary::Load(const DataFolder& data) {
    SoundLibrary library;
    for (const std::string_view path : data.List("sound/")) {
        if (!path.ends_with(".bank")) continue;
        library.Add(Node::ParseJson(data.Read(path), path), [&](std::string_view file) { return data.Locate(file); });
    }
    return library;
}

void SoundLibrary::Add(const Node& bank, const Locator& locate) {
    bank.AllowKeys({"bank", "events"});
    const std::string& name = bank.Require("bank").Text();
    // Naming the bank creates its list, so a bank without events is still known to EventsOf, and
    // two files with one bank name share a list.
    std::vector<const SoundEvent*>& members = _banks[name];
    for (const NodeEntry& entry : bank["events"].Entries()) {
        SoundEvent event = ReadEvent(entry.value, locate);
        event.path = entry.Name();
        event.bank = name;
        const auto [added, isNew] = _events.emplace(entry.Name(), std::move(event));
        if (!isNew) entry.key.Fail("there is already an event '" + entry.Name() + "'");
        // The lists point into _events, so that map must keep its elements in place as it grows.
        members.push_back(&added->second);
    }
}

const SoundEvent* SoundLibrary::Find(std::string_view path) const {
    const auto found = _events.find(path);
    return found == _events.end() ? nullptr : &found->second;
}

std::vector<const SoundEvent*> SoundLibrary::EventsOf(std::string_view bank) const {
    if (const auto found = _banks.find(bank); found != _banks.end()) return found->second;
    Log::Error("{}", UnknownName("sound bank", bank, KeysOf(_banks)));
    return {};
}

} // namespace engine
