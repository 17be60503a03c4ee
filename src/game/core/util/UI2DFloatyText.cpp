/*
 * Runs a short-lived text from enabling to destruction. OnEnable resets the clock and rolls the
 * random choices into the same fields that hold the fixed ones, so Update need not know which were
 * random. Each Update turns the age into a life fraction, which drives speed, colour and scale,
 * and destroys the object once its time is up. A small spawner creates such texts repeatedly.
 */
#include "game/core/util/UI2DFloatyText.h"

#include <array>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WorldText.h"

namespace TVX {
namespace {

/// In the order of FloatDirection.
constexpr std::array<Vec2, 8> kDirections{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

float RandomIn(Vec2 range) {
    return Random.Range(range.x, range.y);
}

} // namespace

REGISTER_TYPE(UI2DFloatyText);

void UI2DFloatyText::Describe(Type<UI2DFloatyText>& type) {
    type.Field("_useUnscaleTime", &UI2DFloatyText::_useUnscaleTime)
        .Field("m_floatType", &UI2DFloatyText::m_floatType)
        .Field("m_randomAnimTime", &UI2DFloatyText::m_randomAnimTime)
        .Field("m_animTime", &UI2DFloatyText::m_animTime)
        .Field("m_animTimeRange", &UI2DFloatyText::m_animTimeRange)
        .Field("m_moveDirectionRandomization", &UI2DFloatyText::m_moveDirectionRandomization)
        .Field("m_moveDirection", &UI2DFloatyText::m_moveDirection)
        .Field("m_randomMoveDirections", &UI2DFloatyText::m_randomMoveDirections)
        .Field("m_moveDirectionAngleRange", &UI2DFloatyText::m_moveDirectionAngleRange)
        .Field("m_randomMoveSpeed", &UI2DFloatyText::m_randomMoveSpeed)
        .Field("m_moveSpeed", &UI2DFloatyText::m_moveSpeed)
        .Field("m_moveSpeedRange", &UI2DFloatyText::m_moveSpeedRange)
        .Field("m_moveSpeedDecayRate", &UI2DFloatyText::m_moveSpeedDecayRate)
        .Field("m_appliedVisualModifiers", &UI2DFloatyText::m_appliedVisualModifiers)
        .Field("m_colorOverTime", &UI2DFloatyText::m_colorOverTime)
        .Field("m_scaleOverTime", &UI2DFloatyText::m_scaleOverTime);
}

void UI2DFloatyText::Check() {
    const Node& source = GetObject().Source();
    // With a random life, only the upper end of the range is tested here.
    if ((m_randomAnimTime ? m_animTimeRange.y : m_animTime) <= 0) source.Fail("a floating text needs a life time");
    if (m_moveDirectionRandomization == RandomizationType::SetDirections && m_randomMoveDirections.empty()) {
        source.Fail("SetDirections needs m_randomMoveDirections");
    }
}

void UI2DFloatyText::Awake() {
    m_graphic = GetComponent<Graphic>();
    _worldText = GetComponent<WorldText>();
}

void UI2DFloatyText::OnEnable() {
    m_timeAlive = 0;
    // Applied at once so that the text does not keep its authored size until the first Update.
    if (Modifies(VisualModifierType::Scale)) ApplyScale(0);
    Randomize();
}

void UI2DFloatyText::Randomize() {
    if (m_randomAnimTime) m_animTime = RandomIn(m_animTimeRange);
    if (m_randomMoveSpeed) m_moveSpeed = RandomIn(m_moveSpeedRange);

    if (m_moveDirectionRandomization == RandomizationType::Angled) {
        // An angle of 0 gives (1, 0), to the right, and 90 gives (0, 1), straight up. The vector
        // already has length 1, so the direction table is bypassed.
        const float angle = RandomIn(m_moveDirectionAngleRange) * kDegreesToRadians;
        m_moveVector = {std::cos(angle), std::sin(angle), 0};
        return;
    }
    if (m_moveDirectionRandomization == RandomizationType::SetDirections) {
        // Overwrites the authored direction with the pick, which the table lookup below then
        // reads. The at() call throws on an empty list, which Check rejects beforehand.
        m_moveDirection = m_randomMoveDirections.at(Random.Range(0, static_cast<int>(m_randomMoveDirections.size())));
    }
    // The enumerator serves as the index, so the enum and the table must change together:
    // DownRight is 3 and finds (1, -1). Normalizing turns that into about (0.71, -0.71), so
    // diagonals move no faster than straight lines.
    m_moveVector = {Normalized(kDirections[static_cast<size_t>(m_moveDirection)]), 0};
}

void UI2DFloatyText::Update() {
    const float deltaTime = _useUnscaleTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Taken before the clock advances, so the first Update after enabling sees 0. At 0.5 seconds
    // of a 2 second life it is 0.25.
    const float life = InverseLerp(0, m_animTime, m_timeAlive);
    if (m_floatType == FloatType::SingleDirection) {
        // The curve multiplies the speed rather than being subtracted from it: a value of 1 keeps
        // full speed and 0 stops the text.
        GetObject().Translate(m_moveVector * m_moveSpeed * m_moveSpeedDecayRate.Evaluate(life) * deltaTime);
    }
    if (Modifies(VisualModifierType::Color)) ApplyColor(life);
    if (Modifies(VisualModifierType::Scale)) ApplyScale(life);

    m_timeAlive += deltaTime;
    if (m_timeAlive >= m_animTime) GetObject().Destroy();
}

bool UI2DFloatyText::Modifies(VisualModifierType aspect) const {
    // ColorAndScale answers yes to either aspect.
    return m_appliedVisualModifiers == aspect || m_appliedVisualModifiers == VisualModifierType::ColorAndScale;
}

void UI2DFloatyText::ApplyColor(float life) {
    const Color color = m_colorOverTime.Evaluate(life);
    // Either component may be absent; whichever was found in Awake is tinted.
    if (m_graphic) m_graphic->SetColor(color);
    if (_worldText) _worldText->SetColor(color);
}

void UI2DFloatyText::ApplyScale(float life) {
    const float scale = m_scaleOverTime.Evaluate(life);
    // Only x and y follow the curve; the depth scale is kept.
    GetObject().SetLocalScale({scale, scale, GetObject().LocalScale().z});
}

REGISTER_TYPE(TEMP_FLOATYSPAWNER);

void TEMP_FLOATYSPAWNER::Describe(Type<TEMP_FLOATYSPAWNER>& type) {
    type.Field("spawnTime", &TEMP_FLOATYSPAWNER::spawnTime)
        .Field("spawnParent", &TEMP_FLOATYSPAWNER::spawnParent)
        .Field("textSpawn", &TEMP_FLOATYSPAWNER::textSpawn);
}

void TEMP_FLOATYSPAWNER::Update() {
    timeAlive += Time::DeltaTime();
    if (timeAlive <= spawnTime) return;
    // Any overshoot is dropped, so intervals run a little longer than spawnTime.
    timeAlive = 0;
    const Ref<SceneObject> text = Instantiate(textSpawn, spawnParent.Get());
    // Copies the anchored numbers, which each rectangle measures from its own anchors.
    RectTransform::Of(*text).SetAnchoredPosition(RectTransform::Of(GetObject()).AnchoredPosition());
}

} // namespace TVX
