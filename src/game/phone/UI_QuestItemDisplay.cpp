/*
 * Draws one quest as a row that unfolds while hovered, together with the requirement lines inside
 * it. Init fills the row from a quest, spawns one kind of line for timed quests and another for
 * the rest, and works out the open height. OnHover and OnUnhover then only swap colours and
 * sprites, refresh the counts and flip a flag. Update reads that flag every frame and moves the
 * panel's size along the opening or closing curves. Init has to come before the first hover, since
 * the sprites, colours, lines and height all come from it.
 */
#include "game/phone/UI_QuestItemDisplay.h"

#include "engine/assets/Template.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Localizer.h"
#include "game/menus/UI_InputSelectable.h"

namespace TVX {

// A type that derives straight from Component is registered alone; the two below also name their
// base class.
REGISTER_TYPE(UI_QuestLineItemDisplay);
REGISTER_TYPE(UI_QuestLineItemSpotDisplay, UI_QuestLineItemDisplay);
REGISTER_TYPE(UI_QuestItemDisplay, UI_BaseDisplayItem);

void UI_QuestLineItemDisplay::Describe(Type<UI_QuestLineItemDisplay>& type) {
    type.Field("_countField", &UI_QuestLineItemDisplay::_countField)
        .Field("_itemField", &UI_QuestLineItemDisplay::_itemField)
        .Field("_fontType", &UI_QuestLineItemDisplay::_fontType);
}

// The empty string is static because the method returns a reference, which must still be valid
// after the call when there is no count field.
const std::string& UI_QuestLineItemDisplay::CountText() const {
    static const std::string kNone;
    return _countField ? _countField->GetText() : kNone;
}

// Something to collect that is not a Data_Item leaves the item field with the text it already had.
void UI_QuestLineItemDisplay::ShowItemName() {
    const Ref<Data_Item> item = _questRequirement.WhatToCollect.As<Data_Item>();
    if (!_itemField || !item) return;
    _itemField->SetText(Localizer::instance()->GetTranslatedKey(item->ItemName(), _fontType, *_itemField));
}

// The requirement is copied because UpdateDisplay later gets only the new amount and takes the
// target from this copy. With 2 collected out of 4 the line reads "2 of 4", and UpdateDisplay(3)
// turns it into "3 of 4".
void UI_QuestLineItemDisplay::Init(const QuestRequirement& requirement) {
    _questRequirement = requirement;
    if (_countField)
        _countField->SetText(fmt::format("{} of {}", requirement.AmountCollected, requirement.AmountToCollect));
    ShowItemName();
}

void UI_QuestLineItemDisplay::UpdateDisplay(int amount) {
    if (_countField) _countField->SetText(fmt::format("{} of {}", amount, _questRequirement.AmountToCollect));
}

void UI_QuestLineItemSpotDisplay::Describe(Type<UI_QuestLineItemSpotDisplay>& type) {
    type.Field("_fieldLeft", &UI_QuestLineItemSpotDisplay::_fieldLeft)
        .Field("_fieldRight", &UI_QuestLineItemSpotDisplay::_fieldRight);
}

// The box starts empty whatever has been collected so far; with the default halves it reads "[
// ]". The tick comes from UpdateDisplay, which the quest row calls on hover.
void UI_QuestLineItemSpotDisplay::Init(const QuestRequirement& requirement) {
    _questRequirement = requirement;
    if (_countField) _countField->SetText(_fieldLeft + _fieldRight);
    ShowItemName();
}

// An amount that differs from the target leaves the text alone, so a partial count shows nothing
// and a ticked box is not cleared by a later call.
void UI_QuestLineItemSpotDisplay::UpdateDisplay(int amount) {
    // The box is ticked, between the same brackets as the empty one.
    if (amount == _questRequirement.AmountToCollect && _countField)
        _countField->SetText(_fieldLeft + "X" + _fieldRight);
}

void UI_QuestItemDisplay::Describe(Type<UI_QuestItemDisplay>& type) {
    type.Field("_titleMain", &UI_QuestItemDisplay::_titleMain)
        .Field("_expandedViewRect", &UI_QuestItemDisplay::_expandedViewRect)
        .Field("_questDescription", &UI_QuestItemDisplay::_questDescription)
        .Field("_contentRect", &UI_QuestItemDisplay::_contentRect)
        .Field("_completeText", &UI_QuestItemDisplay::_completeText)
        .Field("_completeLabelKey", &UI_QuestItemDisplay::_completeLabelKey)
        .Field("_completeTextFontType", &UI_QuestItemDisplay::_completeTextFontType)
        .Field("_questLineItem", &UI_QuestItemDisplay::_questLineItem)
        .Field("_questLineSpot", &UI_QuestItemDisplay::_questLineSpot)
        .Field("_openAnimationTime", &UI_QuestItemDisplay::_openAnimationTime)
        .Field("_closeAnimationTime", &UI_QuestItemDisplay::_closeAnimationTime)
        .Field("_baseHeightOffset", &UI_QuestItemDisplay::_baseHeightOffset)
        .Field("_descriptionHeightOffset", &UI_QuestItemDisplay::_descriptionHeightOffset)
        .Field("_counterHeightOffsetEach", &UI_QuestItemDisplay::_counterHeightOffsetEach)
        .Field("_targetWidth", &UI_QuestItemDisplay::_targetWidth)
        .Field("_openAnimationWidthCurve", &UI_QuestItemDisplay::_openAnimationWidthCurve)
        .Field("_openAnimationHeightCurve", &UI_QuestItemDisplay::_openAnimationHeightCurve)
        .Field("_closeAnimationWidthCurve", &UI_QuestItemDisplay::_closeAnimationWidthCurve)
        .Field("_closeAnimationHeightCurve", &UI_QuestItemDisplay::_closeAnimationHeightCurve)
        .Method("DoAnimation", &UI_QuestItemDisplay::DoAnimation);
}

void UI_QuestItemDisplay::Awake() {
    _rect = GetComponent<RectTransform>();
    LocalizeStaticTexts();
    if (_expandedViewRect) _expandedViewRectImage = _expandedViewRect->GetComponent<Image>();
}

// Covers only the "complete" label, whose key is set on the row itself; texts that depend on the
// quest are written in Init. Without a localizer it does nothing, so Awake can call it at any
// time.
void UI_QuestItemDisplay::LocalizeStaticTexts() {
    if (!_completeText || _completeLabelKey.empty() || !Localizer::instance()) return;
    _completeText->SetText(
        Localizer::instance()->GetTranslatedKey(_completeLabelKey, _completeTextFontType, *_completeText));
}

// The item must not be null and the Localizer must already exist, as both are used unchecked. The
// text and image parts are optional, and a row without one simply skips it.
void UI_QuestItemDisplay::Init(Ref<Data_QuestItem> item, Ref<UI_InputSelectable> previousSelectable) {
    // Fetched here as well as in Awake, so that the inside colour can be set below even if the row
    // has not woken yet.
    if (_expandedViewRect) _expandedViewRectImage = _expandedViewRect->GetComponent<Image>();
    _quest = item;
    GetObject().SetName("QuestItem: " + item->ItemName());
    const Localizer& localizer = *Localizer::instance();
    if (_titleMain) {
        _titleMain->SetText(localizer.GetTranslatedKey(item->ItemName(), FontType::KOMTXTB, *_titleMain));
        _titleMain->SetColor(item->TextColorUnselected());
    }
    _selectedSprite = item->BackgroundSpriteSelected();
    _unselectedSprite = item->BackgroundSpriteUnselected();
    SetBackgroundImage(_unselectedSprite);
    _textColorSelected = item->TextColorSelected();
    _textColorUnselected = item->TextColorUnselected();
    if (_expandedViewRectImage) _expandedViewRectImage->SetColor(item->BackgroundInsideColor());

    // The row is linked into the list's navigation only if it has a selectable of its own, because
    // the reference passed on needs an object behind it.
    if (const Ref<UI_InputSelectable> own = GetComponent<UI_InputSelectable>()) StackUnder(*own, previousSelectable);
    if (_questDescription)
        _questDescription->SetText(
            localizer.GetTranslatedKey(item->Description(), FontType::KOMTXTB, *_questDescription));

    AddRequirementLines(*item);
    // The panel's height when fully open. With the default offsets, a quest with three
    // requirements gets 20 + 55 + 30 * 3 = 165.
    _calculatedHeight = _baseHeightOffset + _descriptionHeightOffset +
                        _counterHeightOffsetEach * static_cast<float>(item->QuestRequirements().size());
    if (_completeText) _completeText->GetObject().SetActive(item->QuestState() == QuestStates::FullComplete);
}

void UI_QuestItemDisplay::AddRequirementLines(const Data_QuestItem& item) {
    // Both templates are used through the base line class, so the virtual Init and UpdateDisplay
    // pick between a tick box and a count.
    const Ref<Template> line = item.QuestSubType() == QuestSubTypes::Timed ? _questLineSpot : _questLineItem;
    if (!line || !_contentRect) return;
    for (const QuestRequirement& requirement : item.QuestRequirements()) {
        const Ref<UI_QuestLineItemDisplay> shown =
            Instantiate(line, &_contentRect->GetObject())->GetComponent<UI_QuestLineItemDisplay>();
        if (!shown) continue;
        // OnHover pairs lines and requirements by index, so the lines must be kept in the order of
        // the requirements.
        _spawnedQuestLineItems.push_back(shown);
        shown->Init(requirement);
    }
}

void UI_QuestItemDisplay::OnHover() {
    SetBackgroundImage(_selectedSprite);
    if (_titleMain) _titleMain->SetColor(_textColorSelected);
    ToggleUnlockGraphic(false);
    _openQuestDisplay = true;
    // Counts are read again from the quest on each hover, so progress made since Init shows up.
    // Testing _quest in the loop condition skips the loop for a row that was never set up, and the
    // size check guards against a requirement list shorter than the lines.
    for (size_t i = 0; i < _spawnedQuestLineItems.size() && _quest; ++i) {
        if (_spawnedQuestLineItems[i] && i < _quest->QuestRequirements().size())
            _spawnedQuestLineItems[i]->UpdateDisplay(_quest->QuestRequirements()[i].AmountCollected);
    }
}

void UI_QuestItemDisplay::OnUnhover() {
    SetBackgroundImage(_unselectedSprite);
    if (_titleMain) _titleMain->SetColor(_textColorUnselected);
    _openQuestDisplay = false;
}

// Plays the opening from its start, even on a row that is already open. It sets the same flag as a
// hover, so the row stays open until OnUnhover.
void UI_QuestItemDisplay::DoAnimation() {
    _openAnimationTimer = 0;
    _openQuestDisplay = true;
}

void UI_QuestItemDisplay::Update() {
    // Unscaled time keeps the row moving while game time is stopped or slowed.
    const float step = Time::UnscaledDeltaTime();
    float width = 0;
    float height = 0;
    // Each way picks up where the other left off, at the same share of its own time.
    if (_openQuestDisplay) {
        _openAnimationTimer = std::min(_openAnimationTimer + step, _openAnimationTime);
        // An animation time of zero counts as finished at once, which also avoids dividing by
        // zero.
        const float t = _openAnimationTime > 0 ? _openAnimationTimer / _openAnimationTime : 1;
        // A finished opening sets the closing timer to 0, so leaving a fully open row plays the
        // whole closing animation. The other branch does the same for the opening timer.
        _closeAnimationTimer = t >= 1 ? 0 : t * _closeAnimationTime;
        width = _openAnimationWidthCurve.Evaluate(t);
        height = _openAnimationHeightCurve.Evaluate(t);
    } else {
        _closeAnimationTimer = std::min(_closeAnimationTimer + step, _closeAnimationTime);
        const float t = _closeAnimationTime > 0 ? _closeAnimationTimer / _closeAnimationTime : 1;
        _openAnimationTimer = t >= 1 ? 0 : t * _openAnimationTime;
        width = _closeAnimationWidthCurve.Evaluate(t);
        height = _closeAnimationHeightCurve.Evaluate(t);
    }
    // The curve values are clamped, so a curve that overshoots cannot push the panel past its full
    // size. At 0.5 on both curves, a default width of 375 and a calculated height of 165 give
    // 187.5 by 82.5.
    if (_expandedViewRect)
        _expandedViewRect->SetSizeDelta(
            {std::clamp(width, 0.0f, 1.0f) * _targetWidth, std::clamp(height, 0.0f, 1.0f) * _calculatedHeight});
    // The row takes the summed height of its first two children, so the order of the children
    // matters. This runs each frame to let the row follow them as they grow or shrink; a row with
    // fewer than two keeps its height, and the width is never changed.
    if (!_rect || GetObject().ChildCount() < 2) return;
    float total = 0;
    for (int i = 0; i < 2; ++i) {
        if (const Ref<RectTransform> child = GetObject().Child(i)->GetComponent<RectTransform>())
            total += child->Area().Size().y;
    }
    _rect->SetSizeDelta({_rect->SizeDelta().x, total});
}

} // namespace TVX
