#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/text/TextField.h"

namespace engine {

/// Rich text that needs no canvas, and is sorted among sprites. Its font size is in world units.
class WorldText : public Renderer, public TextField {
public:
    static void Describe(Type<WorldText>& type);

    WorldText() : TextField(kUsualFontSize) {}

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override;

    void Draw(DrawList& list) override;
    void Check() override { CheckGlyphs(GetObject().Source()); }

    /// Where its lines are drawn at the full font size, in the object's own coordinates.
    Rect DrawnArea();

private:
    static constexpr float kUsualFontSize = 0.4f;

    void SetSize(Vec2 size);
    Vec2 Room() override;
    void OnTextChanged(bool /*mayResize*/) override { _dirty = true; }

    /// A box around the object. A side of 0 sets no limit, and the text is aligned on the object itself.
    Vec2 _size;
    Color _color;
    UiMesh _mesh;
    bool _dirty = true;
};

} // namespace engine
