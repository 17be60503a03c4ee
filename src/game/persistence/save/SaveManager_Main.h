#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "game/persistence/save/SaveManager_Android.h"

namespace TVX {

/// The key and value store beneath the save state: one table for each file, loaded when it is first touched and
/// written whole when asked. A file that cannot be read or written, or a value of another kind, is thrown to the
/// caller.
class SaveManager_Main {
public:
    static constexpr std::string_view kExtension = ".sav";
    static inline const std::string kDefaultDataFile = "savefile";
    static constexpr std::string_view kSlotFormattedString = "Slot_{0}_{1}";

    static inline Event<> PostSave;
    static inline Event<> PostLoad;

    static std::string SlotKey(int slot, std::string_view key) { return fmt::format(kSlotFormattedString, slot, key); }
    /// The slots that have any key in the file.
    static std::set<int> SlotsIn(const std::string& file);

    static SaveFileTable& GetSaveTable(const std::string& file);
    static bool HasData(std::string_view key, const std::string& file) { return GetSaveTable(file).Has(key); }

    template <class T>
    static T LoadObject(std::string_view key, const std::string& file) {
        return LoadOrGetDefaultObject(key, T{}, file);
    }

    /// A list or an array is the table's own, so changes to it are saved with the table.
    template <class T>
    static T LoadOrGetDefaultObject(std::string_view key, T fallback, const std::string& file) {
        return GetSaveTable(file).Get(key, std::move(fallback));
    }

    // These change the table, and not yet the file.

    template <class T>
    static void SaveObject(std::string_view key, const T& value, const std::string& file) {
        GetSaveTable(file).Set(key, value);
    }
    static void DeleteObjectAtSaveKey(std::string_view key, const std::string& file) { GetSaveTable(file).Remove(key); }
    static void DeleteSlotData(int slot, const std::string& file);

    static std::filesystem::path GetDataPathPlatformSpecific() { return SaveManager_Android::DataPath(); }
    static std::filesystem::path GetFilePathPlatformSpecific(const std::string& file);
    static void LoadFilePlatformSpecific(const std::string& file) { SaveManager_Android::LoadFile(file, SaveFiles); }
    static void SaveFilePlatformSpecific(const std::string& file);
    static void DeleteFilePlatformSpecific(const std::string& file) { SaveManager_Android::DeleteFile(file); }
    static void SaveAllFiles();
    static void DeleteSaveFile(const std::string& file);
    static void DeleteAllFiles();
    /// Goes on with an empty table, and returns the name under which the file is kept.
    static std::filesystem::path StartAfresh(const std::string& file);

private:
    static inline SaveFileTables SaveFiles;
};

} // namespace TVX
