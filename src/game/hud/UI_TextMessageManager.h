#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Singleton.h"

namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class RectTransform;
class Template;
class Text;
class VerticalLayoutGroup;
} // namespace engine

namespace TVX {

class UI_PortraitDialogSystem;

/// One chat bubble: a name and a message that pop in, wait, and fade away.
class UI_TextMessage : public Component {
public:
    static void Describe(Type<UI_TextMessage>& type);

    void Init(const std::string& character, const std::string& message);
    void ForceClearMessage() { _forceClear = true; }
    void DoStartAnim() { _startAnimTimer = 0; }
    bool IsClearing() const { return _forceClear || _timeAliveTimer >= _timeAlive; }

private:
    void Update() override;

    Routine FreezeLayout();

    Ref<Text> _characterName;
    Ref<Text> _characterMessage;
    Ref<RectTransform> _characterNameHolderRect;
    std::vector<Ref<RectTransform>> _childrenRects;
    float _timeAlive = 6;
    float _startAnimTime = 0.25f;
    Curve _startAnimXScale;
    Curve _startAnimYScale;
    /// Authored for the name tag's own pop-in, which the bubble does not play.
    Vec2 _startAnimNameHeightMinMax{};
    Curve _startAnimNameHeightCurve;
    float _clearAnimTime = 0.4f;
    float _clearAnimPositionFactor = 40;
    Curve _clearAnimPositionCurve;
    Curve _clearAnimAlphaCurve;
    Ref<RectTransform> _rect;
    Ref<CanvasGroup> _canvasGroup;
    Ref<ContentSizeFitter> _fitter;
    Ref<VerticalLayoutGroup> _layoutGroup;
    float _startAnimTimer = 0;
    float _timeAliveTimer = 0;
    float _clearAnimTimer = 0;
    bool _forceClear = false;
};

/// A column of phone-style chat bubbles: the newest pops in at the bottom and pushes the others up until they fade.
/// During a portrait conversation new messages wait and the shown ones clear.
class UI_TextMessageManager : public Singleton<UI_TextMessageManager> {
public:
    struct TextMessage {
        TextMessage() = default;
        /// A test message of size 0, 1 or 2.
        explicit TextMessage(int size);
        TextMessage(std::string character, std::string message, bool left)
            : Character(std::move(character)), Message(std::move(message)), Left(left) {}

        std::string Character = "null, but it's okay";
        std::string Message = "null";
        bool Left = true;
    };

    static void Describe(Type<UI_TextMessageManager>& type);

    void SpawnTextMessage(const TextMessage& message);
    void EnableReceiveMessages() { _canReceiveMessages = true; }
    void DisableReceiveMessages() { _canReceiveMessages = false; }
    void ClearAllMessages();
    void SpawnTheGoi() { SpawnTextMessage(TextMessage(0)); }
    void SpawnTheMediumGoi() { SpawnTextMessage(TextMessage(1)); }
    void SpawnTheBigGoi() { SpawnTextMessage(TextMessage(2)); }
    void DoTheAnim();

    size_t Shown() const { return _childTransforms.size(); }
    size_t Queued() const { return _textMessageQueue.size(); }

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void RebuildChildren(bool keepStartPositions);
    void PushUp();

    Ref<UI_PortraitDialogSystem> _portraitSystem;
    float _messageStartYPosition = 0;
    std::vector<float> _messageYPositionOffsets;
    std::vector<float> _messageHeightOffsets;
    float _messageMoveTime = 0.25f;
    Curve _messageMoveCurve;
    float _messageYPositionMax = 700;
    Ref<Template> _textMessageLeft;
    Ref<Template> _textMessageRight;
    int _yPositionOffsetIndexPrevious = 0;
    float _messageMoveTimer = 0;
    bool _canReceiveMessages = true;
    bool _wasQueueingMessages = false;
    std::vector<Ref<RectTransform>> _childTransforms;
    std::vector<Vec2> _childTransformStartPositions;
    std::vector<TextMessage> _textMessageQueue;
};

} // namespace TVX
