/*
 * Opens or closes the extended map on the phone and picks the picture for the scene's map object.
 * `ToggleMap` does it all in one call: it stores the wanted state, chooses a sprite from the two
 * quest events, then passes the request to the phone manager. The picture is refreshed on closing
 * as well as on opening.
 */
#include "game/phone/UI_TEMP_MapOpener.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "game/persistence/flags/EventManager.h"
#include "game/phone/UI_PhoneManager.h"

namespace TVX {

REGISTER_TYPE(UI_TEMP_MapOpener);

void UI_TEMP_MapOpener::Describe(Type<UI_TEMP_MapOpener>& type) {
    type.Field("_phoneManager", &UI_TEMP_MapOpener::_phoneManager)
        .Field("_phoneSideIsLeft", &UI_TEMP_MapOpener::_phoneSideIsLeft)
        .Field("_mapSpriteBeforeQuest", &UI_TEMP_MapOpener::_mapSpriteBeforeQuest)
        .Field("_mapSpriteInQuest", &UI_TEMP_MapOpener::_mapSpriteInQuest)
        .Field("_mapSpriteCompleteQuest", &UI_TEMP_MapOpener::_mapSpriteCompleteQuest)
        .Field("_mapObject", &UI_TEMP_MapOpener::_mapObject)
        .Field("_questAcceptedEvent", &UI_TEMP_MapOpener::_questAcceptedEvent)
        .Field("_questCompleteEvent", &UI_TEMP_MapOpener::_questCompleteEvent)
        .Method("ToggleMap", &UI_TEMP_MapOpener::ToggleMap);
}

void UI_TEMP_MapOpener::ToggleMap(bool enabled) {
    // Stored before anything can return early, so `MapOpen` tells what was last asked for, even
    // when no phone manager was found to do it.
    _open = enabled;
    const Ref<EventManager> flags = EventManager::instance();
    // An event that isn't set, or a missing event manager, counts as not fired.
    const auto fired = [&flags](const Ref<TVX_Event>& flag) { return flag && flags && flags->GetEventCalled(flag); };
    if (_mapObject) {
        _mapObject->SetSprite(fired(_questAcceptedEvent)   ? _mapSpriteInQuest
                              : fired(_questCompleteEvent) ? _mapSpriteCompleteQuest
                                                           : _mapSpriteBeforeQuest);
    }
    // The phones live in the gameplay interface, which a scene's own button cannot name.
    const Ref<UI_PhoneManager> phones = _phoneManager ? _phoneManager : UI_PhoneManager::instance();
    if (!phones) return;
    if (enabled) {
        phones->OpenExtendedMap(_phoneSideIsLeft);
    } else {
        phones->CloseExtendedMap();
    }
}

} // namespace TVX
