#pragma once

namespace bake {

class Job;

/// Makes an asset of each row of tables/items.json, in a file below items/ for each kind, and lists them in
/// items/databases. A row is known by its "Asset" column: in the paths of other content, and in players' saves.
void LoadItemData(Job& job);

} // namespace bake
