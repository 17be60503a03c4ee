/*
 * Runs a yes-or-no pop-up whose caller shows it, moves the hover between the two answers and then
 * asks whether yes was the one chosen. The hovered answer in _lastOption links these steps:
 * SetHoveredOption writes it, and the move and select checks do nothing while it is empty. A
 * notice hides the answers, and a routine brings them back or closes the pop-up after a stretch of
 * real time. The texts are found by name in Awake, so setting a title or notice before then has no
 * effect.
 */
#include "game/menus/UI_Confirm.h"

#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Localizer.h"
#include "game/core/util/LerpTool.h"
#include "game/menus/UI_InputSelectable.h"

namespace TVX {
namespace {

constexpr Color kHoveredTint{1, 1, 1, 1};
constexpr Color kUnhoveredTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

REGISTER_TYPE(UI_ConfirmOption);

void UI_ConfirmOption::Describe(Type<UI_ConfirmOption>& type) {
    type.Field("Selectable", &UI_ConfirmOption::Selectable)
        .Field("HoverImages", &UI_ConfirmOption::HoverImages)
        .Field("SelectAnim", &UI_ConfirmOption::SelectAnim)
        .Field("OnSelectEnded", &UI_ConfirmOption::OnSelectEnded)
        .Method("SelectAnimBegin", &UI_ConfirmOption::SelectAnimBegin)
        .Method("SetHovered", &UI_ConfirmOption::SetHovered);
}

// Without an animation nothing happens at all: OnSelectEnded is not raised either, so an answer
// that relies on that event needs SelectAnim set.
void UI_ConfirmOption::SelectAnimBegin() {
    if (!SelectAnim) return;
    // Calls wired in the scene and listeners added from code are counted separately, so both have
    // to be absent before the callback can be left out.
    if (OnSelectEnded.WiredCallCount() == 0 && !OnSelectEnded.HasListeners()) {
        SelectAnim->Begin();
        return;
    }
    SelectAnim->Begin([this] { OnSelectEnded.Invoke(); });
}

// Replaces each image's whole colour, alpha included, so a tint set elsewhere is lost. Empty
// entries are skipped.
void UI_ConfirmOption::SetHovered(bool isHovered) {
    for (const Ref<Image>& image : HoverImages) {
        if (image) image->SetColor(isHovered ? kHoveredTint : kUnhoveredTint);
    }
}

REGISTER_TYPE(UI_Confirm);

void UI_Confirm::Describe(Type<UI_Confirm>& type) {
    type.Field("StartOption", &UI_Confirm::StartOption)
        .Field("_yesOption", &UI_Confirm::_yesOption)
        .Field("_noOption", &UI_Confirm::_noOption)
        .Method("DisplayPopUp", &UI_Confirm::DisplayPopUp)
        .Method("DismissPopUp", &UI_Confirm::DismissPopUp)
        .Method("SetOptionTap", &UI_Confirm::SetOptionTap)
        .Method("SetTitleLocalized", &UI_Confirm::SetTitleLocalized)
        .Method("SetNotificationLoc", &UI_Confirm::SetNotificationLoc);
}

void UI_Confirm::Check() {
    // Searches for the texts afresh instead of reading _title and _notification, which stay empty
    // until Awake has run.
    if (!_yesOption || !_noOption || !FindText("ConfirmTitle") || !FindText("Notification"))
        GetObject().Source().Fail("a confirmation needs both answers and the texts ConfirmTitle and Notification");
}

void UI_Confirm::Awake() {
    _title = FindText("ConfirmTitle");
    _notification = FindText("Notification");
}

Ref<TextField> UI_Confirm::FindText(std::string_view name) const {
    // Inactive texts have to be included, because the notification is switched off whenever the
    // answers show. The first text with a matching name wins.
    for (const Ref<Text>& text : GetComponentsInChildren<Text>(Inactive::Include)) {
        if (text->Name() == name) return text;
    }
    return nullptr;
}

// Leaves _lastOption as the previous showing left it; hovering StartOption is up to the caller.
// Answers and notice are switched before the pop-up itself turns active.
void UI_Confirm::DisplayPopUp() {
    ToggleConfirmOptions(true);
    ToggleNotification(false);
    GetObject().SetActive(true);
}

void UI_Confirm::DismissPopUp() {
    // A notice cut short by dismissal must not leave the flag behind; stores refuse presses while it is set.
    _displayingNotice = false;
    GetObject().SetActive(false);
}

// Tells both answers, so the one losing the hover raises its unhover event. An empty option
// unhovers both.
void UI_Confirm::SetHoveredOption(int player, Ref<UI_ConfirmOption> option) {
    _lastOption = option;
    if (_yesOption && _yesOption->Selectable) _yesOption->Selectable->ToggleHover(player, _yesOption == option);
    if (_noOption && _noOption->Selectable) _noOption->Selectable->ToggleHover(player, _noOption == option);
}

bool UI_Confirm::CheckConfirmMove(int player, Vec2 direction) {
    if (!_lastOption || !_lastOption->Selectable) return false;
    const Ref<UI_InputSelectable> next = _lastOption->Selectable->GetNextNav(direction);
    if (!next) return false;
    // A vector that is no unit direction, such as {0, 0}, leads back to the same answer, so its
    // hover event is raised again and the result is true. A neighbour that is no answer empties
    // the hover.
    SetHoveredOption(player, next->GetComponent<UI_ConfirmOption>());
    return true;
}

bool UI_Confirm::CheckConfirmSelect(int /*player*/) {
    if (!_lastOption) return false;
    _lastOption->SelectAnimBegin();
    return _lastOption == _yesOption;
}

void UI_Confirm::SetTitleLocalized(const std::string& locKey) {
    if (_title) _title->SetText(Localizer::instance()->GetTranslatedKey(locKey, FontType::KOMTITA, *_title));
}

void UI_Confirm::SetNotificationLoc(const std::string& locKey) {
    if (_notification)
        _notification->SetText(Localizer::instance()->GetTranslatedKey(locKey, FontType::KOMTITA, *_notification));
}

void UI_Confirm::FlashNotificationLoc(const std::string& locKey, float displayOptionsAfterSecs) {
    SetNotificationLoc(locKey);
    ToggleConfirmOptions(false);
    ToggleNotification(true);
    StartRoutine(ShowNotice(displayOptionsAfterSecs, false));
}

void UI_Confirm::FlashNotificationLocAndDismiss(const std::string& locKey, float dismissAfterSecs) {
    SetNotificationLoc(locKey);
    ToggleConfirmOptions(false);
    ToggleNotification(true);
    StartRoutine(ShowNotice(dismissAfterSecs, true));
}

Routine UI_Confirm::ShowNotice(float seconds, bool dismiss) {
    _displayingNotice = true;
    co_await RealSeconds(seconds);
    _displayingNotice = false;
    if (dismiss) {
        // The answers stay hidden on this path; the next DisplayPopUp turns them on again.
        DismissPopUp();
        co_return;
    }
    ToggleConfirmOptions(true);
    ToggleNotification(false);
}

void UI_Confirm::ToggleConfirmOptions(bool on) {
    if (_yesOption) _yesOption->GetObject().SetActive(on);
    if (_noOption) _noOption->GetObject().SetActive(on);
}

void UI_Confirm::ToggleNotification(bool on) {
    // The field is kept as a TextField, so it is cast back to the Text that FindText returned to
    // reach its scene object.
    if (_notification) _notification.As<Text>()->GetObject().SetActive(on);
}

} // namespace TVX
