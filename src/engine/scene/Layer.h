#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Node;

/// One of the named layers that decide what an object touches and which cameras see it. Making one looks the name
/// up, so keep it in a constant: `inline const Layer kAttackLayer("Attack");`.
class Layer {
public:
    static constexpr int kMost = 32;
    /// Lists under `names:` the layers that content may use.
    static constexpr std::string_view kSettingsFile = "settings/layers";

    /// "Default".
    Layer() = default;
    explicit Layer(std::string_view name);
    static Layer FromContent(const Node& node);

    std::string_view Name() const;
    /// Below kMost, and 0 for "Default". It may differ between builds: never save it.
    int Index() const { return _index; }

    bool operator==(const Layer&) const = default;

private:
    uint8_t _index = 0;
};

/// A set of layers; empty by default.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : _bits(1U << layer.Index()) {}
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) _bits |= LayerMask(layer)._bits;
    }
    static LayerMask All() { return ~LayerMask(); }
    static LayerMask FromContent(const Node& node);

    bool Contains(Layer layer) const { return (_bits >> layer.Index() & 1) != 0; }
    uint32_t Bits() const { return _bits; }

    LayerMask operator|(LayerMask other) const { return WithBits(_bits | other._bits); }
    LayerMask operator&(LayerMask other) const { return WithBits(_bits & other._bits); }
    LayerMask operator~() const { return WithBits(~_bits); }
    bool operator==(const LayerMask&) const = default;

private:
    static LayerMask WithBits(uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    uint32_t _bits = 0;
};

} // namespace engine
