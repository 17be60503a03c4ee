#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/serialization/SaveTable.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

/// All that one save file holds.
using SaveFileTable =
    SaveTable<SharedList<std::string>, SharedList<EventSystemDataValue>, SharedList<SaveDataInventoryItem>,
              SharedList<SaveDataRecruitUnlock>, SharedArray<Achievement>, SharedArray<int>, SharedArray<float>,
              SharedArray<SharedList<std::string>>, SharedArray<SharedList<SaveDataInventoryItem>>,
              SharedArray<RecruitData>>;
using SaveFileTables = std::map<std::string, SaveFileTable, std::less<>>;

/// The save store's access to the disk. Failures are thrown: SaveError for the contents, std::system_error otherwise.
class SaveManager_Android {
public:
    static std::filesystem::path DataPath();

    /// A missing or empty file gives an empty table; one that cannot be read gives none.
    static void LoadFile(const std::string& file, SaveFileTables& tables);
    static void CreateNewFile(const std::string& file, SaveFileTables& tables);
    /// Leaves the old file or the new one, whole, whatever happens meanwhile.
    static void SaveFile(const std::string& file, const SaveFileTables& tables);
    static void DeleteFile(const std::string& file);
    /// Renames the file to a name that nothing has yet, and returns that.
    static std::filesystem::path MoveAside(const std::string& file);

private:
    static void SaveFileToDisk(const std::string& file, const SaveFileTables& tables);
};

/// Every platform keeps its saves in the same way.
using SaveManager_Windows = SaveManager_Android;

} // namespace TVX
