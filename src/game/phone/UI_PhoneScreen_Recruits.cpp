/*
 * Shows a page of enemy kinds and, beside it, one look of the chosen kind with its picture, name,
 * description and a row of dots. Reset collects the option widgets, rebuilds the table of unlocked
 * looks from the recruit manager and the save, and then selects the start option. Moves and taps
 * on a kind go through SetSelectedRecruitOption, and stepping through looks goes straight to
 * SetRecruitInfo, which ends in ShowVariant. The table has to be filled before a selection,
 * because counts, indices and lock flags are read from it.
 */
#include "game/phone/UI_PhoneScreen_Recruits.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Localizer.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {
namespace {

using VariantInfo = RecruitAndAssistManager::VariantInfo;

// Switches the whole scene object, not just the image component; a widget that was not assigned is
// skipped.
void Show(const Ref<Image>& image, bool shown) {
    if (image) image->GetObject().SetActive(shown);
}

} // namespace

REGISTER_TYPE(UI_RecruitOption);
REGISTER_TYPE(UI_PhoneScreen_Recruits, UI_MenuScreen_Phone);

void UI_RecruitOption::Describe(Type<UI_RecruitOption>& type) {
    type.Field("EnemyType", &UI_RecruitOption::EnemyType)
        .Field("Selectable", &UI_RecruitOption::Selectable)
        .Field("m_uiBGIdle", &UI_RecruitOption::m_uiBGIdle)
        .Field("m_uiBGSelected", &UI_RecruitOption::m_uiBGSelected)
        .Field("m_uiIconNormal", &UI_RecruitOption::m_uiIconNormal)
        .Field("m_uiIconUndiscovered", &UI_RecruitOption::m_uiIconUndiscovered)
        .Field("m_iconColorIdle", &UI_RecruitOption::m_iconColorIdle)
        .Field("m_iconColorSelected", &UI_RecruitOption::m_iconColorSelected)
        .Method("SetHovered", &UI_RecruitOption::SetHovered);
}

// One unlocked look is enough to reveal the kind: flags of false, true, false make none_of false,
// so the option is not locked. An empty list counts as locked. The hover state is kept, so a
// refilled option stays highlighted.
void UI_RecruitOption::Initialize(const std::vector<RecruitUnlockInfo>& unlockInfo) {
    m_unlockInfo = unlockInfo;
    m_isLocked = std::ranges::none_of(m_unlockInfo, &RecruitUnlockInfo::isUnlocked);
    Refresh();
}

// Derives every visual from the two flags, so each pair of images shows exactly one of the two.
// SetLocked only stores its flag and needs this call afterwards to become visible.
void UI_RecruitOption::Refresh() {
    Show(m_uiIconUndiscovered, m_isLocked);
    Show(m_uiIconNormal, !m_isLocked);
    Show(m_uiBGIdle, !m_isSelected);
    Show(m_uiBGSelected, m_isSelected);
    if (m_uiIconNormal) m_uiIconNormal->SetColor(m_isSelected ? m_iconColorSelected : m_iconColorIdle);
}

void UI_RecruitOption::SetHovered(bool hovered) {
    m_isSelected = hovered;
    Refresh();
}

void UI_PhoneScreen_Recruits::Describe(Type<UI_PhoneScreen_Recruits>& type) {
    type.Field("_characterPortrait", &UI_PhoneScreen_Recruits::_characterPortrait)
        .Field("_characterNameText", &UI_PhoneScreen_Recruits::_characterNameText)
        .Field("_characterDescriptionText", &UI_PhoneScreen_Recruits::_characterDescriptionText)
        .Field("_characterVariantIndex", &UI_PhoneScreen_Recruits::_characterVariantIndex)
        .Field("_characterVariantOn", &UI_PhoneScreen_Recruits::_characterVariantOn)
        .Field("_characterVariantOff", &UI_PhoneScreen_Recruits::_characterVariantOff)
        .Method("OnTapRecruitOption", &UI_PhoneScreen_Recruits::OnTapRecruitOption)
        .Method("OnTapRecruitVariant", &UI_PhoneScreen_Recruits::OnTapRecruitVariant);
}

// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& UI_PhoneScreen_Recruits::ShownName() const {
    static const std::string kNone;
    return _characterNameText ? _characterNameText->GetText() : kNone;
}

void UI_PhoneScreen_Recruits::Reset() {
    UI_MenuScreen_Phone::Reset();
    // The widgets are collected once and reused by later resets; selectables without an option
    // component are left out.
    if (_recruitOptions.empty()) {
        for (const Ref<UI_InputSelectable>& item : _selectables) {
            if (const Ref<UI_RecruitOption> option = item ? item->GetComponent<UI_RecruitOption>() : nullptr)
                _recruitOptions.push_back(option);
        }
    }
    // Has to come before the selection below, which looks up the first unlocked look in the
    // rebuilt table.
    RefreshDisplay();
    if (const Ref<UI_RecruitOption> start =
            _startSelectable ? _startSelectable->GetComponent<UI_RecruitOption>() : nullptr)
        SetSelectedRecruitOption(start);
}

// Starts from an empty table each time, so looks recruited since the last call show up. A kind
// that is skipped here has no entry and counts as having no looks.
void UI_PhoneScreen_Recruits::RefreshDisplay() {
    _unlockInfo.clear();
    const Ref<RecruitAndAssistManager> recruits = RecruitAndAssistManager::Instance();
    const Ref<PersistentData> save = PersistentData::Instance();
    for (const Ref<UI_RecruitOption>& option : _recruitOptions) {
        if (!option) continue;
        if (option->EnemyType == EnemyClassType::Nothing) {
            Log::Error("UI_PhoneScreen_Recruit::RefreshDisplay - enemy type not set on option!");
            continue;
        }
        // A missing manager gives null too, so it ends in the same error as a kind without a list.
        const std::vector<VariantInfo>* variants = recruits ? recruits->GetSummonVariants(option->EnemyType) : nullptr;
        if (!variants) {
            Log::Error("UI_PhoneScreen_Recruit::RefreshDisplay - enemy variant list not found!");
            continue;
        }
        // The list keeps the manager's order, and a position in it is the variant index that the
        // dots, taps and steps use.
        std::vector<RecruitUnlockInfo>& list = _unlockInfo[option->EnemyType];
        for (const VariantInfo& variant : *variants) {
            // Without a save, every look counts as locked.
            list.push_back(
                {variant.VariantType, save && save->IsRecruitUnlocked(option->EnemyType, variant.VariantType)});
        }
        option->Initialize(list);
    }
}

// Uses find rather than the index operator, so asking about an unknown kind gives 0 and adds no
// entry.
int UI_PhoneScreen_Recruits::VariantCountOf(EnemyClassType type) const {
    const auto found = _unlockInfo.find(type);
    return found == _unlockInfo.end() ? 0 : static_cast<int>(found->second.size());
}

// Opens a kind at its first unlocked look: with locked, locked, unlocked the index is 2. If all
// are locked it stays 0, and the first look appears as a silhouette. A null option only clears the
// selection and leaves the pane as it was.
void UI_PhoneScreen_Recruits::SetSelectedRecruitOption(Ref<UI_RecruitOption> option) {
    _selectedRecruitOption = option;
    if (!option) return;
    const auto found = _unlockInfo.find(option->EnemyType);
    int index = 0;
    if (found != _unlockInfo.end()) {
        const auto unlocked = std::ranges::find_if(found->second, &RecruitUnlockInfo::isUnlocked);
        if (unlocked != found->second.end()) index = static_cast<int>(unlocked - found->second.begin());
    }
    SetVariantCount(VariantCountOf(option->EnemyType));
    SetRecruitInfo(option->EnemyType, index);
}

// Translates a list position into a variant type and asks the manager for that type. An unknown
// kind, an index out of range or a missing variant returns before the stored index or the pane
// changes.
void UI_PhoneScreen_Recruits::SetRecruitInfo(EnemyClassType type, int variantIndex) {
    const auto found = _unlockInfo.find(type);
    if (found == _unlockInfo.end() || variantIndex < 0 || variantIndex >= static_cast<int>(found->second.size()))
        return;
    const RecruitUnlockInfo& entry = found->second[static_cast<size_t>(variantIndex)];
    const Ref<RecruitAndAssistManager> recruits = RecruitAndAssistManager::Instance();
    const VariantInfo* variant = recruits ? recruits->GetVariant(type, entry.variantType) : nullptr;
    // A variant can only have come from a manager, so recruits is used below without another
    // check.
    if (!variant) return;
    Log::Info("Settings recruit info: {}", variant->VariationName);
    // Stored before ShowVariant, because UpdateVariantIndex reads it to choose the lit dot.
    _selectedVariantIndex = variantIndex;
    // A look without a picture of its own shows its kind's, the face that the HUD gives it.
    const RecruitAndAssistManager::SummonInfo* kind = recruits->GetSummonInfo(type);
    ShowVariant(*variant,
                variant->Character ? variant->Character
                : kind             ? kind->mPortrait
                                   : nullptr,
                !entry.isUnlocked);
}

// A locked look keeps its picture but tinted black, has its name replaced and gets no description.
void UI_PhoneScreen_Recruits::ShowVariant(const VariantInfo& variant, const Ref<Sprite>& picture, bool isLocked) {
    if (_characterPortrait) {
        _characterPortrait->SetSprite(picture);
        _characterPortrait->SetColor(isLocked ? kBlack : kWhite);
        // Without any picture the stage stays empty rather than blacked out.
        _characterPortrait->SetEnabled(picture != nullptr);
    }
    UpdateVariantIndex();
    if (_characterNameText) _characterNameText->SetText(isLocked ? "???" : variant.VariationName);
    if (!_characterDescriptionText) return;
    // The localizer is asked only for an unlocked look that has a key; otherwise the old text is
    // overwritten with an empty one.
    _characterDescriptionText->SetText(isLocked || variant.DescriptionLocKey.empty()
                                           ? std::string()
                                           : Localizer::instance()->GetTranslatedKey(variant.DescriptionLocKey,
                                                                                     FontType::OdinRounded,
                                                                                     *_characterDescriptionText));
}

// With index 2 the third dot gets the on picture and the others the off picture. The value -1,
// meaning no look chosen, lights the first dot.
void UI_PhoneScreen_Recruits::UpdateVariantIndex() {
    Log::Info("Setting variant index: {}", _selectedVariantIndex);
    const int lit = std::max(_selectedVariantIndex, 0);
    for (int k = 0; k < static_cast<int>(_characterVariantIndex.size()); ++k) {
        if (_characterVariantIndex[k])
            _characterVariantIndex[k]->SetSprite(k == lit ? _characterVariantOn : _characterVariantOff);
    }
}

// A count of 3 with five dots shows dots 0 to 2 and hides 3 and 4. Looks beyond the number of dots
// have none.
void UI_PhoneScreen_Recruits::SetVariantCount(int count) {
    for (int k = 0; k < static_cast<int>(_characterVariantIndex.size()); ++k)
        Show(_characterVariantIndex[k], k < count);
}

void UI_PhoneScreen_Recruits::OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                                       bool& _makeSound, bool& _internalMove) {
    if (SilencedByCard(_makeSound, _internalMove)) return;
    // The base page may replace _selectable through the reference, so the option is looked up only
    // after this call.
    UI_MenuScreen_Phone::OnPlayerMovedDoubleCheck(_player, _dir, _selectable, _makeSound, _internalMove);
    if (const Ref<UI_RecruitOption> option = _selectable ? _selectable->GetComponent<UI_RecruitOption>() : nullptr) {
        SetSelectedRecruitOption(option);
        _makeSound = true;
    }
}

// Steps forward and wraps round: with three looks, index 2 goes to (2 + 1) % 3 = 0. Locked looks
// are part of the round.
void UI_PhoneScreen_Recruits::OnPlayerYPress(int /*_player*/, Ref<UI_InputSelectable> /*_selectable*/,
                                             bool& /*_makeSound*/) {
    if (!_selectedRecruitOption) return;
    const int count = VariantCountOf(_selectedRecruitOption->EnemyType);
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) return;
    const int next = (std::max(_selectedVariantIndex, 0) + 1) % count;
    SetRecruitInfo(_selectedRecruitOption->EnemyType, next);
}

// Ends in the same selection as a move does, so a tapped kind also opens at its first unlocked
// look.
void UI_PhoneScreen_Recruits::OnTapRecruitOption(Ref<UI_RecruitOption> option) {
    if (!option) return;
    HandleSelectableHover(0, option->Selectable);
    OnTouchPressed(option->Selectable);
    SetSelectedRecruitOption(option);
}

void UI_PhoneScreen_Recruits::OnTapRecruitVariant(int index) {
    if (!_selectedRecruitOption) return;
    _selectedVariantIndex = index;
    SetRecruitInfo(_selectedRecruitOption->EnemyType, index);
    Log::Info("Selected variant: {}", index);
}

// Left goes back and right goes forward, stopping at the ends instead of wrapping: with three
// looks, right from 2 gives min(3, 2) = 2. With no looks, right gives -1, which SetRecruitInfo
// rejects.
void UI_PhoneScreen_Recruits::OnDragRecruitVariant(Vec2 direction) {
    if (!_selectedRecruitOption || direction.x == 0) return;
    const int count = VariantCountOf(_selectedRecruitOption->EnemyType);
    const int current = std::max(_selectedVariantIndex, 0);
    const int next = direction.x < 0 ? std::max(current - 1, 0) : std::min(current + 1, count - 1);
    SetRecruitInfo(_selectedRecruitOption->EnemyType, next);
}

// Clearing the selection makes the step, tap and drag handlers for looks do nothing until an
// option is selected again. The collected widgets are kept.
void UI_PhoneScreen_Recruits::OnDisable() {
    _selectedVariantIndex = -1;
    _selectedRecruitOption = nullptr;
    UI_MenuScreen_Phone::OnDisable();
}

} // namespace TVX
