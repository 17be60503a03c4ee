/*
 * Parses MS-NRBF bytes in one forward pass into an ObjectGraph. ReadGraph takes the header, then
 * record after record until the end record; ReadObject registers an id, adds an object and fills
 * it, and values may hold further objects inline, which recurse through ReadValue. A reference may
 * name an object that comes later, so references are collected and resolved once the end is
 * reached. The position, the id map and the value budget are shared by the steps, and the order of
 * the reads is the format itself. Failures are thrown as SaveError.
 */
#include <cstring>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/serialization/ObjectGraph.h"
#include "engine/serialization/internal/StreamFormat.h"

namespace engine {
namespace {

using namespace nrbf;
using Link = ObjectGraph::Link;
using Value = ObjectGraph::Value;

// Bounds the recursion from ReadObject through ReadValue and back. Top-level objects have depth 0,
// so an object at depth 32 is read and one at 33 is refused; links made by reference do not count.
constexpr int kMaxNesting = 32;
constexpr int kMaxLengthBytes = 5;
/// Every value takes a byte of the stream, except in a run of nulls. This many more are allowed for those.
constexpr size_t kSpareValues = 1 << 16;

std::string ArrayOf(std::string_view element) {
    return std::string(element).append(ObjectGraph::kArraySuffix);
}

/// Parses one stream.
class StreamReader {
public:
    // The budget is for the stream as a whole: 100 bytes allow 65,636 values in total, however
    // they are divided among arrays and records.
    explicit StreamReader(std::string_view bytes) : _bytes(bytes), _valuesLeft(bytes.size() + kSpareValues) {}

    ObjectGraph ReadGraph() && {
        const int32_t rootId = ReadHeader();
        for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadObject(record, 0);
        if (_position != _bytes.size()) Fail("data after the end");

        _graph.root = Resolve(rootId);
        for (const auto& [owner, index, id] : _references) _graph.objects[owner].values[index] = Resolve(id);
        return std::move(_graph);
    }

private:
    /// A value that names an object which may come later in the stream.
    struct Reference {
        size_t owner;
        size_t index;
        int32_t id;
    };

    [[noreturn]] void Fail(std::string_view problem) const {
        throw SaveError(fmt::format("unreadable save: {} (byte {} of {})", problem, _position, _bytes.size()));
    }

    std::string_view Take(size_t count) {
        // Compared with what is left, as _position + count could overflow for a huge count. The
        // position never passes the end, so the subtraction cannot wrap.
        if (count > _bytes.size() - _position) Fail("the data end early");
        _position += count;
        return _bytes.substr(_position - count, count);
    }

    template <class T>
    T Read() {
        T value;
        // Copied because the stream aligns nothing. The bytes are taken in the machine's own
        // order, which has to be little-endian like the format's.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    size_t ReadCount() {
        const auto count = Read<int32_t>();
        if (count < 0) Fail("a negative count");
        return static_cast<size_t>(count);
    }

    std::string ReadText() {
        uint64_t length = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const uint64_t byte = Read<uint8_t>();
            // Groups of 7 bits, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300. Five groups
            // cannot overflow 64 bits, and Take refuses a length that goes beyond the data.
            length |= (byte % kMoreLength) << (i * kLengthBits);
            if (byte < kMoreLength) return std::string(Take(length));
        }
        Fail("a string's length does not end");
    }

    int32_t ReadHeader() {
        if (Read<Record>() != Record::Header) Fail("not an MS-NRBF stream");
        const auto rootId = Read<int32_t>();
        Read<int32_t>(); // The header id matters only to remote calls.
        if (Read<int32_t>() != kMajorVersion || Read<int32_t>() != kMinorVersion) Fail("an unknown version");
        return rootId;
    }

    /// Passes over libraries: a type is known by its name alone.
    Record NextRecord() {
        auto record = Read<Record>();
        for (; record == Record::Library; record = Read<Record>()) {
            Read<int32_t>();
            ReadText();
        }
        return record;
    }

    std::string_view ReadPrimitiveType() {
        const auto wanted = Read<Primitive>();
        for (const auto& [code, name] : kPrimitives) {
            if (code == wanted) return name;
        }
        Fail("a kind of number that saves do not use");
    }

    Value ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return Read<uint8_t>() != 0;
            case Primitive::Int32: return Read<int32_t>();
            case Primitive::UInt32: return Read<uint32_t>();
            case Primitive::Single: return Read<float>();
        }
        Fail("a kind of number that saves do not use");
    }

    std::string ReadClassName() {
        std::string name = ReadText();
        // Strings and primitives are told from classes by name alone, so a class with such a name
        // would be taken for something it is not. Array names pass here, since a member may be
        // declared as an array of records.
        if (name.empty() || name == ObjectGraph::kString || PrimitiveNamed(name)) Fail("a class with a reserved name");
        return name;
    }

    std::string ReadType(TypeCode code) {
        switch (code) {
            case TypeCode::Primitive: return std::string(ReadPrimitiveType());
            case TypeCode::String: return std::string(ObjectGraph::kString);
            case TypeCode::Object: return std::string(ObjectGraph::kAnything);
            case TypeCode::PrimitiveArray: return ArrayOf(ReadPrimitiveType());
            case TypeCode::StringArray: return ArrayOf(ObjectGraph::kString);
            case TypeCode::ObjectArray: return ArrayOf(ObjectGraph::kAnything);
            case TypeCode::Class: {
                std::string name = ReadClassName();
                Read<int32_t>(); // Its library.
                return name;
            }
        }
        Fail("a kind of member that saves do not use");
    }

    Link ReadObject(Record record, int depth) {
        if (depth > kMaxNesting) Fail("records nested too deeply");
        const Link link{_graph.objects.size()};
        // Registered before the contents are read, so that a nested record can already name this
        // one as the source of its layout.
        if (!_objectsById.emplace(Read<int32_t>(), link).second) Fail("an object id used twice");
        // Nested objects make this vector grow and move, which is why the methods pass links and
        // look the object up again instead of keeping a reference to it.
        _graph.objects.emplace_back();

        switch (record) {
            case Record::String: ReadString(link); break;
            case Record::ClassWithMembersAndTypes: ReadMembers(link, ReadClassLayout(), depth); break;
            case Record::ClassWithId: ReadMembers(link, ReadEarlierLayout(), depth); break;
            case Record::BinaryArray:
            case Record::PrimitiveArray:
            case Record::ObjectArray:
            case Record::StringArray: ReadArray(link, record, depth); break;
            default: Fail(fmt::format("a record of type {} does not belong here", static_cast<int>(record)));
        }
        return link;
    }

    size_t AddLayout(ObjectGraph::Layout layout) {
        _graph.layouts.push_back(std::move(layout));
        return _graph.layouts.size() - 1;
    }

    void ReadString(Link link) {
        _graph.objects[link.object].layout = kStringLayout;
        _graph.objects[link.object].text = ReadText();
    }

    size_t ReadClassLayout() {
        ObjectGraph::Layout layout{ReadClassName(), {}};
        if (!ElementOf(layout.name).empty()) Fail("a class named like an array");
        // Even an empty name takes a byte, so a huge count runs out of data instead of growing the
        // list without limit.
        for (size_t left = ReadCount(); left > 0; --left) layout.members.push_back({ReadText(), {}});
        // The type codes come first, all together, then the details of those types that have some.
        // The codes are kept as a view while reading moves on.
        const std::string_view codes = Take(layout.members.size());
        for (size_t i = 0; i < codes.size(); ++i) layout.members[i].type = ReadType(static_cast<TypeCode>(codes[i]));
        Read<int32_t>(); // Its library.
        return AddLayout(std::move(layout));
    }

    size_t ReadEarlierLayout() {
        // Unlike an ordinary reference, this one must name an object already begun. An object that
        // names itself still has layout 0, the string layout, and is refused below.
        const size_t layout = _graph.objects[Resolve(Read<int32_t>()).object].layout;
        if (layout == kStringLayout || !ElementOf(_graph.layouts[layout].name).empty()) Fail("a record of no class");
        return layout;
    }

    /// Fills an object with nulls, for its values to replace.
    void Allocate(Link link, size_t layout, size_t count) {
        if (count > _valuesLeft) Fail("more values than the data can hold");
        _valuesLeft -= count;
        _graph.objects[link.object].layout = layout;
        _graph.objects[link.object].values.resize(count);
    }

    void ReadMembers(Link link, size_t layout, int depth) {
        const size_t count = _graph.layouts[layout].members.size();
        Allocate(link, layout, count);
        for (size_t i = 0; i < count;) {
            i += ReadValue(link, i, PrimitiveNamed(_graph.layouts[layout].members[i].type), depth);
        }
    }

    void ReadArray(Link link, Record record, int depth) {
        if (record == Record::BinaryArray && (Read<ArrayShape>() != ArrayShape::Single || Read<int32_t>() != 1)) {
            Fail("an array of more than one dimension");
        }
        const size_t count = ReadCount();
        // ReadType takes from the stream what the record kind leaves open: nothing more for
        // strings and objects, one code for primitives, and for a BinaryArray a type code with its
        // details.
        const std::string element = ReadType(ElementCode(record));
        const auto primitive = PrimitiveNamed(element);
        Allocate(link, AddLayout({ArrayOf(element), {}}), count);
        for (size_t i = 0; i < count;) i += ReadValue(link, i, primitive, depth);
    }

    TypeCode ElementCode(Record array) {
        switch (array) {
            case Record::PrimitiveArray: return TypeCode::Primitive;
            case Record::StringArray: return TypeCode::String;
            case Record::ObjectArray: return TypeCode::Object;
            default: return Read<TypeCode>();
        }
    }

    /// Returns how many values it filled, which is more than one for a run of nulls.
    size_t ReadValue(Link owner, size_t index, std::optional<Primitive> declared, int depth) {
        Value value;
        // A slot declared primitive holds bare bytes with no record type, so TypedPrimitive stands
        // in here and the declared type replaces the one that would otherwise be read.
        switch (const Record record = declared ? Record::TypedPrimitive : NextRecord()) {
            case Record::Null: break;
            case Record::FewNulls: return CheckNullRun(owner, index, Read<uint8_t>());
            case Record::ManyNulls: return CheckNullRun(owner, index, ReadCount());
            case Record::Reference: _references.push_back({owner.object, index, Read<int32_t>()}); break;
            case Record::TypedPrimitive: value = ReadPrimitive(declared ? *declared : Read<Primitive>()); break;
            default: value = ReadObject(record, depth + 1);
        }
        _graph.objects[owner.object].values[index] = value;
        return 1;
    }

    // Nothing is written, because Allocate has already made the slots null. A run may end exactly
    // at the last slot: among 10 values, a run that starts at index 7 may cover at most 3.
    size_t CheckNullRun(Link owner, size_t index, size_t count) const {
        if (count == 0 || count > _graph.objects[owner.object].values.size() - index) Fail("a misfit run of nulls");
        return count;
    }

    Link Resolve(int32_t id) const {
        const auto found = _objectsById.find(id);
        if (found == _objectsById.end()) Fail(fmt::format("object {} is missing", id));
        return found->second;
    }

    static constexpr size_t kStringLayout = 0;

    std::string_view _bytes;
    size_t _position = 0;
    size_t _valuesLeft;
    // Layout 0 must be there from the start, because ReadString uses it without adding one.
    ObjectGraph _graph{.layouts = {{std::string(ObjectGraph::kString), {}}}, .objects = {}, .root = {}};
    /// Ordered, so that no choice of ids can make it slow.
    std::map<int32_t, Link> _objectsById;
    std::vector<Reference> _references;
};

} // namespace

ObjectGraph ObjectGraph::FromBytes(std::string_view bytes) {
    return StreamReader(bytes).ReadGraph();
}

} // namespace engine
