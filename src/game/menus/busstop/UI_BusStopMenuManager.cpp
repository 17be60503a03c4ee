/*
 * Passes open and close requests on to the travel menu in one player's slot and tells whether a
 * raised phone overlaps a part of the screen. Opening also pauses the game, and both requests keep
 * one Open flag that the two slots share. A separate component picks a phone's case sprite by the
 * character that the settings give its slot, each time it is enabled.
 */
#include "game/menus/busstop/UI_BusStopMenuManager.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/menus/busstop/UI_BusStopMenu.h"

namespace TVX {

REGISTER_TYPE(UI_BusStopMenuManager);
REGISTER_TYPE(UI_BusStopPhoneCaseSwitcher);

void UI_BusStopMenuManager::Describe(Type<UI_BusStopMenuManager>& type) {
    type.Field("m_PlayerMenus", &UI_BusStopMenuManager::m_PlayerMenus);
}

// The enum value is the index: One reads entry 0 and Two entry 1. A value past the list gives
// null, as does an unset entry, so callers test the result.
Ref<UI_BusStopMenu> UI_BusStopMenuManager::Menu(PlayerNum player) const {
    const auto slot = static_cast<size_t>(player);
    return slot < m_PlayerMenus.size() ? m_PlayerMenus[slot] : nullptr;
}

void UI_BusStopMenuManager::OpenMenu(PlayerNum player) {
    const Ref<UI_BusStopMenu> menu = Menu(player);
    if (!menu) {
        Log::Error("There is no bus-stop menu for player {}", static_cast<int>(player));
        return;
    }
    // Set only after the menu is found, since a pause without a menu would leave the player
    // nothing to close.
    GameState::CurrentState = GameStates::Paused;
    menu->Open();
    Open = true;
}

void UI_BusStopMenuManager::CloseMenu(PlayerNum player) {
    if (const Ref<UI_BusStopMenu> menu = Menu(player)) menu->Close();
    Open = false;
}

bool UI_BusStopMenuManager::PhoneCovers(const Rect& screenArea) const {
    for (const Ref<UI_BusStopMenu>& menu : m_PlayerMenus) {
        if (!menu || !menu->GetObject().ActiveInHierarchy() || !menu->GetObject().Parent()) continue;
        // As laid out in its parent: the phone grows and turns as it comes up and goes away.
        RectTransform& phone = RectTransform::Of(menu->GetObject());
        RectTransform& parent = RectTransform::Of(*menu->GetObject().Parent());
        // The object's own scale and rotation are left out by adding its position to its unscaled
        // area. At (100, 0), an area from (-50, -80) to (50, 80) spans (50, -80) to (150, 80) in
        // the parent.
        const Vec2 at = Vec2(menu->GetObject().LocalPosition());
        const Vec2 low = parent.LocalToScreen(at + phone.Area().Min());
        const Vec2 high = parent.LocalToScreen(at + phone.Area().Max());
        // Taking the minimum and maximum per axis puts the corners back in order if the mapping to
        // the screen flips an axis.
        if (Rect::FromCorners(glm::min(low, high), glm::max(low, high)).Overlaps(screenArea)) return true;
    }
    return false;
}

void UI_BusStopMenuManager::Check() {
    if (m_PlayerMenus.size() != 2 || !m_PlayerMenus[0] || !m_PlayerMenus[1])
        GetObject().Source().Fail("the bus-stop menus need one menu for each of the two player slots");
}

void UI_BusStopPhoneCaseSwitcher::Describe(Type<UI_BusStopPhoneCaseSwitcher>& type) {
    type.Field("m_PhoneCases", &UI_BusStopPhoneCaseSwitcher::m_PhoneCases)
        .Field("m_PlayerNum", &UI_BusStopPhoneCaseSwitcher::m_PlayerNum);
}

void UI_BusStopPhoneCaseSwitcher::OnEnable() {
    const GlobalSettings& settings = *GlobalSettings::instance();
    const PlayerCharacters character = m_PlayerNum == UI_BusStopMenuManager::PlayerNum::One
                                           ? settings.Player0Character()
                                           : settings.Player1Character();
    const auto index = static_cast<size_t>(character);
    // A character without a case in the list keeps the sprite that the image already has.
    if (index >= m_PhoneCases.size()) return;
    if (const Ref<Image> image = GetObject().GetComponent<Image>()) image->SetSprite(m_PhoneCases[index]);
}

} // namespace TVX
