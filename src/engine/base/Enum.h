#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Node;

/// The members of one enumeration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    /// `signature` is the compiler's text for a function with `values` as its template arguments.
    EnumTable(std::string_view signature, std::span<const int> values);

    std::span<const Member> Members() const { return _members; }
    /// The number itself for a value without a name.
    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view name) const;
    /// Reads a name, or a list of names as flags.
    int Read(const Node& node) const;

private:
    std::vector<Member> _members;
};

namespace enum_probing {

inline constexpr int kConsecutive = 130;
inline constexpr int kHighBits = 23;

constexpr int Candidate(int index) {
    return index < kConsecutive ? index - 1 : 256 << (index - kConsecutive);
}

template <auto... Values>
EnumTable Describe() {
    const int values[] = {static_cast<int>(Values)...};
    return {__PRETTY_FUNCTION__, values};
}

template <class E, int... Index>
EnumTable Probe(std::integer_sequence<int, Index...>) {
    return Describe<static_cast<E>(Candidate(Index))...>();
}

} // namespace enum_probing

/// Any `enum class` is known by name without being declared twice, as long as its values lie in -1..128 or are
/// single bits.
template <class E>
const EnumTable& EnumTableOf() {
    using namespace enum_probing;
    static const EnumTable table = Probe<E>(std::make_integer_sequence<int, kConsecutive + kHighBits>());
    return table;
}

template <class E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf<E>().Parse(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
E ReadEnum(const Node& node) {
    return static_cast<E>(EnumTableOf<E>().Read(node));
}

} // namespace engine
