#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
namespace internal {

/// What dynamic_cast gave for pointers of one static type to one wanted type, by the place of the pointed-to part
/// in its whole object: the class of the whole object and how far into it the part lies. Those two fix the answer,
/// so each is asked of the language once; the table holds at most one entry for each such place in the program.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    /// The offset from the part to the wanted type, or kNone; `ask` answers the same on first sight.
    template <class Ask>
    std::ptrdiff_t Offset(const std::type_info& whole, std::ptrdiff_t depth, Ask ask) {
        if (!_entries.empty()) {
            const size_t mask = _entries.size() - 1;
            for (size_t slot = Hash(whole, depth) & mask;; slot = (slot + 1) & mask) {
                const Entry& entry = _entries[slot];
                if (entry.whole == &whole && entry.depth == depth) return entry.offset;
                if (!entry.whole) break;
            }
        }
        const std::ptrdiff_t offset = ask();
        Add({&whole, depth, offset});
        return offset;
    }

private:
    struct Entry {
        const std::type_info* whole = nullptr;
        std::ptrdiff_t depth = 0;
        std::ptrdiff_t offset = 0;
    };

    static size_t Hash(const std::type_info& whole, std::ptrdiff_t depth) {
        const auto bits = reinterpret_cast<std::uintptr_t>(&whole) ^ static_cast<std::uintptr_t>(depth);
        return static_cast<size_t>((bits >> 4) ^ (bits >> 12));
    }

    void Add(const Entry& added);

    /// Open addressing over a power of two of slots, at most half of them full.
    std::vector<Entry> _entries;
    size_t _count = 0;
};

template <class To, class From>
constinit inline CastTable castTable{};

} // namespace internal

/// The same as dynamic_cast<To*>(from), without the language's search of the class tree after the first time for
/// each class of whole object (and place in it) that it meets.
template <class To, class From>
To* As(From* from) {
    if constexpr (std::is_convertible_v<From*, To*>) {
        return from;
    } else {
        if (!from) return nullptr;
        const auto address = reinterpret_cast<std::uintptr_t>(from);
        const auto depth =
            static_cast<std::ptrdiff_t>(address - reinterpret_cast<std::uintptr_t>(dynamic_cast<const void*>(from)));
        const std::ptrdiff_t offset = internal::castTable<std::remove_cv_t<To>, std::remove_cv_t<From>>.Offset(
            typeid(*from), depth, [from, address] {
                To* to = dynamic_cast<To*>(from);
                return to ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(to) - address)
                          : internal::CastTable::kNone;
            });
        if (offset == internal::CastTable::kNone) return nullptr;
        return reinterpret_cast<To*>(address + static_cast<std::uintptr_t>(offset));
    }
}

} // namespace engine
