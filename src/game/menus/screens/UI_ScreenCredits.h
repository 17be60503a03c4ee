#pragma once

#include <deque>
#include <list>
#include <string>
#include <vector>

#include "game/menus/UI_MenuScreen.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Template;
class TextField;
} // namespace engine

namespace TVX {

class Data_QuestItem;
class LerpTool;
class TVX_Event;

/// The credits and what the end of the story gives. The build reads the lists from the credits text files, where
/// a line with "<Title>" starts a block and the lines below it are its names.
class Data_Credits : public Asset {
public:
    struct Item {
        static void Describe(Type<Item>& type);

        std::string _titleText;
        std::vector<std::string> _namesByLine;
    };

    static void Describe(Type<Data_Credits>& type);

    const std::vector<Item>& GetCreditsToShow() const { return CreditsToShow; }

    Ref<Data_QuestItem> BossReward;
    Ref<Data_QuestItem> BonusBossReward;
    Ref<TVX_Event> BonusBossEvent;
    Ref<TVX_Event> BossRewardEvent;
    Ref<TVX_Event> BonusBossRewardEvent;
    std::string CreditsMusicEventAudio;
    std::string PhoneBuzzEventAudio;
    std::string WhaaaEventAudio;
    std::vector<Item> CreditsToShow;
    std::vector<Item> CreditsToShowIfJapanBuild;
    std::string CreditsText;
    std::string CreditsTextIfJapanBuild;
};

/// One block of the credits: a title and the names under it.
class UI_CreditsItem : public Component {
public:
    static void Describe(Type<UI_CreditsItem>& type);

    void SetCredits(const std::string& title, const std::vector<std::string>& names);
    /// The y of its bottom edge.
    float GetHandleMinPosition();

    Ref<RectTransform> Handle;

private:
    void Awake() override;

    Ref<TextField> _titleText;
    Ref<TextField> _nameText;
};

/// Scrolls the credits over the length of their music. After the story's last door it goes on to a phone buzz,
/// the achievements of the run, the final boss's reward and, the first time, the friends who are now playable.
class UI_ScreenCredits : public UI_MenuScreen {
public:
    enum class CreditsState { Starting, Scrolling, PostCredits, Rewarding, Unlocking, Done };

    static void Describe(Type<UI_ScreenCredits>& type);

    void Reset() override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;

    void OnStateEnded();
    void ExitCredits(int player);
    void ShowRewards();
    void ShowUnlocks(bool show);
    bool IsItemVisible(UI_CreditsItem& item);
    bool IsItemNeeded();
    UI_CreditsItem& GetOrCreateItem();

    void OnPressSkip() { OnStateEnded(); }
    void OnTappped();
    void PlayPostCreditsWhaaa();

    CreditsState State() const { return _state; }
    float ScrollSpeed() const { return _scrollSpeed; }

    /// Set by the story's last door before it loads the credits.
    static inline bool ShowExtras = false;
    float ScrollDist = 0;

private:
    void Start() override;
    void Update() override;
    void Check() override;

    void HideStrayScreens() const;
    void SetState(CreditsState state);
    void Scroll();
    /// The scroll is over: the names go and the phone buzzes for the scene after the credits.
    void StartPostCredits();
    /// The achievements of the ending just seen: together, on the hard setting, or with the second pair.
    void AwardEnding() const;

    Ref<RectTransform> _scrollWindow;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Data_Credits> _credits;
    Ref<Template> _itemTemplate;
    Ref<SceneObject> _skipCanvas;
    Ref<LerpTool> _postCreditsAnim;
    Ref<LerpTool> _fadeOut;
    Ref<SceneObject> _unlockVadiAndTobiruAnim;
    CreditsState _state = CreditsState::Starting;
    float _scrollSpeed = 100;
    std::list<Ref<UI_CreditsItem>> _creditsItems;
    std::deque<Data_Credits::Item> _creditsToShow;
    float _blockInputTime = 0;
};

} // namespace TVX
