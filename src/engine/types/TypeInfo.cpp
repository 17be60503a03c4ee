/*
 * Keeps one record for each registered class and builds its TypeInfo when somebody first asks for
 * it. Registration merely stores names and function pointers while static objects are set up; a
 * later look-up runs the class's describe function, after its base's, and keeps the result. Fields
 * and methods are then reached through untyped pointers, with ValueType's functions creating,
 * assigning, reading and rebinding the values.
 */
#include "engine/types/TypeInfo.h"

#include <cassert>
#include <map>
#include <typeindex>
#include <unordered_set>

#include "engine/base/Node.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace engine {
namespace {

struct RegisteredClass {
    std::string_view name;
    const std::type_info* base;
    void (*describe)(TypeInfo&);
    std::unique_ptr<TypeInfo> info{};
};

// `classesByName` points into `classes`, whose elements stay put when the table grows. The names
// are views, so their text must last as long as the program, as a literal's does.
struct Registry {
    std::unordered_map<std::type_index, RegisteredClass> classes;
    /// In the order of their names.
    std::map<std::string_view, const std::type_info*> idsByName;
    /// For the look-ups by name that loading makes for every component and asset.
    std::unordered_map<std::string_view, RegisteredClass*> classesByName;
    /// By address, which is cheaper to hash than a type_index, and is one for each class in a program.
    std::unordered_set<const std::type_info*> placed;
    // The next TypeInfo::index. A base is described before it is taken, so a base gets 0 and its
    // derived class 1 when neither was known.
    size_t described = 0;
};

// A local static is built on the first call, so registrations from any source file find it ready,
// whichever of them runs first.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// A class's own members come first, so that they hide those of its bases.
std::unique_ptr<TypeInfo> Describe(const RegisteredClass& registered);

// `info` stays null until Describe returns, so a describe function must not look up its own class:
// that would recurse without end.
const TypeInfo* InfoOf(RegisteredClass& registered) {
    if (!registered.info) registered.info = Describe(registered);
    return registered.info.get();
}

std::unique_ptr<TypeInfo> Describe(const RegisteredClass& registered) {
    auto info = std::make_unique<TypeInfo>();
    info->name = registered.name;
    info->base = registered.base ? &TypeInfo::Of(*registered.base) : nullptr;
    info->index = TheRegistry().described++;
    // Set before `describe` runs, so that a call to Order there replaces the inherited value.
    if (info->base) info->order = info->base->order;
    registered.describe(*info);
    if (info->base) {
        // The base's lists already hold those of its own bases, so one level is enough. A hidden
        // field stays in the list and is still copied and rebound.
        info->fields.insert(info->fields.end(), info->base->fields.begin(), info->base->fields.end());
        info->methods.insert(info->methods.end(), info->base->methods.begin(), info->base->methods.end());
    }
    return info;
}

/// Changes a field in place, or through its getter and setter.
void Edit(const Field& field, Instance owner, const auto& change) {
    if (field.address) return change(field.address(field, owner));
    // A property is edited as a temporary: the setter runs once, with the finished value, and not
    // at all if the change throws.
    const auto value = field.type->create();
    field.get(field, owner, value.get());
    change(value.get());
    field.set(field, owner, value.get());
}

} // namespace

// Called from a constructor, this would see and cache the class being constructed, not the final
// one.
const TypeInfo& DescribedObject::LookUpType() const {
    _type = &TypeInfo::Of(typeid(*this));
    return *_type;
}

Value Field::Get(Instance owner) const {
    auto value = type->create();
    if (address) {
        type->assign(value.get(), address(*this, owner));
    } else {
        get(*this, owner, value.get());
    }
    return {*type, std::move(value)};
}

void Field::Set(Instance owner, ValueView value) const {
    // What follows casts the data without checking it, so a value of another type would be
    // misread.
    assert(value.type == type);
    if (address) {
        type->assign(address(*this, owner), value.data);
    } else {
        set(*this, owner, value.data);
    }
}

void Field::Read(Instance owner, const Node& node, const ReadContext& context) const {
    Edit(*this, owner, [&](void* value) { type->read(value, node, context); });
}

void Field::Copy(Instance from, Instance to, const CopyMap& copies) const {
    // A property's setter gets the value already rebound, so it is never handed a reference to an
    // original that has a copy. A member is assigned first and then rebound in place.
    if (!address) return Set(to, Get(from).Rebound(copies));
    void* copy = address(*this, to);
    type->assign(copy, address(*this, from));
    if (type->rebind) type->rebind(copy, copies);
}

// Lists of different lengths are never equal, so an empty one fits just the methods without
// parameters.
bool Method::Accepts(std::span<const ValueType* const> argumentTypes) const {
    return std::ranges::equal(parameters, argumentTypes,
                              [](auto* wanted, auto* given) { return wanted->Accepts(*given); });
}

void Method::Invoke(Object& target, std::span<const ValueView> arguments) const {
    assert(arguments.size() == parameters.size());
    std::array<const void*, kMostParameters> values{};
    // Owns the converted references until the call returns, as `values` holds bare pointers.
    std::array<std::shared_ptr<void>, kMostParameters> converted;
    for (size_t i = 0; i < arguments.size(); ++i) {
        values[i] = arguments[i].data;
        if (arguments[i].type == parameters[i]) continue;
        // Two different Ref types have no direct conversion, so the reference goes through a plain
        // Object pointer.
        converted[i] = parameters[i]->create();
        parameters[i]->fromObject(converted[i].get(), arguments[i].type->toObject(arguments[i].data));
        values[i] = converted[i].get();
    }
    call(*this, target, values.data());
}

// An unknown name gives null, but a known class whose base is not registered still throws, because
// its description is built here.
const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = TheRegistry().classesByName.find(name);
    return found == TheRegistry().classesByName.end() ? nullptr : InfoOf(*found->second);
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    const auto found = TheRegistry().classes.find(id);
    return found == TheRegistry().classes.end() ? nullptr : InfoOf(found->second);
}

const TypeInfo& TypeInfo::Of(const std::type_info& id) {
    const TypeInfo* type = Find(id);
    if (!type) throw std::logic_error(ShortName(id) + " needs a REGISTER_TYPE");
    return *type;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, id] : TheRegistry().idsByName) types.push_back(Find(*id));
    return types;
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other || (base && base->DerivesFrom(other));
}

// Takes the first match, which is the class's own field when a base has one of the same name.
const Field* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Field& TypeInfo::RequireField(std::string_view fieldName, const Node& where) const {
    if (const Field* field = FindField(fieldName)) return *field;
    std::vector<std::string_view> names;
    for (const Field& field : fields) names.push_back(field.name);
    where.Fail(UnknownName(name + " field", fieldName, names));
}

// The first fitting entry wins. Of two overloads that each take one reference, the one described
// first is chosen, even if the other's type matches exactly.
const Method* TypeInfo::FindMethod(std::string_view methodName, std::span<const ValueType* const> argumentTypes) const {
    const auto found = std::ranges::find_if(
        methods, [&](const Method& method) { return method.name == methodName && method.Accepts(argumentTypes); });
    return found == methods.end() ? nullptr : &*found;
}

void TypeInfo::ReadFields(Instance owner, const Node& node, const ReadContext& context,
                          std::initializer_list<std::string_view> otherKeys) const {
    for (const NodeEntry& entry : node.Entries()) {
        // Checked before the fields, so a field that shares a name with one of these keys is not
        // read here. Entries before an unknown key have already been applied when that key fails.
        if (std::ranges::find(otherKeys, entry.Name()) != otherKeys.end()) continue;
        RequireField(entry.Name(), entry.key).Read(owner, entry.value, context);
    }
}

void TypeInfo::CopyFields(Instance from, Instance to, const CopyMap& copies) const {
    for (const Field& field : fields) field.Copy(from, to, copies);
}

void TypeInfo::RebindFields(Instance record, const CopyMap& copies) const {
    for (const Field& field : fields) {
        // Types without references are passed over, which also spares their properties a needless
        // setter call.
        if (field.type->rebind) Edit(field, record, [&](void* value) { field.type->rebind(value, copies); });
    }
}

TypeRegistration::TypeRegistration(std::string_view name, const std::type_info& id, const std::type_info* base,
                                   void (*describe)(TypeInfo&)) {
    // This runs while static objects are set up, where an uncaught exception ends the program
    // before main.
    if (!TheRegistry().idsByName.emplace(name, &id).second) {
        throw std::logic_error("Two classes are registered as " + std::string(name));
    }
    // The description has to wait, since the base may be registered by a source file whose turn
    // has not come.
    RegisteredClass& registered =
        TheRegistry().classes.emplace(id, RegisteredClass{name, base, describe}).first->second;
    TheRegistry().classesByName.emplace(name, &registered);
}

bool MarkPlaced(const std::type_info& id) {
    return TheRegistry().placed.insert(&id).second;
}

// A placed class counts for its bases too: placing a Player that derives from CombatEntity marks
// both. Placed classes that were never registered are ignored.
bool IsPlaced(const TypeInfo& type) {
    return std::ranges::any_of(TheRegistry().placed, [&](const std::type_info* id) {
        const auto found = TheRegistry().classes.find(*id);
        return found != TheRegistry().classes.end() && TypeInfo::Find(found->second.name)->DerivesFrom(type);
    });
}

} // namespace engine
