/*
 * Synthesizes mono sound effects and babbled speech from recipes, sample by sample. RenderEffect
 * renders each layer once with RenderLayer and adds it at its start times, while RenderBabble
 * walks the text and appends a RenderSyllable for each group of vowels. Both draw their waves from
 * Oscillator, whose noise passes through a BandPass, and a syllable shapes its source with two
 * more. The random generators start from their default seed, so the same recipe gives the same
 * sound at each bake.
 */
#include "bake/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace bake {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLongestSeconds = 30;
constexpr float kMostRepeats = 100;
constexpr float kHighestHertz = 16000;

enum class Wave { Sine, Square, Saw, Noise, Bell };
// The order must match Wave, since RenderLayer casts an index into this list to it.
constexpr std::array<std::string_view, 5> kWaveNames = {"sine", "square", "saw", "noise", "bell"};

// A position in this string is also a row of kFormants.
constexpr std::string_view kVowels = "aeiouy";
/// The two resonances of the mouth for each vowel, in hertz.
constexpr float kFormants[][2] = {{800, 1250}, {530, 1850}, {320, 2300}, {500, 880}, {350, 800}, {380, 2000}};

/// A state-variable band-pass filter that stays stable while its centre moves.
class BandPass {
public:
    float Filter(float input, float hertz, float damping) {
        // The tangent shoots up near half the sample rate, 22050 Hz, so the centre is held at
        // 16000 at most.
        const float g = std::tan(kPi * std::min(hertz, kHighestHertz) / kSampleRate);
        const float band = (_band + g * (input - _low)) / (1 + g * (g + damping));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        return band;
    }

private:
    float _band = 0;
    float _low = 0;
};

/// A wave whose pitch may change with every sample. Noise is centred on the pitch.
class Oscillator {
public:
    float Next(Wave wave, float hertz) {
        _cycles += hertz / kSampleRate;
        switch (wave) {
            case Wave::Sine: return Partial(1);
            case Wave::Square: return Partial(1) + Partial(3) / 3 + Partial(5) / 5 + Partial(7) / 7;
            case Wave::Saw: return static_cast<float>(2 * (_cycles - std::floor(_cycles)) - 1);
            case Wave::Bell: return (Partial(1) + Partial(2.76) / 2 + Partial(5.4) / 4) / 1.5f;
            case Wave::Noise: break;
        }
        const float white = static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
        // A lower band is narrower, and needs more gain to be as loud.
        return _band.Filter(white, hertz, 1) * std::sqrt(kHighestHertz / hertz);
    }

private:
    float Partial(double ratio) const { return static_cast<float>(std::sin(2 * std::numbers::pi * _cycles * ratio)); }

    // Runs on without wrapping. Bell's partials at 2.76 and 5.4 are not at the end of a cycle when
    // the base wave is, so a reset would make them jump.
    double _cycles = 0;
    std::minstd_rand _noise;
    BandPass _band;
};

float ReadWithin(const Node& node, float fallback, float lowest, float highest) {
    const float value = node.AsFloat(fallback);
    // The fallback is checked too, so one outside the range, such as the 0 in ReadHertz, makes the
    // value mandatory. The negated form also catches NaN.
    if (!(value >= lowest && value <= highest)) {
        node.Fail("must be from " + std::to_string(lowest) + " to " + std::to_string(highest));
    }
    return value;
}

float ReadHertz(const Node& node) {
    return ReadWithin(node, 0, 10, kHighestHertz);
}

Recording RenderLayer(const Node& layer) {
    layer.AllowKeys({"sine", "square", "saw", "noise", "bell", "to", "time", "at", "attack", "gain", "times", "every"});
    const auto* name = std::ranges::find_if(kWaveNames, [&](std::string_view key) { return layer.Has(key); });
    if (name == kWaveNames.end()) layer.Fail("a layer needs one of sine, square, saw, noise or bell");
    const auto wave = static_cast<Wave>(name - kWaveNames.begin());
    const float from = ReadHertz(layer[*name]);
    const float to = layer["to"] ? ReadHertz(layer["to"]) : from;
    const float seconds = ReadWithin(layer.Require("time"), 0, 0.005f, kLongestSeconds);
    const float attack = ReadWithin(layer["attack"], 0.002f, 0.001f, seconds);
    const float gain = layer["gain"].AsFloat(1);

    Recording sound{1, std::vector<float>(FramesIn(seconds))};
    Oscillator oscillator;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float decay = (seconds - time) / (seconds - attack);
        // A straight rise, then a cubic fall: half way through the decay the level is 0.5 cubed,
        // or 0.125.
        const float envelope = time < attack ? time / attack : decay * decay * decay;
        // The pitch glides by equal ratios: from 400 to 100 Hz it passes 200 at half time.
        sound.samples[i] = gain * envelope * oscillator.Next(wave, from * std::pow(to / from, time / seconds));
    }
    return sound;
}

/// How one character sounds.
struct Speaker {
    float pitch;
    float syllableSeconds;
    // The inverse of the recipe's size: a speaker of size 2 has formants half as high.
    float formantScale;
    float breath;
};

Recording RenderSyllable(const Speaker& speaker, size_t vowel, Vec2 melody, float length) {
    Recording sound{1, std::vector<float>(FramesIn(speaker.syllableSeconds * length))};
    Oscillator throat;
    Oscillator breath;
    BandPass mouth[2];
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sound.samples.size());
        // The noise is strongest at the start and falls to the speaker's own breath within the
        // first eighth of the syllable.
        const float source = throat.Next(Wave::Saw, speaker.pitch * std::lerp(melody.x, melody.y, t)) +
                             breath.Next(Wave::Noise, 1800) * (speaker.breath + std::max(0.0f, 0.5f - 4 * t));
        // The mouth opens into the vowel, which is heard as a consonant.
        const float opening = speaker.formantScale * std::min(1.0f, 0.7f + 1.5f * t);
        const float voiced = mouth[0].Filter(source, kFormants[vowel][0] * opening, 0.2f) +
                             mouth[1].Filter(source, kFormants[vowel][1] * opening, 0.15f);
        // Fades in over the first twelfth and out over the last two fifths, so that syllables join
        // without a click.
        sound.samples[i] = voiced * std::min({1.0f, t * 12, (1 - t) * 2.5f});
    }
    return sound;
}

} // namespace

Recording RenderEffect(const Node& layers) {
    Recording sound;
    for (const Node& layer : layers.Items()) {
        const Recording once = RenderLayer(layer);
        const double start = ReadWithin(layer["at"], 0, 0, kLongestSeconds);
        const int times = static_cast<int>(ReadWithin(layer["times"], 1, 1, kMostRepeats));
        const double every = times > 1 ? ReadWithin(layer.Require("every"), 0, 0.005f, kLongestSeconds) : 0;
        // With at 0.5, times 3 and every 0.2 the layer starts at 0.5, 0.7 and 0.9 seconds. Copies
        // may overlap, and Add grows the recording to fit.
        for (int i = 0; i < times; ++i) sound.Add(once, FramesIn(start + i * every));
    }
    return sound;
}

Recording RenderBabble(const Node& speakerNode, std::string_view text) {
    speakerNode.AllowKeys({"pitch", "syllable", "size", "breath"});
    const Speaker speaker{ReadHertz(speakerNode.Require("pitch")), ReadWithin(speakerNode["syllable"], 0.11f, 0.03f, 1),
                          1 / ReadWithin(speakerNode["size"], 1, 0.5f, 2), speakerNode["breath"].AsFloat(0.05f)};
    const std::string letters = engine::ToLowerAscii(text);
    constexpr unsigned char kFirstLeadByte = 0xC0;
    Recording sound;
    std::minstd_rand lilt;
    for (size_t i = 0; i < letters.size(); ++i) {
        const auto letter = static_cast<unsigned char>(letters[i]);
        // Adds a pause of one syllable. The mark itself is no vowel and is passed over below.
        if (letter == ',' || letter == '.') sound.samples.resize(sound.Frames() + FramesIn(speaker.syllableSeconds));
        // In UTF-8 only the first byte of a character outside ASCII is 0xC0 or more, so the bytes
        // after it add no syllable. Its vowel is drawn at random.
        const size_t vowel = letter >= kFirstLeadByte ? lilt() % kVowels.size() : kVowels.find(letters[i]);
        if (vowel == std::string_view::npos) continue;

        // The first vowel sets the sound and the count sets the length: queen is a single u, three
        // times as long.
        const size_t first = i;
        while (i + 1 < letters.size() && kVowels.find(letters[i + 1]) != std::string_view::npos) ++i;
        // In hello! the e finds the o first and gets a plain note, while the o finds the ! and
        // falls from 1.45 times the speaker's pitch to 1.
        const size_t next = letters.find_first_of("aeiouy!?", i + 1);
        const char mark = next == std::string::npos ? '.' : letters[next];
        const float note = 0.9f + static_cast<float>(lilt() % 5) * 0.06f;
        const Vec2 melody = mark == '!' ? Vec2(1.45f, 1) : mark == '?' ? Vec2(1, 1.4f) : Vec2(note, note * 0.92f);
        sound.Add(RenderSyllable(speaker, vowel, melody, static_cast<float>(i - first + 1)), sound.Frames());
    }
    return sound;
}

} // namespace bake
