#pragma once

#include <map>
#include <vector>

#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/persistence/save/SavedRecords.h"
#include "game/phone/UI_MenuScreen_Phone.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace TVX {

/// Whether one look of a recruitable kind has been recruited in this save slot.
struct RecruitUnlockInfo {
    CharacterVariationTypes variantType = CharacterVariationTypes::Variation1;
    bool isUnlocked = false;
};

/// One enemy kind's button on the recruits page, marked undiscovered until one of its looks has been recruited.
class UI_RecruitOption : public Component {
public:
    static void Describe(Type<UI_RecruitOption>& type);

    void Initialize(const std::vector<RecruitUnlockInfo>& unlockInfo);
    void Refresh();
    void SetHovered(bool hovered);
    void SetLocked(bool locked) { m_isLocked = locked; }

    bool IsLocked() const { return m_isLocked; }

    EnemyClassType EnemyType = EnemyClassType::Nothing;
    Ref<UI_InputSelectable> Selectable;

private:
    bool m_isLocked = true;
    bool m_isSelected = false;
    std::vector<RecruitUnlockInfo> m_unlockInfo;
    Ref<Image> m_uiBGIdle;
    Ref<Image> m_uiBGSelected;
    Ref<Image> m_uiIconNormal;
    Ref<Image> m_uiIconUndiscovered;
    Color m_iconColorIdle{1, 1, 1, 1};
    Color m_iconColorSelected{1, 1, 1, 1};
};

/// The recruits page of a phone: a catalogue of the enemy kinds that can fight alongside the players, with each look
/// shown once it has been recruited and as a silhouette before. It only shows; it changes nothing.
class UI_PhoneScreen_Recruits : public UI_MenuScreen_Phone {
public:
    static void Describe(Type<UI_PhoneScreen_Recruits>& type);

    void Reset() override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerYPress(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;

    void RefreshDisplay();
    void SetSelectedRecruitOption(Ref<UI_RecruitOption> option);
    void SetRecruitInfo(EnemyClassType type, int variantIndex);
    void UpdateVariantIndex();
    void SetVariantCount(int count);

    void OnTapRecruitOption(Ref<UI_RecruitOption> option);
    void OnTapRecruitVariant(int index);
    void OnDragRecruitVariant(Vec2 direction);

    Ref<UI_RecruitOption> SelectedOption() const { return _selectedRecruitOption; }
    int SelectedVariantIndex() const { return _selectedVariantIndex; }
    const std::string& ShownName() const;

protected:
    void OnDisable() override;

private:
    void ShowVariant(const RecruitAndAssistManager::VariantInfo& variant, const Ref<Sprite>& picture, bool isLocked);
    int VariantCountOf(EnemyClassType type) const;

    Ref<Image> _characterPortrait;
    Ref<Text> _characterNameText;
    Ref<Text> _characterDescriptionText;
    std::vector<Ref<Image>> _characterVariantIndex;
    Ref<Sprite> _characterVariantOn;
    Ref<Sprite> _characterVariantOff;
    std::vector<Ref<UI_RecruitOption>> _recruitOptions;
    Ref<UI_RecruitOption> _selectedRecruitOption;
    int _selectedVariantIndex = -1;
    std::map<EnemyClassType, std::vector<RecruitUnlockInfo>> _unlockInfo;
};

} // namespace TVX
