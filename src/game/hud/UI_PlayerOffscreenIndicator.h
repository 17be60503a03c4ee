#pragma once

#include <array>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace TVX {

class Player;

/// One player's marker at the screen's edge: a face, an arrow that turns toward the player, and the seconds of the
/// exit countdown.
class UI_PlayerOffscreenIcon : public Component {
public:
    static void Describe(Type<UI_PlayerOffscreenIcon>& type);

    void SetIconSprite(Ref<Sprite> sprite);
    /// Turns the arrow from the icon's place toward a point, both relative to the screen's centre.
    void UpdateRotation(Vec3 iconPosition, Vec3 playerScreenPosition);
    void UpdateTimer(float timer, bool enabled);

    RectTransform& rectTransform();
    /// The arrow's turn about the screen's normal, in degrees.
    float ArrowRotation() const;

private:
    Ref<RectTransform> m_RectTransform;
    Ref<Image> DropShadow;
    Ref<Image> Outline;
    Ref<Image> Icon;
    Ref<Image> TimerFrame;
    Ref<Image> TimerDigits;
    /// Where the arrow art points at rotation 0.
    float DefaultRotation = 180;
    /// By whole seconds shown.
    std::vector<Ref<Sprite>> TimerSprites;
};

/// Keeps a marker at the screen's edge for each player who is out of view, or who waits inside the exit door while
/// the partner is still on the way. Its icons are placed from the centre of the canvas that draws them, in its units.
class UI_PlayerOffscreenIndicator : public Component {
public:
    static void Describe(Type<UI_PlayerOffscreenIndicator>& type);

    bool IsOffscreen(int slot) const { return slot == 0 ? player1Offscreen : player2Offscreen; }

private:
    struct Seen {
        /// The part of the screen that shows the room, in pixels.
        Rect picture{};
        /// In pixels.
        Vec3 screenPoint{};
        bool inDoor = false;
        bool offscreen = false;
    };

    void Awake() override;
    void LateUpdate() override;

    Seen Look(const Player& player) const;
    void Place(UI_PlayerOffscreenIcon& icon, const Player& player, const Seen& seen, bool timerShown);
    Ref<Sprite> FaceOf(const Player& player) const;

    float xBuffer = 100;
    float yBuffer = 100;
    float iconVerticalOffset = 175;
    float playerVerticalOffset = 1;
    Ref<UI_PlayerOffscreenIcon> player1Icon;
    Ref<UI_PlayerOffscreenIcon> player2Icon;
    Ref<Sprite> ridozeIcon;
    Ref<Sprite> zodirIcon;
    Ref<Sprite> tobiruIcon;
    Ref<Sprite> vadiIcon;
    bool player1Door = false;
    bool player2Door = false;
    bool player1Offscreen = false;
    bool player2Offscreen = false;
    float player1Timer = 0;
    float player2Timer = 0;
    bool showTimerOnBothPlayers = false;
};

} // namespace TVX
