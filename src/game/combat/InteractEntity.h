#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/combat/IInteractable.h"
#include "game/core/Game.h"
#include "game/space/entity/Sprites.h"

namespace engine {
class Sprite;
class TextField;
} // namespace engine

namespace TVX {

class ButtonPromptText;
class CombatEntity;
class TVX_Event;

/// The base of everything that a character can use: it shows a prompt while a player is near, fires its events when
/// used, and may be used once, by touch, or after holding the button.
class InteractEntity : public Component, public IInteractable {
public:
    static void Describe(Type<InteractEntity>& type);

    int InteractPriority() const final { return _interactPriority; }
    bool CanInteract() const override { return _canInteract; }
    /// Refuses every use for good, whatever else it allows: a door into a room that is not open.
    bool NoInteract() const { return _noInteract; }
    void SetCanInteract(bool canInteract) override { _canInteract = canInteract; }
    bool IsActive() const override;
    InteractEntityType InteractType() const override { return InteractEntityType::Generic; }
    void ToggleInteractSymbol(int player, bool enabled) override;
    void Interact(int player, bool& successfulInteract) override;
    /// Fighters use things through their own kinds; the base refuses them.
    void Interact(CombatEntity& /*fighter*/, bool& successfulInteract) override { successfulInteract = false; }
    void ResetInteract() override;
    bool IsFinishHolding(CombatEntity& fighter) override;
    void OnUpdate_HoldingDown(CombatEntity& fighter) override;
    float GetHoldingButtonValue() const override { return _howLongToHold; }

    /// Grows it from nothing over its first frames.
    virtual void ScaleOnSpawn() { _scaleOnSpawn = true; }
    /// The reach touched an automatic one; drops take it from here.
    virtual void AttemptAutoInteract(int /*playerID*/) {}
    virtual void UpdatePromptText();
    /// Shows the hold's progress in the symbol's fill.
    virtual void SetFillPercentage();
    /// 0 to 1, of the longest hold this frame.
    virtual float GetPercentageOfHolding() const;

    /// Alpha 0 hides the symbol.
    void SetInteractSymbolColor(Color color) const;
    /// Alpha 0 hides the text.
    void SetPromptTextColor(Color color) const;

    bool AutoInteract() const { return _autoInteract; }
    float AutoInteractTime() const { return _autoInteractTime; }
    void SetAutoInteractTime(float seconds) { _autoInteractTime = seconds; }
    const std::vector<Ref<TVX_Event>>& OnInteractEvents() const { return _onInteractEvents; }
    Ref<SpriteComponent> interactSymbol() const { return _interactSymbol; }
    Ref<TextField> promptText() const { return _promptText; }

protected:
    void Awake() override;
    void Update() override;

    /// Fills the symbol, then forgets this frame's holders; hold-capable kinds call it after their own step.
    void Update_ButtonHold();
    /// An arena battle is being fought, which fades every prompt out.
    static bool IsArenaRunning();
    /// The object that shows a text, to switch it on and off.
    static Ref<SceneObject> ObjectOf(const Ref<TextField>& text);

    int _interactPriority = 0;
    /// Played by the kinds that make a sound on a successful use.
    std::string _onInteractSound;
    bool _noInteract = false;
    bool _singleInteract = false;
    bool _autoInteract = false;
    /// Seconds of touch before an automatic use.
    float _autoInteractTime = 0;
    /// Seconds to fade the prompt fully in or out.
    float _interactSymbolFadeDuration = 1;
    float _interactSymbolFadedAlpha = 0;
    float _interactSymbolFadedScale = 1;
    Vec3 _interactSymbolDefaultScale{1, 1, 1};
    std::vector<Ref<TVX_Event>> _onInteractEvents;
    Ref<SpriteComponent> _interactSymbol;
    Ref<Sprite> _interactSprite;
    Ref<ButtonPromptText> _buttonPrompt;
    Ref<TextField> _promptText;
    /// The visible body, which drops move about.
    Ref<SceneObject> _avatar;
    Ref<SpriteComponent> _avatarSprite;
    Ref<SpriteComponent> _shadowSprite;
    /// The prompt's alpha follows its fade instead of switching.
    bool _fadeInteractSymbol = false;
    bool _scaleOnSpawn = false;
    /// Seconds.
    float _scaleTime = 0.15f;
    Curve _scaleCurve = Curve::EaseInOut(0, 0, 1, 1);

    bool _canInteract = true;
    bool _showInteractSymbol = false;
    bool _autoInteracted = false;
    /// -1 when no player touched it.
    int _lastPlayerTouched = -1;
    float _showInteractSymbolTimer = 0;
    float _autoInteractTimer = 0;
    /// Starts full, so that a fresh object reaches its full size on its first scaled frame.
    float _scaleTimer = 0.15f;
    /// Seconds; zero or less is an instant use.
    float _howLongToHold = -1;
    float _color_interactiveSymbol_alphaMax = 1;
    float _color_PromptText_alphaMax = 1;
    /// Some holder was short of the hold time this frame.
    bool bThisFrame_UpdateButtonHold = false;
    /// The fill shown as soon as a hold begins.
    float _PercentageAtStart = 0.2f;
    /// This frame's hold times of the holders still short of the hold time.
    std::vector<float> _lstFloat_ButtonHoldValuePerPlayer;

private:
    void FadePrompt();
    void RunAutoInteract();
    void ScaleUp();
};

} // namespace TVX
