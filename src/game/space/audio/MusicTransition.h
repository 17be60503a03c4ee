#pragma once

#include "game/space/audio/MusicManager.h"

namespace engine {
class BoxCollider2D;
} // namespace engine

namespace TVX {

/// A trigger box that switches the music when a character enters it, or by the side on which one leaves it.
class MusicTransition : public Component {
public:
    enum class Type { OneOff, Swap };
    enum class TransitionCheck { LeftRight, TopBottom };

    static void Describe(engine::Type<MusicTransition>& type);

    void Check() override;

private:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    Type m_type = Type::OneOff;
    TransitionCheck m_transitionCheck = TransitionCheck::LeftRight;
    float m_transitionDelay = 0;
    MusicPath m_oneOffMusicEvent;
    bool m_oneOffCanReTrigger = false;
    MusicPath m_leftMusicEvent;
    float m_leftTransitionDelay = 0;
    MusicPath m_rightMusicEvent;
    float m_rightTransitionDelay = 0;
    MusicPath m_topMusicEvent;
    float m_topTransitionDelay = 0;
    MusicPath m_bottomMusicEvent;
    float m_bottomTransitionDelay = 0;

    Ref<BoxCollider2D> m_boxCollider;
    bool m_triggeredOneOff = false;
};

} // namespace TVX
