#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/localization/FontType.h"
#include "game/core/localization/ILocalizeable.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/phone/UI_BaseDisplayItem.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Template;
class Text;
} // namespace engine

namespace TVX {

/// One requirement of a quest, counted: "2 of 4" and the thing to collect.
class UI_QuestLineItemDisplay : public Component {
public:
    static void Describe(Type<UI_QuestLineItemDisplay>& type);

    virtual void UpdateDisplay(int amount);
    virtual void Init(const QuestRequirement& requirement);

    const std::string& CountText() const;

protected:
    void ShowItemName();

    Ref<Text> _countField;
    Ref<Text> _itemField;
    FontType _fontType = FontType::KOMTXTB;
    QuestRequirement _questRequirement;
};

/// One requirement of a timed quest: a box that is ticked once the thing is done.
class UI_QuestLineItemSpotDisplay : public UI_QuestLineItemDisplay {
public:
    static void Describe(Type<UI_QuestLineItemSpotDisplay>& type);

    void UpdateDisplay(int amount) override;
    void Init(const QuestRequirement& requirement) override;

private:
    std::string _fieldLeft = "[  ";
    std::string _fieldRight = "  ]";
};

/// A quest row that grows open while the cursor is on it, to show the description and a line per requirement.
class UI_QuestItemDisplay : public UI_BaseDisplayItem, public ILocalizeable {
public:
    static void Describe(Type<UI_QuestItemDisplay>& type);

    void OnHover() override;
    void OnUnhover() override;
    void LocalizeStaticTexts() override;

    void Init(Ref<Data_QuestItem> item, Ref<UI_InputSelectable> previousSelectable);
    void DoAnimation();

    float CalculatedHeight() const { return _calculatedHeight; }
    const std::vector<Ref<UI_QuestLineItemDisplay>>& Lines() const { return _spawnedQuestLineItems; }

private:
    void Awake() override;
    void Update() override;
    /// A line under the quest for each of its requirements, in the timed or the counted look.
    void AddRequirementLines(const Data_QuestItem& item);

    Ref<Text> _titleMain;
    Ref<RectTransform> _expandedViewRect;
    Ref<Text> _questDescription;
    Ref<RectTransform> _contentRect;
    Ref<Text> _completeText;
    std::string _completeLabelKey;
    FontType _completeTextFontType = FontType::KOMTITA;
    Ref<Template> _questLineItem;
    Ref<Template> _questLineSpot;
    float _openAnimationTime = 0.2f;
    float _closeAnimationTime = 0.15f;
    float _baseHeightOffset = 20;
    float _descriptionHeightOffset = 55;
    float _counterHeightOffsetEach = 30;
    float _targetWidth = 375;
    Curve _openAnimationWidthCurve = Curve::Linear(0, 0, 1, 1);
    Curve _openAnimationHeightCurve = Curve::Linear(0, 0, 1, 1);
    Curve _closeAnimationWidthCurve = Curve::Linear(0, 1, 1, 0);
    Curve _closeAnimationHeightCurve = Curve::Linear(0, 1, 1, 0);

    Ref<Sprite> _selectedSprite;
    Ref<Sprite> _unselectedSprite;
    Color _textColorSelected;
    Color _textColorUnselected;
    float _openAnimationTimer = 0;
    float _closeAnimationTimer = 0;
    float _calculatedHeight = 0;
    bool _openQuestDisplay = false;
    std::vector<Ref<UI_QuestLineItemDisplay>> _spawnedQuestLineItems;
    Ref<Data_QuestItem> _quest;
    Ref<RectTransform> _rect;
    Ref<Image> _expandedViewRectImage;
};

} // namespace TVX
