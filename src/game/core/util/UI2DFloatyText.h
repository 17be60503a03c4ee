#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"

namespace engine {
class Graphic;
class WorldText;
} // namespace engine

namespace TVX {

/// Drifts, tints and scales a short-lived graphic or world text, and then destroys it.
class UI2DFloatyText : public Component {
public:
    /// An arching text stays where it is.
    enum class FloatType { SingleDirection, Arching };
    enum class RandomizationType { None, SetDirections, Angled };
    enum class FloatDirection { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
    enum class VisualModifierType { None, Color, Scale, ColorAndScale };

    static void Describe(Type<UI2DFloatyText>& type);

    bool _useUnscaleTime = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Check() override;

    void Randomize();
    bool Modifies(VisualModifierType aspect) const;
    void ApplyColor(float life);
    void ApplyScale(float life);

    FloatType m_floatType = FloatType::SingleDirection;
    bool m_randomAnimTime = false;
    /// Its life, in seconds. The curves and the gradient run from 0 to 1 over it.
    float m_animTime = 0;
    Vec2 m_animTimeRange;

    RandomizationType m_moveDirectionRandomization = RandomizationType::None;
    FloatDirection m_moveDirection = FloatDirection::Up;
    std::vector<FloatDirection> m_randomMoveDirections;
    /// In degrees, anticlockwise from the right.
    Vec2 m_moveDirectionAngleRange;

    bool m_randomMoveSpeed = false;
    float m_moveSpeed = 0;
    Vec2 m_moveSpeedRange;
    Curve m_moveSpeedDecayRate;

    VisualModifierType m_appliedVisualModifiers = VisualModifierType::None;
    Gradient m_colorOverTime;
    Curve m_scaleOverTime;

    Ref<Graphic> m_graphic;
    Ref<WorldText> _worldText;
    Vec3 m_moveVector;
    float m_timeAlive = 0;
};

/// Spawns a floating text over and over, for trying one out.
class TEMP_FLOATYSPAWNER : public Component {
public:
    static void Describe(Type<TEMP_FLOATYSPAWNER>& type);

private:
    void Update() override;

    float spawnTime = 0;
    Ref<SceneObject> spawnParent;
    Ref<Template> textSpawn;
    float timeAlive = 0;
};

} // namespace TVX
