#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiMesh.h"

namespace engine {

/// What a canvas draws: one to an object. A subclass fills a mesh, which is kept until it is marked dirty or resized.
class Graphic : public UiComponent {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Never empty. Setting none restores the default.
    Ref<Material> GetMaterial() const { return _material ? _material : Material::Default(); }
    void SetMaterial(Ref<Material> material) { _material = material; }

    /// Whether pointers hit it. Until this is set, they do if its own object has a pointer or drag handler.
    std::optional<bool> RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// What layout groups and fitters make of it.
    virtual float PreferredLength(Axis axis) { return GetRect().Size()[axis]; }

    void MarkDirty() { _dirty = true; }
    /// For the canvas, which has brought the rectangle up to date.
    void Draw(DrawList& list, float opacity);

protected:
    /// `mesh` is empty, and `area` is the rectangle's.
    virtual void BuildMesh(UiMesh& mesh, const Rect& area) = 0;

    /// Sets a member that the mesh depends on.
    template <class T>
    void Change(T& member, const T& value) {
        if (std::exchange(member, value) != value) MarkDirty();
    }
    /// The setter of a described member that the mesh depends on, so that a clip can key it.
    template <class G, auto Member>
    static void Reshape(G& graphic, std::remove_cvref_t<decltype(graphic.*Member)> value) {
        if (std::exchange(graphic.*Member, value) == value) return;
        graphic.MarkDirty();
        graphic.MarkLayoutDirty();
    }

private:
    void Rebuild(const Rect& area);

    Color _color;
    Ref<Material> _material;
    std::optional<bool> _raycastTarget;
    UiMesh _mesh;
    Rect _builtArea;
    bool _dirty = true;
};

/// Changes the mesh of its object's graphic whenever that is rebuilt. Several run in the order of their components.
class MeshModifier : public UiComponent {
public:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

    virtual void ModifyMesh(UiMesh& mesh, Graphic& graphic) = 0;

protected:
    void MarkDirty();
};

/// Draws the graphic once more behind itself, shifted and in one colour.
class Shadow : public MeshModifier {
public:
    static void Describe(Type<Shadow>& type);

    void SetShadowColor(Color color);
    void SetOffset(Vec2 offset);
    void ModifyMesh(UiMesh& mesh, Graphic& graphic) override;

private:
    Color _color = kBlack.WithAlpha(0.5f);
    Vec2 _offset{4, -4};
};

} // namespace engine
