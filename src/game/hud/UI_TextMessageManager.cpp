/*
 * Shows chat bubbles in a column and holds new ones back while a portrait conversation plays. The
 * manager creates each bubble as its first child, notes where the others stand and then eases them
 * upwards in PushUp. A bubble runs its own life: it pops in, waits, fades and destroys itself, and
 * the manager only asks it to clear early and later drops the dead reference. Messages that arrive
 * during a conversation are queued and spawned in order by the first Update after receiving is
 * allowed again.
 */
#include "game/hud/UI_TextMessageManager.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/UI_PortraitDialogSystem.h"

namespace TVX {
namespace {

/// Where the newest bubble sits in the column.
constexpr Vec2 kNewestPlace{280.5f, 0};
/// How long a fresh bubble keeps laying itself out before its size is frozen.
constexpr float kLayoutSettle = 0.1f;

} // namespace

REGISTER_TYPE(UI_TextMessage);

void UI_TextMessage::Describe(Type<UI_TextMessage>& type) {
    type.Field("_characterName", &UI_TextMessage::_characterName)
        .Field("_characterMessage", &UI_TextMessage::_characterMessage)
        .Field("_characterNameHolderRect", &UI_TextMessage::_characterNameHolderRect)
        .Field("_childrenRects", &UI_TextMessage::_childrenRects)
        .Field("_timeAlive", &UI_TextMessage::_timeAlive)
        .Field("_startAnimTime", &UI_TextMessage::_startAnimTime)
        .Field("_startAnimXScale", &UI_TextMessage::_startAnimXScale)
        .Field("_startAnimYScale", &UI_TextMessage::_startAnimYScale)
        .Field("_startAnimNameHeightMinMax", &UI_TextMessage::_startAnimNameHeightMinMax)
        .Field("_startAnimNameHeightCurve", &UI_TextMessage::_startAnimNameHeightCurve)
        .Field("_clearAnimTime", &UI_TextMessage::_clearAnimTime)
        .Field("_clearAnimPositionFactor", &UI_TextMessage::_clearAnimPositionFactor)
        .Field("_clearAnimPositionCurve", &UI_TextMessage::_clearAnimPositionCurve)
        .Field("_clearAnimAlphaCurve", &UI_TextMessage::_clearAnimAlphaCurve)
        .Method("ForceClearMessage", &UI_TextMessage::ForceClearMessage);
}

// Must run right after the bubble is created, since it fetches the components that the fade and
// the layout freeze work on. Components that are not there stay null and are skipped later.
void UI_TextMessage::Init(const std::string& character, const std::string& message) {
    if (_characterName) _characterName->SetText(character);
    if (_characterMessage) _characterMessage->SetText(message);
    _rect = GetComponent<RectTransform>();
    _canvasGroup = GetComponent<CanvasGroup>();
    _fitter = GetComponent<ContentSizeFitter>();
    _layoutGroup = GetComponent<VerticalLayoutGroup>();
    _startAnimTimer = 0;
    _timeAliveTimer = 0;
    StartRoutine(FreezeLayout());
}

// Freezes in two steps, the fitter after 0.1 seconds and the layout group after 0.2, so the size
// is fixed while the group can still arrange the children inside it. A bubble that has already
// faded to zero alpha is left as it is.
Routine UI_TextMessage::FreezeLayout() {
    co_await Seconds(kLayoutSettle);
    if (_canvasGroup && _canvasGroup->Alpha() == 0) co_return;
    if (_fitter) _fitter->SetEnabled(false);
    co_await Seconds(kLayoutSettle);
    if (_layoutGroup) _layoutGroup->SetEnabled(false);
}

// The pop-in and the fade run on unscaled time, but the wait between them runs on game time, so a
// bubble does not age while the game is stopped.
void UI_TextMessage::Update() {
    _startAnimTimer = std::min(_startAnimTimer + Time::UnscaledDeltaTime(), _startAnimTime);
    // A duration of zero counts as finished, which avoids dividing by zero and shows the bubble at
    // its final scale.
    const float popIn = _startAnimTime > 0 ? _startAnimTimer / _startAnimTime : 1;
    GetObject().SetLocalScale({_startAnimXScale.Evaluate(popIn), _startAnimYScale.Evaluate(popIn), 1});
    // The timer is capped at exactly _timeAlive, which is the value at which IsClearing turns
    // true.
    _timeAliveTimer = std::min(_timeAliveTimer + Time::DeltaTime(), _timeAlive);
    if (!IsClearing()) return;
    _clearAnimTimer = std::min(_clearAnimTimer + Time::UnscaledDeltaTime(), _clearAnimTime);
    const float t = _clearAnimTime > 0 ? _clearAnimTimer / _clearAnimTime : 1;
    for (const Ref<RectTransform>& child : _childrenRects) {
        if (!child) continue;
        const Vec2 at = child->AnchoredPosition();
        // The height is set outright, not added to the old one: with a factor of 40 and a curve
        // value of 0.5, each listed child sits at y 20. Only x is kept.
        child->SetAnchoredPosition({at.x, _clearAnimPositionFactor * _clearAnimPositionCurve.Evaluate(t)});
    }
    // Once the alpha has reached zero it stays there, even if the curve rises again before the
    // end.
    if (_canvasGroup && _canvasGroup->Alpha() > 0) _canvasGroup->SetAlpha(_clearAnimAlphaCurve.Evaluate(t));
    if (t >= 1) GetObject().Destroy();
}

// Any size other than 0, 1 or 2 keeps the default message text.
UI_TextMessageManager::TextMessage::TextMessage(int size) : Character("null") {
    switch (size) {
        case 0: Message = "Standard Message"; break;
        case 1: Message = "Standard Medium sized message"; break;
        case 2: Message = "Standard Large sized message Standard Large sized message"; break;
        default: break;
    }
}

REGISTER_TYPE(UI_TextMessageManager);

void UI_TextMessageManager::Describe(Type<UI_TextMessageManager>& type) {
    type.Field("_portraitSystem", &UI_TextMessageManager::_portraitSystem)
        .Field("_messageStartYPosition", &UI_TextMessageManager::_messageStartYPosition)
        .Field("_messageYPositionOffsets", &UI_TextMessageManager::_messageYPositionOffsets)
        .Field("_messageHeightOffsets", &UI_TextMessageManager::_messageHeightOffsets)
        .Field("_messageMoveTime", &UI_TextMessageManager::_messageMoveTime)
        .Field("_messageMoveCurve", &UI_TextMessageManager::_messageMoveCurve)
        .Field("_messageYPositionMax", &UI_TextMessageManager::_messageYPositionMax)
        .Field("_textMessageLeft", &UI_TextMessageManager::_textMessageLeft)
        .Field("_textMessageRight", &UI_TextMessageManager::_textMessageRight)
        .Method("SpawnTheGoi", &UI_TextMessageManager::SpawnTheGoi)
        .Method("SpawnTheMediumGoi", &UI_TextMessageManager::SpawnTheMediumGoi)
        .Method("SpawnTheBigGoi", &UI_TextMessageManager::SpawnTheBigGoi)
        .Method("ClearAllMessages", &UI_TextMessageManager::ClearAllMessages)
        .Method("EnableReceiveMessages", &UI_TextMessageManager::EnableReceiveMessages)
        .Method("DisableReceiveMessages", &UI_TextMessageManager::DisableReceiveMessages)
        .Method("DoTheAnim", &UI_TextMessageManager::DoTheAnim);
}

// An assigned portrait system wins over the shared instance. With neither, nothing is subscribed
// and messages are never held back by a conversation.
void UI_TextMessageManager::Start() {
    if (!_portraitSystem) _portraitSystem = UI_PortraitDialogSystem::instance();
    if (!_portraitSystem) return;
    _portraitSystem->OnPortraitsStarted.Add(this, &UI_TextMessageManager::DisableReceiveMessages);
    _portraitSystem->OnPortraitsStarted.Add(this, &UI_TextMessageManager::ClearAllMessages);
    _portraitSystem->OnPortraitsEnded.Add(this, &UI_TextMessageManager::EnableReceiveMessages);
}

// The portrait system can outlive this object, so its events must not keep handlers that point
// here.
void UI_TextMessageManager::OnDestroy() {
    if (!_portraitSystem) return;
    _portraitSystem->OnPortraitsStarted.RemoveAll(this);
    _portraitSystem->OnPortraitsEnded.RemoveAll(this);
}

void UI_TextMessageManager::SpawnTextMessage(const TextMessage& message) {
    if (!_canReceiveMessages) {
        _textMessageQueue.push_back(message);
        return;
    }
    const Ref<SceneObject> bubble = Instantiate(message.Left ? _textMessageLeft : _textMessageRight, &GetObject());
    if (!bubble) return;
    // The newest bubble has to be the first child: RebuildChildren lists the children in order,
    // and PushUp and DoTheAnim treat the front entry as the newest.
    bubble->SetSiblingIndex(0);
    if (const Ref<UI_TextMessage> text = bubble->GetComponent<UI_TextMessage>())
        text->Init(message.Character, message.Message);
    // Records where every bubble stands right now; with the timer back at zero, the next push
    // starts from these places, even if the last one was still under way.
    RebuildChildren(false);
    _yPositionOffsetIndexPrevious = 0;
    _messageMoveTimer = 0;
}

// The two lists are matched by index, so a child without a RectTransform is left out of both.
// Keeping the start positions lets DoTheAnim replay the last push from the same places.
void UI_TextMessageManager::RebuildChildren(bool keepStartPositions) {
    _childTransforms.clear();
    if (!keepStartPositions) _childTransformStartPositions.clear();
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        _childTransforms.push_back(rect);
        if (!keepStartPositions) _childTransformStartPositions.push_back(rect->AnchoredPosition());
    }
}

// Only marks the bubbles; each one fades and destroys itself over the next frames. Queued messages
// are not touched.
void UI_TextMessageManager::ClearAllMessages() {
    for (const Ref<RectTransform>& bubble : _childTransforms) {
        if (!bubble) continue;
        if (const Ref<UI_TextMessage> text = bubble->GetComponent<UI_TextMessage>()) text->ForceClearMessage();
    }
}

void UI_TextMessageManager::DoTheAnim() {
    RebuildChildren(true);
    _messageMoveTimer = 0;
    if (_childTransforms.empty() || !_childTransforms.front()) return;
    if (const Ref<UI_TextMessage> newest = _childTransforms.front()->GetComponent<UI_TextMessage>())
        newest->DoStartAnim();
}

void UI_TextMessageManager::Update() {
    // The column stands still while messages are held back, though its bubbles go on fading in
    // their own Update.
    if (!_canReceiveMessages) {
        _wasQueueingMessages = true;
        return;
    }
    if (_wasQueueingMessages) {
        // The queue is emptied before the loop because SpawnTextMessage may append to it again if
        // receiving is switched off meanwhile. The oldest message is spawned first, so the latest
        // ends up at the bottom.
        const std::vector<TextMessage> waiting = std::exchange(_textMessageQueue, {});
        for (const TextMessage& message : waiting) SpawnTextMessage(message);
        _wasQueueingMessages = false;
    }
    PushUp();
}

void UI_TextMessageManager::PushUp() {
    _messageMoveTimer = std::min(_messageMoveTimer + Time::UnscaledDeltaTime(), _messageMoveTime);
    const float a =
        Clamp01(_messageMoveCurve.Evaluate(_messageMoveTime > 0 ? _messageMoveTimer / _messageMoveTime : 1));
    // A reference to the member: each bubble sets it for the one above, which reads it to choose
    // its gap.
    int& sizeClass = _yPositionOffsetIndexPrevious;
    float previousY = 0;
    for (size_t i = 0; i < _childTransforms.size(); ++i) {
        const Ref<RectTransform>& bubble = _childTransforms[i];
        if (!bubble) continue;
        if (i == 0) {
            bubble->SetAnchoredPosition(kNewestPlace);
        } else {
            const Vec2 start = i < _childTransformStartPositions.size() ? _childTransformStartPositions[i] : Vec2{};
            const float gap = sizeClass < static_cast<int>(_messageYPositionOffsets.size())
                                  ? _messageYPositionOffsets[static_cast<size_t>(sizeClass)]
                                  : 0;
            // Eases from the start height towards the bubble below plus the gap. With a start of
            // 0, a gap of 90, the lower bubble at 0 and a at 0.5, the result is 45. The lower
            // bubble has already moved this frame, so its shift carries up the column.
            bubble->SetAnchoredPosition({start.x, start.y + a * (gap + previousY - start.y)});
        }
        previousY = bubble->AnchoredPosition().y;
        if (previousY >= _messageYPositionMax) {
            if (const Ref<UI_TextMessage> text = bubble->GetComponent<UI_TextMessage>()) text->ForceClearMessage();
        }
        const float height = bubble->Size().y;
        // The last threshold that the height exceeds decides: with thresholds of 0, 60 and 120, a
        // height of 80 gives class 1. The list should therefore rise.
        for (size_t k = 0; k < _messageHeightOffsets.size(); ++k) {
            if (height > _messageHeightOffsets[k]) sizeClass = static_cast<int>(k);
        }
    }
    // Bubbles destroy themselves, so their empty references are swept out here, after the loop
    // that walks the list by index.
    std::erase_if(_childTransforms, [](const Ref<RectTransform>& bubble) { return !bubble; });
}

} // namespace TVX
