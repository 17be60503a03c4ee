#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The name of an action of settings/input.yaml. A literal is hashed by the compiler, so asking about "Jump" in every
/// frame compares only numbers.
class InputAction {
public:
    consteval InputAction(const char* name) : InputAction(std::string_view(name)) {}
    /// For a name known only at run time, which must outlive this.
    constexpr explicit InputAction(std::string_view name) : _name(name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * kHashPrime;
    }

    std::string_view Name() const { return _name; }
    uint64_t Hash() const { return _hash; }

private:
    // 64-bit FNV-1a.
    static constexpr uint64_t kHashBasis = 14695981039346656037u;
    static constexpr uint64_t kHashPrime = 1099511628211u;

    std::string_view _name;
    uint64_t _hash = kHashBasis;
};

} // namespace engine
