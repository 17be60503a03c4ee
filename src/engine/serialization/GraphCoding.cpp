/*
 * Turns saved values into an object graph and back. The encoder appends objects, shares equal
 * layouts and refers to objects by index; Finish wraps everything in a root table of keys and
 * values. The decoder treats the bytes as possibly malformed: each access checks type, member name
 * and position, and throws SaveError on a mismatch. Limits on nesting and on the total unpacked
 * size keep a small stream from using up stack or memory.
 */
#include "engine/serialization/GraphCoding.h"

#include <fmt/format.h>

namespace engine {
namespace {

using Link = ObjectGraph::Link;
using Value = ObjectGraph::Value;

// Every existing save holds these names.
constexpr char kTableType[] = "Table";
constexpr char kTableKeys[] = "Keys";
constexpr char kTableValues[] = "Values";
constexpr char kListItems[] = "Items";
constexpr char kEnumNumber[] = "value__";

constexpr int kMaxRecordDepth = 32;
/// The most memory that a byte of a stream may turn into; a null string, the honest worst, takes 40.
constexpr size_t kMaxGrowth = 64;

} // namespace

ObjectGraph GraphEncoder::Finish(std::vector<Value> keys, std::vector<Value> values) && {
    // The arrays come first, since the table's layout names their types and its values link to
    // them. The graph is moved out, so the encoder is spent afterwards.
    const Link keyArray = AddArray(ObjectGraph::kString, std::move(keys));
    const Link valueArray = AddArray(ObjectGraph::kAnything, std::move(values));
    _graph.root = AddObject({kTableType, {{kTableKeys, TypeOf(keyArray)}, {kTableValues, TypeOf(valueArray)}}},
                            {keyArray, valueArray});
    return std::move(_graph);
}

Value GraphEncoder::Encode(const std::string& text) {
    // Every call adds a new object, even for a text that was saved before.
    const Link link = AddObject({std::string(ObjectGraph::kString), {}}, {});
    _graph.objects[link.object].text = text;
    return link;
}

Value GraphEncoder::Encode(const SavedEnum& value) {
    // An enumeration is a record with a single number in it, the shape that IsEnum recognises.
    return Embedded(AddObject({value.type, {{kEnumNumber, std::string(ObjectGraph::kInt32)}}}, {value.number}));
}

Link GraphEncoder::AddObject(ObjectGraph::Layout layout, std::vector<Value> values) {
    // The current size is the index that a new layout is about to get: with two known, a third
    // becomes 2. For a known layout the offered index is ignored and the old one used.
    const auto [known, isNew] = _layouts.try_emplace(layout, _graph.layouts.size());
    if (isNew) _graph.layouts.push_back(std::move(layout));
    _graph.objects.push_back({known->second, {}, std::move(values)});
    return {_graph.objects.size() - 1};
}

Link GraphEncoder::AddArray(std::string_view elementType, std::vector<Value> elements) {
    return AddObject({std::string(elementType).append(ObjectGraph::kArraySuffix), {}}, std::move(elements));
}

// A list is a record whose only member links to the array with its elements; ArrayOfList undoes
// this.
Link GraphEncoder::AddList(std::string type, Link array) {
    return AddObject({std::move(type), {{kListItems, TypeOf(array)}}}, {array});
}

Link GraphEncoder::Embedded(Link record) {
    _graph.objects[record.object].isEmbedded = true;
    return record;
}

const std::string& GraphEncoder::TypeOf(Link link) const {
    return _graph.LayoutOf(_graph.objects[link.object]).name;
}

// _shared gets one slot for each object, so _graph has to be initialised before it. A stream of
// 100 bytes may unpack to 6400.
GraphDecoder::GraphDecoder(std::string_view bytes)
    : _graph(ObjectGraph::FromBytes(bytes)), _shared(_graph.objects.size()), _bytesLeft(bytes.size() * kMaxGrowth) {}

GraphDecoder::Table GraphDecoder::RootTable() const {
    const ObjectGraph::Item& root = Expect(_graph.root, kTableType);
    ExpectMemberCount(root, 2);
    const Table table{Expect(MemberOf(root, 0, kTableKeys), "String[]").values,
                      Expect(MemberOf(root, 1, kTableValues), "Object[]").values};
    // Keys and values belong together by index, so arrays of unequal length cannot be read.
    if (table.keys.size() != table.values.size()) throw SaveError("unreadable save: keys and values do not pair up");
    return table;
}

std::string_view GraphDecoder::TypeOf(const Value& value) const {
    // A linked object goes by the name that the stream gave it, a plain value by the alternative
    // it holds.
    if (const auto* link = std::get_if<Link>(&value)) return _graph.LayoutOf(_graph.objects[link->object]).name;
    if (std::holds_alternative<bool>(value)) return ObjectGraph::kBoolean;
    if (std::holds_alternative<int32_t>(value)) return ObjectGraph::kInt32;
    if (std::holds_alternative<uint32_t>(value)) return ObjectGraph::kUInt32;
    if (std::holds_alternative<float>(value)) return ObjectGraph::kSingle;
    return "null";
}

bool GraphDecoder::IsEnum(const Value& value) const {
    const auto* link = std::get_if<Link>(&value);
    if (!link) return false;
    const ObjectGraph::Item& object = _graph.objects[link->object];
    const auto& members = _graph.LayoutOf(object).members;
    // Judged by shape alone: the type's name plays no part.
    return members.size() == 1 && members[0].name == kEnumNumber && std::holds_alternative<int32_t>(object.values[0]);
}

void GraphDecoder::FailType(const Value& found, std::string_view expected) const {
    // The found name comes from the stream, so at most 80 characters of it enter the message.
    throw SaveError(fmt::format("unreadable save: found {:.80} in place of {}", TypeOf(found), expected));
}

void GraphDecoder::Decode(const Value& value, std::string& text) {
    // Null reads as an empty text here; the overload for optional strings keeps the two apart.
    if (std::holds_alternative<std::monostate>(value)) return text.clear();
    const std::string& saved = Expect(value, ObjectGraph::kString).text;
    // Paid for on every copy, because many links may lead to one text: 1000 bytes linked 100 times
    // cost 100000.
    Spend(saved.size());
    text = saved;
}

void GraphDecoder::Decode(const Value& value, std::optional<std::string>& text) {
    if (std::holds_alternative<std::monostate>(value)) return text.reset();
    Decode(value, text.emplace());
}

void GraphDecoder::Decode(const Value& value, SavedEnum& result) {
    Spend(TypeOf(value).size());
    // A bare int32 is accepted too, and then its type is the name of the plain integer.
    result = {std::string(TypeOf(value)), EnumNumber(value)};
}

const ObjectGraph::Item& GraphDecoder::Expect(const Value& value, std::string_view type) const {
    const auto* link = std::get_if<Link>(&value);
    // Plain values fail whatever type was asked for, so callers may rely on a link after this.
    if (!link || TypeOf(value) != type) FailType(value, type);
    return _graph.objects[link->object];
}

const Value& GraphDecoder::MemberOf(const ObjectGraph::Item& record, size_t index, std::string_view name) const {
    const auto& [type, members] = _graph.LayoutOf(record);
    // Name and position must both match, so members saved in another order are rejected.
    if (index >= members.size() || members[index].name != name) {
        throw SaveError(fmt::format("unreadable save: {} lacks its member {}", type, name));
    }
    return record.values[index];
}

void GraphDecoder::ExpectMemberCount(const ObjectGraph::Item& record, size_t count) const {
    if (record.values.size() == count) return;
    throw SaveError(fmt::format("unreadable save: {} has {} members in place of {}", _graph.LayoutOf(record).name,
                                record.values.size(), count));
}

const Value& GraphDecoder::ArrayOfList(const Value& list, std::string_view type) const {
    const ObjectGraph::Item& record = Expect(list, type);
    ExpectMemberCount(record, 1);
    return MemberOf(record, 0, kListItems);
}

int32_t GraphDecoder::EnumNumber(const Value& value) const {
    if (const auto* number = std::get_if<int32_t>(&value)) return *number;
    if (!IsEnum(value)) FailType(value, "an enumeration");
    return std::get<int32_t>(_graph.objects[std::get<Link>(value).object].values[0]);
}

std::any& GraphDecoder::SharedValueOf(const Value& value, std::string_view type) {
    Expect(value, type);
    // Links to the same object get the same slot, so a value decoded through one can be found
    // again through another.
    return _shared[std::get<Link>(value).object];
}

void GraphDecoder::Descend() {
    // The 32nd level still passes and the 33rd throws.
    if (++_depth > kMaxRecordDepth) throw SaveError("unreadable save: records nested too deeply");
}

void GraphDecoder::Spend(size_t bytes) {
    // Compared before subtracting, as the unsigned budget would otherwise wrap round to a huge
    // number. Spending exactly what is left is allowed.
    if (bytes > _bytesLeft) throw SaveError("unreadable save: it unpacks to far more than its size");
    _bytesLeft -= bytes;
}

} // namespace engine
