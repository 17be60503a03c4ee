/*
 * Builds the yard that the enemy tests play in and enters it. The enemy template, the room
 * database and the scene are written out as files, then the game boots, a save slot is chosen and
 * the scene is loaded. A callback hooked before that load fills the player slots and gives enemies
 * their class as the scene arrives, which has to happen before the spawner starts. The remaining
 * helpers read the registry, add an enemy to the running scene, and filter the error log.
 */
#include "game/enemies/SpawningTest.h"

#include <ranges>

#include "engine/scene/Scenes.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

// Written to spawning/foe.yaml, so other texts reach its parts as spawning/foe/Foe,
// spawning/foe/Stats and spawning/foe/Factory. A change here reaches the yard's spawners and the
// tests that extend Foe.
constexpr std::string_view kFoe = R"(
assets:
  Foe:
    extends: fighters/SchoolBoy
  Stats:
    type: EnemyDataActStats
    EnemyName: School Boy
    _actStats: [{Act: 1, Stamina: 100}]
  Factory: {type: Data_EnemiesForFactory, templateEnemies: [Foe]}
)";

// The floor's box is 2 high and centred at y = -1, so its top is at 0, the height at which the
// fighters are placed. The `$(Objects)` line marks where a test's own roots go and must stay in
// the text, at the start of its line.
constexpr std::string_view kYard = R"(
objects:
  Camera: {extends: camera/Rig}
  Floor: {position: [0, -1, -2], BoxCollider: {size: [60, 2, 10]}}
  Fighters:
    CombatEnitityMainManager:
      mSpawnFactoryData: spawning/foe/Factory
      mSpawnSetup_LeftOfScreen: {mAllSpawnData: [{mTemplate: spawning/foe/Foe}]}
      mSpawnSetup_RightOfScreen: {mAllSpawnData: [{mTemplate: spawning/foe/Foe}]}
      # Door locations, used only where a test lets them: one for each way out.
      mSpawnSetup_SetLocations:
        - {mSpawningLocation: Doors/Down, mHowToEnter: MoveDown, mHowLongForEnemyToWaitBeforeMoving: 0.5, mAllSpawnData: [{mTemplate: spawning/foe/Foe}]}
        - {mSpawningLocation: Doors/Left, mHowToEnter: MoveLeft, mHowLongForEnemyToWaitBeforeMoving: 0.5, mAllSpawnData: [{mTemplate: spawning/foe/Foe}]}
        - {mSpawningLocation: Doors/Right, mHowToEnter: MoveRight, mHowLongForEnemyToWaitBeforeMoving: 0.5, mAllSpawnData: [{mTemplate: spawning/foe/Foe}]}
        - {mSpawningLocation: Doors/Up, mHowToEnter: MoveUp, mHowLongForEnemyToWaitBeforeMoving: 0.5, mAllSpawnData: [{mTemplate: spawning/foe/Foe}]}
        # And spots whose enemies step out on foot, down, left and right.
        - {mSpawningLocation: Doors/DownOnFoot, mHowToEnter: MoveDown, mStepOutOnFoot: true, mHowLongForEnemyToWaitBeforeMoving: 1.25, mAllSpawnData: [{mTemplate: spawning/foe/Foe}]}
        - {mSpawningLocation: Doors/LeftOnFoot, mHowToEnter: MoveLeft, mStepOutOnFoot: true, mHowLongForEnemyToWaitBeforeMoving: 1.25, mAllSpawnData: [{mTemplate: spawning/foe/Foe}]}
        - {mSpawningLocation: Doors/RightOnFoot, mHowToEnter: MoveRight, mStepOutOnFoot: true, mHowLongForEnemyToWaitBeforeMoving: 1.25, mAllSpawnData: [{mTemplate: spawning/foe/Foe}]}
  Doors:
    children:
      Down: {position: [-4, 0, -1.5]}
      Left: {position: [4, 0, -2.5]}
      Right: {position: [-6, 0, -3]}
      Up: {position: [6, 0, -4]}
      DownOnFoot: {position: [-3, 0, -1]}
      LeftOnFoot: {position: [3, 0, -2]}
      RightOnFoot: {position: [-3, 0, -3]}
  FirstPlayer: {extends: fighters/Ridoze, tag: Player, position: [0, 0, -2], PlayerInput: {_playerId: 0}}
  RunIns:
    RunInSpawnLocation: {}
    RunInSpawnLocationRow: {allRunInSpawnPoint: [Left, Right]}
    children:
      Left: {position: [-8.5, 0, -2]}
      Right: {position: [8.5, 0, -2]}
$(Objects)
)";

/// The lines as roots of the scene: their shared indentation becomes two spaces.
std::string AsRoots(std::string_view text) {
    std::vector<std::string> lines;
    // npos is the largest value of its type, so the first line with text in it sets the minimum.
    size_t shared = std::string::npos;
    for (const auto part : std::views::split(text, '\n')) {
        std::string line(part.begin(), part.end());
        // Blank lines are dropped: one shorter than the shared indentation would make substr throw
        // below.
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        shared = std::min(shared, line.find_first_not_of(' '));
        lines.push_back(std::move(line));
    }
    std::string roots;
    // With a shared indentation of 8, a line at 8 comes out at 2 and one at 10 comes out at 4, so
    // nesting is kept. Text without any lines gives an empty string.
    for (const std::string& line : lines) roots += "  " + line.substr(shared) + "\n";
    return roots;
}

} // namespace

// The files are written before Boot, and the callback is added before Load. `actSpawns` is a YAML
// list as text, and empty means no entries. The database knows World_9_Yard whatever `scene` is,
// so a yard entered under another name has no entry in it.
void SpawningTest::EnterYard(std::string_view actSpawns, std::string_view objects, std::string_view scene) {
    Write("spawning/foe.yaml", kFoe);
    // The doubled braces are fmt's way of writing one; the single pair takes the act entries.
    Write("spawning/rooms.yaml", fmt::format(R"(
        assets:
          Yard: {{type: EnemyDataRoomSpawns, RoomName: World_9_Yard, _actSpawns: {}}}
          Database: {{type: EnemyData_RoomSpawns, _enemyStats: [spawning/foe/Stats], _loadedRoomSpawns: [Yard]}})",
                                             actSpawns.empty() ? "[]" : actSpawns));
    // All four ways of playing point to one database, so the room's spawns do not depend on the
    // mode a test picks.
    Write("resources/Prefab/EnemyDataRoomSpawnsManager.yaml", R"(
        EnemyDataRoomSpawns_Manager:
          _singlePlayerRoomSpawn: spawning/rooms/Database
          _multiPlayerRoomSpawn: spawning/rooms/Database
          _singlePlayerPlusRoomSpawn: spawning/rooms/Database
          _multiPlayerPlusRoomSpawn: spawning/rooms/Database)");
    std::string yard(kYard);
    // The marker is replaced together with its own text only, and each inserted root brings its
    // two spaces along.
    yard.replace(yard.find("$(Objects)"), std::string_view("$(Objects)").size(), AsRoots(objects));
    Write(fmt::format("scenes/{}.yaml", scene), yard);
    Boot();
    ChooseSlot(0);
    // The slots are filled as the scene arrives, before its spawner starts.
    Scenes::OnLoaded.Add(PlayerManager::Instance().Get(), [](const std::string&, LoadMode) {
        // A yard gets a second player when the test adds a root called SecondPlayer; otherwise
        // that slot is set to null, which also clears what an earlier load left there.
        const Ref<PlayerManager> slots = PlayerManager::Instance();
        for (int slot = 0; slot < 2; ++slot) {
            const Ref<SceneObject> object = Scenes::FindObject(slot == 0 ? "FirstPlayer" : "SecondPlayer");
            slots->m_players[slot] = object ? object->GetComponent<Player>() : nullptr;
        }
        // An enemy's class cannot be authored yet, so every enemy of the yard is told its own.
        for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>())
            enemy->ClassType = EnemyClassType::SchoolBoy;
        // The loop above reaches the enemies already in the scene; this reaches those who join the
        // registry later, from waves, doors or Place. It is hooked at each load because the
        // registry is one of the yard's own objects.
        Registry().OnAddedCombatEntity.Add(&Registry(), [](Ref<CombatEntity> fighter) {
            // Players join the same registry, and for them the cast gives null.
            if (const Ref<EnemyEnitity> enemy = fighter.As<EnemyEnitity>())
                enemy->ClassType = EnemyClassType::SchoolBoy;
        });
    });
    Scenes::Load(scene);
    RunFrames();
    // Belongs to this load. A test that loads the scene again has to look its player up anew.
    player = Get<Player>("FirstPlayer");
}

// Returns a copy in the registry's order, so a caller may take enemies out while it goes through
// the result. Fighters of the enemy team that are not an EnemyEnitity are left out.
std::vector<Ref<EnemyEnitity>> SpawningTest::Enemies() {
    std::vector<Ref<EnemyEnitity>> enemies;
    for (const Ref<CombatEntity>& fighter : Registry().GetListOfCombatEntity(TeamType::Enemy)) {
        if (const Ref<EnemyEnitity> enemy = fighter.As<EnemyEnitity>()) enemies.push_back(enemy);
    }
    return enemies;
}

// Returns as soon as the object is made, without running a frame; a test that needs him started
// runs frames itself.
Ref<EnemyEnitity> SpawningTest::Place(Vec3 position, std::string_view name) {
    const Ref<SceneObject> object = Spawn(fmt::format(R"(
        extends: spawning/foe/Foe
        name: {}
        position: [{}, {}, {}])",
                                                      name, position.x, position.y, position.z));
    return object->GetComponent<EnemyEnitity>();
}

std::vector<std::string> SpawningTest::TakeOtherErrors() {
    // Taking the errors also empties the log, so a second call reports only what came after the
    // first.
    std::vector<std::string> errors = TakeErrors();
    // Removes each entry with exactly this text; a message that differs by one character stays and
    // fails the test that expects none.
    std::erase(errors, "There is not Fsm_AIBrain on this Object!!!");
    return errors;
}

} // namespace TVX
