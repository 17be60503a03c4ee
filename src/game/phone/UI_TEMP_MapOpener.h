#pragma once

#include "game/core/Game.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace TVX {

class TVX_Event;
class UI_PhoneManager;

/// Unfolds the world map from a button in a scene, with a picture that follows a quest.
class UI_TEMP_MapOpener : public Component {
public:
    static void Describe(Type<UI_TEMP_MapOpener>& type);

    void ToggleMap(bool enabled);
    bool MapOpen() const { return _open; }

private:
    Ref<UI_PhoneManager> _phoneManager;
    bool _phoneSideIsLeft = true;
    Ref<Sprite> _mapSpriteBeforeQuest;
    Ref<Sprite> _mapSpriteInQuest;
    Ref<Sprite> _mapSpriteCompleteQuest;
    Ref<Image> _mapObject;
    Ref<TVX_Event> _questAcceptedEvent;
    Ref<TVX_Event> _questCompleteEvent;
    bool _open = false;
};

} // namespace TVX
