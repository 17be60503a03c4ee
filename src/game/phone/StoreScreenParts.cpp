/*
 * Runs a visit to a store from the first fade to the last. OpenStore fades to black,
 * OnFadedToBlack fills the screen unseen, OnFadedIn starts the intro, and the shopper gets control
 * near its end; CloseStore and OnFadedOutToLeave undo this under a second fade. The steps are
 * linked by listeners on a shared transitioner, and each handler removes its own before doing
 * anything else. ExitGameplay breaks off a visit that is on screen without a fade. The remaining
 * methods ease the scrollbar, price and filter the stock, and take payment.
 */
#include "game/phone/StoreScreenParts.h"

#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr const char* kQuestAcceptedEvent = "accept";

} // namespace

REGISTER_TYPE(StoreScreenParts, UI_MenuScreen);

void StoreScreenParts::Describe(Type<StoreScreenParts>& type) {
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
        .Field("_introFadeColor", &StoreScreenParts::_introFadeColor)
        .Field("StoreDisplayData", &StoreScreenParts::StoreDisplayData)
        .Method("ExitGameplay", &StoreScreenParts::ExitGameplay);
}

void StoreScreenParts::OnEnable() {
    UI_MenuScreen::OnEnable();
    ResetScroll();
}

void StoreScreenParts::Start() {
    UI_MenuScreen::Start();
    _storeInputSystem = GetObject().GetComponent<UI_InputSystem>();
    // IsShowing and ShowChildren work on this list, so until it is filled the store counts as
    // hidden.
    _children = GetObject().Children();
    if (StoreDisplayData) ApplyStoreArt();
    CurrentPlayerInput = _targetPlayerInput;
    if (_screenManager) _transitioner = _screenManager->Transitioner();
}

void StoreScreenParts::Check() {
    // CoDoIntro starts the next object, or hands over control, from inside the slide's loop. With
    // 0.5 s between objects and a slide of 0.3 s, the loop ends before the timer gets to 0.5, and
    // neither happens.
    if (_introTimeBetweenObjects > _introTimeToPosition)
        GetObject().Source().Fail(
            "the store's intro must start each object within the time it takes to slide in, "
            "or the shopper never gets control");
    if (!_storeItemTemplate || !_contentParent)
        GetObject().Source().Fail("the store needs its row template and the parent of its rows");
    if (!GetObject().GetComponent<UI_InputSystem>()) GetObject().Source().Fail("the store needs its own menu router");
    if (!StoreDisplayData) GetObject().Source().Fail("the store needs a default store to show");
}

// ShowChildren switches all the children together, so the first one speaks for the rest. The
// store's own object can't be asked, since it is the children that are hidden.
bool StoreScreenParts::IsShowing() const {
    return !_children.empty() && _children.front() && _children.front()->ActiveSelf();
}

bool StoreScreenParts::OpenStore(int player) {
    // While leaving, the children stay up until the screen is black; _leaving covers that whole
    // stretch, so a new visit can't begin in the middle of it.
    if (IsShowing() || _leaving) return false;
    if (!StoreDisplayData) {
        Log::Warning("A store was opened with no stock to show");
        return false;
    }
    TakeTransitioner();
    _targetPlayerInput = player;
    // The shopper is remembered in _targetPlayerInput, which the list is built for, while -1 here
    // keeps any player from being the current one during the fade.
    CurrentPlayerInput = -1;
    ResetVisit();
    _transitioner->FadeToColorForcedBlack();
    _transitioner->OnFadeOutComplete.Add(this, &StoreScreenParts::OnFadedToBlack);
    return true;
}

// Start may have run before the screen manager had a transitioner, so the manager is asked again
// when a store opens. One already held is kept.
void StoreScreenParts::TakeTransitioner() {
    if (_transitioner || !_screenManager) return;
    _screenManager->GetScreenTransitioner();
    _transitioner = _screenManager->Transitioner();
}

void StoreScreenParts::OnFadedToBlack() {
    // CloseStore's fade raises the same event; if this listener stayed, leaving the store would
    // set it up again.
    _transitioner->OnFadeOutComplete.Remove(this, &StoreScreenParts::OnFadedToBlack);
    ShowChildren(true);
    // The entries have to be resolved before BuildList makes rows from them.
    StoreDisplayData->LoadItems();
    ApplyStoreArt();
    BuildList(_targetPlayerInput);
    if (_screenManager && _startSelectable) _screenManager->SetCurrentSelectable(_startSelectable);
    for (const Ref<Image>& art : {_player0Art, _player1Art}) {
        if (art) art->SetColor(kWhite);
    }
    // Done while the screen is still black, so that the fade-in doesn't show the intro's objects
    // already in place.
    ResetIntroObjects();
    _transitioner->FadeToColor(kClear, kAuthoredFadeTime, false);
    _transitioner->OnFadeInComplete.Add(this, &StoreScreenParts::OnFadedIn);
}

void StoreScreenParts::OnFadedIn() {
    _transitioner->OnFadeInComplete.Remove(this, &StoreScreenParts::OnFadedIn);
    if (!_introObjectOrder.empty()) {
        StartRoutine(CoDoIntro(_introObjectOrder.front(), 0));
    } else {
        HandControlToShopper();
    }
    PlayLine(StoreDisplayData->VOOnEnter());
    OnStoreShown();
}

void StoreScreenParts::BuildList(int slot) {
    if (StoreDisplayData->StoreType() == StoreTypes::Dojo) {
        BuildDojoList(slot);
    } else {
        BuildRegularList(slot);
    }
}

// Each run slides one object and starts the next run partway through, so the slides overlap. With
// three objects, 0.2 s between them and slides of 0.5 s, they start at about 0, 0.2 and 0.4 s, and
// control is handed over at about 0.6 s, while the last one is still moving. Without sliding, a
// single run fades the images in and then hands over control.
Routine StoreScreenParts::CoDoIntro(Ref<SceneObject> object, int index) {
    float timer = 0;
    OnIntroStep();
    // The time advances before each frame is shown, so that the last frame shows the scene wholly in.
    if (!_slideIn) {
        while (timer <= _introFadeTime) {
            timer += Time::UnscaledDeltaTime();
            SetIntroFade(IntroFadeColor(timer / _introFadeTime));
            co_await NextFrame();
        }
        HandControlToShopper();
        co_return;
    }

    const int last = static_cast<int>(_introObjectOrder.size()) - 1;
    bool nextStarted = false;
    while (timer <= _introTimeToPosition) {
        timer += Time::UnscaledDeltaTime();
        const Vec3 offset = index == 0 ? _introOffsetPositionOwner : _introOffsetPositionPlayers;
        // The clamp is on the curve's result, so a curve that rises above 1 doesn't carry the
        // object past its resting place.
        if (object)
            object->SetLocalPosition(
                Lerp(offset, Vec3{}, Clamp01(_introPositionCurve.Evaluate(timer / _introTimeToPosition))));
        co_await NextFrame();
        // The test for nextStarted lets each run start one successor at most, although the timer
        // stays past the mark for the rest of the slide.
        if (timer >= _introTimeBetweenObjects && !nextStarted && index < last) {
            ++index;
            nextStarted = true;
            const Ref<SceneObject> next = _introObjectOrder[static_cast<size_t>(index)];
            if (next && next->ActiveInHierarchy()) {
                StartRoutine(CoDoIntro(next, index));
            } else {
                // A missing or inactive object ends the chain. Moving index past the last one
                // makes the test below hand over control in this same frame, instead of leaving it
                // to a run that was not started.
                nextStarted = false;
                index = last + 1;
            }
        }
        // If this run has just started the last object, index equals last as well, but nextStarted
        // is true, so control is left to that object's own run. Afterwards the flag keeps control
        // from being handed over twice.
        if (timer >= _introTimeBetweenObjects && !nextStarted && index >= last) {
            HandControlToShopper();
            nextStarted = true;
        }
    }
}

// The children stay visible until OnFadedOutToLeave, so the shopper sees the store fade rather
// than vanish. Input is given up at once.
void StoreScreenParts::CloseStore() {
    _leaving = true;
    _transitioner->FadeToColorForcedBlack();
    _transitioner->OnFadeOutComplete.Add(this, &StoreScreenParts::OnFadedOutToLeave);
    _targetPlayerInput = -1;
    CurrentPlayerInput = -1;
    ResetVisit();
    ClearAllPlayerInputs();
    PlayLine(StoreDisplayData->VOOnExit());
}

// The game state and time scale go back while the screen is black, and the world is then uncovered
// already running.
void StoreScreenParts::OnFadedOutToLeave() {
    _transitioner->OnFadeOutComplete.Remove(this, &StoreScreenParts::OnFadedOutToLeave);
    OnStoreHidden();
    ShowChildren(false);
    ResetIntroObjects();
    GameState::CurrentState = GameStates::Playing;
    Time::SetScale(1);
    _leaving = false;
    _transitioner->FadeToColor(kClear, kAuthoredFadeTime, false);
}

// An intro still running is stopped even if the children are hidden, since a run left over could
// hand control to a shopper who is no longer there.
void StoreScreenParts::ExitGameplay() {
    StopAllRoutines();
    if (!IsShowing()) return;
    // A fade may still be under way; its handler would otherwise carry on with a visit that has
    // just been broken off.
    RemoveFadeListeners();
    _targetPlayerInput = CurrentPlayerInput = -1;
    _leaving = false;
    ResetVisit();
    ClearAllPlayerInputs();
    OnStoreHidden();
    ShowChildren(false);
    ResetIntroObjects();
}

// All three are removed, whichever stage the visit had reached.
void StoreScreenParts::RemoveFadeListeners() {
    if (!_transitioner) return;
    _transitioner->OnFadeOutComplete.Remove(this, &StoreScreenParts::OnFadedToBlack);
    _transitioner->OnFadeOutComplete.Remove(this, &StoreScreenParts::OnFadedOutToLeave);
    _transitioner->OnFadeInComplete.Remove(this, &StoreScreenParts::OnFadedIn);
}

void StoreScreenParts::ShowChildren(bool shown) {
    for (const Ref<SceneObject>& child : _children) {
        if (child) child->SetActive(shown);
    }
}

// Target, start value and elapsed time are set together, so that EaseScroll finds nothing left to
// ease from an earlier selection.
void StoreScreenParts::ResetScroll() {
    _scrollbarTargetValue = 1;
    if (_scrollbar) _scrollbar->SetValueWithoutNotify(1);
    _scrollbarStartValue = _scrollbar ? _scrollbar->GetValue() : 1;
    _scrollbarLerpEval = 0;
}

// With 5 rows, index 0 aims at 1, index 2 at 0.6, and index 4 at 0.2, which equals 1 / 5 and is
// turned into 0. A single row aims at 0 by the same rule. With no rows, the old target stays.
void StoreScreenParts::AimScroll(int index, int count) {
    if (count > 0) {
        const auto rows = static_cast<float>(count);
        const float target = (rows - static_cast<float>(index)) / rows;
        // Value 1 is the top; the last row goes all the way down.
        _scrollbarTargetValue = Approximately(target, 1 / rows) ? 0 : target;
    }
    _scrollbarStartValue = _scrollbar ? _scrollbar->GetValue() : _scrollbarTargetValue;
    _scrollbarLerpEval = 0;
}

// Moves in a straight line from where the bar stood when AimScroll was called: from 1 to 0.6 over
// 0.2 s, it is at 0.9 after 0.05 s. A lerp time of 0 jumps straight to the target. Real time is
// used, so it also moves while game time is stopped.
void StoreScreenParts::EaseScroll() {
    if (!_scrollbar || _scrollbar->GetValue() == _scrollbarTargetValue) return;
    _scrollbarLerpEval = std::min(_scrollbarLerpEval + Time::UnscaledDeltaTime(), _scrollbarLerpTime);
    const float share = _scrollbarLerpTime > 0 ? Clamp01(_scrollbarLerpEval / _scrollbarLerpTime) : 1;
    _scrollbar->SetValue(_scrollbarStartValue + share * (_scrollbarTargetValue - _scrollbarStartValue));
}

// Puts the intro back to its beginning, before the store is uncovered and again after it is
// hidden. Depending on _slideIn, that means moving the objects away or making the fade images
// clear.
void StoreScreenParts::ResetIntroObjects() {
    if (_slideIn) {
        for (const Ref<SceneObject>& object : _introObjectOrder) {
            if (object) object->SetLocalPosition(_introOffsetPositionPlayers);
        }
        return;
    }
    SetIntroFade(kClear);
}

// All four channels are scaled, not alpha alone: (1, 1, 1, 0.8) at a share of 0.5 gives (0.5, 0.5,
// 0.5, 0.4). The clamp takes care of the last frame, whose share goes a little above 1.
Color StoreScreenParts::IntroFadeColor(float share) const {
    const float s = Clamp01(share);
    return {_introFadeColor.r * s, _introFadeColor.g * s, _introFadeColor.b * s, _introFadeColor.a * s};
}

void StoreScreenParts::SetIntroFade(Color color) const {
    for (const Ref<Image>& image : _introFadeImages) {
        if (image) image->SetColor(color);
    }
}

void StoreScreenParts::PlayPurchaseLine(const Data_Store& store) {
    const Ref<TVXAudio> audio = TVXAudio::instance();
    // Keeps purchase lines from overlapping. After a line of 2 s, a purchase 1.2 s later stays
    // silent, and one after 2.5 s gets a new line.
    if (!_stringPurchaseVO.empty() && audio && _timeSincePurchaseVO < audio->GetAudioLength(_stringPurchaseVO)) return;
    // Each read of VOOnPurchase may pick another line, so the choice is stored once; the line
    // played and the one measured next time are then the same.
    _stringPurchaseVO = store.VOOnPurchase();
    _timeSincePurchaseVO = 0;
    PlayLine(_stringPurchaseVO);
}

void StoreScreenParts::ShowStoreArt(const Data_Store& store, Ref<Sprite> player0, Ref<Sprite> player1,
                                    FontType titleFont) {
    if (_storeBackgroundArt) _storeBackgroundArt->SetSprite(store.StoreBackgroundArt());
    if (_storeCounterArt) _storeCounterArt->SetSprite(store.StoreCounterArt());
    if (_npcArt) _npcArt->SetSprite(store.StoreNPCArt());
    if (_player0Art) _player0Art->SetSprite(player0);
    if (_player1Art) _player1Art->SetSprite(player1);
    if (_storeNameText && Localizer::instance())
        _storeNameText->SetText(Localizer::instance()->GetTranslatedKey(store.StoreName(), titleFont, *_storeNameText));
}

float StoreScreenParts::PriceOf(const Data_Item& item) const {
    return StoreDisplayData->IsDebugStore() ? 0.0f : static_cast<float>(item.ItemPrice());
}

// Ordinary items are on sale at all times. A quest item is listed only after the accept event has
// been called for it, except in a test store, and an entry without an item is not listed at all.
bool StoreScreenParts::OnSale(const Ref<Data_Item>& item) const {
    if (!item) return false;
    const Ref<Data_QuestItemRequirement> wanted = item.As<Data_QuestItemRequirement>();
    return !wanted || StoreDisplayData->IsDebugStore() ||
           EventManager::instance()->GetEventCalled(kQuestAcceptedEvent, *wanted);
}

// Gives null if the item isn't among the entries, if its event is not a quest event, or if the
// quest manager returns nothing for that quest. The pointer leads into _storeItems, so it must not
// be kept once that list changes.
const Data_Store::StoreDataItem* StoreScreenParts::QuestPurchase(const Ref<Data_Item>& item) const {
    const auto entry = std::ranges::find(_storeItems, item, &Data_Store::StoreDataItem::Item);
    if (entry == _storeItems.end()) return nullptr;
    const Ref<TVX_Event_Quest> event = entry->EventOnPurchase.As<TVX_Event_Quest>();
    if (!event || !QuestManager::instance()->GetQuestActual(event->AssociatedQuest())) return nullptr;
    return &*entry;
}

// The entry must have an item, as one found by QuestPurchase for a real item does. The quests are
// updated before the event is called, so whatever answers the event finds the purchase already
// counted.
void StoreScreenParts::FireQuestPurchase(const Data_Store::StoreDataItem& entry) {
    if (!CountedOnReceipt(*entry.Item)) QuestManager::instance()->UpdateQuests(*entry.Item);
    EventManager::instance()->CallEvent(entry.EventOnPurchase);
}

// The full price is taken and the cash back is paid in separately: at a price of 100 with 10 back,
// the balance goes down by 100 and up by 10. The return value is the amount given back, not the
// amount paid.
float StoreScreenParts::Pay(PlayerCharacters character, float price) {
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    const float cashBack = PlayerEquipEffectManager::Instance()->GiftCardEffect(character, price);
    inventory.TakeMonies(character, price);
    inventory.ReceiveMonies(character, cashBack);
    return cashBack;
}

void StoreScreenParts::ClearRows(std::vector<Ref<UI_InputSelectable>>& selectables) {
    for (const Ref<UI_InputSelectable>& selectable : selectables) {
        if (selectable) selectable->GetObject().Destroy();
    }
    // The rows' objects are destroyed above, so the list is emptied too and no reference to them
    // is left in it.
    selectables.clear();
}

void StoreScreenParts::ClearAllPlayerInputs() {
    for (const Ref<PlayerInput>& input : Scenes::FindAll<PlayerInput>()) input->ResetDebugMenuInput();
}

// The range is tested before the lookup because slot can be -1 when nobody is shopping, and at()
// throws on an index outside the list. An empty slot and a slot out of range both give Count.
PlayerCharacters StoreScreenParts::CharacterInSlot(int slot) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> player =
        players && slot >= 0 && slot < 2 ? players->Players().at(static_cast<size_t>(slot)) : nullptr;
    return player ? player->ClassNameToPlayerCharacter() : PlayerCharacters::Count;
}

// Reads the chosen characters from the settings, so it works without a player in the scene. Any
// slot other than 0 counts as the second player.
PlayerCharacters StoreScreenParts::SettingsCharacter(int slot) {
    const GlobalSettings& settings = *GlobalSettings::instance();
    return slot == 0 ? settings.Player0Character() : settings.Player1Character();
}

void StoreScreenParts::PlayLine(const std::string& path) {
    TVXAudio::PlayOneShot(path);
}

} // namespace TVX
