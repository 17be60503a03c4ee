/*
 * Fades two overlays in and out: the sign shown while a save is being written and the dialog about
 * an unreadable save. Both go through a NoticeFade, which runs in real time and so keeps moving
 * while the time scale is 0. Save callbacks from PersistentData drive the sign, whereas the dialog
 * asks once, in Start, whether it is needed. Each object is switched off between uses, so Start
 * has to call FindInstance before it hides the object.
 */
#include "game/persistence/session/SaveNotices.h"

#include <utility>

#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/input/GlobalInput.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/boss/UI_HUD_Boss.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {
namespace {

/// Kept between the top of a boss's bar and the plate above it, in the interface's units.
constexpr float kBossBarGap = 12;

// The corners are sorted after the conversion, so a flipped axis still gives a proper rectangle:
// (300, 40) and (100, 90) become (100, 40) to (300, 90).
Rect OnScreen(RectTransform& picture) {
    const Vec2 one = picture.LocalToScreen(picture.Area().Min());
    const Vec2 other = picture.LocalToScreen(picture.Area().Max());
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

void CheckHasGroup(const Component& notice) {
    if (notice.GetComponentInChildren<CanvasGroup>(Inactive::Include)) return;
    notice.GetObject().Source().Fail("a notice needs a CanvasGroup to fade");
}

} // namespace

void NoticeFade::Attach(const Component& notice) {
    _canvasGroup = notice.GetComponentInChildren<CanvasGroup>();
}

void NoticeFade::In(float seconds) {
    _canvasGroup->SetAlpha(0);
    FadeTo(1, seconds);
}

// Starts from the current alpha, so a fade-in cut off at 0.4 goes down from 0.4 without a jump.
// The callback is attached last because FadeTo replaces _tween.
void NoticeFade::Out(float seconds, std::function<void()> onHidden) {
    FadeTo(0, seconds);
    _tween.OnComplete(std::move(onHidden));
}

void NoticeFade::FadeTo(float alpha, float seconds) {
    _tween.Kill();
    const auto write = [group = _canvasGroup](float value) { group->SetAlpha(value); };
    _tween = Tween::Start(_canvasGroup, _canvasGroup->Alpha(), alpha, seconds, write).InRealTime();
}

REGISTER_TYPE(UI_Saving);

void UI_Saving::Describe(Type<UI_Saving>& type) {
    type.Field("_fadeTime", &UI_Saving::_fadeTime).Field("_plate", &UI_Saving::_plate);
}

// The authored place is kept before PlaceClear first moves the plate, since every later placement
// is worked out from it.
void UI_Saving::Awake() {
    GetObject().KeepAcrossSceneLoads();
    _fade.Attach(*this);
    if (!_plate) return;
    _plateAt = _plate->AnchoredPosition();
    _platePivot = _plate->Pivot();
}

void UI_Saving::Start() {
    // Once hidden it could no longer be found.
    FindInstance();
    PersistentData& saves = *PersistentData::Instance();
    saves.RegisterPreSaveAction(this, &UI_Saving::Show);
    saves.RegisterPostSaveAction(this, &UI_Saving::Hide);
    // A save that fails must take the sign down too, or nothing would set _hidePending.
    saves.OnSaveNotWritten.Add(this, &UI_Saving::Hide);
    GetObject().SetActive(false);
}

void UI_Saving::Check() {
    CheckHasGroup(*this);
}

void UI_Saving::Show() {
    GetObject().SetActive(true);
    PlaceClear();
    _fade.In(_fadeTime);
    _showTimer = MinShowTime;
    _hidePending = false;
}

// If the save is written 0.2 s after Show, about 0.8 s is left on the timer: the request is only
// noted, and Update starts the fade once the timer runs out.
void UI_Saving::Hide() {
    _hidePending = true;
    if (_showTimer <= 0) ExecuteHideAnim();
}

void UI_Saving::Update() {
    PlaceClear();
    _showTimer -= Time::UnscaledDeltaTime();
    if (_showTimer <= 0 && _hidePending) ExecuteHideAnim();
}

void UI_Saving::PlaceClear() {
    if (!_plate) return;
    const Ref<UI_PortraitDialogSystem> conversation = UI_PortraitDialogSystem::instance();
    const bool talking = conversation && conversation->IsPlaying;
    // The other corners are the bottom left one mirrored: anchor, pivot and place.
    const auto place = [this](bool top, bool right) {
        const auto mirrored = [=](Vec2 point) {
            return Vec2(right ? 1 - point.x : point.x, top ? 1 - point.y : point.y);
        };
        _plate->SetAnchorMin(mirrored({0, 0}));
        _plate->SetAnchorMax(mirrored({0, 0}));
        _plate->SetPivot(mirrored(_platePivot));
        _plate->SetAnchoredPosition({right ? -_plateAt.x : _plateAt.x, top ? -_plateAt.y : _plateAt.y});
    };
    // Placing from the authored values on every call also drops the previous frame's rise, so
    // rises don't add up.
    place(talking, false);
    if (talking) return;
    RiseAboveBossBar();
    const Ref<UI_BusStopMenuManager> buses = UI_BusStopMenuManager::FindInstance();
    // The phone is tested against the plate where it now stands, rise included. The move to the
    // right starts again from the authored height, hence the second rise.
    if (!buses || !buses->PhoneCovers(OnScreen(*_plate))) return;
    place(false, true);
    RiseAboveBossBar();
}

void UI_Saving::RiseAboveBossBar() {
    const Ref<UI_HUD_Boss> boss = Scenes::Find<UI_HUD_Boss>();
    const std::optional<Rect> bar = boss ? boss->ShownArea() : std::nullopt;
    const Rect plate = OnScreen(*_plate);
    if (!bar || !bar->Overlaps(plate)) return;
    // Screen pixels covered by one unit of the plate. With 2 pixels per unit, a bar top at 140 and
    // a plate bottom at 40, the rise is 100 / 2 + 12 = 62 units.
    const float pixelsPerUnit = _plate->LocalToScreen({0, 1}).y - _plate->LocalToScreen({0, 0}).y;
    const float rise = (bar->Max().y - plate.Min().y) / pixelsPerUnit + kBossBarGap;
    _plate->SetAnchoredPosition(_plate->AnchoredPosition() + Vec2(0, rise));
}

void UI_Saving::ExecuteHideAnim() {
    _fade.Out(_fadeTime, [this] { FinishHide(); });
    // Without this, Update would start the fade again on every frame.
    _hidePending = false;
}

REGISTER_TYPE(UI_CorruptSave);

void UI_CorruptSave::Describe(Type<UI_CorruptSave>& type) {
    type.Field("_fadeTime", &UI_CorruptSave::_fadeTime).Method("Confirm", &UI_CorruptSave::Confirm);
}

void UI_CorruptSave::Awake() {
    GetObject().KeepAcrossSceneLoads();
    _fade.Attach(*this);
}

void UI_CorruptSave::Start() {
    FindInstance();
    GetObject().SetActive(false);
    if (PersistentData::Instance()->TakeCorruptSaveNotice()) Show();
}

void UI_CorruptSave::Check() {
    CheckHasGroup(*this);
}

void UI_CorruptSave::Show() {
    Log::Info("Showing Corrupted Save Data Dialog");
    GetObject().SetActive(true);
    _fade.In(_fadeTime);
    // Read before the scale is set to 0, or FinishHide would bring back 0 and leave the game
    // stopped.
    _oldUnscaledTime = Time::Scale();
    Time::SetScale(0);
    _inputDelay = InputDelay;
}

void UI_CorruptSave::Update() {
    _inputDelay -= Time::UnscaledDeltaTime();
    if (GlobalInput::instance()->ButtonDown(GlobalInput::Buttons::FaceAccept, GlobalInput::ControllerId::One))
        Confirm();
}

void UI_CorruptSave::Confirm() {
    if (_inputDelay <= 0) Hide();
}

void UI_CorruptSave::Hide() {
    _fade.Out(_fadeTime, [this] { FinishHide(); });
}

// Runs when the fade-out is complete, so game time stays stopped for as long as the dialog can be
// seen.
void UI_CorruptSave::FinishHide() {
    GetObject().SetActive(false);
    Time::SetScale(_oldUnscaledTime);
}

} // namespace TVX
