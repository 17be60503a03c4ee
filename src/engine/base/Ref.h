#pragma once

#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Cast.h"
#include "engine/base/Object.h"

namespace engine {

/// Thrown on following an empty Ref. The engine logs it at the hook, routine or wired call, and goes on.
class MissingReference : public std::runtime_error {
public:
    /// Takes the type of the Ref itself, since its target's type may be only declared.
    [[noreturn]] static void Throw(const std::type_info& reference);

private:
    using runtime_error::runtime_error;
};

/// A weak reference to an object, as its class or as an interface. It converts to a plain pointer, which is null
/// once the object is destroyed, so it is tested and compared like one. T need only be declared to store one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target), _id(target ? IdOf(*target) : ObjectId{}) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other._id.IsReachable() ? other._target : nullptr), _id(other._id) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    /// Still works inside destruction hooks, where the dying already test as empty.
    T* operator->() const {
        if (!_id.IsReachable()) MissingReference::Throw(typeid(Ref));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another class or interface; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> same;
        if (U* target = engine::As<U>(Get())) {
            same._target = target;
            same._id = _id;
        }
        return same;
    }

    ObjectId Id() const { return _id; }

private:
    template <class>
    friend class Ref;

    template <class U>
    static ObjectId IdOf(const U& target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return target.Object::Id();
        } else {
            const Object* object = engine::As<const Object>(&target);
            if (!object) throw std::bad_cast();
            return object->Id();
        }
    }

    T* _target = nullptr;
    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace engine
