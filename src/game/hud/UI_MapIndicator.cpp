/*
 * Plays a timed notice on the HUD and keeps the list of scenes it concerns. ShowIndicator opens it
 * and zeroes a timer, Update advances that timer and calls CloseIndicator once _autoCloseTime is
 * reached, and CloseIndicator takes back what ShowIndicator set. A scene load fills the timer
 * instead of closing the notice itself, so the close comes with the next Update. Update also keeps
 * the badge clear of level-up panels, whether or not a notice is showing.
 */
#include "game/hud/UI_MapIndicator.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Localizer.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_LevelUpManager.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/phone/UI_PhoneManager.h"

namespace TVX {

REGISTER_TYPE(UI_MapIndicator);

void UI_MapIndicator::Describe(Type<UI_MapIndicator>& type) {
    type.Field("_animator", &UI_MapIndicator::_animator)
        .Field("_notificationParticles", &UI_MapIndicator::_notificationParticles)
        .Field("_autoCloseTime", &UI_MapIndicator::_autoCloseTime)
        .Field("_buttonPrompt", &UI_MapIndicator::_buttonPrompt)
        .Field("_isGamepadActive", &UI_MapIndicator::_isGamepadActive)
        .Field("_promptText", &UI_MapIndicator::_promptText)
        .Field("_badge", &UI_MapIndicator::_badge)
        .Field("_levelUpGap", &UI_MapIndicator::_levelUpGap)
        .Method("CloseIndicator", &UI_MapIndicator::CloseIndicator)
        .Method("DEBUGSHOWINDICATOR", &UI_MapIndicator::DEBUGSHOWINDICATOR);
}

void UI_MapIndicator::OnEnable() {
    s_instance = this;
    // The handlers are dropped only in OnDestroy, so enabling the component a second time would
    // register them twice without this removal.
    Scenes::OnLoaded.RemoveAll(this);
    Scenes::OnLoaded.Add(this, &UI_MapIndicator::OnSceneLoaded);
    if (_isGamepadActive) {
        _isGamepadActive->OnValueChanged.RemoveAll(this);
        _isGamepadActive->OnValueChanged.Add(this, [this](bool) { WritePrompt(); });
    }
}

void UI_MapIndicator::OnDestroy() {
    Scenes::OnLoaded.RemoveAll(this);
    if (_isGamepadActive) _isGamepadActive->OnValueChanged.RemoveAll(this);
}

void UI_MapIndicator::ShowIndicator(std::vector<std::string> scenes) {
    if (_notificationParticles) _notificationParticles->Play();
    if (_animator) {
        // A Close trigger left over from earlier could otherwise shut the notice that is being
        // opened.
        _animator->ResetTrigger("Close");
        _animator->SetTrigger("Open");
    }
    MapScenesToIndicate = std::move(scenes);
    _notificationPlaying = true;
    // A scene load fills the timer even while no notice plays. Without this reset, the next notice
    // would close on its first Update.
    _autoCloseTimer = 0;
    if (const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance()) phones->ToggleSkipNextTutorial(true);
    WritePrompt();
    if (_promptText) _promptText->SetEnabled(true);
}

void UI_MapIndicator::CloseIndicator() {
    if (_notificationParticles) _notificationParticles->Stop();
    if (_animator) {
        _animator->SetTrigger("Close");
        _animator->ResetTrigger("Open");
    }
    MapScenesToIndicate.clear();
    _notificationPlaying = false;
    if (const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance()) phones->ToggleSkipNextTutorial(false);
    if (_promptText) _promptText->SetEnabled(false);
}

void UI_MapIndicator::Update() {
    if (_notificationPlaying) {
        _autoCloseTimer += Time::DeltaTime();
        if (_autoCloseTimer >= _autoCloseTime) CloseIndicator();
    }
    if (GameState::CurrentState == GameStates::Tutorial && _notificationParticles) _notificationParticles->Pause();
    KeepClearOfLevelUps();
}

void UI_MapIndicator::KeepClearOfLevelUps() {
    if (!_badge) return;
    // Home is read once, before the first shift. Read again later, a shifted place could pass for
    // home and the badge would creep away from its real one.
    if (!_badgeHomeKnown) {
        _badgeHome = _badge->AnchoredPosition();
        _badgeHomeKnown = true;
    }
    UI_LevelUpManager::KeepBelowShownPanels(*_badge, _badgeHome, _levelUpGap);
}

void UI_MapIndicator::OnSceneLoaded(const std::string& /*name*/, LoadMode /*mode*/) {
    // A notice belongs to the room that raised it.
    _autoCloseTimer = _autoCloseTime;
}

void UI_MapIndicator::WritePrompt() {
    if (!_promptText || !_buttonPrompt) return;
    _promptText->SetSpriteAsset(_buttonPrompt->GetPlatformSpriteAsset());
    const std::string& format =
        Localizer::instance()->GetTranslatedKey("LBL_PRESS_TO", FontType::KOMTITA_BlackOutline, *_promptText);
    // The format is a translation known only at run time, so it can't get the compile-time check
    // and goes through fmt::runtime.
    _promptText->SetText(fmt::format(fmt::runtime(format), ButtonPromptText::GetPromptKey(PromptType::Start)));
}

} // namespace TVX
