#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

struct NodeEntry;

/// One value of a content file: nothing, a scalar, a list or an ordered map. It is immutable, cheap to copy, and
/// knows where it was written. Asking it for what it is not throws a ContentError with that file and line.
class Node {
public:
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    /// `file` is only the name that errors show. A repeated key is an error.
    static Node ParseYaml(std::string_view text, std::string_view file, int firstLine = 1);
    /// Much faster, for generated files; its nodes know no line.
    static Node ParseJson(std::string_view text, std::string_view file);

    /// A null node that stands for a place in a file of some other format.
    static Node At(std::string_view file, int line);

    /// New nodes that count as written where this one was.
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<NodeEntry> entries) const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    explicit operator bool() const { return !IsNull(); }
    /// A YAML tag such as "!append"; usually empty.
    std::string_view Tag() const;

    const std::string& Text() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    Vec2 AsVec2() const;
    /// [x, y, z], or [x, y] with z = 0.
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    /// "#rrggbb" and the other forms of Color::Parse, or [r, g, b] or [r, g, b, a] from 0 to 1.
    Color AsColor() const;

    /// The same, with a value for a node that is null or absent.
    std::string Text(std::string_view fallback) const { return *this ? Text() : std::string(fallback); }
    bool AsBool(bool fallback) const { return *this ? AsBool() : fallback; }
    int AsInt(int fallback) const { return *this ? AsInt() : fallback; }
    float AsFloat(float fallback) const { return *this ? AsFloat() : fallback; }
    Vec2 AsVec2(Vec2 fallback) const { return *this ? AsVec2() : fallback; }
    Vec3 AsVec3(Vec3 fallback) const { return *this ? AsVec3() : fallback; }
    Color AsColor(Color fallback) const { return *this ? AsColor() : fallback; }

    /// A null node counts as an empty list or map.
    std::span<const Node> Items() const;
    std::span<const NodeEntry> Entries() const;

    bool Has(std::string_view key) const;
    /// The value under a key, or a null node.
    const Node& operator[](std::string_view key) const;
    /// The value under a key that must be there.
    const Node& Require(std::string_view key) const;
    /// Fails on any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    std::string_view File() const;
    int Line() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The same for all copies of a node, for as long as one of them lives.
    const void* Identity() const { return _data.get(); }

private:
    struct Data;
    friend class NodeBuilder;

    Node With(Data data) const;
    std::vector<float> Numbers(size_t fewest, size_t most) const;

    std::shared_ptr<const Data> _data;
};

struct NodeEntry {
    Node key;
    Node value;

    const std::string& Name() const { return key.Text(); }
};

} // namespace engine
