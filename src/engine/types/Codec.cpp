/*
 * Reads the basic value types and object references from content nodes. The ReadPlain overloads
 * mostly pass on to the node's own conversions, adding checks where a value could be misread.
 * ReadReference chooses between the objects of the current scope and the asset library.
 */
#include "engine/types/Codec.h"

#include "engine/assets/internal/AssetLibrary.h"
#include "engine/base/Strings.h"
#include "engine/scene/internal/ObjectScope.h"

namespace engine {

void ReadPlain(bool& value, const Node& node) {
    value = node.AsBool();
}

void ReadPlain(int& value, const Node& node) {
    value = node.AsInt();
}

void ReadPlain(uint32_t& value, const Node& node) {
    // The cast would turn -1 into 4294967295.
    if (node.AsInt() < 0) node.Fail("expected a number that is not negative");
    value = static_cast<uint32_t>(node.AsInt());
}

void ReadPlain(float& value, const Node& node) {
    value = node.AsFloat();
}

void ReadPlain(std::string& value, const Node& node) {
    value = node.Text("");
    // Text that still holds "$(" is refused, so "$(speed)" cannot slip through as an ordinary
    // string.
    if (Contains(value, "$(")) node.Fail("'" + value + "' uses a parameter that is not declared");
}

void ReadPlain(Vec2& value, const Node& node) {
    value = node.AsVec2();
}

void ReadPlain(Vec3& value, const Node& node) {
    value = node.AsVec3();
}

void ReadPlain(Vec4& value, const Node& node) {
    value = node.AsVec4();
}

void ReadPlain(Vec2i& value, const Node& node) {
    // Reading through the array codec makes a list of any length but two fail.
    const auto numbers = ReadValue<std::array<int, 2>>(node);
    value = {numbers[0], numbers[1]};
}

void ReadPlain(Rect& value, const Node& node) {
    const Vec4 numbers = node.AsVec4();
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(Color& value, const Node& node) {
    value = node.AsColor();
}

void ReadPlain(Node& value, const Node& node) {
    value = node;
}

Object* ReadReference(const WantedObject& wanted, const Node& node, const ReadContext& context) {
    if (!node) return nullptr;
    // A plain Object may be a scene object or an asset. The scope is asked first, and a name that
    // it does not know is looked up as an asset. Any other type that is not an asset goes straight
    // to the scope, if there is one.
    const bool mayBeEither = wanted.id == typeid(Object);
    if (context.scope && !wanted.isAsset && (!mayBeEither || context.scope->Knows(node.Text()))) {
        return &context.scope->Find(node.Text(), node, ShortName(wanted.id), wanted.matches);
    }
    Asset& asset = AssetLibrary::Get().Resolve(node, context.file, TypeInfo::Find(wanted.id));
    // The found asset can be of another type, and the caller's cast would silently make that null.
    if (!wanted.matches(asset)) {
        node.Fail("expected a " + ShortName(wanted.id) + ", but '" + asset.Name() + "' is a " + asset.GetType().name);
    }
    return &asset;
}

} // namespace engine
