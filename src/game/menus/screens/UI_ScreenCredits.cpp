/*
 * Scrolls a list of credit blocks up a window in time with the music, then steps through a short
 * ending: a post-credits animation, achievements and a reward item, and an unlock picture. Update
 * drives a small state machine, and OnStateEnded moves it on when a step finishes, its time runs
 * out or a player presses a button. SetState restarts the input timer, so each step ignores
 * presses for its first two seconds. Blocks that have left the window are reused for later
 * entries. Without ShowExtras, the end of the scroll or any press goes straight to the main menu.
 */
#include "game/menus/screens/UI_ScreenCredits.h"

#include <array>

#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextField.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/util/LerpTool.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

/// Units scrolled over the whole length of the music.
constexpr float kScrollLength = 21500;
/// For music of no known length.
constexpr float kDefaultMusicSeconds = 111.3f;
// Serves twice: as the time presses are ignored in a step, and as the time after which the
// post-credits and unlock steps move on by themselves.
constexpr float kInputBlockSeconds = 2;
constexpr float kTitleSizeWithNames = 36;
constexpr float kTitleSizeAlone = 46;
// A translated title may carry this marker; SetCredits cuts it out before the text is shown.
constexpr std::string_view kEnglishMarker = "<English>";
constexpr std::string_view kMainMenu = "MainMenu";
constexpr std::array<std::string_view, 2> kStrayScreens{"Letterbox", "DialogSystem"};

// A missing event counts as never fired, so credits without a bonus boss event give the ordinary
// reward.
bool NeverFired(const Ref<TVX_Event>& flag) {
    return !flag || EventManager::instance()->GetEventTimesFired(flag) == 0;
}

} // namespace

void Data_Credits::Item::Describe(Type<Item>& type) {
    type.Field("_titleText", &Item::_titleText).Field("_namesByLine", &Item::_namesByLine);
}

REGISTER_TYPE(Data_Credits);

void Data_Credits::Describe(Type<Data_Credits>& type) {
    type.Field("BossReward", &Data_Credits::BossReward)
        .Field("BonusBossReward", &Data_Credits::BonusBossReward)
        .Field("BonusBossEvent", &Data_Credits::BonusBossEvent)
        .Field("BossRewardEvent", &Data_Credits::BossRewardEvent)
        .Field("BonusBossRewardEvent", &Data_Credits::BonusBossRewardEvent)
        .Field("CreditsMusicEventAudio", &Data_Credits::CreditsMusicEventAudio)
        .Field("PhoneBuzzEventAudio", &Data_Credits::PhoneBuzzEventAudio)
        .Field("WhaaaEventAudio", &Data_Credits::WhaaaEventAudio)
        .Field("CreditsToShow", &Data_Credits::CreditsToShow)
        .Field("CreditsToShowIfJapanBuild", &Data_Credits::CreditsToShowIfJapanBuild)
        .Field("CreditsText", &Data_Credits::CreditsText)
        .Field("CreditsTextIfJapanBuild", &Data_Credits::CreditsTextIfJapanBuild);
}

REGISTER_TYPE(UI_CreditsItem);

void UI_CreditsItem::Describe(Type<UI_CreditsItem>& type) {
    type.Field("_titleText", &UI_CreditsItem::_titleText).Field("_nameText", &UI_CreditsItem::_nameText);
}

// The scrolling code uses Handle without a null check, so the block's object must carry a
// RectTransform.
void UI_CreditsItem::Awake() {
    Handle = GetComponent<RectTransform>();
}

// Blocks are reused, so visibility, size and text are set again for each entry and nothing of the
// last one shows. An empty title or an empty name list hides its text object.
void UI_CreditsItem::SetCredits(const std::string& title, const std::vector<std::string>& names) {
    if (_titleText) {
        SceneObject& titleObject = _titleText.As<Component>()->GetObject();
        titleObject.SetActive(!title.empty());
        if (!title.empty()) {
            const Localizer& localizer = *Localizer::instance();
            std::string text = localizer.GetTranslatedKey(title, FontType::KOMTITA_BlackOutline, *_titleText);
            // A title in Latin letters keeps the English lettering in every language.
            if (const size_t marker = text.find(kEnglishMarker); marker != std::string::npos) {
                text.erase(marker, kEnglishMarker.size());
                // The English font goes on after the translation call, which is handed the same
                // text field. Only the first marker is removed: a text of the marker followed by
                // STAFF becomes STAFF.
                const StyledFont english =
                    localizer.GetFontAssetMaterial(LocalizationLanguages::English, FontType::KOMTITA_BlackOutline);
                english.ApplyTo(*_titleText);
            }
            _titleText->SetText(text);
        }
        // A title with no names under it acts as a heading and gets 46 instead of 36.
        _titleText->SetFontSize(names.empty() ? kTitleSizeAlone : kTitleSizeWithNames);
    }
    if (_nameText) {
        std::string lines;
        // Each name ends with a line break, the last one too, so two names give two closed lines.
        for (const std::string& name : names) lines += name + "\n";
        _nameText->SetText(lines);
        _nameText.As<Component>()->GetObject().SetActive(!names.empty());
    }
}

// The block's lower edge, taking its anchored position as the top: y 100 with height 300 gives
// -200. The tests for visibility and for the next block both build on this value.
float UI_CreditsItem::GetHandleMinPosition() {
    return Handle->AnchoredPosition().y - Handle->Size().y;
}

REGISTER_TYPE(UI_ScreenCredits, UI_MenuScreen);

void UI_ScreenCredits::Describe(Type<UI_ScreenCredits>& type) {
    type.Field("_scrollWindow", &UI_ScreenCredits::_scrollWindow)
        .Field("_canvasGroup", &UI_ScreenCredits::_canvasGroup)
        .Field("_credits", &UI_ScreenCredits::_credits)
        .Field("_itemTemplate", &UI_ScreenCredits::_itemTemplate)
        .Field("_skipCanvas", &UI_ScreenCredits::_skipCanvas)
        .Field("_postCreditsAnim", &UI_ScreenCredits::_postCreditsAnim)
        .Field("_fadeOut", &UI_ScreenCredits::_fadeOut)
        .Field("_unlockVadiAndTobiruAnim", &UI_ScreenCredits::_unlockVadiAndTobiruAnim)
        .Method("OnPressSkip", &UI_ScreenCredits::OnPressSkip)
        .Method("OnTappped", &UI_ScreenCredits::OnTappped)
        .Method("PlayPostCreditsWhaaa", &UI_ScreenCredits::PlayPostCreditsWhaaa);
}

void UI_ScreenCredits::Check() {
    // These are used without a check later on. _skipCanvas and _canvasGroup are left out because
    // they are optional and tested where they are used.
    if (!_scrollWindow || !_credits || !_itemTemplate || !_postCreditsAnim || !_fadeOut || !_unlockVadiAndTobiruAnim)
        GetObject().Source().Fail("the credits need their window, list, block, animations and unlock picture");
}

void UI_ScreenCredits::Start() {
    UI_MenuScreen::Start();
    // This scene has no screen manager to say so.
    Reset();
}

// Looks the objects up by name each time and runs every frame as well as in Reset, so one that
// appears or is switched on later is hidden too.
void UI_ScreenCredits::HideStrayScreens() const {
    for (const std::string_view name : kStrayScreens) {
        if (const Ref<SceneObject> stray = Scenes::FindObject(name)) stray->SetActive(false);
    }
}

void UI_ScreenCredits::Reset() {
    const Ref<MusicManager> music = MusicManager::instance();
    // The credits music has to be switched on before its length is read below, since the scroll
    // speed is derived from that length.
    if (music) music->SwitchLevelMusic(_credits->CreditsMusicEventAudio, 0);
    HideStrayScreens();
    UI_MenuScreen::Reset();
    // An event that is not found has no length, which must not stop the scroll.
    const float length = music ? static_cast<float>(music->GetLength()) * 0.001f : 0;
    const float musicSeconds = length > 0 ? length : kDefaultMusicSeconds;
    // Blocks from an earlier run are hidden but kept in the list, where GetOrCreateItem can reuse
    // them.
    for (const Ref<UI_CreditsItem>& item : _creditsItems) item->GetObject().SetActive(false);
    const std::vector<Data_Credits::Item>& credits = _credits->GetCreditsToShow();
    // A copy, because the scroll removes entries from the front and the asset's own list must stay
    // whole.
    _creditsToShow.assign(credits.begin(), credits.end());
    SetState(CreditsState::Scrolling);
    // Units per second, so that the whole distance takes as long as the music. Music of 100 s
    // gives 215; the default of 111.3 s gives about 193.
    _scrollSpeed = kScrollLength / musicSeconds;
    ShowUnlocks(false);
    if (_skipCanvas) _skipCanvas->SetActive(true);
}

// States are changed through here so that the timer restarts with each one and a press meant for
// the last step does not skip the next.
void UI_ScreenCredits::SetState(CreditsState state) {
    _state = state;
    _blockInputTime = 0;
}

void UI_ScreenCredits::Update() {
    HideStrayScreens();
    const auto countUp = [this] {
        // Capped at the limit, so the timer stops at exactly 2 and the tests against it hold from
        // then on.
        _blockInputTime = std::min(_blockInputTime + Time::DeltaTime(), kInputBlockSeconds);
    };
    switch (_state) {
        case CreditsState::Scrolling:
            // Back works after 2 s of the scroll too, like in every other state.
            countUp();
            Scroll();
            break;
        case CreditsState::PostCredits:
        case CreditsState::Unlocking:
            countUp();
            if (_blockInputTime >= kInputBlockSeconds) OnStateEnded();
            break;
        case CreditsState::Rewarding:
            // This step has no timer: it ends when the game state reads Playing. The input timer
            // stays at 0 here, so presses cannot skip the reward.
            if (GameState::CurrentState == GameStates::Playing) OnStateEnded();
            break;
        case CreditsState::Done: countUp(); break;
        case CreditsState::Starting: break;
    }
}

void UI_ScreenCredits::Scroll() {
    const float step = Time::DeltaTime() * _scrollSpeed;
    ScrollDist += step;
    // Hidden blocks move along with the rest, which keeps the distances between all blocks fixed.
    for (const Ref<UI_CreditsItem>& item : _creditsItems) {
        RectTransform& handle = *item->Handle;
        handle.SetAnchoredPosition(handle.AnchoredPosition() + Vec2{0, step});
    }
    const bool anyVisible =
        std::ranges::any_of(_creditsItems, [this](const auto& item) { return IsItemVisible(*item); });
    // The scroll is over once no entries are left and the last block has gone out at the top.
    // Otherwise at most one block is added per frame.
    if (_creditsToShow.empty() && !anyVisible) {
        OnStateEnded();
    } else if (IsItemNeeded()) {
        // Copied out because pop_front destroys the entry.
        const Data_Credits::Item next = _creditsToShow.front();
        _creditsToShow.pop_front();
        GetOrCreateItem().SetCredits(next._titleText, next._namesByLine);
    }
}

bool UI_ScreenCredits::IsItemVisible(UI_CreditsItem& item) {
    // Heights count up from the window's lower edge. In a window 1080 high, a block whose lower
    // edge is at 1079 is still visible and at 1080 it is gone. A block still waiting below counts
    // as visible, so it is not reused too early.
    return item.GetObject().ActiveSelf() && item.GetHandleMinPosition() < _scrollWindow->Size().y;
}

bool UI_ScreenCredits::IsItemNeeded() {
    if (_creditsToShow.empty()) return false;
    if (_creditsItems.empty()) return true;
    UI_CreditsItem& newest = *_creditsItems.back();
    // The next block is due once the newest has fully risen into the window. With height 300, y
    // 250 puts the lower edge at -50 and nothing happens; y 300 brings it to 0 and the next block
    // comes.
    return !newest.GetObject().ActiveSelf() || newest.GetHandleMinPosition() >= 0;
}

UI_CreditsItem& UI_ScreenCredits::GetOrCreateItem() {
    Vec2 position{};
    Ref<UI_CreditsItem> item;
    if (!_creditsItems.empty()) {
        // The new block joins the lower edge of the newest one, not 0, so a long frame leaves no
        // uneven gap: an edge at 7 starts the next block at 7. This is read before the front is
        // removed, as a single block is both front and back.
        position.y = _creditsItems.back()->GetHandleMinPosition();
        // The list runs from oldest to newest, so if the front block is still visible none of the
        // later ones can be reused, and a new one is created.
        if (!IsItemVisible(*_creditsItems.front())) {
            item = _creditsItems.front();
            _creditsItems.pop_front();
        }
    }
    if (!item) item = Instantiate(_itemTemplate, &_scrollWindow->GetObject())->GetComponent<UI_CreditsItem>();
    _creditsItems.push_back(item);
    item->Handle->SetAnchoredPosition(position);
    item->GetObject().SetActive(true);
    return *item;
}

// Ends the current step and picks the next: scrolling, post-credits, reward, unlock picture, done.
// Both Update and button presses come here, so a skipped step does the same work as one that ran
// out.
void UI_ScreenCredits::OnStateEnded() {
    if (!ShowExtras) {
        SetState(CreditsState::Done);
        ExitCredits(0);
        return;
    }
    switch (_state) {
        case CreditsState::Scrolling: StartPostCredits(); break;
        case CreditsState::PostCredits:
            AwardEnding();
            _fadeOut->Begin([this] { ShowRewards(); });
            SetState(CreditsState::Rewarding);
            break;
        case CreditsState::Rewarding:
            // The unlock picture is for the first time through: a count of 1 shows it, and a count
            // of 2 goes to the main menu.
            if (EventManager::instance()->GetHasBeatenGameTimes() > 1) {
                ExitCredits(0);
            } else {
                ShowUnlocks(true);
                SetState(CreditsState::Unlocking);
            }
            // Update ends the reward step when the state reads Playing. The branch that exits
            // leaves _state at Rewarding, so without this change the step could end again on the
            // next frame.
            GameState::CurrentState = GameStates::Paused;
            break;
        case CreditsState::Unlocking: SetState(CreditsState::Done); break;
        case CreditsState::Done:
        case CreditsState::Starting: break;
    }
    _blockInputTime = 0;
}

void UI_ScreenCredits::StartPostCredits() {
    // A press can end the scroll early, with entries still waiting and blocks still in the window,
    // so both are cleared away.
    _creditsToShow.clear();
    for (const Ref<UI_CreditsItem>& item : _creditsItems) item->GetObject().SetActive(false);
    TVXAudio::PlayOneShot(_credits->PhoneBuzzEventAudio);
    // The animation's end moves on only from here: one longer than 2 s must not end the reward step too.
    _postCreditsAnim->Begin([this] {
        if (_state == CreditsState::PostCredits) OnStateEnded();
    });
    SetState(CreditsState::PostCredits);
    if (_skipCanvas) _skipCanvas->SetActive(false);
}

// The checks are independent, so one ending can complete several achievements.
void UI_ScreenCredits::AwardEnding() const {
    const GlobalSettings& settings = *GlobalSettings::instance();
    if (!settings.SinglePlayer()) AchievementTracker::Complete(AchievementList::CoopEnding);
    if (settings.GameDifficulty() == GameDifficulties::Hard) AchievementTracker::Complete(AchievementList::HardEnding);
    const auto isFriend = [](PlayerCharacters c) {
        return c == PlayerCharacters::Tobiru || c == PlayerCharacters::Vadi;
    };
    // Slot 1 counts in one-player mode too, where the character select stores the partner.
    if (isFriend(settings.Player0Character()) || isFriend(settings.Player1Character()))
        AchievementTracker::Complete(AchievementList::SecondPairEnding);
}

void UI_ScreenCredits::ShowRewards() {
    if (const Ref<CanvasGroup> group =
            GetObject().Parent() ? GetObject().Parent()->GetComponent<CanvasGroup>() : nullptr)
        group->SetAlpha(0);
    // The bonus boss decides the event and the item together, so the event that is checked belongs
    // to the reward that is given.
    const bool bonusBeaten = !NeverFired(_credits->BonusBossEvent);
    const Ref<TVX_Event>& rewardEvent = bonusBeaten ? _credits->BonusBossRewardEvent : _credits->BossRewardEvent;
    const Ref<Data_QuestItem>& reward = bonusBeaten ? _credits->BonusBossReward : _credits->BossReward;
    // The reward's own event records that it was handed out, so a later run skips the item and
    // leaves for the main menu. The achievement below is completed either way.
    if (NeverFired(rewardEvent)) {
        EventManager::instance()->CallEvent(rewardEvent);
        if (const Ref<UI_ItemPickup> pickup = UI_ItemPickup::Instance()) pickup->ShowItemPickupMenu(reward, {});
    } else {
        ExitCredits(0);
    }
    AchievementTracker::Complete(bonusBeaten ? AchievementList::BonusEndingReward : AchievementList::EndingReward);
}

// The picture and the credits exclude each other: showing one makes the canvas transparent and
// switches the fade object off. Reset calls this with false to bring both back for a new run.
void UI_ScreenCredits::ShowUnlocks(bool show) {
    if (_unlockVadiAndTobiruAnim) _unlockVadiAndTobiruAnim->SetActive(show);
    _fadeOut->GetObject().SetActive(!show);
    if (_canvasGroup) _canvasGroup->SetAlpha(show ? 0 : 1);
}

void UI_ScreenCredits::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    OnPlayerDeselected(_player, _selectable, _makeSound);
}

void UI_ScreenCredits::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> /*_selectable*/, bool& /*_makeSound*/) {
    // Without the extras there are no steps to protect, so a press leaves at once, without the
    // two-second wait.
    if (!ShowExtras) {
        ExitCredits(_player);
        return;
    }
    // A press at 1.9 s is ignored. After 2 s it leaves from the last step and otherwise moves on
    // by one step.
    if (_blockInputTime < kInputBlockSeconds) return;
    if (_state == CreditsState::Done) {
        ExitCredits(_player);
    } else {
        OnStateEnded();
    }
}

// A tap counts as a press by player 0. The sound flag is required by the signature and its value
// is dropped.
void UI_ScreenCredits::OnTappped() {
    bool makeSound = false;
    OnPlayerDeselected(0, nullptr, makeSound);
}

void UI_ScreenCredits::PlayPostCreditsWhaaa() {
    TVXAudio::PlayOneShot(_credits->WhaaaEventAudio);
}

void UI_ScreenCredits::ExitCredits(int /*player*/) {
    // Once this is cleared, a later step end or press in this scene takes the short way out and
    // does not start another ending step.
    ShowExtras = false;
    if (_skipCanvas) _skipCanvas->SetActive(false);
    SceneLoader& loader = *SceneLoader::instance();
    loader.SetActiveTVXScene(kMainMenu);
    loader.LoadActiveScene(kAuthoredFadeTime, false);
}

} // namespace TVX
