#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "game/core/Game.h"

namespace TVX {

/// A sprite on a four-cornered shape whose corners blend between two authored poses. Corners go bottom left, top
/// left, top right, bottom right.
class DeformableImage : public Graphic {
public:
    using Pose = std::vector<Vec2>;

    static void Describe(Type<DeformableImage>& type);

    Ref<Sprite> sprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { Change(m_Sprite, sprite); }
    /// Drawn in place of the sprite while set.
    Ref<Sprite> overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    /// A pose that does not hold four corners reads as four zero corners, which are not kept.
    Pose currentPose() const { return Checked(m_CurrentPose); }
    Pose poseA() const { return Checked(m_PoseA); }
    Pose poseB() const { return Checked(m_PoseB); }
    void SetPoseA(const Pose& pose) { Change(m_PoseA, pose); }
    void SetPoseB(const Pose& pose) { Change(m_PoseB, pose); }

    float Lerp() const { return _lerp; }
    /// Poses the shape at the blend value, which counts as 0 to 1.
    void GoToLerp();
    void LerpPose(float value);
    void GoToPoseA();
    void GoToPoseB();
    /// Keep the current shape as that pose.
    void SetPoseA();
    void SetPoseB();

    Ref<Texture> mainTexture() const;

private:
    void BuildMesh(UiMesh& mesh, const Rect& area) override;
    static Pose Checked(const Pose& pose) { return pose.size() == 4 ? pose : Pose(4); }
    void CopyPose(const Pose& from, Pose& to);

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    Pose m_CurrentPose = Pose(4);
    Pose m_PoseA = Pose(4);
    Pose m_PoseB = Pose(4);
    float _lerp = 0;
};

/// Moves the corners of its object's picture, or of every glyph of its text, by four fixed offsets: a slanted label.
class DeformGraphic : public MeshModifier {
public:
    static void Describe(Type<DeformGraphic>& type);

    void ModifyMesh(UiMesh& mesh, Graphic& graphic) override;

private:
    Vec2 _bottomLeftOffset{};
    Vec2 _topLeftOffset{};
    Vec2 _topRightOffset{};
    Vec2 _bottomRightOffset{};
};

/// A colour in bytes, each channel rounded to the nearest, ties to even.
Color32 ToBytesRoundingEven(Color color);

} // namespace TVX
