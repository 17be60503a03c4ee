#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class Shader : uint8_t {
    Default,
    /// "Custom/PartTransparency": solid from the bottom of `rect` up to `doorFill`, faint above.
    PartTransparency,
    /// "Custom/BlobShadow": a soft ellipse around `worldSpaceOrigin` in place of the picture.
    BlobShadow,
    /// "Custom/Greyscale".
    Greyscale,
};
enum class Blend : uint8_t { Alpha, Additive };

/// How a picture is coloured and blended. Changing a loaded one changes all its users: see Renderer::OwnMaterial.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// Draws a picture as it is.
    static Ref<Material> Default();

    /// Sets "_MainTex" or "_PaletteTex"; any other name logs an error.
    void SetTexture(std::string_view property, Ref<Texture> texture);

    Shader shader = Shader::Default;
    Blend blend = Blend::Alpha;
    /// "_Color": multiplies every colour.
    Color color;
    /// "_MainTex": drawn whole in place of a renderer's own picture.
    Ref<Texture> mainTexture;
    /// The picture of particles and trails that have none of their own.
    Ref<Sprite> sprite;
    /// "_PaletteTex": replaces an indexed texture's own palette.
    Ref<Texture> palette;
    /// Added to texture coordinates, which scrolls a texture that repeats.
    Vec2 mainTextureOffset;
    /// "_TVXDoorFill", from 0 to 1.
    float doorFill = 1;
    /// "_Rect": the least and the greatest texture coordinates of what is being filled.
    Vec4 rect{0, 0, 1, 1};
    /// "_WorldSpaceOrigin": the blob's centre, drawn at (x, y + z).
    Vec4 worldSpaceOrigin;
    Vec2 blobRadius{0.6f, 0.2f};

protected:
    void Read(const Node& node, const ReadContext& context) override;
};

} // namespace engine
