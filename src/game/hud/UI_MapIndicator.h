#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/core/Game.h"

namespace engine {
class Animator;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace engine

namespace TVX {

class BoolVariable;
class ButtonPromptText;

/// A notice that the map has something new, with a press-Start prompt. While it shows, the pause button opens the
/// phone straight on the map.
class UI_MapIndicator : public Component {
public:
    static void Describe(Type<UI_MapIndicator>& type);
    static Ref<UI_MapIndicator> Instance() { return s_instance; }

    void ShowIndicator(std::vector<std::string> scenes);
    void CloseIndicator();
    void DEBUGSHOWINDICATOR() { ShowIndicator({}); }

    bool NotificationIsPlaying() const { return _notificationPlaying; }

    /// The rooms that the map shows marked while the notice plays.
    std::vector<std::string> MapScenesToIndicate;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void OnSceneLoaded(const std::string& name, LoadMode mode);
    void WritePrompt();
    /// Steps the badge down below a level-up panel that shows across its place, and back up once none does.
    void KeepClearOfLevelUps();

    static inline Ref<UI_MapIndicator> s_instance;

    Ref<Animator> _animator;
    Ref<ParticleSystem> _notificationParticles;
    float _autoCloseTime = 6;
    Ref<ButtonPromptText> _buttonPrompt;
    /// The device flag whose changes rewrite the prompt.
    Ref<BoolVariable> _isGamepadActive;
    Ref<Text> _promptText;
    bool _notificationPlaying = false;
    float _autoCloseTimer = 0;
    /// The frame that moves aside, and the room it keeps from a level-up panel's lower edge.
    Ref<RectTransform> _badge;
    float _levelUpGap = 12;
    Vec2 _badgeHome{};
    bool _badgeHomeKnown = false;
};

} // namespace TVX
