#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Fnv1a.h"

namespace engine {

/// The name of an action of settings/input.yaml. A literal is hashed by the compiler, so asking about "Jump" in every
/// frame compares only numbers.
class InputAction {
public:
    consteval InputAction(const char* name) : InputAction(std::string_view(name)) {}
    /// For a name known only at run time, which must outlive this.
    constexpr explicit InputAction(std::string_view name) : _name(name), _hash(HashOf(name)) {}

    std::string_view Name() const { return _name; }
    uint64_t Hash() const { return _hash; }

private:
    static constexpr uint64_t HashOf(std::string_view name) {
        Fnv1a hash;
        hash.Add(name);
        return hash.Value();
    }

    std::string_view _name;
    uint64_t _hash;
};

} // namespace engine
