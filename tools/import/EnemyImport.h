#pragma once

namespace bake {

class Job;

/// A YAML file below tables/ holds import assets, shaped like any content file, and is written to the data folder
/// with what each of them loaded. An EnemyData_Stats makes an EnemyDataActStats of each kind in the table that it
/// names, and an EnemyData_RoomSpawns that names a table makes an EnemyDataRoomSpawns of each room in it and lists
/// them. Both name what they make after the kind or the room and their suffix, below their save folder.
void LoadEnemyData(Job& job);

} // namespace bake
