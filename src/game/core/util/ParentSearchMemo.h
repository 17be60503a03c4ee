#pragma once

#include <array>
#include <cstdint>

#include "game/core/Game.h"

namespace TVX {

/// The first T on an object or above it, remembered for the last few objects asked about. A touch handler asks about
/// the same colliders at every physics step, and the answer holds until something in the tree that holds the object
/// is added, removed, switched or moved, each of which changes the structure version of the tree's root.
template <class T>
class ParentSearchMemo {
public:
    explicit ParentSearchMemo(Inactive inactive) : _inactive(inactive) {}

    Ref<T> Find(SceneObject& object) {
        SceneObject& root = RootOf(object);
        Entry* entry = nullptr;
        for (Entry& kept : _entries) {
            if (kept.object == &object) entry = &kept;
        }
        if (entry && entry->root == &root && entry->rootVersion == root.StructureVersion()) return entry->found;
        if (!entry) {
            entry = &_entries[_next];
            _next = (_next + 1) % kSize;
        }
        *entry = {object, root, root.StructureVersion(), object.GetComponentInParent<T>(_inactive)};
        return entry->found;
    }

private:
    /// Enough for the colliders that one volume touches at once in a crowd.
    static constexpr size_t kSize = 8;

    struct Entry {
        Ref<SceneObject> object;
        Ref<SceneObject> root;
        uint32_t rootVersion = 0;
        Ref<T> found;
    };

    static SceneObject& RootOf(SceneObject& object) {
        SceneObject* root = &object;
        while (SceneObject* above = root->Parent()) root = above;
        return *root;
    }

    std::array<Entry, kSize> _entries{};
    size_t _next = 0;
    Inactive _inactive;
};

} // namespace TVX
