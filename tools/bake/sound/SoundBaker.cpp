/*
 * Turns the YAML sources in sound/ into levelled Ogg recordings and a JSON bank that describes
 * their events. BakeSource hands a parsed file to BakeSounds, where a BankWriter renders the
 * effects, voice lines and tunes, numbers the recordings and adds them to their events until
 * Finish returns it all. RenderEvent is the other way in: it looks up one event path in the
 * sources and renders that event in memory. Both use the same Levelled functions, so an event is
 * equally loud either way.
 */
#include "bake/sound/SoundBaker.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "bake/driver/Step.h"
#include "bake/sound/Recording.h"
#include "bake/sound/Synth.h"
#include "bake/sound/Tune.h"

namespace bake {
namespace {

using engine::Node;
using engine::NodeEntry;
using Json = nlohmann::json;

// Targets for Recording::Loudness, so RMS levels on a scale where a full sample is 1. The peak
// limit in GainFor can leave a spiky sound below them.
constexpr float kEffectLoudness = 0.14f;
constexpr float kVoiceLoudness = 0.13f;
constexpr float kMusicLoudness = 0.13f;

// RenderEventOf strips these prefixes and BankWriter adds them, so both have to agree on an
// event's path.
constexpr std::string_view kEffectPrefix = "event:/SFX/";
constexpr std::string_view kMusicPrefix = "event:/Music/";

std::string VoicePrefix(const NodeEntry& voice) {
    return "event:/VO/" + voice.Name() + "/";
}

bool Loops(const Node& recipe) {
    return recipe.IsMap() && recipe.Has("loop");
}

Recording LevelledEffect(const Node& recipe) {
    // A recipe is either the layers themselves or a map that holds them beside its options.
    const bool hasOptions = recipe.IsMap();
    if (hasOptions) recipe.AllowKeys({"layers", "level", "loop"});
    Recording sound = RenderEffect(hasOptions ? recipe.Require("layers") : recipe);
    if (Loops(recipe)) {
        const float seconds = recipe["loop"].AsFloat();
        if (!(seconds >= 0.05f && seconds <= 30)) recipe["loop"].Fail("a loop lasts from 0.05 to 30 seconds");
        // Folding comes before levelling because the overlapped tail changes both peak and
        // loudness.
        sound.WrapAround(FramesIn(seconds));
    }
    const float decibels = hasOptions ? recipe["level"].AsFloat(0) : 0;
    // Twenty decibels are a factor of ten: a level of -6 scales the target by about 0.5, from 0.14
    // to 0.07.
    sound.Amplify(sound.GainFor(kEffectLoudness * std::pow(10.0f, decibels / 20)));
    return sound;
}

Recording LevelledLine(const Node& voice, const Node& text) {
    Recording sound = RenderBabble(voice.Require("speaker"), text.Text());
    sound.Amplify(sound.GainFor(kVoiceLoudness));
    return sound;
}

Recording Mix(const std::vector<Recording>& stems) {
    // Needs at least one stem, whose channel count the mix takes over. Add then grows the empty
    // mix to the longest stem.
    Recording mix{stems[0].channels, {}};
    for (const Recording& stem : stems) mix.Add(stem);
    return mix;
}

/// The tracks that always play, and then each blended stem.
std::vector<Recording> LevelledStems(const Node& tune) {
    tune.AllowKeys({"tempo", "loop", "tracks", "sections", "order", "parameter", "stems"});
    for (const NodeEntry& track : tune["tracks"].Entries()) {
        const Node& stem = track.value["stem"];
        if (stem && !tune["stems"].Has(stem.Text())) stem.Fail("'" + stem.Text() + "' is not one of the tune's stems");
    }
    // Stem 0 is the part without a name. The others follow in the order of the stems map, which
    // AddTune relies on to pair them with their blends.
    std::vector<Recording> stems{RenderTune(tune, "")};
    for (const NodeEntry& stem : tune["stems"].Entries()) stems.push_back(RenderTune(tune, stem.Name()));
    // One gain, measured on the full mix, goes to every stem. This keeps their balance, and holds
    // all of them together under the peak limit.
    const float gain = Mix(stems).GainFor(kMusicLoudness);
    for (Recording& stem : stems) stem.Amplify(gain);
    return stems;
}

std::optional<Recording> RenderEventOf(const Node& source, std::string_view path) {
    const auto find = [path](const Node& events, std::string_view prefix) {
        return path.starts_with(prefix) ? events[path.substr(prefix.size())] : Node();
    };
    if (const Node recipe = find(source["effects"], kEffectPrefix)) return LevelledEffect(recipe);
    if (const Node tune = find(source["tunes"], kMusicPrefix)) return Mix(LevelledStems(tune));
    for (const NodeEntry& voice : source["voices"].Entries()) {
        if (const Node text = find(voice.value["lines"], VoicePrefix(voice))) return LevelledLine(voice.value, text);
    }
    return std::nullopt;
}

/// Gathers the events and recordings of one source file.
class BankWriter {
public:
    explicit BankWriter(std::string name) : _name(std::move(name)) {}

    void AddEffect(const NodeEntry& effect) {
        AddStem(kEffectPrefix, effect.key, LevelledEffect(effect.value))["loop"] = Loops(effect.value);
    }

    void AddVoice(const NodeEntry& voice) {
        voice.value.AllowKeys({"speaker", "lines"});
        for (const NodeEntry& line : voice.value["lines"].Entries()) {
            AddStem(VoicePrefix(voice), line.key, LevelledLine(voice.value, line.value))["bus"] = "bus:/VO_mix";
        }
    }

    void AddTune(const NodeEntry& entry) {
        const Node& tune = entry.value;
        const std::vector<Recording> stems = LevelledStems(tune);
        const auto blended = tune["stems"].Entries();
        for (size_t i = 0; i < stems.size(); ++i) {
            Json& event = AddStem(kMusicPrefix, entry.key, stems[i]);
            event.update({{"bus", "bus:/Music_mix"}, {"loop", tune["loop"].AsBool(true)}, {"fadeOut", 1}});
            // The stem that always plays has no blend, so blended is one shorter than stems and i
            // - 1 finds the entry.
            if (i == 0) continue;
            const engine::Vec2 blend = blended[i - 1].value.AsVec2();
            event["parameter"] = tune.Require("parameter").Text();
            event["stems"].back()["blend"] = {blend.x, blend.y};
        }
    }

    std::map<std::string, std::string> Finish(const std::string& bank) {
        // Added after all recordings, since the number in a recording's name is the count of files
        // before it. The return then empties the writer, so this call comes last.
        _files[_name + ".bank"] = Json{{"bank", bank}, {"events", _events}}.dump(1);
        return std::move(_files);
    }

private:
    /// Returns the event that the recording has joined.
    Json& AddStem(std::string_view prefix, const Node& key, const Recording& sound) {
        if (sound.Peak() == 0) key.Fail("'" + key.Text() + "' makes no sound");
        const std::string file = _name + "-" + std::to_string(_files.size()) + ".ogg";
        _files[file] = sound.ToOgg();
        // Creates the event at its first recording and finds it again for further stems of a tune,
        // whose files then gather in one list.
        Json& event = _events[std::string(prefix) + key.Text()];
        event["seconds"] = static_cast<double>(sound.Frames()) / kSampleRate;
        event["stems"].push_back({{"file", file}});
        return event;
    }

    std::string _name;
    Json _events = Json::object();
    std::map<std::string, std::string> _files;
};

bool IsSoundSource(std::string_view source) {
    return source.starts_with("sound/") && source.ends_with(".yaml");
}

void BakeSource(Job& job) {
    for (auto& [path, bytes] : BakeSounds(job.ReadYaml(job.Source()), job.Stem())) job.Write(path, std::move(bytes));
}

const StepRegistration kStep({.code = {"sound"}, .wants = IsSoundSource, .bake = BakeSource});

} // namespace

Recording RenderEvent(Job& job, const Node& path) {
    for (const std::string& source : job.List("sound")) {
        if (!IsSoundSource(source)) continue;
        // The first source in the listing that has the event wins, and later ones are not read.
        if (std::optional<Recording> sound = RenderEventOf(job.ReadYaml(source), path.Text())) return std::move(*sound);
    }
    path.Fail("no file in sound/ makes '" + path.Text() + "'");
}

std::map<std::string, std::string> BakeSounds(const Node& source, const std::string& name) {
    source.AllowKeys({"bank", "effects", "voices", "tunes"});
    BankWriter writer(name);
    for (const NodeEntry& effect : source["effects"].Entries()) writer.AddEffect(effect);
    for (const NodeEntry& voice : source["voices"].Entries()) writer.AddVoice(voice);
    for (const NodeEntry& tune : source["tunes"].Entries()) writer.AddTune(tune);
    return writer.Finish(source["bank"].Text("Master Bank"));
}

} // namespace bake
