#pragma once

namespace TVX {

/// Marks a start-up service. A scene object that has one stands in for the start-up template of the same name.
class IAssetable {
public:
    virtual ~IAssetable() = default;
};

} // namespace TVX
