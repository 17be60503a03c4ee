#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace engine {

/// A pointer to a function or member of any type, to be compared, or called by code that knows the type.
class AnyFunction {
public:
    AnyFunction() = default;

    template <class Pointer>
    explicit AnyFunction(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _bytes);
        std::memcpy(_bytes.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, _bytes.data(), sizeof pointer);
        return pointer;
    }

    bool operator==(const AnyFunction&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};

} // namespace engine
