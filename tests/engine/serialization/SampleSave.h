#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/SaveTable.h"

/// One of every shape that a save holds, for the tests and the fuzzer.
namespace engine::sample {

enum class Shelf { None = -1, Food, Quest };

constexpr std::string_view SavedName(Shelf) {
    return "Shelf";
}

/// Saved as a value record.
struct Item {
    static constexpr std::string_view kSavedName = "Item";
    static void SavedMembers(auto& self, auto member) {
        member("Name", self.name);
        member("Shelf", self.shelf);
        member("Amounts", self.amounts);
    }

    std::string name;
    Shelf shelf = Shelf::Food;
    SharedList<int32_t> amounts;
};

/// Saved as a class record.
struct Flag {
    static constexpr std::string_view kSavedName = "Flag";
    static void SavedMembers(auto& self, auto member) {
        member("Quest", self.quest);
        member("Progress", self.progress);
        member("Next", self.next);
    }

    std::optional<std::string> quest;
    float progress = 0;
    std::shared_ptr<Flag> next;
};

using Flags = SharedList<std::shared_ptr<Flag>>;
using Table = SaveTable<SharedList<std::string>, Flags, SharedArray<int32_t>, SharedArray<float>, SharedArray<Item>,
                        SharedArray<SharedList<Item>>>;

} // namespace engine::sample
