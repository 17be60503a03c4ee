/*
 * Bakes a storyboard by reading its shots, mixing its cues into one stereo track, and filming both
 * through a MovieWriter. The shots come first because their frame counts decide how long the sound
 * is, and the writer takes the whole track before its first picture. The finished movie is then
 * read back from a temporary file and handed to the job.
 */
#include "bake/movies/Storyboard.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "bake/driver/Job.h"
#include "bake/driver/Step.h"
#include "bake/movies/MovieWriter.h"
#include "bake/movies/Shot.h"
#include "bake/sound/Recording.h"
#include "bake/sound/SoundBaker.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec2i;

constexpr std::string_view kSourceFolder = "movies/";
constexpr Vec2 kUsualSize{960, 540};
constexpr float kLongestSide = 4096;
constexpr float kHighestPeak = 0.8f;
/// A sound that is cut short dies away over this long.
constexpr double kCutSeconds = 0.3;

Vec2i ReadSize(const Node& node) {
    const Vec2 size = node.AsVec2(kUsualSize);
    for (const float side : {size.x, size.y}) {
        // A remainder by 2 refuses fractions along with odd numbers, 960.5 leaving 0.5, so the
        // conversion to whole pixels below loses nothing.
        if (!(side >= 2 && side <= kLongestSide) || std::fmod(side, 2.0f) != 0) {
            node.Fail("a movie's width and height are even numbers up to 4096");
        }
    }
    return size;
}

Recording InStereo(Recording sound) {
    if (sound.channels == 2) return sound;
    Recording stereo{2, {}};
    // Mono samples a, b become a, a, b, b.
    for (const float sample : sound.samples) stereo.samples.insert(stereo.samples.end(), 2, sample);
    return stereo;
}

// Shortens a sound and fades its new end; one that already fits keeps its own ending. Cut to one
// second, a sound is untouched for 0.7 seconds and then dies away, and a cut shorter than the fade
// is faded throughout.
void CutTo(Recording& sound, size_t frames) {
    if (sound.Frames() <= frames) return;
    sound.samples.resize(frames * sound.channels);
    const size_t fading = std::min(FramesIn(kCutSeconds), frames) * sound.channels;
    // Counts back from the end, so the last sample is multiplied by 0.
    for (size_t i = 0; i < fading; ++i) {
        sound.samples[sound.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fading);
    }
}

Recording MixSoundTrack(const Node& cues, double seconds, Job& job) {
    // Without cues the track stays empty, which the writer takes to mean no sound track. Otherwise
    // it starts as silence of the movie's full length.
    Recording track{2, std::vector<float>(cues.Items().empty() ? 0 : 2 * FramesIn(seconds))};
    for (const Node& cue : cues.Items()) {
        cue.AllowKeys({"play", "at", "until", "gain"});
        const double start = cue["at"].AsFloat(0);
        const double end = cue["until"] ? std::min<double>(cue["until"].AsFloat(), seconds) : seconds;
        // The end is already limited to the movie's length, so a cue that starts at or after the
        // last moment fails here too.
        if (!(start >= 0 && start < end)) cue.Fail("a cue must start within the movie, and before its 'until'");
        Recording sound = InStereo(RenderEvent(job, cue.Require("play")));
        // Subtracting the converted positions, not converting the difference, makes the sound stop
        // exactly at the end's own frame however the times round.
        CutTo(sound, FramesIn(end) - FramesIn(start));
        sound.Amplify(cue["gain"].AsFloat(1));
        track.Add(sound, FramesIn(start));
    }
    // Scales the finished mix, so the cues keep their balance: a peak of 1.6 is halved to 0.8.
    // Quieter tracks are not raised.
    if (track.Peak() > kHighestPeak) track.Amplify(kHighestPeak / track.Peak());
    return track;
}

void Film(const std::vector<Shot>& shots, Vec2i size, MovieWriter& writer) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    for (const Shot& shot : shots) {
        for (int frame = 0; frame < shot.Frames(); ++frame) {
            shot.Draw(canvas.get(), size, frame);
            // Cairo may hold back drawing, so it must be flushed before the pixels are read
            // directly.
            cairo_surface_flush(surface.get());
            writer.AddFrame(cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_stride(surface.get()));
        }
    }
    writer.Finish();
}

bool IsStoryboard(std::string_view source) {
    return source.starts_with(kSourceFolder) && source.ends_with(".yaml");
}

const StepRegistration kRegistration({{"movies", "sheets", "picture", "sound"}, IsStoryboard, BakeStoryboard});

} // namespace

void BakeStoryboard(Job& job) {
    const Node storyboard = job.ReadYaml(job.Source());
    storyboard.AllowKeys({"size", "shots", "sound"});
    const Vec2i size = ReadSize(storyboard["size"]);
    DrawnSheets sheets;
    std::vector<Shot> shots;
    double frames = 0;
    // The map of sheets is shared by the shots, so an SVG used in several of them is drawn once.
    for (const Node& shot : storyboard["shots"].Items()) frames += shots.emplace_back(shot, job, sheets).Frames();
    if (shots.empty()) storyboard.Fail("a storyboard needs a shot");

    // The muxer reopens its file to move the index to the front, so it cannot write to memory.
    const engine::TemporaryFolder scratch;
    const std::filesystem::path file = scratch.Path() / "movie.mp4";
    // The length comes from the rounded frame counts, not the written times, so that sound and
    // pictures match: 45 frames make 1.5 seconds.
    MovieWriter writer(file, size, MixSoundTrack(storyboard["sound"], frames / kMovieFramesPerSecond, job));
    Film(shots, size, writer);
    job.Write("Movies/" + job.Stem().substr(kSourceFolder.size()) + ".mp4", engine::ReadFile(file));
}

} // namespace bake
