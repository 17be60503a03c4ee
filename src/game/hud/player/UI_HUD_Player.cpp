/*
 * Drives one player slot's panel: callers push values in, and the setters write them to the
 * widgets that are set, skipping the others. ToggleHUDType picks the panel and remembers the type,
 * which WriteWaitText reads then and again when the settings change. WritePrompts fills the button
 * texts from Init, after a settings change, and from Update once the device in use needs another
 * sprite sheet. The last money, recruit state and chatty state are kept, so that a repeated call
 * doesn't rewrite a text or restart an animation.
 */
#include "game/hud/player/UI_HUD_Player.h"

#include <array>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/CombatEntity.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/util/LerpTool.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/hud/player/Data_CharacterHUDDisplay.h"
#include "game/hud/player/UI_Meter.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

constexpr float kMoneyCap = 99999;
constexpr int kMoneyDigits = 4;
constexpr std::string_view kMoneyPadColor = "#636163";

// A maximum of zero or less gives an empty share instead of a division by zero, and a value past
// the maximum a full one: 30 of 120 is 0.25, 150 of 120 is 1.
float Share(int value, int maximum) {
    return maximum > 0 ? Clamp01(static_cast<float>(value) / static_cast<float>(maximum)) : 0.0f;
}

/// With grey zeros to four places.
std::string MoneyText(float value) {
    // From the cap upward the text stays at the cap, so 250000 reads 99999.
    if (value >= kMoneyCap) return FormatNumber(kMoneyCap, "F0");
    // The cast drops the fraction, so only whole digits count: 42.5 has two and gets two grey
    // zeros in front.
    const int digits = static_cast<int>(std::to_string(static_cast<long long>(value)).size());
    std::string text;
    if (digits < kMoneyDigits) {
        text = FormatText("<color={0}>{1}</color>", kMoneyPadColor, std::string(kMoneyDigits - digits, '0'));
    }
    // Decimals give way as the number grows, which keeps the width nearly even: 42.5 is written
    // 42.50 behind its zeros, 1234.5 keeps one decimal and 12345 has none.
    text += FormatNumber(value, value < 1000 ? "F2" : value < 10000 ? "F1" : "F0");
    return text;
}

/// Jumps a running animation to its end.
void Finish(LerpTool& animation) {
    if (animation.IsPlaying) animation.End();
}

// Unlike Finish, this sets the end position on an animation that isn't playing too.
void JumpToEnd(LerpTool& animation) {
    animation.SetAnimLerp(1);
}

} // namespace

REGISTER_TYPE(UI_HUD_Player);

void UI_HUD_Player::Describe(Type<UI_HUD_Player>& type) {
    type.Field("_portrait", &UI_HUD_Player::_portrait)
        .Field("_chatBubble", &UI_HUD_Player::_chatBubble)
        .Field("_chattyPortrait", &UI_HUD_Player::_chattyPortrait)
        .Field("_chattyIntroAnim", &UI_HUD_Player::_chattyIntroAnim)
        .Field("_chattyOutroAnim", &UI_HUD_Player::_chattyOutroAnim)
        .Field("_staminaMeter", &UI_HUD_Player::_staminaMeter)
        .Field("_specialMeter", &UI_HUD_Player::_specialMeter)
        .Field("_moneyIcon", &UI_HUD_Player::_moneyIcon)
        .Field("_moneyText", &UI_HUD_Player::_moneyText)
        .Field("_moneyDefeatSFX", &UI_HUD_Player::_moneyDefeatSFX)
        .Field("_moneyDefeatVFX", &UI_HUD_Player::_moneyDefeatVFX)
        .Field("_moneyDefeatVFXPosition", &UI_HUD_Player::_moneyDefeatVFXPosition)
        .Field("_levelText", &UI_HUD_Player::_levelText)
        .Field("_activatedHUD", &UI_HUD_Player::_activatedHUD)
        .Field("_PressXToJoinHUD", &UI_HUD_Player::_PressXToJoinHUD)
        .Field("_pleaseWaitText", &UI_HUD_Player::_pleaseWaitText)
        .Field("_characterSelectHUD", &UI_HUD_Player::_characterSelectHUD)
        .Field("_pressXToPickText", &UI_HUD_Player::_pressXToPickText)
        .Field("_pressXToJoinText", &UI_HUD_Player::_pressXToJoinText)
        .Field("_buttonPrompt", &UI_HUD_Player::_buttonPrompt)
        .Field("_recruitHUD", &UI_HUD_Player::_recruitHUD)
        .Field("_recruitPortrait", &UI_HUD_Player::_recruitPortrait)
        .Field("_recruitHealthIcons", &UI_HUD_Player::_recruitHealthIcons)
        .Field("_heartEmptySprite", &UI_HUD_Player::_heartEmptySprite)
        .Field("_heartFullSprite", &UI_HUD_Player::_heartFullSprite)
        .Field("RecruitCooldownAnim", &UI_HUD_Player::RecruitCooldownAnim)
        .Field("_playerSlot", &UI_HUD_Player::_playerSlot)
        .Method("PlayMoneyDefeatVFX", &UI_HUD_Player::PlayMoneyDefeatVFX)
        .Method("Relocalize", &UI_HUD_Player::Relocalize);
}

void UI_HUD_Player::Start() {
    // Paired with the RemoveAll in OnDestroy, without which the settings would keep a handler to a
    // panel that is gone.
    GlobalSettings::instance()->OnSettingsChanged.Add(this, &UI_HUD_Player::OnSettingsChanged);
}

// The sheet on the join text doubles as the record of the device last written for. WritePrompts
// replaces it, so a change of device leads to one rewrite and not to one a frame.
void UI_HUD_Player::Update() {
    // The prompts name the button of the device in use: a player who picks up a pad, or a finger on the screen, must
    // not be shown the key of another device.
    if (_buttonPrompt && _pressXToJoinText &&
        _pressXToJoinText->GetSpriteAsset() != _buttonPrompt->GetPlatformSpriteAsset(_playerSlot))
        WritePrompts();
}

void UI_HUD_Player::OnDestroy() {
    // The settings may be gone before the panel is, so the instance is tested before it is used.
    if (const Ref<GlobalSettings> settings = GlobalSettings::instance()) settings->OnSettingsChanged.RemoveAll(this);
}

void UI_HUD_Player::Init(const Data_CharacterHUDDisplay& displayData) {
    WritePrompts();
    if (_portrait) {
        _portrait->SetSprite(displayData.Portrait());
        _portrait->SetNativeSize();
    }
    // Puts the chatty portrait where a finished outro leaves it. That agrees with _isChatty, which
    // begins false, so the first SetChatty(true) counts as a change and runs the intro.
    if (_chattyOutroAnim) JumpToEnd(*_chattyOutroAnim);
}

// Takes points and hands the meters shares, so 50 of 200 stamina becomes 0.25. SetStaminaMeter and
// SetSpecialMeter expect such a share from their callers.
void UI_HUD_Player::InitValues(int maxStamina, int startingStamina, int maxSpecial, int startingSpecial) {
    if (_staminaMeter) _staminaMeter->InitValues(Share(startingStamina, maxStamina));
    if (_specialMeter) _specialMeter->InitValues(Share(startingSpecial, maxSpecial));
}

// Which panel

void UI_HUD_Player::ToggleHUDType(HUDType type) {
    // Stored first, because WriteWaitText at the end reads it to choose its text.
    _HUDTypeCache = type;
    // The two waiting types match none of these three panels, so all three go off and only the
    // wait text can stand in.
    if (_activatedHUD) _activatedHUD->SetActive(type == HUDType::Active);
    if (_PressXToJoinHUD) _PressXToJoinHUD->SetActive(type == HUDType::PressXToJoin);
    if (_characterSelectHUD) _characterSelectHUD->SetActive(type == HUDType::CharacterSelect);
    // The face serves both the playing panel and character select, so it is switched apart from
    // them.
    if (_portrait) _portrait->GetObject().SetActive(type == HUDType::Active || type == HUDType::CharacterSelect);
    WriteWaitText();
}

// Runs for each type, not just the waiting ones: that is how the text is hidden again when the
// slot moves on. The translation is looked up only while waiting.
void UI_HUD_Player::WriteWaitText() {
    if (!_pleaseWaitText) return;
    const bool waiting = _HUDTypeCache == HUDType::PleaseWait || _HUDTypeCache == HUDType::WaitForNextRoom;
    if (waiting) {
        const std::string_view key =
            _HUDTypeCache == HUDType::PleaseWait ? "LBL_PLEASE_WAIT" : "LBL_WAIT_FOR_NEXT_SCREEN";
        _pleaseWaitText->SetText(Localizer::instance()->GetTranslatedKey(key, FontType::KOMTITA, *_pleaseWaitText));
    }
    // In a single-player game the text stays hidden even in a waiting type.
    const bool shown = waiting && !GlobalSettings::instance()->SinglePlayer();
    // A text placed directly under the panel has the panel's own object as its parent. That one is
    // left alone below, since switching it off would hide the whole slot.
    SceneObject& text = _pleaseWaitText->GetObject();
    text.SetActive(shown);
    // A wait text that stands on a plate of its own takes the plate with it.
    if (const Ref<SceneObject> plate = text.Parent(); plate && plate.Get() != &GetObject()) plate->SetActive(shown);
}

// Texts

void UI_HUD_Player::OnSettingsChanged() {
    if (_levelText) {
        _levelText->SetText(Localizer::instance()->GetTranslatedKey("LBL_LEVEL", FontType::KOMTITA, *_levelText));
    }
    WritePrompts();
    // The other types show no wait text, and ToggleHUDType writes it afresh when a waiting type
    // comes up.
    if (_HUDTypeCache == HUDType::PleaseWait || _HUDTypeCache == HUDType::WaitForNextRoom) WriteWaitText();
}

// Needs the prompt component for both texts, since the glyphs and their sheet come from it.
void UI_HUD_Player::WritePrompts() {
    if (!_buttonPrompt) return;
    const Localizer& localizer = *Localizer::instance();
    if (_pressXToPickText) {
        const std::string confirm =
            localizer.GetTranslatedKey("LBL_CONFIRM_CHARACTER", FontType::KOMTXTB, *_pressXToPickText);
        _buttonPrompt->Show(*_pressXToPickText, std::array{ButtonPrompt{PromptType::X, confirm}}, _playerSlot);
    }
    if (_pressXToJoinText) {
        // This translation holds a place for the button inside the sentence, while
        // ButtonPromptText::Show puts the glyph before its label. So the sheet and the text are
        // set separately here, and the sheet must not be left out: the glyph is drawn from it, and
        // Update compares against it.
        _pressXToJoinText->SetSpriteAsset(_buttonPrompt->GetPlatformSpriteAsset(_playerSlot));
        const std::string& pattern =
            localizer.GetTranslatedKey("LBL_PRESS_TO_JOIN", FontType::KOMTXTB, *_pressXToJoinText);
        _pressXToJoinText->SetText(FormatText(pattern, ButtonPromptText::GetPromptKey(PromptType::X)));
    }
}

// The first call gets past the comparison even for 0, since _shownMoney starts empty and an empty
// optional equals no number.
void UI_HUD_Player::SetMoneyText(float value) {
    if (!_moneyText) return;
    // Asked at each change of a player's stamina, special or inventory, many times a second in a fight, while the
    // money seldom changes. The text is written again only when the money has changed or the text no longer holds
    // what was written: another text in its place, or a text written over.
    if (_shownMoney == value && _moneyText->GetText() == _shownMoneyText) return;
    _moneyText->SetText(MoneyText(value));
    _shownMoney = value;
    // Read back from the field and not kept from MoneyText, so that the comparison still holds if
    // the field stores its text in another form.
    _shownMoneyText = _moneyText->GetText();
}

// Meters

void UI_HUD_Player::SetStaminaMeter(float percent) {
    if (_staminaMeter) _staminaMeter->SetValue(percent);
}

void UI_HUD_Player::SetSpecialMeter(float percent, int player) {
    if (!_specialMeter) return;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // The player number must name an existing slot, as it is used directly as an index. No manager
    // or nobody in the slot gives null, which empties the meter below.
    const Ref<Player> slot = players ? players->m_players.at(static_cast<size_t>(player)) : nullptr;
    const bool hasSpecial =
        slot && PlayerGlobalInventory::instance()->HasSpecialMoveAcquired(slot->ClassNameToPlayerCharacter());
    // Without the move the meter goes to 0 whatever share the caller passes.
    _specialMeter->SetValue(hasSpecial ? percent : 0);
}

void UI_HUD_Player::PlayMoneyDefeatVFX() {
    TVXAudio::PlayOneShot(_moneyDefeatSFX);
    // The sound above needs neither of these. The position is read once, at the call, so the
    // effect starts where the marker is at that moment.
    if (_moneyDefeatVFX && _moneyDefeatVFXPosition) {
        VfxManager::Get()->PlayInWorld(_moneyDefeatVFX, VfxManager::Flags::None,
                                       _moneyDefeatVFXPosition->GetObject().Position());
    }
}

// Recruit

void UI_HUD_Player::SetRecruit(const PlayerRecruit& recruit, int playerID) {
    const EnemyClassType kind = recruit.GetEnemyClassType();
    const int hearts = recruit.mAssistHealth();
    if (kind == EnemyClassType::Nothing || hearts < 1) {
        // Leaves _lastRecruitState as it was, so it holds the state of the last recruit drawn in
        // full.
        if (_recruitHUD) _recruitHUD->SetActive(false);
        return;
    }
    if (_recruitHUD) _recruitHUD->SetActive(true);
    const RecruitAndAssistManager::SummonInfo* entry = RecruitAndAssistManager::Instance()->GetSummonInfo(kind);
    // A kind without an entry has no portrait and no cooldown length to draw from, so the rest is
    // skipped.
    if (!entry) {
        Log::Error("Cannot set this enemy: {}", EnumName(kind));
        return;
    }
    if (_recruitPortrait) _recruitPortrait->SetSprite(entry->mPortrait);
    const int most = PlayerRecruit::GetMaxHealth(recruit.Data()._DifficaltyType, playerID);
    // Icons below the current health are full, those from there to the maximum empty, and those
    // past the maximum hidden. With 2 hearts of 3 and 5 icons: full, full, empty, hidden, hidden.
    for (size_t i = 0; i < _recruitHealthIcons.size(); ++i) {
        const Ref<Image>& heart = _recruitHealthIcons[i];
        if (!heart) continue;
        const int place = static_cast<int>(i);
        heart->SetSprite(place < hearts ? _heartFullSprite : _heartEmptySprite);
        heart->GetObject().SetActive(place < most);
    }
    // Only the step into cooldown starts the animation. Later calls in the same state would
    // otherwise begin it again each time.
    if (recruit.State != _lastRecruitState && recruit.State == PlayerRecruit::RecruitState::OnCooldown &&
        RecruitCooldownAnim) {
        // Covers what is left of the cooldown and not its full length: at progress 0.25 of a
        // cooldown of 20 it runs for 15.
        RecruitCooldownAnim->AnimDuration = (1 - recruit.CooldownProgress()) * entry->mCoolDownDuration;
        RecruitCooldownAnim->Begin();
    }
    _lastRecruitState = recruit.State;
}

// Faces

void UI_HUD_Player::SetCharacterFace(Ref<Sprite> sprite) {
    if (_portrait) _portrait->SetSprite(sprite);
}

void UI_HUD_Player::SetChattyFace(Ref<Sprite> sprite) {
    if (_chattyPortrait) _chattyPortrait->SetSprite(sprite);
}

void UI_HUD_Player::ToggleChatBubble(bool show) {
    if (_chatBubble) _chatBubble->GetObject().SetActive(show);
}

void UI_HUD_Player::SetChatty(bool isChatting, bool playAnimation) {
    // Asking for the state already held does nothing, so an animation under way runs on
    // undisturbed.
    if (isChatting == _isChatty) return;
    // Both are brought to their end first, so that a quick change of state never leaves intro and
    // outro running together.
    if (_chattyIntroAnim) Finish(*_chattyIntroAnim);
    if (_chattyOutroAnim) Finish(*_chattyOutroAnim);
    if (const Ref<LerpTool> animation = isChatting ? _chattyIntroAnim : _chattyOutroAnim) {
        playAnimation ? animation->Begin() : JumpToEnd(*animation);
    }
    // Recorded even when there is no animation to play, since the comparison at the top depends on
    // it.
    _isChatty = isChatting;
}

} // namespace TVX
