#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"
#include "game/player/PlayerRecruit.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace TVX {

class ButtonPromptText;
class Data_CharacterHUDDisplay;
class LerpTool;
class UI_Meter;
class UI_Meter_Stamina;

/// One player slot's panel: face, stamina bars, special meter, money, level, chatty portrait, and the panels that
/// stand in while the slot has nobody playing.
class UI_HUD_Player : public Component {
public:
    enum class HUDType { Active, PressXToJoin, PleaseWait, WaitForNextRoom, CharacterSelect, _MAX };

    static void Describe(Type<UI_HUD_Player>& type);

    void Init(const Data_CharacterHUDDisplay& displayData);
    void InitValues(int maxStamina, int startingStamina, int maxSpecial, int startingSpecial);
    void ToggleHUDType(HUDType type);
    HUDType CurrentHUDType() const { return _HUDTypeCache; }
    void SetStaminaMeter(float percent);
    /// Empty unless the slot's character has a special move.
    void SetSpecialMeter(float percent, int player);
    /// The money, with grey zeros to four places.
    void SetMoneyText(float value);
    void PlayMoneyDefeatVFX();

    /// The recruit's face and hearts, and its cooldown as it begins; hidden without a recruit that has a heart left.
    void SetRecruit(const PlayerRecruit& recruit, int playerID);
    /// The recruit state last shown; an assist waits for it to be idle.
    PlayerRecruit::RecruitState GetRecruitState() const { return _lastRecruitState; }

    void SetCharacterFace(Ref<Sprite> sprite);
    void SetChattyFace(Ref<Sprite> sprite);
    void ToggleChatBubble(bool show);
    void SetChatty(bool isChatting, bool playAnimation);
    void Relocalize() { OnSettingsChanged(); }

    Ref<UI_Meter_Stamina> StaminaMeter() const { return _staminaMeter; }
    Ref<UI_Meter> SpecialMeter() const { return _specialMeter; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnSettingsChanged();
    void WritePrompts();
    void WriteWaitText();

    Ref<Image> _portrait;
    Ref<Image> _chatBubble;
    Ref<Image> _chattyPortrait;
    Ref<LerpTool> _chattyIntroAnim;
    Ref<LerpTool> _chattyOutroAnim;
    Ref<UI_Meter_Stamina> _staminaMeter;
    Ref<UI_Meter> _specialMeter;
    Ref<Image> _moneyIcon;
    Ref<Text> _moneyText;
    /// The money that `_moneyText` was last written from, and what it was given.
    std::optional<float> _shownMoney;
    std::string _shownMoneyText;
    EventPath _moneyDefeatSFX;
    Ref<Template> _moneyDefeatVFX;
    Ref<RectTransform> _moneyDefeatVFXPosition;
    Ref<Text> _levelText;
    Ref<SceneObject> _activatedHUD;
    Ref<SceneObject> _PressXToJoinHUD;
    Ref<Text> _pleaseWaitText;
    Ref<SceneObject> _characterSelectHUD;
    Ref<Text> _pressXToPickText;
    Ref<Text> _pressXToJoinText;
    Ref<ButtonPromptText> _buttonPrompt;
    Ref<SceneObject> _recruitHUD;
    Ref<Image> _recruitPortrait;
    /// One a heart that a recruit can have.
    std::vector<Ref<Image>> _recruitHealthIcons;
    Ref<Sprite> _heartEmptySprite;
    Ref<Sprite> _heartFullSprite;
    Ref<LerpTool> RecruitCooldownAnim;
    /// The slot that the panel belongs to, for its prompts' keys.
    int _playerSlot = 0;

    PlayerRecruit::RecruitState _lastRecruitState = PlayerRecruit::RecruitState::Idle;
    HUDType _HUDTypeCache = HUDType::Active;
    bool _isChatty = false;
};

} // namespace TVX
