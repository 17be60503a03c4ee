/*
 * Shows a text field as a canvas graphic: the Graphic side supplies colour and rectangle,
 * TextField the letters and their mesh, and the overrides hand the calls of one to the other.
 */
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextField.h"

namespace engine {

/// Rich text in a rectangle of a canvas.
class Text : public Graphic, public TextField {
public:
    static void Describe(Type<Text>& type);

    Text() : TextField(kUsualFontSize) {}

    Color GetColor() const override { return Graphic::GetColor(); }
    void SetColor(Color color) override { Graphic::SetColor(color); }
    using Graphic::SetAlpha;

    float PreferredLength(Axis axis) override { return NaturalLength(axis); }
    void Check() override { CheckGlyphs(GetObject().Source()); }

private:
    static constexpr float kUsualFontSize = 40;

    void BuildMesh(UiMesh& mesh, const Rect& area) override { BuildTextMesh(mesh, area); }
    // Size() catches up with the ancestors first, so the room is up to date.
    Vec2 Room() override { return GetRect().Size(); }
    void OnTextChanged(bool mayResize) override;
};

} // namespace engine
