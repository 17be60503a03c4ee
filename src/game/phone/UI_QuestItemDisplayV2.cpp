/*
 * Fills a compact quest row and passes taps on it to whoever registered for them. Init links the
 * row to the one above, writes the name and place and adds the tap callback. After that the row
 * only reacts: hovering swaps the background, tapping invokes the callbacks, and the badge and
 * check mark are switched by calls from outside. Image, text and icon parts are optional, and each
 * is tested before use.
 */
#include "game/phone/UI_QuestItemDisplayV2.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Localizer.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/persistence/items/Data_QuestItem.h"

namespace TVX {

REGISTER_TYPE(UI_QuestItemDisplayV2);

void UI_QuestItemDisplayV2::Describe(Type<UI_QuestItemDisplayV2>& type) {
    type.Field("InputSelectable", &UI_QuestItemDisplayV2::InputSelectable)
        .Field("_collapsedBackgroundImage", &UI_QuestItemDisplayV2::_collapsedBackgroundImage)
        .Field("_collapsedQuestNameText", &UI_QuestItemDisplayV2::_collapsedQuestNameText)
        .Field("_collapsedQuestLocationText", &UI_QuestItemDisplayV2::_collapsedQuestLocationText)
        .Field("_collapsedUnlockIcon", &UI_QuestItemDisplayV2::_collapsedUnlockIcon)
        .Field("_collapsedQuestCheckmark", &UI_QuestItemDisplayV2::_collapsedQuestCheckmark)
        .Field("_backgroundSelected", &UI_QuestItemDisplayV2::_backgroundSelected)
        .Field("_backgroundNonselected", &UI_QuestItemDisplayV2::_backgroundNonselected)
        .Method("OnHover", &UI_QuestItemDisplayV2::OnHover)
        .Method("OnTapped", &UI_QuestItemDisplayV2::OnTapped);
}

// Needs a non-null quest and an existing Localizer, while the callback may be empty.
void UI_QuestItemDisplayV2::Init(Ref<Data_QuestItem> item, Ref<UI_InputSelectable> previous,
                                 TapCallback onTappedCallback) {
    _quest = item;
    if (InputSelectable) {
        // The navigation is read, changed and written back whole, so the row's other directions
        // survive and only Up is replaced.
        SelectableNavs navs = InputSelectable->Navigation();
        navs.Up = previous;
        InputSelectable->SetNavigation(navs);
    }
    const Localizer& localizer = *Localizer::instance();
    if (_collapsedQuestNameText)
        _collapsedQuestNameText->SetText(
            localizer.GetTranslatedKey(item->ItemName(), FontType::OdinRounded, *_collapsedQuestNameText));
    if (_collapsedQuestLocationText)
        _collapsedQuestLocationText->SetText(
            localizer.GetTranslatedKey(item->Locattion(), FontType::OdinRounded, *_collapsedQuestLocationText));
    // An empty function is not added, because invoking an empty std::function throws.
    if (onTappedCallback) _onTappedCallback.Add(std::move(onTappedCallback));
}

void UI_QuestItemDisplayV2::OnHover(bool hovering) {
    if (_collapsedBackgroundImage)
        _collapsedBackgroundImage->SetSprite(hovering ? _backgroundSelected : _backgroundNonselected);
}

// Hands over the row's own selectable, so one callback can serve many rows and still tell which
// was tapped.
void UI_QuestItemDisplayV2::OnTapped() {
    if (_onTappedCallback.HasListeners()) _onTappedCallback.Invoke(InputSelectable);
}

void UI_QuestItemDisplayV2::ToggleUnlockGraphic(bool unlocked) {
    if (_collapsedUnlockIcon) _collapsedUnlockIcon->SetActive(unlocked);
}

// Works in one direction: nothing in this class hides the check mark again.
void UI_QuestItemDisplayV2::MarkComplete() {
    if (_collapsedQuestCheckmark) _collapsedQuestCheckmark->SetActive(true);
}

// Asks the icon itself instead of keeping a separate flag, so the answer cannot drift from what
// ToggleUnlockGraphic last set. A row without an icon answers false.
bool UI_QuestItemDisplayV2::ShowsNewBadge() const {
    return _collapsedUnlockIcon && _collapsedUnlockIcon->ActiveSelf();
}

} // namespace TVX
