/*
 * Moves whole save tables between the map it is given and the disk, and keeps no state of its own.
 * LoadFile fills the map's entry for a file and turns to CreateNewFile when there is nothing to
 * read; SaveFile writes the entry back and then raises PostSave. Paths come from SaveManager_Main,
 * which in turn asks DataPath for the folder.
 */
#include "game/persistence/save/SaveManager_Android.h"

#include "engine/base/Files.h"
#include "engine/services/Application.h"
#include "game/persistence/save/SaveManager_Main.h"

namespace TVX {
namespace {

std::filesystem::path PathOf(const std::string& file) {
    return SaveManager_Main::GetFilePathPlatformSpecific(file);
}

} // namespace

std::filesystem::path SaveManager_Android::DataPath() {
    return Application::UserFolder() / "_savedata";
}

void SaveManager_Android::LoadFile(const std::string& file, SaveFileTables& tables) {
    Log::Info("Loading the save file {}", file);
    if (!exists(PathOf(file))) {
        CreateNewFile(file, tables);
    } else if (const std::string bytes = ReadFile(PathOf(file)); bytes.empty()) {
        return CreateNewFile(file, tables);
    } else {
        Log::Info("Deserialising {}", file);
        // FromBytes runs before the map is touched, so if it throws, no entry is added and the
        // next GetSaveTable call tries the load again.
        tables.insert_or_assign(file, SaveFileTable::FromBytes(bytes));
    }
    SaveManager_Main::PostLoad.Invoke();
    Log::Info("Loaded {}", file);
}

void SaveManager_Android::CreateNewFile(const std::string& file, SaveFileTables& tables) {
    Log::Info("Making the new save file {}", file);
    // The entry is made before the disk is tried, so a failed write still leaves a table for the
    // caller.
    tables[file].Clear();
    try {
        if (!exists(PathOf(file))) WriteFileAtomically(PathOf(file), "");
        Log::Info("Created {}", file);
    } catch (const std::system_error& error) {
        // The game can be played all the same, and each save tries again.
        Log::Warning("The save file cannot be created: {}", error.what());
    }
}

void SaveManager_Android::SaveFile(const std::string& file, const SaveFileTables& tables) {
    Log::Info("Saving {}", file);
    SaveFileToDisk(file, tables);
    SaveManager_Main::PostSave.Invoke();
    Log::Info("Saved {}", file);
}

void SaveManager_Android::SaveFileToDisk(const std::string& file, const SaveFileTables& tables) {
    WriteFileAtomically(PathOf(file), tables.at(file).ToBytes());
    Log::Info("Wrote {} to disk", file);
}

void SaveManager_Android::DeleteFile(const std::string& file) {
    Log::Info("Deleting the save file {}", file);
    std::filesystem::remove(PathOf(file));
    Log::Info("Deleted {}", file);
}

std::filesystem::path SaveManager_Android::MoveAside(const std::string& file) {
    for (int number = 1;; ++number) {
        // The suffix follows the extension: savefile.sav becomes savefile.sav.unreadable-1, or -2
        // if that name is taken.
        std::filesystem::path aside = PathOf(file) += fmt::format(".unreadable-{}", number);
        if (exists(aside)) continue;
        rename(PathOf(file), aside);
        return aside;
    }
}

} // namespace TVX
