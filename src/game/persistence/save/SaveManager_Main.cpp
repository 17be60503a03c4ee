/*
 * Holds the loaded tables in SaveFiles and leaves the disk work to SaveManager_Android. Reads and
 * changes reach a table through GetSaveTable, which loads the file on first use; the file itself
 * changes only on a later save, delete or move.
 */
#include "game/persistence/save/SaveManager_Main.h"

#include <charconv>

#include "engine/base/Strings.h"

namespace TVX {

std::set<int> SaveManager_Main::SlotsIn(const std::string& file) {
    std::set<int> slots;
    for (const std::string& key : GetSaveTable(file).Keys()) {
        int slot = 0;
        // For "Slot_2_saveKeySlotMoney" parsing starts after the first underscore and gives 2.
        // Where no number is found, slot stays 0, and the check against "Slot_0_" below turns the
        // key away.
        std::from_chars(key.data() + (key.find('_') + 1), key.data() + key.size(), slot);
        if (key.starts_with(SlotKey(slot, ""))) slots.insert(slot);
    }
    return slots;
}

SaveFileTable& SaveManager_Main::GetSaveTable(const std::string& file) {
    if (!SaveFiles.contains(file)) LoadFilePlatformSpecific(file);
    return SaveFiles.at(file);
}

void SaveManager_Main::DeleteSlotData(int slot, const std::string& file) {
    // The closing underscore keeps slot 1 apart from slot 11: "Slot_1_" does not occur in
    // "Slot_11_".
    const std::string prefix = SlotKey(slot, "");
    for (const std::string& key : GetSaveTable(file).Keys()) {
        if (Contains(key, prefix)) DeleteObjectAtSaveKey(key, file);
    }
}

std::filesystem::path SaveManager_Main::GetFilePathPlatformSpecific(const std::string& file) {
    return (GetDataPathPlatformSpecific() / file) += kExtension;
}

void SaveManager_Main::SaveFilePlatformSpecific(const std::string& file) {
    if (SaveFiles.contains(file)) return SaveManager_Android::SaveFile(file, SaveFiles);
    Log::Error(
        "[SaveManager_Main::SaveFile] - ERROR: File {0} does not exist in SaveFiles!\nDid you forget to load this file "
        "or misspell your filename?",
        file);
}

void SaveManager_Main::SaveAllFiles() {
    for (const auto& [file, table] : SaveFiles) SaveFilePlatformSpecific(file);
}

void SaveManager_Main::DeleteSaveFile(const std::string& file) {
    // Cleared and not erased, because DeleteAllFiles is walking this map when it calls here, and
    // file is then the entry's own key.
    if (const auto loaded = SaveFiles.find(file); loaded != SaveFiles.end()) loaded->second.Clear();
    DeleteFilePlatformSpecific(file);
}

void SaveManager_Main::DeleteAllFiles() {
    for (const auto& [file, table] : SaveFiles) DeleteSaveFile(file);
}

std::filesystem::path SaveManager_Main::StartAfresh(const std::string& file) {
    // A failed load leaves no entry, so this makes one; GetSaveTable then finds it and does not
    // read the file again.
    SaveFiles[file].Clear();
    return SaveManager_Android::MoveAside(file);
}

} // namespace TVX
