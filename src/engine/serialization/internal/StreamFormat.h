/*
 * Gives names to the numbers in a binary save stream and relates them to the type names that
 * ObjectGraph uses. PrimitiveNamed turns such a name into its stream code, and ElementOf takes one
 * array suffix off a name, so an array of primitives is recognised by passing the result of the
 * second to the first. Nothing here keeps state.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/serialization/ObjectGraph.h"

/// The codes of MS-NRBF that a save can contain.
namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

/// A string's length is written seven bits to a byte, lowest first; the top bit says that more follow.
inline constexpr int kLengthBits = 7;
// A length of 300 is 2 * 128 + 44, so it is written as 0xAC (44 with this bit set) and then 0x02.
inline constexpr uint8_t kMoreLength = 0x80;

// The values are the bytes in the stream itself, so renumbering one makes existing saves
// unreadable.
enum class Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class TypeCode : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : uint8_t { Boolean = 1, Int32 = 8, Single = 11, UInt32 = 15 };

enum class ArrayShape : uint8_t { Single = 0 };

struct NamedPrimitive {
    Primitive code;
    std::string_view name;
};

inline constexpr NamedPrimitive kPrimitives[] = {{Primitive::Boolean, ObjectGraph::kBoolean},
                                                 {Primitive::Int32, ObjectGraph::kInt32},
                                                 {Primitive::Single, ObjectGraph::kSingle},
                                                 {Primitive::UInt32, ObjectGraph::kUInt32}};

inline std::optional<Primitive> PrimitiveNamed(std::string_view type) {
    for (const auto& [code, name] : kPrimitives) {
        if (name == type) return code;
    }
    return std::nullopt;
}

/// Empty unless the type is an array.
inline std::string_view ElementOf(std::string_view type) {
    if (!type.ends_with(ObjectGraph::kArraySuffix)) return {};
    // One suffix goes at a time, so an array of arrays gives its inner array type. The result
    // points into the caller's text.
    return type.substr(0, type.size() - ObjectGraph::kArraySuffix.size());
}

} // namespace engine::nrbf
