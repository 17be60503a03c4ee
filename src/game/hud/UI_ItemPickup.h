#pragma once

#include <deque>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "engine/scene/Scenes.h"
#include "game/persistence/items/Data_QuestItem.h"

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

namespace TVX {

class ButtonPromptText;
class Data_EquipItem;

/// The pop-up that shows what the players just received, one row at a time, and grants a quest's rewards as it
/// closes. Time stands still while it is up. Requests that come while one shows wait their turn.
class UI_ItemPickup : public Component {
public:
    enum class ItemPickupDisplayType { XP, Money, Image };

    struct ItemPickupDisplay {
        Ref<Data_Item> DisplayDataItem;
        int DisplayDataAmount = 0;
        ItemPickupDisplayType DisplayType = ItemPickupDisplayType::Image;
        /// The row is only shown: closing must not give its item again.
        bool AlreadyGiven = false;
    };

    static void Describe(Type<UI_ItemPickup>& type);

    static Ref<UI_ItemPickup> Instance() { return _instance; }

    /// A quest's reward, XP and money rows, then the additions. Closing grants the quest and the additions' equipment
    /// and quest items.
    void ShowItemPickupMenu(Ref<Data_QuestItem> questItem, const std::vector<ItemPickupDisplay>& additions);
    /// Only shows the rows; it grants nothing.
    void ShowItemPickupMenu(const std::vector<ItemPickupDisplay>& itemDisplays);
    void OnPlayerTapped();
    /// Leaves gameplay: the pop-up and the requests that wait are dropped. Time and state are the caller's.
    void ExitGameplay();
    void ShowDebugItems();

    bool IsShowing() const { return _showingMenu; }
    size_t WaitingRequests() const { return _requests.size(); }
    /// The row whose name is on screen, -1 before the first.
    int CurrentRow() const { return _currentRow; }

    Ref<Data_QuestItem> _sentQuest;
    std::vector<ItemPickupDisplay> _currentDisplay;

private:
    /// One showing: its rows and what it grants.
    struct Request {
        Ref<Data_QuestItem> quest;
        std::vector<ItemPickupDisplay> rows;
        std::vector<Ref<Data_EquipItem>> equips;
        std::vector<Ref<Data_QuestItemRequirement>> questItems;
    };
    struct WaitForInput {
        bool tapped = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void FindBackground();
    void Enqueue(Request request);
    void ShowNext();
    Routine CoShowItems();
    /// Empties the card of the last rows and hides them, with the accept prompt ready.
    void PrepareCard();
    Routine CoShowFirstItem();
    Routine CoShowItem(int idx);
    Routine CoWaitForInput();
    Routine Fade(float duration, bool opening);
    void CreateRows();
    void SetWhatYouGotText(int idx);
    void WriteHeading();
    void GrantRewards();
    void Restore();
    void SetDarkening(float alpha);

    static inline Ref<UI_ItemPickup> _instance;

    Ref<Template> _itemOptionXP;
    Ref<Template> _itemOptionMoney;
    Ref<Template> _itemOptionImage;
    Ref<RectTransform> _itemHolder;
    Ref<Text> _whatYouGotText;
    Ref<Text> _youGotText;
    Ref<ButtonPromptText> _buttonPrompt;
    Ref<Text> _okayText;
    Ref<Animator> _mainAnimator;
    float _openAnimTime = 0.3f;
    float _closeAnimTime = 0.3f;
    Vec2 _hiddenItemHolderPosition;
    Vec2 _initialItemHolderPosition;
    float _itemHolderYOffset = 0;
    float _itemHolderMoveTime = 0.3f;
    Curve _itemHolderMoveCurve = Curve::Linear(0, 0, 1, 1);
    EventPath _introSFX;
    EventPath _confirmSFX;
    EventPath _outroSFX;

    Ref<CanvasGroup> _backgroundDarken;
    float _itemHolderMoveTimer = 0;
    float _preTimeScale = 1;
    bool _showingMenu = false;
    int _currentRow = -1;
    std::vector<Ref<SceneObject>> _spawnedObjects;
    std::vector<Ref<Data_EquipItem>> _additionalEquipRewards;
    std::vector<Ref<Data_QuestItemRequirement>> _additionalQuestItemRewards;
    std::deque<Request> _requests;
    WaitForInput* m_waitForInput = nullptr;
};

} // namespace TVX
