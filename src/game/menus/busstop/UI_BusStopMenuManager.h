#pragma once

#include <vector>

#include "game/core/Singleton.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

class UI_BusStopMenu;

/// Opens and closes the players' bus-stop travel menus.
class UI_BusStopMenuManager : public Singleton<UI_BusStopMenuManager> {
public:
    enum class PlayerNum { One, Two };

    static void Describe(Type<UI_BusStopMenuManager>& type);

    /// Pauses the game and opens that player's menu.
    void OpenMenu(PlayerNum player);
    void CloseMenu(PlayerNum player);

    Ref<UI_BusStopMenu> Menu(PlayerNum player) const;
    /// Whether a phone that is up covers any of that part of the screen, at its full size whatever its animation.
    bool PhoneCovers(const Rect& screenArea) const;

    /// A travel menu is up; overlays that stop time wait for it.
    bool Open = false;

private:
    void Check() override;

    std::vector<Ref<UI_BusStopMenu>> m_PlayerMenus;
};

/// Dresses a travel menu's phone in the case of its player's character.
class UI_BusStopPhoneCaseSwitcher : public Component {
public:
    static void Describe(Type<UI_BusStopPhoneCaseSwitcher>& type);

private:
    void OnEnable() override;

    std::vector<Ref<Sprite>> m_PhoneCases;
    UI_BusStopMenuManager::PlayerNum m_PlayerNum = UI_BusStopMenuManager::PlayerNum::One;
};

} // namespace TVX
