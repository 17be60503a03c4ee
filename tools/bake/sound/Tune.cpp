/*
 * Reads a tune written as text patterns and plays it through FluidSynth into a stereo recording.
 * RenderTune sets up a synthesizer for each call and gives the tracks of its stem their channels.
 * Arrange walks the sections, has ReadNotes or ReadBeats parse the track's pattern into a Phrase,
 * and repeats that to fill the section. Times stay in steps, sixteen to a bar, until Perform turns
 * them into frames and renders the stretches between key events.
 */
#include "bake/sound/Tune.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fluidsynth.h>

#include "engine/base/Strings.h"

namespace bake {
namespace {

using engine::Node;

constexpr int kStepsPerBar = 16;
// MIDI channel 10 counted from 0, where General MIDI keeps the drums.
constexpr int kDrumChannel = 9;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr double kRingSeconds = 2;

/// A key going down, or up when the velocity is 0.
struct KeyEvent {
    double step;
    int channel;
    int key;
    int velocity;
};

/// One pass of a pattern.
struct Phrase {
    void Play(int key, int length, int velocity) {
        events.push_back({static_cast<double>(steps), 0, key, velocity});
        // Released a little early, so that this release does not cut off the same key struck again
        // on the next step: a length of 2 from step 0 ends at 1.8.
        events.push_back({steps + length - 0.2, 0, key, 0});
    }
    void EndBar(const Node& pattern) const {
        // Steps count from the start of the phrase, so the test works at each | as well as at the
        // end. An empty phrase fails too.
        if (steps > 0 && steps % kStepsPerBar == 0) return;
        pattern.Fail("bar " + std::to_string(steps / kStepsPerBar + 1) + " does not end after 16 steps");
    }

    // Steps are relative to the phrase and the channel is a placeholder until Arrange fills in
    // both.
    std::vector<KeyEvent> events;
    int steps = 0;
};

int ReadKey(std::string_view note, const Node& pattern) {
    static const std::regex kNote("[a-g][#b]?[0-8]");
    if (!std::regex_match(note.begin(), note.end(), kNote)) pattern.Fail("'" + std::string(note) + "' is not a note");
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // The position in the string is the number of semitones above c, with gaps for the black keys:
    // a4 is 9 + 0 + 12 * 5 = 69, and bb3 is 11 - 1 + 12 * 4 = 58.
    return static_cast<int>(std::string_view("c d ef g a b").find(note[0])) + accidental + 12 * (note.back() - '0' + 1);
}

Phrase ReadNotes(const Node& pattern) {
    static const std::regex kWord("([^:]+)(?::([1-9][0-9]?))?");
    Phrase phrase;
    // A length holds until another is given: in "c4:4 e4 g4" each note lasts 4 steps.
    int length = 2;
    std::istringstream words(pattern.Text());
    for (std::string word; words >> word;) {
        if (word == "|") {
            phrase.EndBar(pattern);
            continue;
        }
        std::smatch parts;
        if (!std::regex_match(word, parts, kWord)) pattern.Fail("'" + word + "' is not a note with a length");
        if (parts[2].matched) length = std::stoi(parts[2]);
        if (const std::string chord = parts[1]; chord != ".") {
            const int velocity = phrase.steps % 4 == 0 ? 104 : 92;
            for (const auto note : engine::Split(chord, '+')) phrase.Play(ReadKey(note, pattern), length, velocity);
        }
        phrase.steps += length;
    }
    return phrase;
}

Phrase ReadBeats(const Node& pattern, int key) {
    Phrase phrase;
    for (const char mark : pattern.Text()) {
        if (mark == ' ') continue;
        if (mark != 'X' && mark != 'x' && mark != '.') pattern.Fail("a drum pattern is made of X, x and .");
        if (mark != '.') phrase.Play(key, 1, mark == 'X' ? 118 : 82);
        ++phrase.steps;
    }
    return phrase;
}

/// Adds a track's part through all sections, and returns the tune's length in steps.
int Arrange(const Node& tune, const engine::NodeEntry& track, int channel, std::vector<KeyEvent>& events) {
    int start = 0;
    for (const Node& name : tune.Require("order").Items()) {
        if (!tune["sections"].Has(name.Text())) name.Fail("unknown section '" + name.Text() + "'");
        const Node& section = tune["sections"][name.Text()];
        for (const auto& [key, value] : section.Entries()) {
            if (key.Text() != "bars" && !tune["tracks"].Has(key.Text())) key.Fail("unknown track '" + key.Text() + "'");
        }
        const int steps = section.Require("bars").AsInt() * kStepsPerBar;
        if (steps <= 0) section.Fail("a section needs at least one bar");
        // A section without this track leaves it silent, but start still moves on, so the tracks
        // stay together.
        if (const Node& pattern = section[track.Name()]) {
            const Node& drum = track.value["drum"];
            const Phrase phrase = drum ? ReadBeats(pattern, drum.AsInt()) : ReadNotes(pattern);
            // Also rules out a phrase of no steps, by which the remainder below would divide.
            phrase.EndBar(pattern);
            if (steps % phrase.steps != 0) pattern.Fail("the pattern does not fit its section a whole number of times");
            for (int at = start; at < start + steps; at += phrase.steps) {
                for (const KeyEvent& e : phrase.events) events.push_back({at + e.step, channel, e.key, e.velocity});
            }
        }
        start += steps;
    }
    return start;
}

Recording Perform(fluid_synth_t* synth, std::vector<KeyEvent> events, double stepSeconds, size_t frames) {
    // Events arrive track by track, while renderUntil can only move forward in time. The stable
    // sort keeps those of the same step in the order they were added.
    std::ranges::stable_sort(events, {}, &KeyEvent::step);
    Recording sound{2, std::vector<float>(2 * frames)};
    size_t done = 0;
    const auto renderUntil = [&](size_t frame) {
        float* out = sound.samples.data() + 2 * done;
        // Left and right share one buffer at offsets 0 and 1 with a stride of 2, which interleaves
        // them.
        fluid_synth_write_float(synth, static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
        done = frame;
    };
    for (const KeyEvent& event : events) {
        renderUntil(FramesIn(event.step * stepSeconds));
        // MIDI takes a velocity of 0 as a release, so one call serves both kinds of event.
        fluid_synth_noteon(synth, event.channel, event.key, event.velocity);
    }
    renderUntil(frames);
    return sound;
}

} // namespace

Recording RenderTune(const Node& tune, std::string_view stem) {
    // Declared before the synthesizer that is built from it, and so destroyed after it.
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                                  delete_fluid_settings);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                         delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), "/usr/share/sounds/sf2/FluidR3_GM.sf2", 1) == FLUID_FAILED) {
        tune.Fail("the sound font of the package fluid-soundfont-gm is missing");
    }

    std::vector<KeyEvent> events;
    int steps = 0;
    int nextChannel = 0;
    for (const engine::NodeEntry& track : tune.Require("tracks").Entries()) {
        track.value.AllowKeys({"program", "drum", "volume", "pan", "stem"});
        if (track.value["stem"].Text("") != stem) continue;
        const int channel = track.value["drum"] ? kDrumChannel : nextChannel++;
        // A tenth instrument would land on channel 9, among the drums. Drum tracks share that
        // channel and use up none of the nine.
        if (nextChannel > kDrumChannel) track.key.Fail("a stem has room for nine instruments besides the drums");
        if (channel != kDrumChannel) {
            // Programs are written from 1, as General MIDI lists them, but sent from 0.
            fluid_synth_program_change(synth.get(), channel, track.value.Require("program").AsInt() - 1);
            fluid_synth_cc(synth.get(), channel, kVolumeControl, track.value["volume"].AsInt(100));
            fluid_synth_cc(synth.get(), channel, kPanControl, 64 + track.value["pan"].AsInt(0));
        }
        steps = Arrange(tune, track, channel, events);
    }
    const float tempo = tune.Require("tempo").AsFloat();
    if (steps == 0 || !(tempo >= 20))
        tune.Fail("a tune needs a tempo of 20 or more, a section, and a track in each stem");

    // A step is a quarter of a beat, 60 / tempo / 4 seconds: 0.125 at a tempo of 120.
    const double stepSeconds = 15.0 / tempo;
    const size_t frames = FramesIn(steps * stepSeconds);
    // The extra two seconds catch what rings on. A loop folds them over its start, and a tune that
    // does not loop keeps them as its ending.
    Recording sound = Perform(synth.get(), events, stepSeconds, frames + FramesIn(kRingSeconds));
    if (tune["loop"].AsBool(true)) sound.WrapAround(frames);
    return sound;
}

} // namespace bake
