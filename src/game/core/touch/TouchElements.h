#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/core/input/InteractEntityType.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class TouchButton;
class TouchStick;
} // namespace engine

namespace TVX {

class Player;
class PlayerInput;
class UI_TouchController;

/// A part of the touch overlay. It is initialized before it is first enabled.
class UI_TouchElement : public Component {
public:
    static void Describe(Type<UI_TouchElement>& type);

    virtual void Initialize(UI_TouchController& touchController);
    const std::string& id() const { return m_id; }

protected:
    Ref<UI_TouchController> m_touchController;

private:
    std::string m_id;
};

/// An on-screen button with an icon.
class UI_TouchButton : public UI_TouchElement {
public:
    static void Describe(Type<UI_TouchButton>& type);

    Ref<Image> icon() const { return m_icon; }
    Ref<TouchButton> button() const { return m_button; }

private:
    Ref<Image> m_icon;
    Ref<TouchButton> m_button;
};

/// The quick-attack button, which shows what it would use while something is in reach.
class UI_QuickAttackButton : public UI_TouchButton {
public:
    struct InteractIcon {
        static void Describe(Type<InteractIcon>& type);

        InteractEntityType interactType = InteractEntityType::Generic;
        Ref<Sprite> icon;
    };

    static void Describe(Type<UI_QuickAttackButton>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPlayerInputChanged(Ref<PlayerInput> input);
    void Refresh();

    Ref<Sprite> m_quickAttackIcon;
    std::vector<InteractIcon> m_interactTypeIcons;

    Ref<PlayerInput> m_playerInput;
    // As last shown.
    bool m_inInteractRange = false;
    InteractEntityType m_interactType = InteractEntityType::Generic;
};

/// The heavy-attack button, which shows a throw while the player carries something.
class UI_HeavyAttackButton : public UI_TouchButton {
public:
    static void Describe(Type<UI_HeavyAttackButton>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPlayerChanged(Ref<Player> player);
    void Refresh();

    Ref<Sprite> m_heavyAttackIcon;
    Ref<Sprite> m_throwIcon;

    Ref<Player> m_player;
    bool m_hasPickupObject = false;
};

/// The special-attack button, which is grey and dead until the character has a special move.
class UI_SpecialAttackButton : public UI_TouchButton {
public:
    static void Describe(Type<UI_SpecialAttackButton>& type);

    void Initialize(UI_TouchController& touchController) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerChanged(Ref<Player> player);
    void ListenToInventory();
    void Refresh();

    Color m_normalColor;
    Color m_disabledColor;

    Ref<Player> m_player;
    bool m_addedInventoryEvent = false;
};

/// Lights the stick's rim on the side that it is pushed to.
class UI_TouchStickGlow : public Component {
public:
    static void Describe(Type<UI_TouchStickGlow>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStickMoved(Vec2 position);

    Ref<TouchStick> m_touchJoystick;
    Ref<RectTransform> m_glowHandle;
    Ref<Image> m_glowImage;
    /// From how far the stick is pushed to the glow's opacity.
    Curve m_glowVisibleCurve = Curve::Linear(0, 0, 1, 1);
};

} // namespace TVX
