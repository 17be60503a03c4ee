#pragma once

namespace bake {

class Job;

/// Bakes a storyboard of shots and sound cues, such as movies/intro.yaml, to Movies/intro.mp4.
void BakeStoryboard(Job& job);

} // namespace bake
