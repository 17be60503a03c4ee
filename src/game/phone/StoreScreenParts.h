#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/localization/FontType.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/phone/Data_Store.h"

namespace engine {
class Image;
class Scrollbar;
class Sprite;
class Text;
} // namespace engine

namespace TVX {

class UI_InputSelectable;
class UI_InputSystem;
class UI_SceneTransitioner;
class UI_ScreenManager;

/// What both store screens are made of: the counter scene's children, shown together while a store is open; the
/// fades in and out; the intro that brings the scene in; the list's scrolling; payment and the quest purchases; and
/// the keeper's lines, whose thanks never talk over each other. A screen adds its list, its rows and its turns.
class StoreScreenParts : public UI_MenuScreen {
public:
    static void Describe(Type<StoreScreenParts>& type);

    /// While the first child shows, the store counts as open.
    bool IsShowing() const;
    /// Hides a showing store at once, without a fade or a change of time.
    void ExitGameplay();

    /// The store that the next ShowStore opens.
    Ref<Data_Store> StoreDisplayData;
    /// The slot whose input the screen takes; -1 while nobody may act.
    int CurrentPlayerInput = -1;

protected:
    void OnEnable() override;
    void Start() override;
    void Check() override;

    /// Fades to black and then builds the store for that player; false, with nothing done, while a store shows or
    /// closes or when there is no store to show.
    bool OpenStore(int player);
    /// Takes input away and fades out; the game runs again once the fade is black.
    void CloseStore();

    /// Shows the store's pictures and title in the counter scene and takes its sale list.
    virtual void ApplyStoreArt() = 0;
    virtual void BuildRegularList(int slot) = 0;
    virtual void BuildDojoList(int slot) = 0;
    /// The intro is over: the shopper may act, or a list without a row ends that turn at once.
    virtual void HandControlToShopper() = 0;
    /// As each object of the intro starts to come in.
    virtual void OnIntroStep() {}
    /// The fade into the store has ended and the intro has begun.
    virtual void OnStoreShown() {}
    /// The store is about to hide, at the end of its closing fade or at once.
    virtual void OnStoreHidden() {}
    /// Forgets whose turn it was and how many have shopped.
    virtual void ResetVisit() {}

    void BuildList(int slot);
    void ShowChildren(bool shown);
    /// Back to the top of the list.
    void ResetScroll();
    /// Scrolls so that the row at `index` of `count` shows; the last row takes the list to its bottom.
    void AimScroll(int index, int count);
    void EaseScroll();
    void ResetIntroObjects();
    /// Slides the intro's objects in one after another, or fades the scene in, then hands control over.
    Routine CoDoIntro(Ref<SceneObject> object, int index);
    /// One of the store's purchase lines, unless the last one is still being spoken.
    void PlayPurchaseLine(const Data_Store& store);
    void AgePurchaseLine() { _timeSincePurchaseVO += Time::UnscaledDeltaTime(); }
    /// Shows the store's pictures in the counter scene and its title, in that font.
    void ShowStoreArt(const Data_Store& store, Ref<Sprite> player0, Ref<Sprite> player1, FontType titleFont);
    /// Whether the list shows that item. Something that a quest asks for is sold only to those who took the quest,
    /// except in a test store.
    bool OnSale(const Ref<Data_Item>& item) const;
    /// What the item costs here: nothing in a test store.
    float PriceOf(const Data_Item& item) const;
    /// The entry of that item, when buying it is part of a quest that is under way; null otherwise.
    const Data_Store::StoreDataItem* QuestPurchase(const Ref<Data_Item>& item) const;
    /// Counts the purchase toward its quest and calls its event.
    static void FireQuestPurchase(const Data_Store::StoreDataItem& entry);
    /// Takes the price and gives back what the character's gift card refunds; returns the refund.
    static float Pay(PlayerCharacters character, float price);
    /// Destroys the rows whose menu items these are, and empties the list.
    static void ClearRows(std::vector<Ref<UI_InputSelectable>>& selectables);
    /// So that the press that closed the store does not act in the game.
    static void ClearAllPlayerInputs();
    /// The character of the fighter in that player slot; Count for an empty slot.
    static PlayerCharacters CharacterInSlot(int slot);
    /// The character that the settings give that player slot, whether or not a fighter stands in it.
    static PlayerCharacters SettingsCharacter(int slot);
    static void PlayLine(const std::string& path);

    int _targetPlayerInput = -1;
    /// From a closing LeaveStore to the end of the closing fade.
    bool _leaving = false;
    std::vector<Data_Store::StoreDataItem> _storeItems;

    std::vector<Ref<SceneObject>> _children;
    Ref<UI_SceneTransitioner> _transitioner;
    Ref<UI_InputSystem> _storeInputSystem;

    Ref<Image> _storeBackgroundArt;
    Ref<Image> _storeCounterArt;
    Ref<Image> _npcArt;
    Ref<Image> _player0Art;
    Ref<Image> _player1Art;
    Ref<Text> _storeNameText;
    Ref<Template> _storeItemTemplate;
    Ref<SceneObject> _contentParent;

    Ref<Scrollbar> _scrollbar;
    float _scrollbarLerpTime = 0.2f;
    float _scrollbarTargetValue = 1;
    float _scrollbarStartValue = 1;
    float _scrollbarLerpEval = 0;

    bool _slideIn = true;
    float _introTimeBetweenObjects = 0.1f;
    float _introTimeToPosition = 0.4f;
    Curve _introPositionCurve;
    std::vector<Ref<SceneObject>> _introObjectOrder;
    Vec3 _introOffsetPositionOwner{};
    Vec3 _introOffsetPositionPlayers{};
    std::vector<Ref<Image>> _introFadeImages;
    float _introFadeTime = 0.3f;
    Color _introFadeColor = kWhite;

    std::string _stringPurchaseVO;
    float _timeSincePurchaseVO = 0;

private:
    void OnFadedToBlack();
    void OnFadedIn();
    void OnFadedOutToLeave();
    void RemoveFadeListeners();
    void TakeTransitioner();
    /// The fade intro's colour at a share of its time.
    Color IntroFadeColor(float share) const;
    void SetIntroFade(Color color) const;
};

} // namespace TVX
