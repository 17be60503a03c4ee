#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A stream that cannot be read, or a saved value that is not of the kind asked for.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What an MS-NRBF stream says, with no meaning attached. Objects point to each other by position in one flat list,
/// so a cycle or a long chain in a damaged file costs nothing.
struct ObjectGraph {
    /// Any other type name is a class, and "[]" after a name makes it an array.
    static constexpr std::string_view kBoolean = "Boolean";
    static constexpr std::string_view kInt32 = "Int32";
    static constexpr std::string_view kUInt32 = "UInt32";
    static constexpr std::string_view kSingle = "Single";
    static constexpr std::string_view kString = "String";
    static constexpr std::string_view kAnything = "Object";
    static constexpr std::string_view kArraySuffix = "[]";

    struct Link {
        size_t object = 0;
    };
    using Value = std::variant<std::monostate, bool, int32_t, uint32_t, float, Link>;

    struct Member {
        std::string name;
        std::string type;

        auto operator<=>(const Member&) const = default;
    };

    struct Layout {
        std::string name;
        /// None for strings and arrays.
        std::vector<Member> members;

        auto operator<=>(const Layout&) const = default;
    };

    /// A string, an array or a record.
    struct Item {
        size_t layout = 0;
        std::string text;
        /// An array's elements or a record's members.
        std::vector<Value> values;
        /// A value record: it is written inside its one owner.
        bool isEmbedded = false;
    };

    /// Takes time and memory in proportion to the bytes, whatever they are. Throws SaveError.
    static ObjectGraph FromBytes(std::string_view bytes);
    std::string ToBytes() const;

    const Layout& LayoutOf(const Item& object) const { return layouts[object.layout]; }

    std::vector<Layout> layouts;
    std::vector<Item> objects;
    Link root;
};

} // namespace engine
