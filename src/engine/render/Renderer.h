#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

/// The class order of what follows the game's own LateUpdate and the cameras: particles and trails.
inline constexpr int kEffectsOrder = 11000;

/// A component that cameras draw while it is enabled, at its object's x and y.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Adds its triangles to the group that the list has open.
    virtual void Draw(DrawList& list) = 0;

    /// What it is drawn with; never empty.
    Ref<Material> GetMaterial() const;
    /// The material that it was given, whether or not it has made a copy since.
    Ref<Material> SharedMaterial() const { return _material ? _material : Material::Default(); }
    /// Another material than the one it has also drops its own copy.
    void SetMaterial(Ref<Material> material);
    /// Its own copy of the material, made on first use, to change without touching other renderers.
    Material& OwnMaterial();

    SortingLayer sortingLayer = SortingLayer::Default;
    /// Higher is drawn on top.
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// Cameras pass it over, because the canvas that it lies in calls Draw.
    bool drawnByCanvas = false;

private:
    Ref<Material> _material;
    std::unique_ptr<Material> _ownMaterial;
};

} // namespace engine
