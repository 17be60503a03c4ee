/*
 * Changes the level music as characters pass through a trigger box. A OneOff box acts on entry and
 * remembers that it has fired; a Swap box acts on exit and compares the leaving object's position
 * with the box centre to pick a side. Both hand a path and a delay to MusicManager, which ignores
 * a request for the piece already playing.
 */
#include "game/space/audio/MusicTransition.h"

#include "engine/physics/Collider2D.h"
#include "engine/types/Type.h"

namespace TVX {
namespace {

constexpr std::string_view kLayerName = "Character";

bool IsCharacter(const Collider2D& collider) {
    return collider.GetObject().GetLayer().Name() == kLayerName;
}

} // namespace

REGISTER_TYPE(MusicTransition);

// The parameter needs the engine:: prefix because the class's own enum Type would hide the
// template.
void MusicTransition::Describe(engine::Type<MusicTransition>& type) {
    type.Field("m_type", &MusicTransition::m_type)
        .Field("m_transitionCheck", &MusicTransition::m_transitionCheck)
        .Field("m_transitionDelay", &MusicTransition::m_transitionDelay)
        .Field("m_oneOffMusicEvent", &MusicTransition::m_oneOffMusicEvent)
        .Field("m_oneOffCanReTrigger", &MusicTransition::m_oneOffCanReTrigger)
        .Field("m_leftMusicEvent", &MusicTransition::m_leftMusicEvent)
        .Field("m_leftTransitionDelay", &MusicTransition::m_leftTransitionDelay)
        .Field("m_rightMusicEvent", &MusicTransition::m_rightMusicEvent)
        .Field("m_rightTransitionDelay", &MusicTransition::m_rightTransitionDelay)
        .Field("m_topMusicEvent", &MusicTransition::m_topMusicEvent)
        .Field("m_topTransitionDelay", &MusicTransition::m_topTransitionDelay)
        .Field("m_bottomMusicEvent", &MusicTransition::m_bottomMusicEvent)
        .Field("m_bottomTransitionDelay", &MusicTransition::m_bottomTransitionDelay);
}

void MusicTransition::Check() {
    // OnTriggerExit2D uses m_boxCollider without a test, so an object lacking the box is reported
    // here.
    if (!GetComponent<BoxCollider2D>()) GetObject().Source().Fail("a MusicTransition needs a BoxCollider2D");
}

void MusicTransition::Awake() {
    m_boxCollider = GetComponent<BoxCollider2D>();
}

void MusicTransition::OnTriggerEnter2D(Collider2D& other) {
    if (!IsCharacter(other) || m_type != Type::OneOff || (m_triggeredOneOff && !m_oneOffCanReTrigger)) return;
    m_triggeredOneOff = true;
    MusicManager::instance()->SwitchLevelMusic(m_oneOffMusicEvent, m_transitionDelay);
}

void MusicTransition::OnTriggerExit2D(Collider2D& other) {
    if (!IsCharacter(other) || m_type != Type::Swap) return;
    MusicManager& music = *MusicManager::instance();
    // With the centre at x = 10, leaving at x = 8 gives -2 and the left music, while exactly 10
    // gives 0 and the right; likewise an offset of 0 in y picks the top.
    const Vec2 offset = Vec2(other.Position()) - m_boxCollider->WorldBounds().Center();
    if (m_transitionCheck == TransitionCheck::LeftRight) {
        if (offset.x < 0) return music.SwitchLevelMusic(m_leftMusicEvent, m_leftTransitionDelay);
        return music.SwitchLevelMusic(m_rightMusicEvent, m_rightTransitionDelay);
    }
    if (offset.y < 0) return music.SwitchLevelMusic(m_bottomMusicEvent, m_bottomTransitionDelay);
    music.SwitchLevelMusic(m_topMusicEvent, m_topTransitionDelay);
}

} // namespace TVX
