#pragma once

namespace bake {

class Job;

/// Joins tables/text/data.json and the files beside it into the key list text/Keys. Where a key occurs twice, the
/// game uses the first: by group, and within a group by file name.
void LoadLocalizationData(Job& job);

} // namespace bake
