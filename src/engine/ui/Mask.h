#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Shows its children only where its object's graphic is at least half opaque. With no graphic it cuts them to its
/// upright rectangle, which is cheaper.
class Mask : public UiComponent {
public:
    static void Describe(Type<Mask>& type);

    bool showGraphic = true;
};

} // namespace engine
