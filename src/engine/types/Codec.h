/*
 * Chooses at compile time how a C++ type is read from content and how its references are
 * redirected after a copy. Codec<V> handles single values, and its specialisations handle
 * references and containers by passing each item to the item's own codec, so nested types work to
 * any depth. MakeValueType packs a codec into plain function pointers, through which code that
 * does not know V can create, assign, read and rebind values.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/types/TypeInfo.h"

// How each C++ type is read from content and copied. A type of your own joins in by having one of
//   static void Describe(Type<V>& type);                       a record: a map of its fields
//   static V FromContent(const Node& node);                    any other notation
//   static V FromContent(const Node& node, const ReadContext& context);
// A FromContent type that holds references to scene objects also has `void Rebind(const CopyMap&)`.

namespace engine {

// A declaration is enough here: is_base_of needs the derived type complete, not the base.
class Asset;
template <class T>
class Type;

void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(uint32_t& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
void ReadPlain(Vec2& value, const Node& node);
void ReadPlain(Vec3& value, const Node& node);
void ReadPlain(Vec4& value, const Node& node);
void ReadPlain(Vec2i& value, const Node& node);
void ReadPlain(Rect& value, const Node& node);
void ReadPlain(Color& value, const Node& node);
void ReadPlain(Node& value, const Node& node);

/// What a reference in content has to lead to.
struct WantedObject {
    const std::type_info& id;
    bool isAsset;
    // A plain function pointer, so a lambda given here cannot capture anything.
    bool (*matches)(Object&);
};

/// Null for `~`; fails if the reference leads nowhere or to something else.
Object* ReadReference(const WantedObject& wanted, const Node& node, const ReadContext& context);

// Satisfied by the presence of Describe alone. Type<V> must be fully defined by the time
// RecordType is instantiated, because an object of it is made there.
template <class V>
concept Record = requires(Type<V>& type) { V::Describe(type); };

template <Record V>
const TypeInfo& RecordType() {
    // Built on the first call and shared by all later ones; the language makes this initialisation
    // happen once even with several threads.
    static const TypeInfo info = [] {
        TypeInfo described;
        described.name = ShortName(typeid(V));
        Type<V> type(described);
        V::Describe(type);
        return described;
    }();
    return info;
}

template <class V>
struct Codec {
    static constexpr bool kHasNotation = requires(const Node& node) { V::FromContent(node); };
    static constexpr bool kHasContextNotation = requires(const Node& node) { V::FromContent(node, ReadContext{}); };
    // The value is passed as a non-const reference, which allows no number conversion: a double
    // does not match the float overload, so it is not plain.
    static constexpr bool kIsPlain = requires(V& value, const Node& node) { ReadPlain(value, node); };
    static constexpr bool kRebindsItself = requires(V& value) { value.Rebind(CopyMap{}); };

    static constexpr bool kReadable = kHasNotation || kHasContextNotation || kIsPlain || Record<V> || std::is_enum_v<V>;
    // A record counts as rebinding even if none of its fields holds a reference.
    static constexpr bool kRebinds = kRebindsItself || Record<V>;

    static void Read(V& value, const Node& node, const ReadContext& context) {
        // The order decides for types that fit several cases: a record that also has FromContent
        // is read by FromContent, and the form with a context wins over the one without.
        if constexpr (kHasContextNotation) {
            value = V::FromContent(node, context);
        } else if constexpr (kHasNotation) {
            value = V::FromContent(node);
        } else if constexpr (Record<V>) {
            // A record is filled in place, unlike the notations above, which replace the whole
            // value.
            RecordType<V>().ReadFields(Instance::OfRecord(&value), node, context);
        } else if constexpr (std::is_enum_v<V>) {
            value = ReadEnum<V>(node);
        } else if constexpr (kIsPlain) {
            ReadPlain(value, node);
        } else {
            // Fails when content is read, not when the code is compiled, so a type without a
            // notation can still be copied and assigned. kReadable tells the two kinds apart
            // beforehand.
            node.Fail("a " + ShortName(typeid(V)) + " cannot be written in content");
        }
    }

    static void Rebind(V& value, const CopyMap& copies) {
        if constexpr (kRebindsItself) {
            value.Rebind(copies);
        } else if constexpr (Record<V>) {
            RecordType<V>().RebindFields(Instance::OfRecord(&value), copies);
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr bool kReadable = true;
    // Copies of an object go on sharing its assets, so just references to other objects need
    // redirecting.
    static constexpr bool kRebinds = !std::is_base_of_v<Asset, T>;

    static Object* ToObject(const Ref<T>& value) {
        // The dynamic_cast also works when T is an interface that does not derive from Object. A
        // null reference stays null.
        return const_cast<Object*>(dynamic_cast<const Object*>(value.Get()));
    }
    static void FromObject(Ref<T>& value, Object* object) { value = dynamic_cast<T*>(object); }

    static void Read(Ref<T>& value, const Node& node, const ReadContext& context) {
        // The same cast as in FromObject, so an object that passes this test does not become null
        // when it is stored.
        const auto matches = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        FromObject(value, ReadReference({typeid(T), !kRebinds, matches}, node, context));
    }

    static void Rebind(Ref<T>& value, const CopyMap& copies) {
        // If A is copied together with B, the copy's reference to B moves to the new B. A
        // reference to an object outside the copied group is not in the table and keeps its
        // target.
        if (const auto copy = copies.find(ToObject(value)); copy != copies.end()) FromObject(value, copy->second);
    }
};

/// What the containers share: they can do what their items can.
template <class Item>
struct ContainerCodec {
    static constexpr bool kReadable = Codec<Item>::kReadable;
    static constexpr bool kRebinds = Codec<Item>::kRebinds;

    static Item ReadItem(const Node& node, const ReadContext& context) {
        // Starts from the type's defaults, since reading a record fills in an existing value.
        Item item{};
        Codec<Item>::Read(item, node, context);
        return item;
    }

    // Fits containers whose elements are the items themselves. The map, optional and shared_ptr
    // codecs hide it with versions of their own.
    static void Rebind(auto& items, const CopyMap& copies) {
        if constexpr (kRebinds) {
            for (Item& item : items) Codec<Item>::Rebind(item, copies);
        }
    }
};

template <class Item>
struct Codec<std::vector<Item>> : ContainerCodec<Item> {
    static void Read(std::vector<Item>& list, const Node& node, const ReadContext& context) {
        // The list from content replaces the old one and is not added to it.
        list.clear();
        for (const Node& item : node.Items()) list.push_back(Codec::ReadItem(item, context));
    }
};

template <class Item, size_t Size>
struct Codec<std::array<Item, Size>> : ContainerCodec<Item> {
    static void Read(std::array<Item, Size>& list, const Node& node, const ReadContext& context) {
        // The check comes before any element is read, and it keeps the index below within the
        // node's items.
        if (node.Items().size() != Size) node.Fail("expected a list of " + std::to_string(Size));
        for (size_t i = 0; i < Size; ++i) Codec<Item>::Read(list[i], node.Items()[i], context);
    }
};

template <class Key, class Item, class Less>
struct Codec<std::map<Key, Item, Less>> : ContainerCodec<Item> {
    static void Read(std::map<Key, Item, Less>& table, const Node& node, const ReadContext& context) {
        table.clear();
        for (const NodeEntry& entry : node.Entries()) {
            // emplace does not overwrite, so when two keys read as equal the first entry stays.
            table.emplace(ContainerCodec<Key>::ReadItem(entry.key, context), Codec::ReadItem(entry.value, context));
        }
    }

    static void Rebind(std::map<Key, Item, Less>& table, const CopyMap& copies) {
        // A map's keys are const, because changing one would break the order, so references are
        // followed in the items alone.
        for (auto& [key, item] : table) Codec<Item>::Rebind(item, copies);
    }
};

template <class Item>
struct Codec<std::optional<Item>> : ContainerCodec<Item> {
    static void Read(std::optional<Item>& value, const Node& node, const ReadContext& context) {
        // A null node leaves the optional empty, so content can clear a default.
        value.reset();
        if (node) value = Codec::ReadItem(node, context);
    }

    static void Rebind(std::optional<Item>& value, const CopyMap& copies) {
        if (value) Codec<Item>::Rebind(*value, copies);
    }
};

/// A record that code shares. Each copy of its owner gets a record of its own.
template <class Item>
struct Codec<std::shared_ptr<Item>> : ContainerCodec<Item> {
    // True even if the item holds no references, because Rebind is also where a copy gets its own
    // record.
    static constexpr bool kRebinds = true;

    static void Read(std::shared_ptr<Item>& value, const Node& node, const ReadContext& context) {
        value = node ? std::make_shared<Item>(Codec::ReadItem(node, context)) : nullptr;
    }

    static void Rebind(std::shared_ptr<Item>& value, const CopyMap& copies) {
        if (!value) return;
        // Assigning a shared_ptr copies just the pointer, so until here the copy shares its record
        // with the original. Rebinding without this step would redirect the original's references
        // too.
        value = std::make_shared<Item>(*value);
        Codec<Item>::Rebind(*value, copies);
    }
};

template <class V>
constexpr ValueType MakeValueType() {
    ValueType type{
        .id = typeid(V),
        .create = [] { return std::shared_ptr<void>(std::make_shared<V>()); },
        .assign = [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
        .read = [](void* value, const Node& node,
                   const ReadContext& context) { Codec<V>::Read(*static_cast<V*>(value), node, context); },
        .rebind = nullptr,
        .toObject = nullptr,
        .fromObject = nullptr,
    };
    // A null rebind tells callers that the type has nothing to redirect.
    if constexpr (Codec<V>::kRebinds) {
        type.rebind = [](void* value, const CopyMap& copies) { Codec<V>::Rebind(*static_cast<V*>(value), copies); };
    }
    // Of the codecs here, the one for Ref has these functions, so a toObject that is not null
    // marks a reference.
    if constexpr (requires { &Codec<V>::ToObject; }) {
        type.toObject = [](const void* value) { return Codec<V>::ToObject(*static_cast<const V*>(value)); };
        type.fromObject = [](void* value, Object* object) { Codec<V>::FromObject(*static_cast<V*>(value), object); };
    }
    return type;
}

// One constant for each type, with the same address throughout the program, so pointers to it stay
// valid.
template <class V>
inline constexpr ValueType kValueType = MakeValueType<V>();

template <class V>
ValueView ViewOf(const V& value) {
    // The view points to the caller's value and must not outlive it.
    return {&kValueType<V>, &value};
}

template <class V>
Value ValueOf(V value) {
    // Unlike a view, this owns its value, which is const because copies of the pointer share it.
    return {kValueType<V>, std::make_shared<const V>(std::move(value))};
}

template <class V>
V ReadValue(const Node& node, const ReadContext& context = {}) {
    // ContainerCodec serves here just for its ReadItem, so V need not be a container.
    return ContainerCodec<V>::ReadItem(node, context);
}

/// The type in which an argument for parameter P is kept: objects as a Ref, texts as a string.
template <class P, class Bare = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<P>>>>
using StoredAs = std::conditional_t<std::is_polymorphic_v<Bare>, Ref<Bare>,
                                    std::conditional_t<std::is_same_v<Bare, std::string_view>, std::string, Bare>>;

} // namespace engine
