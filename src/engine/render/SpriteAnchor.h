#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"

namespace engine {

/// Keeps its object on a named anchor of a changing sprite, such as a fighter's hand. The object lies below or beside
/// the one that shows the sprite, so that the two face the same way.
class SpriteAnchor : public Component {
public:
    static void Describe(Type<SpriteAnchor>& type);

    void Awake() override;
    void LateUpdate() override;

    /// False while the sprite has no such anchor; the object then stays where it was.
    bool IsAnchored() const { return _isAnchored; }

    /// The nearest one above the object, unless given.
    Ref<SpriteSource> source;
    std::string anchor;

private:
    bool _isAnchored = false;
};

} // namespace engine
