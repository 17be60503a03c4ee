/*
 * Runs the prompt and the use of an interactable object from frame to frame. ToggleInteractSymbol
 * records whether a prompt is wanted, and Update turns that into a timer that drives the symbol's
 * scale and, with fading on, the alpha of symbol and text. Interact closes the object by clearing
 * _canInteract, and FadePrompt opens it again once the text's alpha is zero, so the fade also
 * paces reuse. Automatic objects reach the same Interact after a long enough touch. For held uses,
 * IsFinishHolding collects the times that Update_ButtonHold shows and then clears.
 */
#include "game/combat/InteractEntity.h"

#include <algorithm>

#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"
#include "game/combat/CombatEntity.h"
#include "game/core/variables/BoolVariable.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/hud/KeepClearOfHud.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
REGISTER_TYPE(InteractEntity);

void InteractEntity::Describe(Type<InteractEntity>& type) {
    type.Field("_interactPriority", &InteractEntity::_interactPriority)
        .Field("_onInteractSound", &InteractEntity::_onInteractSound)
        .Field("_noInteract", &InteractEntity::_noInteract)
        .Field("_singleInteract", &InteractEntity::_singleInteract)
        .Field("_autoInteract", &InteractEntity::_autoInteract)
        .Field("_autoInteractTime", &InteractEntity::_autoInteractTime)
        .Field("_interactSymbolFadeDuration", &InteractEntity::_interactSymbolFadeDuration)
        .Field("_interactSymbolFadedAlpha", &InteractEntity::_interactSymbolFadedAlpha)
        .Field("_interactSymbolFadedScale", &InteractEntity::_interactSymbolFadedScale)
        .Field("_onInteractEvents", &InteractEntity::_onInteractEvents)
        .Field("_interactSymbol", &InteractEntity::_interactSymbol)
        .Field("_interactSprite", &InteractEntity::_interactSprite)
        .Field("_buttonPrompt", &InteractEntity::_buttonPrompt)
        .Field("_promptText", &InteractEntity::_promptText)
        .Field("_avatar", &InteractEntity::_avatar)
        .Field("_avatarSprite", &InteractEntity::_avatarSprite)
        .Field("_shadowSprite", &InteractEntity::_shadowSprite)
        .Field("_fadeInteractSymbol", &InteractEntity::_fadeInteractSymbol)
        .Field("_scaleTime", &InteractEntity::_scaleTime)
        .Field("_scaleCurve", &InteractEntity::_scaleCurve)
        .Method("ResetInteract", &InteractEntity::ResetInteract)
        .Method("ScaleOnSpawn", &InteractEntity::ScaleOnSpawn);
}

void InteractEntity::Awake() {
    if (!_avatar) _avatar = GetObject();
    if (_interactSymbol) {
        if (_interactSprite) _interactSymbol->sprite = _interactSprite;
        // Taken before the first fade, because FadePrompt scales from this size on each frame and
        // not from the symbol's current one.
        _interactSymbolDefaultScale = _interactSymbol->GetObject().LocalScale();
        KeepClearOfHud::AddTo(GetObject()).Keep(_interactSymbol->GetObject());
    }
    UpdatePromptText();
    // The glyph follows the controls in use, also while someone stands in reach: a phone's touch buttons give way
    // to a pad plugged into it, and back. Listening from creation keeps a switched-off one right for when it returns.
    if (const Ref<BoolVariable> gamepad = _buttonPrompt ? _buttonPrompt->GamepadActiveVariable() : nullptr)
        gamepad->OnValueChanged.Add(this, [this](bool /*active*/) { UpdatePromptText(); });
}

bool InteractEntity::IsArenaRunning() {
    const Ref<ScreenLock> arena = ScreenLock::Instance();
    return arena && arena->GetState() == ScreenLock::State::Running;
}

Ref<SceneObject> InteractEntity::ObjectOf(const Ref<TextField>& text) {
    const Ref<Component> component = text.As<Component>();
    return component ? Ref<SceneObject>(component->GetObject()) : nullptr;
}

bool InteractEntity::IsActive() const {
    return GetObject().ActiveInHierarchy();
}

void InteractEntity::ToggleInteractSymbol(int player, bool enabled) {
    UpdatePromptText();
    _showInteractSymbol = enabled;
    if (!_autoInteract) return;
    // Automatic ones show no prompt: touching them arms the use.
    _showInteractSymbol = false;
    // Leaving clears the touch, so the next RunAutoInteract zeroes its timer and a later touch
    // counts from the start.
    _autoInteracted = enabled;
    _lastPlayerTouched = enabled ? player : -1;
}

void InteractEntity::Interact(int /*player*/, bool& successfulInteract) {
    successfulInteract = false;
    if (_noInteract || !_canInteract) return;
    // Cleared before the events are called, so an event that leads back here is refused unless it
    // has reset the object first.
    _canInteract = false;
    _showInteractSymbol = false;
    // Skips the fade-out: the next FadePrompt starts at the faded end.
    _showInteractSymbolTimer = 0;
    successfulInteract = true;
    if (const auto events = EventManager::instance()) events->CallEvents(_onInteractEvents);
    if (!_singleInteract) return;
    // A single use switches off the component, the symbol and the text right here instead of
    // leaving them to the fade.
    SetEnabled(false);
    if (_interactSymbol) _interactSymbol->SetEnabled(false);
    if (const Ref<SceneObject> text = ObjectOf(_promptText)) text->SetActive(false);
}

// Leaves _noInteract alone, so an object barred that way still refuses after a reset.
void InteractEntity::ResetInteract() {
    SetEnabled(true);
    _canInteract = true;
}

// Runs at creation, at each toggle and when the controls change, so it must stay harmless to
// repeat. It needs both the text and the prompt source, and does nothing without them.
void InteractEntity::UpdatePromptText() {
    if (!_promptText || !_buttonPrompt) return;
    _promptText->SetSpriteAsset(_buttonPrompt->GetPlatformSpriteAsset());
    _promptText->SetText(ButtonPromptText::GetPromptKey(PromptType::X));
}

void InteractEntity::SetInteractSymbolColor(Color color) const {
    if (!_interactSymbol) return;
    _interactSymbol->color = color;
    _interactSymbol->GetObject().SetActive(color.a != 0);
}

void InteractEntity::SetPromptTextColor(Color color) const {
    if (!_promptText) return;
    // The text stays white whatever colour comes in; only the alpha is taken.
    _promptText->SetColor(Color(1, 1, 1, color.a));
    if (const Ref<SceneObject> text = ObjectOf(_promptText)) text->SetActive(color.a > 0);
}

bool InteractEntity::IsFinishHolding(CombatEntity& fighter) {
    // An instant use is finished at once. With 2 seconds to hold, a hold of 0.5 is recorded for
    // the fill and gives false, while a hold of 2 gives true and records nothing.
    if (_howLongToHold <= 0 || fighter.GetTimeHoldInteraction() >= _howLongToHold) return true;
    bThisFrame_UpdateButtonHold = true;
    _lstFloat_ButtonHoldValuePerPlayer.push_back(fighter.GetTimeHoldInteraction());
    return false;
}

void InteractEntity::OnUpdate_HoldingDown(CombatEntity& fighter) {
    // The fighter counts its hold only over frames that mark it, so letting go starts it again.
    if (dynamic_cast<Player*>(&fighter)) fighter.SetThisFrameHoldInteraction();
}

float InteractEntity::GetPercentageOfHolding() const {
    if (!CanInteract() || _howLongToHold <= 0 || _lstFloat_ButtonHoldValuePerPlayer.empty()) return 0;
    // The holder nearest to finishing decides: holds of 0.5 and 1.5 against 2 seconds give 0.75.
    const float longest = std::ranges::max(_lstFloat_ButtonHoldValuePerPlayer);
    return std::min(longest / _howLongToHold, 1.0f);
}

void InteractEntity::SetFillPercentage() {
    if (!_interactSymbol) return;
    const float held = GetPercentageOfHolding();
    // The fill starts at _PercentageAtStart so that even a brief hold is visible. With 0.2, half a
    // hold gives 0.2 + 0.5 * 0.8 = 0.6 and a full one gives 1; without a hold it is 0.
    _interactSymbol->doorFill = held > 0 ? _PercentageAtStart + held * (1 - _PercentageAtStart) : 0;
}

void InteractEntity::Update_ButtonHold() {
    // Must come before the clear, or the fill would be worked out from an empty list and stay at
    // 0.
    SetFillPercentage();
    _lstFloat_ButtonHoldValuePerPlayer.clear();
    bThisFrame_UpdateButtonHold = false;
}

void InteractEntity::Update() {
    // While the object cannot be used the fade is held at its start, so the prompt fades in from
    // the beginning once use returns.
    if (!CanInteract()) _showInteractSymbolTimer = 0;
    // An object with neither symbol nor text skips this, and with it the re-arming at the end of
    // the fade; after a use it stays closed until something else opens it.
    if (_interactSymbol || _promptText) FadePrompt();
    RunAutoInteract();
    ScaleUp();
}

void InteractEntity::FadePrompt() {
    // The step added on the previous frame may have passed either end, so the timer is brought
    // back into range first. The duration must be above zero because the next line divides by it.
    _showInteractSymbolTimer = std::clamp(_showInteractSymbolTimer, 0.0f, _interactSymbolFadeDuration);
    const float shown = std::clamp(_showInteractSymbolTimer / _interactSymbolFadeDuration, 0.0f, 1.0f);
    if (_interactSymbol) {
        // With a faded scale of 0.5, halfway through the fade gives 0.5 + 0.5 * 0.5 = 0.75 of the
        // default size.
        const float scale = _interactSymbolFadedScale + shown * (1 - _interactSymbolFadedScale);
        _interactSymbol->GetObject().SetLocalScale(_interactSymbolDefaultScale * scale);
    }
    // An arena battle only runs the timer down. _showInteractSymbol keeps its value, so the timer
    // climbs again by itself when the battle ends.
    const bool fadingIn = _showInteractSymbol && !IsArenaRunning();
    _showInteractSymbolTimer += fadingIn ? Time::DeltaTime() : -Time::DeltaTime();

    const auto alpha = [&](float alphaMax) {
        // From a faded alpha of 0.2 to a maximum of 1, half the fade gives 0.2 + 0.5 * 0.8 = 0.6.
        // A faded alpha above zero means that a faded-out prompt never counts as invisible for the
        // re-arming below.
        if (_fadeInteractSymbol) return _interactSymbolFadedAlpha + shown * (alphaMax - _interactSymbolFadedAlpha);
        return _showInteractSymbol ? alphaMax : 0;
    };
    SetInteractSymbolColor(Color(1, 1, 1, alpha(_color_interactiveSymbol_alphaMax)));
    const float textAlpha = alpha(_color_PromptText_alphaMax);
    SetPromptTextColor(Color(1, 1, 1, textAlpha));
    // Reusable things and carriable objects depend on this: an invisible prompt re-arms the use.
    if (textAlpha <= 0) ResetInteract();
}

void InteractEntity::RunAutoInteract() {
    // The player who touched it may have quit or been removed with the room since.
    const Ref<PlayerManager> players = _autoInteracted ? PlayerManager::FindInstance() : nullptr;
    if (!players || !players->GetPlayer(_lastPlayerTouched)) {
        _autoInteracted = false;
        _autoInteractTimer = 0;
        _lastPlayerTouched = -1;
        return;
    }
    _autoInteractTimer += Time::DeltaTime();
    // The wait is measured over one unbroken touch. With a time of 0 the use comes on the first
    // update that finds the touch.
    if (_autoInteractTimer < _autoInteractTime) return;
    bool used = false;
    Interact(_lastPlayerTouched, used);
}

void InteractEntity::ScaleUp() {
    if (!_scaleOnSpawn) return;
    _scaleTimer += Time::DeltaTime();
    const float scale = std::clamp(_scaleCurve.Evaluate(_scaleTimer / _scaleTime), 0.0f, 1.0f);
    const Vec3 local = GetObject().LocalScale();
    GetObject().SetLocalScale({scale, scale, local.z});
    // The exact comparison works because the clamp turns a curve value of 1 or more into exactly
    // 1. A curve that never gets there keeps this running on every frame.
    if (scale == 1) _scaleOnSpawn = false;
}

} // namespace TVX
