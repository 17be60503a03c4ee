/*
 * Draws a sprite on a free four-cornered shape, and skews the finished meshes of pictures and
 * labels. A blend value mixes two authored poses into the current pose, which BuildMesh turns into
 * one quad. Jumping to a pose overwrites the current one without touching the blend value, so the
 * next blend replaces it. The mesh modifier shares only the colour rounding with this and works on
 * vertices that are already built.
 */
#include "game/hud/boss/DeformableImage.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TVX {

REGISTER_TYPE(DeformableImage, Graphic);
REGISTER_TYPE(DeformGraphic, MeshModifier);

void DeformableImage::Describe(Type<DeformableImage>& type) {
    type.Property("m_Sprite", &DeformableImage::m_Sprite, &Reshape<DeformableImage, &DeformableImage::m_Sprite>)
        .Property("m_OverrideSprite", &DeformableImage::m_OverrideSprite,
                  &Reshape<DeformableImage, &DeformableImage::m_OverrideSprite>)
        .Property("m_CurrentPose", &DeformableImage::m_CurrentPose,
                  &Reshape<DeformableImage, &DeformableImage::m_CurrentPose>)
        .Property("m_PoseA", &DeformableImage::m_PoseA, &Reshape<DeformableImage, &DeformableImage::m_PoseA>)
        .Property("m_PoseB", &DeformableImage::m_PoseB, &Reshape<DeformableImage, &DeformableImage::m_PoseB>)
        .Property("_lerp", &DeformableImage::_lerp, &DeformableImage::LerpPose);
}

Color32 ToBytesRoundingEven(Color color) {
    // Clamping comes first because converting a float too large for a byte is undefined. In the
    // default rounding mode a channel of 0.5 gives 127.5, which goes to the even 128.
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::nearbyint(Clamp01(channel) * 255)); };
    Color32 bytes;
    bytes.r = byte(color.r);
    bytes.g = byte(color.g);
    bytes.b = byte(color.b);
    bytes.a = byte(color.a);
    return bytes;
}

void DeformableImage::GoToLerp() {
    const Pose a = poseA();
    const Pose b = poseB();
    // Only the share is clamped; _lerp keeps what it was given. A corner at (0, 0) in pose A and
    // (100, 40) in pose B lands on (25, 10) for 0.25, and 1.5 counts as pose B.
    const float share = Clamp01(_lerp);
    m_CurrentPose.resize(4);
    for (size_t i = 0; i < 4; ++i) m_CurrentPose[i] = a[i] + (b[i] - a[i]) * share;
    MarkDirty();
}

void DeformableImage::LerpPose(float value) {
    _lerp = value;
    GoToLerp();
}

void DeformableImage::CopyPose(const Pose& from, Pose& to) {
    // A source without exactly four corners is stored as four zero corners.
    to = Checked(from);
    MarkDirty();
}

void DeformableImage::GoToPoseA() {
    CopyPose(m_PoseA, m_CurrentPose);
}
void DeformableImage::GoToPoseB() {
    CopyPose(m_PoseB, m_CurrentPose);
}
void DeformableImage::SetPoseA() {
    CopyPose(m_CurrentPose, m_PoseA);
}
void DeformableImage::SetPoseB() {
    CopyPose(m_CurrentPose, m_PoseB);
}

Ref<Texture> DeformableImage::mainTexture() const {
    if (const Ref<Sprite> drawn = overrideSprite()) return drawn->GetTexture();
    // With none the mesh is drawn plain, which is the white texture.
    return GetMaterial()->mainTexture;
}

void DeformableImage::BuildMesh(UiMesh& mesh, const Rect& /*area*/) {
    const Ref<Sprite> drawn = overrideSprite();
    const Rect uv = drawn ? drawn->Uv() : Rect{};
    const Color32 color = ToBytesRoundingEven(GetColor());
    const Pose corners = currentPose();
    mesh.SetTexture(mainTexture());
    // The corners serve as vertex positions unchanged, so the area passed in has no effect on the
    // shape.
    mesh.AddQuad({Vertex{corners[0], uv.Min(), color}, Vertex{corners[1], {uv.Min().x, uv.Max().y}, color},
                  Vertex{corners[2], uv.Max(), color}, Vertex{corners[3], {uv.Max().x, uv.Min().y}, color}});
}

void DeformGraphic::Describe(Type<DeformGraphic>& type) {
    type.Field("_bottomLeftOffset", &DeformGraphic::_bottomLeftOffset)
        .Field("_topLeftOffset", &DeformGraphic::_topLeftOffset)
        .Field("_topRightOffset", &DeformGraphic::_topRightOffset)
        .Field("_bottomRightOffset", &DeformGraphic::_bottomRightOffset);
}

void DeformGraphic::ModifyMesh(UiMesh& mesh, Graphic& graphic) {
    if (!IsActiveAndEnabled()) return;
    // A picture's quad starts at its bottom left, a glyph's at its top left; both go clockwise.
    const std::array<Vec2, 6> pictureCorners{_bottomLeftOffset, _topLeftOffset,     _topRightOffset,
                                             _topRightOffset,   _bottomRightOffset, _bottomLeftOffset};
    const std::array<Vec2, 6> glyphCorners{_topLeftOffset,     _topRightOffset,   _bottomRightOffset,
                                           _bottomRightOffset, _bottomLeftOffset, _topLeftOffset};
    const std::array<Vec2, 6>* offsets = nullptr;
    // Text wins when an object carries both. With neither, the mesh keeps its positions and
    // colours.
    if (GetComponent<Text>()) {
        offsets = &glyphCorners;
    } else if (GetComponent<Image>()) {
        offsets = &pictureCorners;
    }
    if (!offsets) return;
    const Color32 color = ToBytesRoundingEven(graphic.GetColor());
    const std::span<Vertex> vertices = mesh.Vertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Relies on six vertices for each quad: index 7 takes offset 1, the second vertex of the
        // second glyph.
        vertices[i].position += (*offsets)[i % 6];
        vertices[i].color = color;
    }
}

} // namespace TVX
