#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/AnyFunction.h"
#include "engine/base/Object.h"

namespace engine {

/// What every Event shares, whatever its arguments.
class EventBase {
public:
    /// Drops the last registration of this method or function; an absent one is harmless.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveLast(owner, AnyFunction(method));
    }
    template <class Function>
    void Remove(Function* function) {
        RemoveLast(nullptr, AnyFunction(function));
    }

    /// Drops everything that this owner registered, lambdas included.
    void RemoveAll(const Object* owner);
    void Clear() { _listeners.reset(); }
    bool HasListeners() const;

protected:
    struct Listener {
        ObjectId owner;
        AnyFunction identity;
        std::shared_ptr<void> call;

        bool IsListening() const { return owner == ObjectId{} || owner.IsAlive(); }
    };
    using Listeners = std::vector<Listener>;

    void Append(const Object* owner, AnyFunction identity, std::shared_ptr<void> call);
    std::shared_ptr<const Listeners> Snapshot() const { return _listeners; }

private:
    void RemoveLast(const Object* owner, AnyFunction identity);
    Listeners& Edit();

    /// Copied on write while a raise holds it.
    std::shared_ptr<Listeners> _listeners;
};

/// Calls its listeners in subscription order. A raise walks the list as it stood at its start, calls duplicates
/// twice, and skips listeners whose owner is destroyed.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of `owner`, or a lambda that may be called for as long as `owner` lives.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable listener) {
        static_assert(std::is_base_of_v<Object, Owner>, "A listener's owner derives from Object");
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Append(owner, AnyFunction(listener), std::make_shared<Call>([owner, listener](Args... args) {
                       (owner->*listener)(std::forward<Args>(args)...);
                   }));
        } else {
            Append(owner, {}, std::make_shared<Call>(std::move(listener)));
        }
    }

    /// A listener that no object owns.
    template <class Callable>
    void Add(Callable listener) {
        AnyFunction identity;
        if constexpr (std::is_pointer_v<Callable>) identity = AnyFunction(listener);
        Append(nullptr, identity, std::make_shared<Call>(std::move(listener)));
    }

    void Invoke(Args... args) const {
        const auto listeners = Snapshot();
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (listener.IsListening()) (*static_cast<Call*>(listener.call.get()))(args...);
        }
    }

private:
    using Call = std::function<void(Args...)>;
};

} // namespace engine
