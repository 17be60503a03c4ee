/*
 * Writes an ObjectGraph as MS-NRBF bytes, starting at the root. WriteGraph works through a queue
 * that grows as it goes: WriteObject writes an object, and its links either add to the queue or,
 * for strings and embedded records, are written in place by WriteLink. An id is given when an
 * object is first met, by Enqueue or WriteLink, and stays fixed, so later mentions can be
 * references. Objects that cannot be reached from the root are not written.
 */
#include <array>
#include <bit>
#include <utility>

#include "engine/serialization/ObjectGraph.h"
#include "engine/serialization/internal/StreamFormat.h"

namespace engine {
namespace {

using namespace nrbf;
using Link = ObjectGraph::Link;
using Value = ObjectGraph::Value;

constexpr std::string_view kLibraryName = "SaveData";
constexpr int32_t kLibraryId = 1;
// The library and the objects share one space of ids, so objects start after kLibraryId.
constexpr int32_t kFirstObjectId = 2;
constexpr int32_t kNoHeaders = -1;

TypeCode CodeOf(std::string_view type) {
    const std::string_view element = ElementOf(type);
    if (PrimitiveNamed(type)) return TypeCode::Primitive;
    if (PrimitiveNamed(element)) return TypeCode::PrimitiveArray;
    if (type == ObjectGraph::kString) return TypeCode::String;
    if (element == ObjectGraph::kString) return TypeCode::StringArray;
    if (type == ObjectGraph::kAnything) return TypeCode::Object;
    if (element == ObjectGraph::kAnything) return TypeCode::ObjectArray;
    // Classes, and arrays of anything not matched above: for a record Foo, both "Foo" and "Foo[]"
    // end here and are written with their full name.
    return TypeCode::Class;
}

/// Writes one stream: the root, then each object in the order in which it was first referred to.
class StreamWriter {
public:
    explicit StreamWriter(const ObjectGraph& graph)
        : _graph(graph), _ids(graph.objects.size()), _firstOfLayout(graph.layouts.size()) {}

    std::string WriteGraph() && {
        Write(Record::Header, Enqueue(_graph.root), kNoHeaders, kMajorVersion, kMinorVersion);
        Write(Record::Library, kLibraryId);
        WriteText(kLibraryName);
        // By index, because WriteObject appends to the queue and may move its storage.
        for (size_t next = 0; next < _queue.size(); ++next) WriteObject(_queue[next]);
        Write(Record::End);
        return std::move(_bytes);
    }

private:
    // The argument's type decides how many bytes go out, in the machine's own order: an int32_t
    // gives four, where a size_t would give eight on a 64-bit machine. Sizes are therefore cast
    // before they are passed.
    template <class... T>
    void Write(T... values) {
        (_bytes.append(std::bit_cast<std::array<char, sizeof values>>(values).data(), sizeof values), ...);
    }

    void WriteText(std::string_view text) {
        size_t length = text.size();
        // The cast keeps the low eight bits: 300 gives 0xAC, then 300 >> 7 = 2 is written as 0x02.
        for (; length >= kMoreLength; length >>= kLengthBits) Write(static_cast<uint8_t>(length | kMoreLength));
        Write(static_cast<uint8_t>(length));
        _bytes += text;
    }

    int32_t Enqueue(Link link) {
        if (_ids[link.object] == 0) {
            _ids[link.object] = _nextId++;
            _queue.push_back(link);
        }
        return _ids[link.object];
    }

    void WriteObject(Link link) {
        const ObjectGraph::Item& object = _graph.objects[link.object];
        const std::string& type = _graph.LayoutOf(object).name;
        const int32_t id = _ids[link.object];
        if (type == ObjectGraph::kString) {
            Write(Record::String, id);
            WriteText(object.text);
        } else if (const std::string_view element = ElementOf(type); !element.empty()) {
            WriteArrayHead(id, element, static_cast<int32_t>(object.values.size()));
            for (const Value& value : object.values) WriteValue(value, element);
        } else {
            WriteRecordHead(id, object.layout);
            const auto& members = _graph.LayoutOf(object).members;
            for (size_t i = 0; i < members.size(); ++i) WriteValue(object.values[i], members[i].type);
        }
    }

    void WriteArrayHead(int32_t id, std::string_view element, int32_t length) {
        constexpr int32_t kRank = 1;
        switch (const TypeCode code = CodeOf(element)) {
            case TypeCode::Primitive: Write(Record::PrimitiveArray, id, length); break;
            case TypeCode::String: Write(Record::StringArray, id, length); break;
            case TypeCode::Object: Write(Record::ObjectArray, id, length); break;
            // The element's code goes here and its details follow from WriteTypeDetails. The other
            // three record kinds already imply the code.
            default: Write(Record::BinaryArray, id, ArrayShape::Single, kRank, length, code);
        }
        WriteTypeDetails(element);
    }

    void WriteRecordHead(int32_t id, size_t layout) {
        // Later records of a layout name the first one and leave out the member names and types.
        // That id is negative if the first was written embedded.
        if (_firstOfLayout[layout] != 0) return Write(Record::ClassWithId, id, _firstOfLayout[layout]);
        _firstOfLayout[layout] = id;

        const auto& [name, members] = _graph.layouts[layout];
        Write(Record::ClassWithMembersAndTypes, id);
        WriteText(name);
        Write(static_cast<int32_t>(members.size()));
        for (const auto& member : members) WriteText(member.name);
        // Names, codes and details are three separate runs in the format, so these loops must not
        // be merged.
        for (const auto& member : members) Write(CodeOf(member.type));
        for (const auto& member : members) WriteTypeDetails(member.type);
        Write(kLibraryId);
    }

    void WriteTypeDetails(std::string_view type) {
        const TypeCode code = CodeOf(type);
        if (code == TypeCode::Primitive) Write(*PrimitiveNamed(type));
        if (code == TypeCode::PrimitiveArray) Write(*PrimitiveNamed(ElementOf(type)));
        if (code == TypeCode::Class) {
            WriteText(type);
            Write(kLibraryId);
        }
    }

    void WriteValue(const Value& value, std::string_view declaredType) {
        const auto writePrimitive = [&](Primitive type, auto number) {
            // Where the declared type is primitive, the reader expects bare bytes, so the value
            // must be of just that type. Elsewhere the record and its type go first.
            if (!PrimitiveNamed(declaredType)) Write(Record::TypedPrimitive, type);
            Write(number);
        };
        if (const auto* flag = std::get_if<bool>(&value)) return writePrimitive(Primitive::Boolean, *flag);
        if (const auto* number = std::get_if<int32_t>(&value)) return writePrimitive(Primitive::Int32, *number);
        if (const auto* number = std::get_if<uint32_t>(&value)) return writePrimitive(Primitive::UInt32, *number);
        if (const auto* number = std::get_if<float>(&value)) return writePrimitive(Primitive::Single, *number);
        if (const auto* link = std::get_if<Link>(&value)) return WriteLink(*link, declaredType);
        Write(Record::Null);
    }

    void WriteLink(Link link, std::string_view declaredType) {
        const ObjectGraph::Item& object = _graph.objects[link.object];
        const bool isString = _graph.LayoutOf(object).name == ObjectGraph::kString;
        // Where any type may stand, a value record is boxed: an object like the rest.
        const bool isEmbedded = object.isEmbedded && declaredType != ObjectGraph::kAnything;
        // Arrays, lists and shared records go to the queue, so a long chain of them does not
        // deepen the recursion. Strings and embedded records are written in place the first time;
        // a second mention of a string is a reference.
        if (_ids[link.object] != 0 || !(isString || isEmbedded)) return Write(Record::Reference, Enqueue(link));

        // A negative id tells readers that nothing refers to the record.
        _ids[link.object] = isEmbedded ? -_nextId++ : _nextId++;
        // The id has to be set by now, as WriteObject takes it from _ids.
        WriteObject(link);
    }

    const ObjectGraph& _graph;
    std::string _bytes;
    /// By object and by layout; 0 until it has been met.
    std::vector<int32_t> _ids;
    std::vector<int32_t> _firstOfLayout;
    std::vector<Link> _queue;
    int32_t _nextId = kFirstObjectId;
};

} // namespace

std::string ObjectGraph::ToBytes() const {
    return StreamWriter(*this).WriteGraph();
}

} // namespace engine
