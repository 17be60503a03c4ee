/*
 * Queues requests to show received items, money and XP, and plays them one at a time as a pop-up
 * over a stopped game. Both ShowItemPickupMenu overloads build a Request and hand it to Enqueue;
 * ShowNext unpacks the front one into the members and starts CoShowItems, which runs the fade, the
 * rows, the waits for input and the close. Rewards are granted only after the closing fade, and
 * then Restore brings time back, saves and starts the next request. _showingMenu ties it together:
 * requests wait only while it is true, so whatever ends a showing has to clear it.
 */
#include "game/hud/UI_ItemPickup.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Unicode.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/input/GlobalInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/save/PersistentData.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/PlayerAttributes.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr std::string_view kBackgroundName = "BackgroundDarken_ItemPickup";
// Alpha of the full darkening. Fade rises to it and falls from it.
constexpr float kDarkest = 0.5f;
// Both steps are in real seconds, because the game's time scale is 0 while the fades and slides
// run.
constexpr float kFadeStep = 0.01f;
constexpr float kSlideStep = 0.025f;
constexpr float kOtherMenuPoll = 0.5f;
/// Share of a slide over which the previous row fades out.
constexpr float kPreviousRowFade = 0.25f;
// Share of the closing fade after which the outro sound plays. With a close time of 0.3 s that is
// just past 0.09 s.
constexpr float kOutroSoundAt = 0.3f;
/// Rewards that are never shared out, and those that always are, by their English names.
constexpr std::array kSharedWithAll{"duza", "cat pin"};
constexpr std::string_view kKeptForTwo = "vozevi";
/// The two friends from detention, who share quest rewards before the game has been beaten.
constexpr int kFirstTwo = 2;

using Buttons = GlobalInput::Buttons;
using ControllerId = GlobalInput::ControllerId;

// Plain, case-sensitive substring test, so callers lower the text first to match the lower-case
// names above.
bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Either manager may be absent, which counts as closed.
bool AnotherMenuIsOpen() {
    const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance();
    const Ref<UI_BusStopMenuManager> buses = UI_BusStopMenuManager::FindInstance();
    // A phone that is putting itself away still holds time, and gives the game back when it is gone.
    return (phones && (phones->Open() || phones->CurrentlyAnimatingPhone())) || (buses && buses->Open);
}

} // namespace

REGISTER_TYPE(UI_ItemPickup);

// The registered names are plain strings. Renaming a member does not change them, so the two have
// to be kept in step by hand.
void UI_ItemPickup::Describe(Type<UI_ItemPickup>& type) {
    type.Field("_itemOptionXP", &UI_ItemPickup::_itemOptionXP)
        .Field("_itemOptionMoney", &UI_ItemPickup::_itemOptionMoney)
        .Field("_itemOptionImage", &UI_ItemPickup::_itemOptionImage)
        .Field("_itemHolder", &UI_ItemPickup::_itemHolder)
        .Field("_whatYouGotText", &UI_ItemPickup::_whatYouGotText)
        .Field("_youGotText", &UI_ItemPickup::_youGotText)
        .Field("_buttonPrompt", &UI_ItemPickup::_buttonPrompt)
        .Field("_okayText", &UI_ItemPickup::_okayText)
        .Field("_mainAnimator", &UI_ItemPickup::_mainAnimator)
        .Field("_openAnimTime", &UI_ItemPickup::_openAnimTime)
        .Field("_closeAnimTime", &UI_ItemPickup::_closeAnimTime)
        .Field("_hiddenItemHolderPosition", &UI_ItemPickup::_hiddenItemHolderPosition)
        .Field("_initialItemHolderPosition", &UI_ItemPickup::_initialItemHolderPosition)
        .Field("_itemHolderYOffset", &UI_ItemPickup::_itemHolderYOffset)
        .Field("_itemHolderMoveTime", &UI_ItemPickup::_itemHolderMoveTime)
        .Field("_itemHolderMoveCurve", &UI_ItemPickup::_itemHolderMoveCurve)
        .Field("_introSFX", &UI_ItemPickup::_introSFX)
        .Field("_confirmSFX", &UI_ItemPickup::_confirmSFX)
        .Field("_outroSFX", &UI_ItemPickup::_outroSFX)
        .Method("OnPlayerTapped", &UI_ItemPickup::OnPlayerTapped)
        .Method("ExitGameplay", &UI_ItemPickup::ExitGameplay)
        .Method("ShowDebugItems", &UI_ItemPickup::ShowDebugItems);
}

// The last pop-up enabled is the one Instance() returns.
void UI_ItemPickup::OnEnable() {
    _instance = this;
    FindBackground();
}

// Leaves _backgroundDarken null when the object is not found. SetDarkening then does nothing, and
// ShowNext tries the search again.
void UI_ItemPickup::FindBackground() {
    const Ref<SceneObject> background = Scenes::FindObject(kBackgroundName);
    _backgroundDarken = background ? background->GetComponent<CanvasGroup>() : nullptr;
}

void UI_ItemPickup::OnDisable() {
    // Its routine has ended with the object, so nothing would ever show the requests that wait.
    if (_showingMenu) ExitGameplay();
}

// Requests

void UI_ItemPickup::ShowItemPickupMenu(Ref<Data_QuestItem> questItem, const std::vector<ItemPickupDisplay>& additions) {
    // The request carries the rows to show apart from the things to grant, so a row can be
    // displayed without being given.
    Request request{.quest = questItem, .rows = {}, .equips = {}, .questItems = {}};
    if (questItem) {
        if (const Ref<Data_Item> reward = questItem->RewardItem()) {
            request.rows.push_back({reward, 0, ItemPickupDisplayType::Image});
        }
        // XP and money rows are added even when their amount is 0, so a request with a quest has
        // at least two rows. A quest with a reward item and one addition shows four: item, XP,
        // money, addition.
        request.rows.push_back({nullptr, questItem->XPReward(), ItemPickupDisplayType::XP});
        // The cast only affects the number on the row; GrantRewards passes on MoneyReward()
        // itself.
        request.rows.push_back({nullptr, static_cast<int>(questItem->MoneyReward()), ItemPickupDisplayType::Money});
    }
    for (const ItemPickupDisplay& row : additions) {
        request.rows.push_back(row);
        // A row without an item, such as extra money or XP, is display only, just like one marked
        // as already given.
        if (row.AlreadyGiven || !row.DisplayDataItem) continue;
        // Only these two item kinds are collected for granting. An addition of another kind is
        // shown and nothing more.
        if (const Ref<Data_EquipItem> equip = row.DisplayDataItem.As<Data_EquipItem>()) {
            request.equips.push_back(equip);
        } else if (const auto questPiece = row.DisplayDataItem.As<Data_QuestItemRequirement>()) {
            request.questItems.push_back(questPiece);
        }
    }
    Enqueue(std::move(request));
}

void UI_ItemPickup::ShowItemPickupMenu(const std::vector<ItemPickupDisplay>& itemDisplays) {
    // With no quest, equipment or quest items in the request, GrantRewards finds nothing to give
    // at the close.
    Enqueue({.quest = nullptr, .rows = itemDisplays, .equips = {}, .questItems = {}});
}

void UI_ItemPickup::Enqueue(Request request) {
    // With nothing to show, the players would be left to dismiss an empty pop-up over a stopped game.
    if (request.rows.empty()) {
        Log::Info("UI_ItemPickup: nothing to show, so nothing opens");
        return;
    }
    _requests.push_back(std::move(request));
    // While a showing runs the request just waits, and Restore picks it up when that showing ends.
    if (!_showingMenu) ShowNext();
}

// Needs at least one waiting request, since it takes the front without checking. Every member that
// describes a showing is overwritten here, including the rewards, so nothing from a dropped
// showing leaks into this one.
void UI_ItemPickup::ShowNext() {
    Request request = std::move(_requests.front());
    _requests.pop_front();
    _showingMenu = true;
    _currentDisplay = std::move(request.rows);
    _sentQuest = request.quest;
    _additionalEquipRewards = std::move(request.equips);
    _additionalQuestItemRewards = std::move(request.questItems);
    // Read before CoShowItems stops time, so that Restore can return to the same speed. A game
    // running at 0.5 goes back to 0.5.
    _preTimeScale = Time::Scale();
    // A showing dropped in the middle of a slide leaves this timer part way, and the next slide
    // would start from there.
    _itemHolderMoveTimer = 0;
    // When the interface is loaded, the darkening may not have been there yet.
    if (!_backgroundDarken) FindBackground();
    _currentRow = -1;
    WriteHeading();
    StartRoutine(CoShowItems());
}

void UI_ItemPickup::OnPlayerTapped() {
    // A tap counts only while CoWaitForInput is waiting. One made during a fade or slide is
    // dropped, so it cannot skip a row that is not yet named.
    if (m_waitForInput) m_waitForInput->tapped = true;
}

// The routine is stopped before its GrantRewards step, so a showing dropped here grants nothing.
// Requests are cleared before the early return, which leaves the queue empty in either case.
void UI_ItemPickup::ExitGameplay() {
    StopAllRoutines();
    // It points into the frame of the routine that was just stopped, so it must not be kept.
    m_waitForInput = nullptr;
    _requests.clear();
    if (!_showingMenu) return;
    if (_mainAnimator) {
        // A trigger still pending could move the animator out of the closed state that Play puts
        // it in.
        _mainAnimator->ResetTrigger("Open");
        _mainAnimator->ResetTrigger("Close");
        _mainAnimator->Play("ItemPickup_Idle_Closed");
    }
    SetDarkening(0);
    // Without this every later request would wait behind a showing that is gone.
    _showingMenu = false;
}

// Uses the overload that only shows, so the amounts are not added to anyone.
void UI_ItemPickup::ShowDebugItems() {
    constexpr int kDebugAmount = 1000;
    ShowItemPickupMenu(std::vector<ItemPickupDisplay>{{nullptr, kDebugAmount, ItemPickupDisplayType::Money},
                                                      {nullptr, kDebugAmount, ItemPickupDisplayType::XP},
                                                      {nullptr, kDebugAmount, ItemPickupDisplayType::XP}});
}

// Showing

void UI_ItemPickup::PrepareCard() {
    // The rows of the last showing stay alive until the next one starts, and are removed here
    // while the holder is about to go out of sight.
    for (const Ref<SceneObject>& row : _spawnedObjects) {
        if (row) row->Destroy();
    }
    _spawnedObjects.clear();
    if (_itemHolder) _itemHolder->SetAnchoredPosition(_hiddenItemHolderPosition);
    if (_whatYouGotText) _whatYouGotText->SetColor(kClear);
    if (_buttonPrompt && _okayText) {
        const std::string okay =
            Localizer::instance()->GetTranslatedKey("LBL_OKAY", FontType::KOMTITA_BlackShadowR, *_okayText);
        _buttonPrompt->Show(*_okayText, std::array{ButtonPrompt{PromptType::Accept, okay}});
    }
}

// The whole course of one showing. It relies on Enqueue having refused empty requests, because row
// 0 is named without a check.
Routine UI_ItemPickup::CoShowItems() {
    PrepareCard();
    // The phones and the travel menus stop time too: wait for them to close, and give the players a running game
    // afterwards.
    while (AnotherMenuIsOpen()) {
        _preTimeScale = 1;
        co_await Seconds(kOtherMenuPoll);
    }
    // Stopped only after the other menus have closed, since they handle time themselves. From here
    // on the waits count real seconds.
    Time::SetScale(0);
    GameState::CurrentState = GameStates::Paused;
    TVXAudio::PlayOneShot(_introSFX);
    if (_mainAnimator) _mainAnimator->SetTrigger("Open");
    co_await Fade(_openAnimTime, true);

    // The holder still sits at its hidden position, so the rows are built out of view.
    CreateRows();
    co_await StartRoutine(CoShowFirstItem());
    SetWhatYouGotText(0);
    co_await StartRoutine(CoWaitForInput());
    TVXAudio::PlayOneShot(_confirmSFX);
    // Starts at 1 because row 0 came in with the holder. The name is made clear during each slide
    // so that it does not label the wrong row.
    for (int i = 1; i < static_cast<int>(_currentDisplay.size()); ++i) {
        if (_whatYouGotText) _whatYouGotText->SetColor(kClear);
        co_await StartRoutine(CoShowItem(i));
        SetWhatYouGotText(i);
        co_await StartRoutine(CoWaitForInput());
        TVXAudio::PlayOneShot(_confirmSFX);
    }

    // No row is named during the close, so CurrentRow() reports -1 again.
    _currentRow = -1;
    if (_mainAnimator) _mainAnimator->SetTrigger("Close");
    co_await Fade(_closeAnimTime, false);
    // Must come before Restore, which saves: the other way round the save would miss the rewards.
    // It must also precede the next ShowNext, which overwrites the reward members.
    GrantRewards();
    Restore();
}

// Moves the darkening between 0 and kDarkest in steps of real time. Halfway through, both
// directions stand at 0.25: opening gives 0.5 * 0.5, closing 0.5 - 0.5 * 0.5. A duration of 0
// skips the loop, so the division is not reached.
Routine UI_ItemPickup::Fade(float duration, bool opening) {
    float timer = 0;
    bool outroPlayed = false;
    while (timer < duration) {
        co_await RealSeconds(kFadeStep);
        timer += kFadeStep;
        const float share = timer / duration;
        if (!opening && !outroPlayed && share > kOutroSoundAt) {
            outroPlayed = true;
            TVXAudio::PlayOneShot(_outroSFX);
        }
        // The last step can carry the timer past the duration, and the clamp keeps the alpha from
        // overshooting.
        SetDarkening(opening ? kDarkest * Clamp01(share) : kDarkest - kDarkest * Clamp01(share));
    }
}

void UI_ItemPickup::CreateRows() {
    for (const ItemPickupDisplay& row : _currentDisplay) {
        const Ref<Template> kind = row.DisplayType == ItemPickupDisplayType::XP      ? _itemOptionXP
                                   : row.DisplayType == ItemPickupDisplayType::Money ? _itemOptionMoney
                                                                                     : _itemOptionImage;
        if (!kind || !_itemHolder) continue;
        const Ref<SceneObject> shown = Instantiate(kind, &_itemHolder->GetObject());
        shown->SetLocalPosition({});
        const std::vector<Ref<SceneObject>> parts = shown->Children();
        // The number sits in a different child of each template: the second for XP, the first for
        // money. Changing the order of a template's children breaks this.
        switch (row.DisplayType) {
            case ItemPickupDisplayType::XP:
                if (parts.size() > 1) parts[1]->GetComponent<Text>()->SetText(std::to_string(row.DisplayDataAmount));
                break;
            case ItemPickupDisplayType::Money:
                if (!parts.empty())
                    parts[0]->GetComponent<Text>()->SetText("$" + std::to_string(row.DisplayDataAmount));
                break;
            case ItemPickupDisplayType::Image:
                if (row.DisplayDataItem && row.DisplayDataItem->Sprite()) {
                    shown->GetComponent<Image>()->SetSprite(row.DisplayDataItem->Sprite());
                }
                break;
        }
        shown->SetActive(true);
        // Each new row goes ahead of the earlier ones among the holder's children, while
        // _spawnedObjects keeps the display order that CoShowItem indexes by.
        shown->SetSiblingIndex(0);
        _spawnedObjects.push_back(shown);
    }
}

Routine UI_ItemPickup::CoShowFirstItem() {
    while (_itemHolderMoveTimer < _itemHolderMoveTime) {
        co_await RealSeconds(kSlideStep);
        _itemHolderMoveTimer += kSlideStep;
        // The curve turns the share of time into a share of the way. From a hidden y of -200 to an
        // initial y of 0, a curve value of 0.25 puts the holder at -150.
        const float d = _itemHolderMoveCurve.Evaluate(_itemHolderMoveTimer / _itemHolderMoveTime);
        if (_itemHolder) {
            _itemHolder->SetAnchoredPosition(_hiddenItemHolderPosition +
                                             (_initialItemHolderPosition - _hiddenItemHolderPosition) * d);
        }
    }
    // Both slides share this timer, and the next one expects it at 0.
    _itemHolderMoveTimer = 0;
}

Routine UI_ItemPickup::CoShowItem(int idx) {
    // Slides are relative to where the holder rests now, so they add up. With an offset of 100 and
    // a curve ending at 1, row 1 brings it from 0 to 100 and row 2 from 100 to 200.
    const Vec2 start = _itemHolder ? _itemHolder->AnchoredPosition() : Vec2{};
    const size_t previous = static_cast<size_t>(idx - 1);
    const Ref<CanvasGroup> fading =
        previous < _spawnedObjects.size() ? _spawnedObjects[previous]->GetComponent<CanvasGroup>() : nullptr;
    while (_itemHolderMoveTimer < _itemHolderMoveTime) {
        co_await RealSeconds(kSlideStep);
        _itemHolderMoveTimer += kSlideStep;
        // With a move time of 0.3 s the fade takes 0.075 s, so the alpha goes through about 0.67
        // and 0.33 to 0 in three steps, well before the slide ends.
        if (fading) fading->SetAlpha(1 - _itemHolderMoveTimer / (kPreviousRowFade * _itemHolderMoveTime));
        const float d = _itemHolderMoveCurve.Evaluate(_itemHolderMoveTimer / _itemHolderMoveTime);
        if (_itemHolder) _itemHolder->SetAnchoredPosition({start.x, start.y + d * _itemHolderYOffset});
    }
    _itemHolderMoveTimer = 0;
}

Routine UI_ItemPickup::CoWaitForInput() {
    // Lives in this coroutine's frame, so the pointer to it is valid only while the wait lasts.
    // The scope exit below clears the pointer, so a later tap cannot write to a dead object.
    WaitForInput wait;
    m_waitForInput = &wait;
    const ScopeExit forget([this] { m_waitForInput = nullptr; });
    co_await Until([&wait] {
        // Tested before the tap, so nothing moves on during a tutorial. A tap made meanwhile stays
        // recorded and counts once the tutorial is over.
        if (GameState::CurrentState == GameStates::Tutorial) return false;
        if (wait.tapped) return true;
        // The developers' menu drawn over the rows reads the same pad: its presses do not move them on.
        if (UI_DebugMenu_Manager::HasControls()) return false;
        const GlobalInput& input = *GlobalInput::instance();
        return input.ButtonDown(Buttons::A, ControllerId::Any) || input.ButtonDown(Buttons::B, ControllerId::Any);
    });
}

void UI_ItemPickup::WriteHeading() {
    if (_youGotText) {
        _youGotText->SetText(Localizer::instance()->GetTranslatedKey("LBL_YOU_GOT", FontType::KOMTITA, *_youGotText));
    }
}

// Names the row that has just come to rest. The index is stored before the check for the text, so
// CurrentRow() is right even without a label. An index outside the rows throws from at().
void UI_ItemPickup::SetWhatYouGotText(int idx) {
    _currentRow = idx;
    if (!_whatYouGotText) return;
    _whatYouGotText->SetColor(kWhite);
    WriteHeading();
    const ItemPickupDisplay& row = _currentDisplay.at(static_cast<size_t>(idx));
    std::string_view key = row.DisplayType == ItemPickupDisplayType::XP ? "LBL_EXPERIENCE" : "LBL_MONEY";
    if (row.DisplayType == ItemPickupDisplayType::Image && row.DisplayDataItem) key = row.DisplayDataItem->ItemName();
    _whatYouGotText->SetText(
        Localizer::instance()->GetTranslatedKey(key, FontType::KOMTITA_BlackShadowR, *_whatYouGotText));
}

// The end

void UI_ItemPickup::GrantRewards() {
    const Ref<Data_Item> reward = _sentQuest ? _sentQuest->RewardItem() : nullptr;
    // Lowered so that a name such as "Golden Cat Pin" matches "cat pin".
    const std::string name = reward ? ToLower(reward->ItemNameEnglish()) : "";
    const int beaten = EventManager::instance()->GetHasBeatenGameTimes();
    bool toEveryone = beaten > 0;
    // Unbeaten, an ordinary reward goes to the first two but a "cat pin" to everyone. Beaten once,
    // an ordinary reward goes to everyone but a "vozevi" to two. Beaten twice, the "vozevi" goes
    // to everyone as well.
    if (reward && std::ranges::any_of(kSharedWithAll, [&](std::string_view part) { return Holds(name, part); })) {
        toEveryone = true;
    } else if (reward && beaten == 1 && Holds(name, kKeptForTwo)) {
        toEveryone = false;
    }
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    const auto give = [&](Ref<Data_Item> item) {
        toEveryone ? inventory.ReceiveItemAll(item) : inventory.ReceiveItemAllternate(item, kFirstTwo);
    };
    if (_sentQuest) {
        if (reward) give(reward);
        PlayerAttributes& attributes = *PlayerAttributes::Instance();
        // Money and XP have their own test and ignore toEveryone: before the game is beaten, a
        // "cat pin" quest gives its item to everyone but its money and XP to the first two.
        if (beaten <= 0 || (reward && Holds(name, kKeptForTwo))) {
            inventory.ReceiveMoniesAllternate(_sentQuest->QuestType(), _sentQuest->MoneyReward(), kFirstTwo);
            attributes.GainXPAllternate(_sentQuest->XPReward(), kFirstTwo);
        } else {
            inventory.ReceiveMoniesAll(_sentQuest->QuestType(), _sentQuest->MoneyReward());
            attributes.GainXPAll(_sentQuest->XPReward());
        }
    }
    // Extra equipment follows the choice made above, even when there is no quest. Quest pieces do
    // not: they go to one fixed character.
    for (const Ref<Data_EquipItem>& equip : _additionalEquipRewards) give(equip);
    for (const Ref<Data_QuestItemRequirement>& piece : _additionalQuestItemRewards) {
        inventory.ReceiveItem(PlayerCharacters::Ridoze, piece);
    }
    // Granted once: a later showing of rows alone must not give them again.
    _sentQuest = nullptr;
    _additionalEquipRewards.clear();
    _additionalQuestItemRewards.clear();
}

void UI_ItemPickup::Restore() {
    // A request made under a frozen overlay must not leave the game playing at a standstill.
    Time::SetScale(_preTimeScale > 0 ? _preTimeScale : 1);
    GameState::CurrentState = GameStates::Playing;
    if (const Ref<PlayerAttributes> attributes = PlayerAttributes::Instance()) attributes->SaveAllStats();
    PersistentData::Instance()->SaveAll(false);
    // Cleared before the next request starts, because ShowNext sets it again. ShowNext comes last
    // so that it reads the restored time scale and not the 0 of this showing.
    _showingMenu = false;
    if (!_requests.empty()) ShowNext();
}

void UI_ItemPickup::SetDarkening(float alpha) {
    if (_backgroundDarken) _backgroundDarken->SetAlpha(alpha);
}

} // namespace TVX
