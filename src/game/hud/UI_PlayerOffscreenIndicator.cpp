/*
 * Points the way to players who can't be seen directly. In LateUpdate the indicator has Look find
 * a player's point on the screen, stores the door and offscreen results in that player's flags,
 * and decides from them whether the icon shows. Place then gives the icon its face and countdown
 * digits, holds it inside the picture's margins and turns its arrow. Look yields pixels and Place
 * converts them to canvas units from the screen's centre, so the two kinds of value must not be
 * mixed.
 */
#include "game/hud/UI_PlayerOffscreenIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/types/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

// Below this product of lengths there is no usable direction, and UpdateRotation keeps the angle
// at 0 instead of dividing by almost nothing.
constexpr float kTinyLengths = 1e-15f;

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->GetObject().SetActive(shown);
}

} // namespace

REGISTER_TYPE(UI_PlayerOffscreenIcon);

void UI_PlayerOffscreenIcon::Describe(Type<UI_PlayerOffscreenIcon>& type) {
    type.Field("DropShadow", &UI_PlayerOffscreenIcon::DropShadow)
        .Field("Outline", &UI_PlayerOffscreenIcon::Outline)
        .Field("Icon", &UI_PlayerOffscreenIcon::Icon)
        .Field("TimerFrame", &UI_PlayerOffscreenIcon::TimerFrame)
        .Field("TimerDigits", &UI_PlayerOffscreenIcon::TimerDigits)
        .Field("DefaultRotation", &UI_PlayerOffscreenIcon::DefaultRotation)
        .Field("TimerSprites", &UI_PlayerOffscreenIcon::TimerSprites);
}

RectTransform& UI_PlayerOffscreenIcon::rectTransform() {
    // Looked up on first use and kept. The result is dereferenced untested, so the icon's object
    // must carry a RectTransform.
    if (!m_RectTransform) m_RectTransform = GetComponent<RectTransform>();
    return *m_RectTransform;
}

void UI_PlayerOffscreenIcon::SetIconSprite(Ref<Sprite> sprite) {
    if (Icon) Icon->SetSprite(sprite);
}

// Takes the signed angle from straight up to the player, counter-clockwise positive, and subtracts
// DefaultRotation. With the default of 180, a player to the right gives -90 - 180 = -270, one to
// the left 90 - 180 = -90, and one straight below 180 - 180 = 0.
void UI_PlayerOffscreenIcon::UpdateRotation(Vec3 iconPosition, Vec3 playerScreenPosition) {
    const Vec3 toward = Vec3(Vec2(playerScreenPosition - iconPosition), 0);
    const Vec3 up{0, 1, 0};
    const float lengths = glm::length(toward) * glm::length(up);
    float angle = 0;
    if (lengths >= kTinyLengths) {
        // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN.
        angle = kRadiansToDegrees * std::acos(std::clamp(glm::dot(up, toward) / lengths, -1.0f, 1.0f));
        // acos yields only 0 to 180 degrees, so the side comes from the cross product: its z
        // equals -toward.x, which is negative for a player on the right.
        if (glm::cross(up, toward).z < 0) angle = -angle;
    }
    const Vec3 rotation{0, 0, angle - DefaultRotation};
    if (DropShadow) DropShadow->GetObject().SetLocalRotation(rotation);
    if (Outline) Outline->GetObject().SetLocalRotation(rotation);
}

float UI_PlayerOffscreenIcon::ArrowRotation() const {
    return Outline ? Outline->GetObject().LocalRotation().z : 0;
}

void UI_PlayerOffscreenIcon::UpdateTimer(float timer, bool enabled) {
    Show(TimerFrame, enabled);
    Show(TimerDigits, enabled);
    if (!enabled || TimerSprites.empty() || !TimerDigits) return;
    const int last = static_cast<int>(TimerSprites.size()) - 1;
    // Whole seconds pick the sprite, held to the list's range. With ten sprites, 3.7 picks index
    // 3, 12.4 picks 9 and a negative time picks 0.
    TimerDigits->SetSprite(TimerSprites[std::clamp(static_cast<int>(std::floor(timer)), 0, last)]);
}

REGISTER_TYPE(UI_PlayerOffscreenIndicator);

void UI_PlayerOffscreenIndicator::Describe(Type<UI_PlayerOffscreenIndicator>& type) {
    type.Field("xBuffer", &UI_PlayerOffscreenIndicator::xBuffer)
        .Field("yBuffer", &UI_PlayerOffscreenIndicator::yBuffer)
        .Field("iconVerticalOffset", &UI_PlayerOffscreenIndicator::iconVerticalOffset)
        .Field("playerVerticalOffset", &UI_PlayerOffscreenIndicator::playerVerticalOffset)
        .Field("player1Icon", &UI_PlayerOffscreenIndicator::player1Icon)
        .Field("player2Icon", &UI_PlayerOffscreenIndicator::player2Icon)
        .Field("ridozeIcon", &UI_PlayerOffscreenIndicator::ridozeIcon)
        .Field("zodirIcon", &UI_PlayerOffscreenIndicator::zodirIcon)
        .Field("tobiruIcon", &UI_PlayerOffscreenIndicator::tobiruIcon)
        .Field("vadiIcon", &UI_PlayerOffscreenIndicator::vadiIcon)
        .Field("showTimerOnBothPlayers", &UI_PlayerOffscreenIndicator::showTimerOnBothPlayers);
}

void UI_PlayerOffscreenIndicator::Awake() {
    GetObject().Root()->KeepAcrossSceneLoads();
}

UI_PlayerOffscreenIndicator::Seen UI_PlayerOffscreenIndicator::Look(const Player& player) const {
    Seen seen{.picture = Rect::FromCorners({}, Vec2(Screen::Size()))};
    const Ref<Door> door = Door::activeDoor();
    const int id = player.PlayerID();
    // The ID is tested before it serves as an index into the door's flags for the two players.
    const bool entered = door && id >= 0 && id < 2 && door->playerEnteredDoor()[static_cast<size_t>(id)];
    if (entered && door->interactSymbol() && door->interactSymbol()->spriteRenderer()) {
        const Vec3 symbol = door->interactSymbol()->spriteRenderer()->GetObject().Position();
        seen.screenPoint = {symbol.x, symbol.y, 0};
        seen.inDoor = true;
    } else {
        const Ref<SpriteComponent> body = player.CharacterSprite;
        const Vec3 place = body && body->spriteRenderer() ? body->spriteRenderer()->GetObject().Position()
                                                          : player.GetObject().Position();
        // The offset is added before the projection, so playerVerticalOffset is in world units,
        // unlike the icon's offset.
        seen.screenPoint = {place.x, place.y + playerVerticalOffset, 0};
    }
    // A room without the gameplay camera is framed whole by a fixed one: nobody can leave it, and a point in
    // world units, which would be read as pixels, says nothing about the screen.
    const Ref<GameplayCamera> rig = GameplayCamera::FindInstance();
    if (!rig || !rig->Camera) return seen;
    // A screen of another shape than the room's shows the room in a letterboxed part of it: out of view means out
    // of that part.
    seen.picture = rig->Camera->PixelRect();
    seen.screenPoint = rig->Camera->WorldToScreenPoint(seen.screenPoint);
    const Vec2 p = seen.screenPoint;
    const Vec2 low = seen.picture.Min();
    const Vec2 high = seen.picture.Max();
    // The comparisons are strict, so a point on the border is in view: for a picture spanning 0 to
    // 1920, x = 1920 is inside and x = 1921 is out.
    seen.offscreen = p.x < low.x || p.y < low.y || p.x > high.x || p.y > high.y;
    seen.screenPoint.z = 0;
    return seen;
}

Ref<Sprite> UI_PlayerOffscreenIndicator::FaceOf(const Player& player) const {
    switch (player.PlayerCharacter()) {
        case PlayerCharacters::Ridoze: return ridozeIcon;
        case PlayerCharacters::Zodir: return zodirIcon;
        case PlayerCharacters::Tobiru: return tobiruIcon;
        case PlayerCharacters::Vadi: return vadiIcon;
        default: return nullptr;
    }
}

void UI_PlayerOffscreenIndicator::Place(UI_PlayerOffscreenIcon& icon, const Player& player, const Seen& seen,
                                        bool timerShown) {
    icon.UpdateTimer(Door::timer(), timerShown);
    icon.SetIconSprite(FaceOf(player));
    // The screen point is in pixels; the icon is placed from the screen's centre in the units of the canvas that
    // draws it, which match pixels only on a canvas that is not scaled. Margins and offsets are in those units too.
    const Ref<Canvas> canvas = Canvas::RootOf(icon.GetObject());
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1.0f;
    const Vec2 centre = Vec2(Screen::Size()) / 2.0f;
    const auto toCanvas = [&](Vec2 pixel) { return (pixel - centre) / pixelsPerUnit; };
    // With a 1920 by 1080 picture filling the screen at scale 1, a player at pixel (2500, 540)
    // becomes (1540, 0). Under the default margins and offset, x is held at 960 - 100 = 860 and y
    // becomes 0 + 175, so the icon stands at (860, 175).
    const Vec2 point = toCanvas(seen.screenPoint);
    const Vec2 low = toCanvas(seen.picture.Min());
    const Vec2 high = toCanvas(seen.picture.Max());
    RectTransform& rect = icon.rectTransform();
    const Vec2 before = rect.AnchoredPosition();
    // The lower bound wins on a picture smaller than both margins.
    const float x = std::max(std::min(point.x, high.x - xBuffer), low.x + xBuffer);
    const float y = std::max(std::min(point.y + iconVerticalOffset, high.y - yBuffer), low.y + yBuffer);
    rect.SetAnchoredPosition({x, y});
    // The arrow is measured from where the icon stood before this call, toward the unclamped
    // point. The clamped one would lose how far the player is beyond the edge.
    icon.UpdateRotation(Vec3(before, 0), Vec3(point, 0));
}

void UI_PlayerOffscreenIndicator::LateUpdate() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Door> door = Door::activeDoor();
    // Once both are inside, neither icon shows, even for a player who is out of view.
    const bool bothInDoor = door && door->playerEnteredDoor()[0] && door->playerEnteredDoor()[1];
    const int alive = players ? players->GetNumberOfAlivePlayers() : 0;
    for (int slot = 0; slot < 2; ++slot) {
        const Ref<UI_PlayerOffscreenIcon>& icon = slot == 0 ? player1Icon : player2Icon;
        if (!icon) continue;
        const Ref<Player> player = players ? (slot == 0 ? players->PlayerOne() : players->PlayerTwo()) : nullptr;
        if (!player) {
            icon->GetObject().SetActive(false);
            continue;
        }
        const Seen seen = Look(*player);
        // The flags are written by PlayerID but read back by slot, so the first slot's player is
        // expected to have ID 0 and the second's another ID.
        bool& inDoor = player->PlayerID() == 0 ? player1Door : player2Door;
        bool& offscreen = player->PlayerID() == 0 ? player1Offscreen : player2Offscreen;
        inDoor = seen.inDoor;
        offscreen = seen.offscreen;
        const bool countdown = Door::timer() > 0;
        const bool timerShown = countdown && (slot == 0 ? showTimerOnBothPlayers || player1Door : player2Door);
        const bool slotOffscreen = slot == 0 ? player1Offscreen : player2Offscreen;
        const bool slotInDoor = slot == 0 ? player1Door : player2Door;
        // Being out of view is enough by itself. Waiting in the door counts only with two players
        // alive, so a lone survivor in view gets no icon on entering.
        const bool shown = !bothInDoor && (slotOffscreen || (slotInDoor && alive >= 2));
        icon->GetObject().SetActive(shown);
        if (shown) {
            Place(*icon, *player, seen, timerShown);
        } else {
            (slot == 0 ? player1Timer : player2Timer) = 0;
        }
    }
}

} // namespace TVX
