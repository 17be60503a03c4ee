/*
 * Takes pictures of the fight controls in the detention room, first as they stand on each shape of
 * screen, then with one finger on the stick and another on the Quick control. The usual screen
 * size comes back before the second part, because finger places are worked out from where the
 * controls stand at that moment. At the end both fingers are lifted and the main menu is entered.
 */
#include "playtest/gallery/TouchPictures.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"
#include "game/core/variables/GameState.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr Vec2 kStickPush{150, 50};

// The offset is in the control's own local units, not in screen pixels. The fight controls must be
// loaded, as the found object is used at once.
Vec2 PlaceOn(std::string_view control, Vec2 offset = {}) {
    return RectTransform::Of(*Scenes::FindObject("Controls/Fight")->FindChild(control)).LocalToScreen(offset);
}

} // namespace

void ShootTouchControls(Gallery& gallery) {
    const Vec2i usualSize = Screen::Size();
    // The opening movie and conversation have been seen, and the room is in play, as after character select.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/DetentionOpening"));
    gallery.game.EnterScene("World_1_Detention");
    GameState::CurrentState = GameStates::Playing;
    VirtualFinger left(0);
    VirtualFinger right(1);
    left.Tap(Vec2(usualSize) / 2.0f);

    for (const Vec2i& size : Gallery::kShapes) {
        Screen::SetResolution(size.x, size.y, false);
        gallery.game.RunFrames(2);
        gallery.Shoot(fmt::format("touch-{}x{}", size.x, size.y));
    }
    Screen::SetResolution(usualSize.x, usualSize.y, false);
    gallery.game.RunFrames(2);

    left.Touch(PlaceOn("Stick", kStickPush));
    right.Touch(PlaceOn("Quick"));
    Instantiate(Assets::Load<Template>("ui/FloatingText"), {0, -1, 0})->GetComponent<WorldText>()->SetText("120");
    // Both fingers stay down through this wait and the picture.
    gallery.game.RunSeconds(0.25f);
    gallery.Shoot("touch-pressed");
    left.Lift();
    right.Lift();
    gallery.game.EnterScene("MainMenu");
}

} // namespace playtest
