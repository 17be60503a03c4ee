#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/types/Codec.h"

namespace engine {

/// What a class's static Describe fills in. That one description drives loading, copying, clip tracks, wiring, the
/// debug menu and the content check.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    template <class V, class Owner>
    Type& Field(std::string_view name, V Owner::*member) {
        static_assert(Codec<V>::kReadable, "This type cannot be read from content: see Codec.h");
        const auto address = [](const engine::Field& field, Instance self) -> void* {
            return &(self.As<T>().*field.getter.As<V Owner::*>());
        };
        _info.fields.push_back(
            {.name = name, .type = &kValueType<V>, .address = address, .getter = AnyFunction(member)});
        return *this;
    }

    /// A field that is written through a setter, also while loading and copying, and so before Awake. The getter
    /// may be a method or the member itself.
    template <class Getter, class Setter>
    Type& Property(std::string_view name, Getter getter, Setter setter) {
        using V = StoredAs<std::invoke_result_t<Getter, T&>>;
        static_assert(Codec<V>::kReadable, "This type cannot be read from content: see Codec.h");
        const auto get = [](const engine::Field& field, Instance self, void* result) {
            *static_cast<V*>(result) = std::invoke(field.getter.As<Getter>(), self.As<T>());
        };
        const auto set = [](const engine::Field& field, Instance self, const void* value) {
            std::invoke(field.setter.As<Setter>(), self.As<T>(), *static_cast<const V*>(value));
        };
        _info.fields.push_back({name, &kValueType<V>, nullptr, get, set, AnyFunction(getter), AnyFunction(setter)});
        return *this;
    }

    /// A method for scene events, animation events and StartRoutine by name. One that returns a Routine is started.
    template <class Result, class Owner, class... Params>
    Type& Method(std::string_view name, Result (Owner::*method)(Params...)) {
        return AddMethod<Params...>(name, method);
    }
    template <class Result, class Owner, class... Params>
    Type& Method(std::string_view name, Result (Owner::*method)(Params...) const) {
        return AddMethod<Params...>(name, method);
    }
    /// For overloads and default arguments: `[](Door& door, bool quietly) { door.Open(quietly); }`.
    template <class Lambda>
        requires std::is_class_v<Lambda>
    Type& Method(std::string_view name, Lambda lambda) {
        return AddFunction(name, +lambda);
    }

    /// Components of lower order get each hook first. The default is the base's, and 0 for Component.
    Type& Order(int order) {
        _info.order = order;
        return *this;
    }

private:
    template <class Result, class... Params>
    Type& AddFunction(std::string_view name, Result (*function)(T&, Params...)) {
        return AddMethod<Params...>(name, function);
    }

    template <class... Params, class Function>
    Type& AddMethod(std::string_view name, Function function) {
        static_assert(sizeof...(Params) <= engine::Method::kMostParameters);
        const auto call = [](const engine::Method& method, Instance self, const void* const* arguments) {
            Call<Params...>(method.function.As<Function>(), self.As<T>(), arguments,
                            std::index_sequence_for<Params...>());
        };
        _info.methods.push_back({name, {&kValueType<StoredAs<Params>>...}, call, AnyFunction(function)});
        return *this;
    }

    template <class... Params, class Function, size_t... Index>
    static void Call(Function function, T& self, [[maybe_unused]] const void* const* arguments,
                     std::index_sequence<Index...>) {
        if constexpr (std::is_same_v<std::invoke_result_t<Function, T&, Params...>, Routine>) {
            self.StartRoutine(std::invoke(function, self, Unpack<Params>(arguments[Index])...));
        } else {
            std::invoke(function, self, Unpack<Params>(arguments[Index])...);
        }
    }

    template <class Param>
    static decltype(auto) Unpack(const void* argument) {
        const auto& stored = *static_cast<const StoredAs<Param>*>(argument);
        if constexpr (std::is_polymorphic_v<std::remove_cvref_t<Param>>) {
            return *stored;
        } else {
            return stored;
        }
    }

    TypeInfo& _info;
};

namespace type_registration {

template <class... Params>
using ComponentHook = void (Component::*)(Params...);

// An override changes the type of `&T::Name`, or makes it private.
#define ENGINE_HOOK_BIT(Name, ...)                                \
    (requires {                                                   \
        { &T::Name } -> std::same_as<ComponentHook<__VA_ARGS__>>; \
    } ? 0 : static_cast<uint32_t>(Hook::Name))

template <class T>
constexpr uint32_t OverriddenHooks() {
    return ENGINE_HOOK_BIT(Start) | ENGINE_HOOK_BIT(Update) | ENGINE_HOOK_BIT(FixedUpdate) |
           ENGINE_HOOK_BIT(LateUpdate) | ENGINE_HOOK_BIT(OnTriggerEnter, Collider&) |
           ENGINE_HOOK_BIT(OnTriggerStay, Collider&) | ENGINE_HOOK_BIT(OnTriggerExit, Collider&) |
           ENGINE_HOOK_BIT(OnCollisionEnter, const Contact&) | ENGINE_HOOK_BIT(OnCollisionStay, const Contact&) |
           ENGINE_HOOK_BIT(OnCollisionExit, const Contact&) | ENGINE_HOOK_BIT(OnTriggerEnter2D, Collider2D&) |
           ENGINE_HOOK_BIT(OnTriggerExit2D, Collider2D&);
}

#undef ENGINE_HOOK_BIT

template <class T>
void Describe(TypeInfo& info) {
    if constexpr (std::is_default_constructible_v<T>) {
        info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    if constexpr (std::is_base_of_v<Component, T>) info.hooks = OverriddenHooks<T>();
    if constexpr (Record<T>) {
        Type<T> type(info);
        T::Describe(type);
    }
}

template <class T, class Base = std::conditional_t<std::is_base_of_v<Component, T>, Component,
                                                   std::conditional_t<std::is_base_of_v<Asset, T>, Asset, T>>>
TypeRegistration Register(std::string_view name) {
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<DescribedObject, T>);
    return {name, typeid(T), std::is_same_v<T, Base> ? nullptr : &typeid(Base), &Describe<T>};
}

} // namespace type_registration
} // namespace engine

/// Makes a component or asset class known by name. Write it once, in the class's source file. A class whose base
/// is itself registered names that base too: `REGISTER_TYPE(Player, CombatEntity);`.
#define REGISTER_TYPE(Class, ...)                                    \
    static const ::engine::TypeRegistration kRegistrationOf##Class = \
        ::engine::type_registration::Register<Class __VA_OPT__(, ) __VA_ARGS__>(#Class)
