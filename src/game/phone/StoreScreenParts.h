#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/localization/FontType.h"

namespace engine {
class Image;
class Scrollbar;
class Sprite;
class Text;
} // namespace engine

namespace TVX {

class Data_Store;
class UI_InputSelectable;
class UI_InputSystem;
class UI_SceneTransitioner;
class UI_ScreenManager;

/// What both store screens are made of: the counter scene's children, shown together while a store is open; the
/// intro that brings them in; the list's scrolling; and the keeper's thanks, which never talk over each other.
class StoreScreenParts {
public:
    /// While the first child shows, the store counts as open.
    bool IsShowing() const;

protected:
    /// Registers the shared fields under the names that both screens' content uses.
    template <class Screen>
    static void DescribeParts(Type<Screen>& type);

    void ShowChildren(bool shown);
    /// Back to the top of the list.
    void ResetScroll();
    /// Scrolls so that the row at `index` of `count` shows; the last row takes the list to its bottom.
    void AimScroll(int index, int count);
    void EaseScroll();
    void ResetIntroObjects();
    /// The fade intro's colour at a share of its time.
    Color IntroFadeColor(float share) const;
    void SetIntroFade(Color color) const;
    /// One of the store's purchase lines, unless the last one is still being spoken.
    void PlayPurchaseLine(const Data_Store& store);
    void AgePurchaseLine() { _timeSincePurchaseVO += Time::UnscaledDeltaTime(); }
    /// Shows the store's pictures in the counter scene and its title, in that font.
    void ShowStoreArt(const Data_Store& store, Ref<Sprite> player0, Ref<Sprite> player1, FontType titleFont);
    void TakeTransitioner(const Ref<UI_ScreenManager>& manager);
    /// Destroys the rows whose menu items these are, and empties the list.
    static void ClearRows(std::vector<Ref<UI_InputSelectable>>& selectables);
    /// So that the press that closed the store does not act in the game.
    static void ClearAllPlayerInputs();
    /// The character of the fighter in that player slot; Count for an empty slot.
    static PlayerCharacters CharacterInSlot(int slot);
    static void PlayLine(const std::string& path);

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
};

template <class Screen>
void StoreScreenParts::DescribeParts(Type<Screen>& type) {
    type.Field("_storeBackgroundArt", &StoreScreenParts::_storeBackgroundArt)
        .Field("_storeCounterArt", &StoreScreenParts::_storeCounterArt)
        .Field("_npcArt", &StoreScreenParts::_npcArt)
        .Field("_player0Art", &StoreScreenParts::_player0Art)
        .Field("_player1Art", &StoreScreenParts::_player1Art)
        .Field("_storeNameText", &StoreScreenParts::_storeNameText)
        .Field("_storeItemTemplate", &StoreScreenParts::_storeItemTemplate)
        .Field("_contentParent", &StoreScreenParts::_contentParent)
        .Field("_scrollbar", &StoreScreenParts::_scrollbar)
        .Field("_scrollbarLerpTime", &StoreScreenParts::_scrollbarLerpTime)
        .Field("_slideIn", &StoreScreenParts::_slideIn)
        .Field("_introTimeBetweenObjects", &StoreScreenParts::_introTimeBetweenObjects)
        .Field("_introTimeToPosition", &StoreScreenParts::_introTimeToPosition)
        .Field("_introPositionCurve", &StoreScreenParts::_introPositionCurve)
        .Field("_introObjectOrder", &StoreScreenParts::_introObjectOrder)
        .Field("_introOffsetPositionOwner", &StoreScreenParts::_introOffsetPositionOwner)
        .Field("_introOffsetPositionPlayers", &StoreScreenParts::_introOffsetPositionPlayers)
        .Field("_introFadeImages", &StoreScreenParts::_introFadeImages)
        .Field("_introFadeTime", &StoreScreenParts::_introFadeTime)
        .Field("_introFadeColor", &StoreScreenParts::_introFadeColor);
}

} // namespace TVX
