/*
 * Drives the icons and colours of the overlay's attack buttons and the glow around its stick.
 * UI_TouchController initializes the elements before first enabling them; the buttons then
 * subscribe to its events in OnEnable and drop them in OnDisable. Each handler stores the player
 * or input, which may be null, and Refresh redraws from that. The quick and heavy buttons also
 * poll in LateUpdate for changes between events, while the special button listens to the inventory
 * instead.
 */
#include "game/core/touch/TouchElements.h"

#include <algorithm>
#include <utility>

#include "engine/input/TouchWidgets.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/touch/UI_TouchController.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/Player.h"

namespace TVX {

REGISTER_TYPE(UI_TouchElement);

void UI_TouchElement::Describe(Type<UI_TouchElement>& type) {
    type.Field("m_id", &UI_TouchElement::m_id);
}

void UI_TouchElement::Initialize(UI_TouchController& touchController) {
    m_touchController = touchController;
}

REGISTER_TYPE(UI_TouchButton, UI_TouchElement);

void UI_TouchButton::Describe(Type<UI_TouchButton>& type) {
    type.Field("m_icon", &UI_TouchButton::m_icon).Field("m_button", &UI_TouchButton::m_button);
}

REGISTER_TYPE(UI_QuickAttackButton, UI_TouchButton);

void UI_QuickAttackButton::InteractIcon::Describe(Type<InteractIcon>& type) {
    type.Field("interactType", &InteractIcon::interactType).Field("icon", &InteractIcon::icon);
}

void UI_QuickAttackButton::Describe(Type<UI_QuickAttackButton>& type) {
    type.Field("m_quickAttackIcon", &UI_QuickAttackButton::m_quickAttackIcon)
        .Field("m_interactTypeIcons", &UI_QuickAttackButton::m_interactTypeIcons);
}

void UI_QuickAttackButton::OnEnable() {
    m_touchController->OnPlayerInputChanged.Add(this, &UI_QuickAttackButton::OnPlayerInputChanged);
}

void UI_QuickAttackButton::OnDisable() {
    if (m_touchController) m_touchController->OnPlayerInputChanged.RemoveAll(this);
}

void UI_QuickAttackButton::LateUpdate() {
    if (!m_playerInput) return;
    // Compared with what was last shown, so the sprite is set only after a change. Refresh records
    // the type even out of range, or a changed type would cause a refresh every frame.
    if (m_playerInput->InInteractRange != m_inInteractRange || m_playerInput->InteractType != m_interactType) Refresh();
}

void UI_QuickAttackButton::OnPlayerInputChanged(Ref<PlayerInput> input) {
    m_playerInput = input;
    Refresh();
}

void UI_QuickAttackButton::Refresh() {
    // Without an input the range counts as false, which brings back the quick-attack icon; the
    // last type is kept, as it does not matter then.
    m_inInteractRange = m_playerInput && m_playerInput->InInteractRange;
    if (m_playerInput) m_interactType = m_playerInput->InteractType;

    // The first entry for the type wins. In range of a type without an entry, the search gives
    // end() and the quick-attack icon stays.
    const auto entry = std::ranges::find(m_interactTypeIcons, m_interactType, &InteractIcon::interactType);
    icon()->SetSprite(m_inInteractRange && entry != m_interactTypeIcons.end() ? entry->icon : m_quickAttackIcon);
}

REGISTER_TYPE(UI_HeavyAttackButton, UI_TouchButton);

void UI_HeavyAttackButton::Describe(Type<UI_HeavyAttackButton>& type) {
    type.Field("m_heavyAttackIcon", &UI_HeavyAttackButton::m_heavyAttackIcon)
        .Field("m_throwIcon", &UI_HeavyAttackButton::m_throwIcon);
}

void UI_HeavyAttackButton::OnEnable() {
    m_touchController->OnPlayerChanged.Add(this, &UI_HeavyAttackButton::OnPlayerChanged);
}

void UI_HeavyAttackButton::OnDisable() {
    if (m_touchController) m_touchController->OnPlayerChanged.RemoveAll(this);
}

void UI_HeavyAttackButton::LateUpdate() {
    if (m_player && m_player->IsCarryingPickupObject() != m_hasPickupObject) Refresh();
}

void UI_HeavyAttackButton::OnPlayerChanged(Ref<Player> player) {
    m_player = player;
    Refresh();
}

void UI_HeavyAttackButton::Refresh() {
    // A null player counts as empty-handed, which brings back the heavy-attack icon.
    m_hasPickupObject = m_player && m_player->IsCarryingPickupObject();
    icon()->SetSprite(m_hasPickupObject ? m_throwIcon : m_heavyAttackIcon);
}

REGISTER_TYPE(UI_SpecialAttackButton, UI_TouchButton);

void UI_SpecialAttackButton::Describe(Type<UI_SpecialAttackButton>& type) {
    type.Field("m_normalColor", &UI_SpecialAttackButton::m_normalColor)
        .Field("m_disabledColor", &UI_SpecialAttackButton::m_disabledColor);
}

void UI_SpecialAttackButton::Initialize(UI_TouchController& touchController) {
    UI_TouchButton::Initialize(touchController);
    // Gives the button a defined look before the first player arrives: with m_player null, it is
    // enabled in its normal colour.
    Refresh();
}

void UI_SpecialAttackButton::OnEnable() {
    m_touchController->OnPlayerChanged.Add(this, &UI_SpecialAttackButton::OnPlayerChanged);
    ListenToInventory();
}

void UI_SpecialAttackButton::OnDisable() {
    if (m_touchController) m_touchController->OnPlayerChanged.RemoveAll(this);
    if (const auto inventory = PlayerGlobalInventory::instance()) inventory->OnInventoryChanged.RemoveAll(this);
    // Left true, this would make ListenToInventory return early after the next OnEnable, and the
    // button would miss later changes.
    m_addedInventoryEvent = false;
}

void UI_SpecialAttackButton::OnPlayerChanged(Ref<Player> player) {
    m_player = player;
    // Tried again here, since there may have been no inventory yet at OnEnable.
    ListenToInventory();
    Refresh();
}

void UI_SpecialAttackButton::ListenToInventory() {
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    // The inventory is tested first, so the flag stays false while there is none and a later call
    // can still subscribe. Once it is true, a second call adds no duplicate handler.
    if (!inventory || std::exchange(m_addedInventoryEvent, true)) return;
    inventory->OnInventoryChanged.Add(this, &UI_SpecialAttackButton::Refresh);
}

void UI_SpecialAttackButton::Refresh() {
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    // No player means usable. A player without an inventory, or whose character lacks the special
    // move, means disabled.
    const bool usable =
        !m_player || (inventory && inventory->HasSpecialMoveAcquired(m_player->ClassNameToPlayerCharacter()));
    button()->SetEnabled(usable);
    icon()->SetColor(usable ? m_normalColor : m_disabledColor);
}

REGISTER_TYPE(UI_TouchStickGlow);

void UI_TouchStickGlow::Describe(Type<UI_TouchStickGlow>& type) {
    type.Field("m_touchJoystick", &UI_TouchStickGlow::m_touchJoystick)
        .Field("m_glowHandle", &UI_TouchStickGlow::m_glowHandle)
        .Field("m_glowImage", &UI_TouchStickGlow::m_glowImage)
        .Field("m_glowVisibleCurve", &UI_TouchStickGlow::m_glowVisibleCurve);
}

void UI_TouchStickGlow::Awake() {
    m_glowImage->SetColor(kClear);
}

void UI_TouchStickGlow::OnEnable() {
    m_touchJoystick->OnPositionChanged.Add(this, &UI_TouchStickGlow::OnStickMoved);
}

void UI_TouchStickGlow::OnDisable() {
    if (m_touchJoystick) m_touchJoystick->OnPositionChanged.RemoveAll(this);
    // The stick springs back as it is hidden, maybe after this has stopped listening.
    if (m_glowImage) m_glowImage->SetColor(kClear);
}

// Turns the handle towards the push and takes the opacity from its length. With the default curve,
// a push to (0.3, 0.4) has length 0.5, so up becomes (0.6, 0.8) and the glow is half opaque.
void UI_TouchStickGlow::OnStickMoved(Vec2 position) {
    m_glowHandle->SetUp(Normalized(position));
    m_glowImage->SetColor(kWhite.WithAlpha(m_glowVisibleCurve.Evaluate(glm::length(position))));
}

} // namespace TVX
