#include "bake/sound/SoundBaker.h"

#include <cmath>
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

constexpr float kEffectLoudness = 0.14f;
constexpr float kVoiceLoudness = 0.13f;
constexpr float kMusicLoudness = 0.13f;

/// Gathers the events and recordings of one source file.
class BankWriter {
public:
    explicit BankWriter(std::string name) : _name(std::move(name)) {}

    void AddEffect(const NodeEntry& effect) {
        const Node& recipe = effect.value;
        const bool hasOptions = recipe.IsMap();
        if (hasOptions) recipe.AllowKeys({"layers", "level", "loop"});
        Recording sound = RenderEffect(hasOptions ? recipe.Require("layers") : recipe);
        const float decibels = hasOptions ? recipe["level"].AsFloat(0) : 0;
        sound.Amplify(sound.GainFor(kEffectLoudness * std::pow(10.0f, decibels / 20)));
        AddStem("event:/SFX/", effect.key, sound)["loop"] = hasOptions && recipe["loop"].AsBool(false);
    }

    void AddVoice(const NodeEntry& voice) {
        voice.value.AllowKeys({"speaker", "lines"});
        for (const NodeEntry& line : voice.value["lines"].Entries()) {
            Recording sound = RenderBabble(voice.value.Require("speaker"), line.value.Text());
            sound.Amplify(sound.GainFor(kVoiceLoudness));
            AddStem("event:/VO/" + voice.Name() + "/", line.key, sound)["bus"] = "bus:/VO_mix";
        }
    }

    void AddTune(const NodeEntry& entry) {
        const Node& tune = entry.value;
        tune.AllowKeys({"tempo", "loop", "tracks", "sections", "order", "parameter", "stems"});
        const auto blended = tune["stems"].Entries();
        std::vector<Recording> stems{RenderTune(tune, "")};
        Recording mix = stems[0];
        for (const NodeEntry& stem : blended) mix.Add(stems.emplace_back(RenderTune(tune, stem.Name())));

        const float gain = mix.GainFor(kMusicLoudness);
        for (size_t i = 0; i < stems.size(); ++i) {
            stems[i].Amplify(gain);
            Json& event = AddStem("event:/Music/", entry.key, stems[i]);
            event.update({{"bus", "bus:/Music_mix"}, {"loop", tune["loop"].AsBool(true)}, {"fadeOut", 1}});
            if (i == 0) continue;
            const engine::Vec2 blend = blended[i - 1].value.AsVec2();
            event["parameter"] = tune.Require("parameter").Text();
            event["stems"].back()["blend"] = {blend.x, blend.y};
        }
    }

    std::map<std::string, std::string> Finish(const std::string& bank) {
        _files[_name + ".bank"] = Json{{"bank", bank}, {"events", _events}}.dump(1);
        return std::move(_files);
    }

private:
    /// Returns the event that the recording has joined.
    Json& AddStem(const std::string& prefix, const Node& key, const Recording& sound) {
        if (sound.Peak() == 0) key.Fail("'" + key.Text() + "' makes no sound");
        const std::string file = _name + "-" + std::to_string(_files.size()) + ".ogg";
        _files[file] = sound.ToOgg();
        Json& event = _events[prefix + key.Text()];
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

std::map<std::string, std::string> BakeSounds(const Node& source, const std::string& name) {
    source.AllowKeys({"bank", "effects", "voices", "tunes"});
    BankWriter writer(name);
    for (const NodeEntry& effect : source["effects"].Entries()) writer.AddEffect(effect);
    for (const NodeEntry& voice : source["voices"].Entries()) writer.AddVoice(voice);
    for (const NodeEntry& tune : source["tunes"].Entries()) writer.AddTune(tune);
    return writer.Finish(source["bank"].Text("Master Bank"));
}

} // namespace bake
