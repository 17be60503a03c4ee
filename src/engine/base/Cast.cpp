/*
 * Inserts into the table that Offset searches, doubling it in time for a probe to meet an empty
 * slot.
 */
#include "engine/base/Cast.h"

#include <algorithm>

namespace engine::internal {

void CastTable::Add(const Entry& added) {
    // With 16 slots, the ninth entry doubles the table, and the old entries are placed anew under
    // the wider mask.
    if (2 * (_count + 1) > _entries.size()) {
        std::vector<Entry> old(std::max<size_t>(16, 2 * _entries.size()));
        old.swap(_entries);
        _count = 0;
        for (const Entry& entry : old) {
            if (entry.whole) Add(entry);
        }
    }
    const size_t mask = _entries.size() - 1;
    size_t slot = Hash(*added.whole, added.depth) & mask;
    while (_entries[slot].whole) slot = (slot + 1) & mask;
    _entries[slot] = added;
    ++_count;
}

} // namespace engine::internal
