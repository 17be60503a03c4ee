#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace TVX {

class LerpTool;
class UI_InputSelectable;

/// One answer of a confirmation pop-up.
class UI_ConfirmOption : public Component {
public:
    static void Describe(Type<UI_ConfirmOption>& type);

    /// Plays the chosen look, and raises OnSelectEnded when it ends.
    void SelectAnimBegin();
    virtual void SetHovered(bool isHovered);

    Ref<UI_InputSelectable> Selectable;
    std::vector<Ref<Image>> HoverImages;
    Ref<LerpTool> SelectAnim;
    SceneEvent OnSelectEnded;
};

/// The yes-or-no pop-up, which can also show a notice for a while in place of its answers.
class UI_Confirm : public Component {
public:
    static void Describe(Type<UI_Confirm>& type);

    void DisplayPopUp();
    void DismissPopUp();
    void SetHoveredOption(int player, Ref<UI_ConfirmOption> option);
    /// Moves the hover to the answer in that direction; false when nothing is hovered or nothing lies there.
    bool CheckConfirmMove(int player, Vec2 direction);
    /// Plays the hovered answer's animation and says whether it is yes; false when nothing is hovered.
    bool CheckConfirmSelect(int player);
    void SetOptionTap(Ref<UI_ConfirmOption> option) { SetHoveredOption(0, option); }
    void SetTitleLocalized(const std::string& locKey);
    void SetNotificationLoc(const std::string& locKey);
    /// Shows the notice in place of the answers for that long in real time.
    void FlashNotificationLoc(const std::string& locKey, float displayOptionsAfterSecs);
    void FlashNotificationLocAndDismiss(const std::string& locKey, float dismissAfterSecs);
    void ToggleConfirmOptions(bool on);
    void ToggleNotification(bool on);

    bool DisplayingNotice() const { return _displayingNotice; }
    Ref<UI_ConfirmOption> HoveredOption() const { return _lastOption; }
    bool IsShown() const { return GetObject().ActiveSelf(); }

    Ref<UI_ConfirmOption> StartOption;

private:
    void Awake() override;
    void Check() override;

    Routine ShowNotice(float seconds, bool dismiss);
    Ref<TextField> FindText(std::string_view name) const;

    Ref<UI_ConfirmOption> _yesOption;
    Ref<UI_ConfirmOption> _noOption;
    Ref<UI_ConfirmOption> _lastOption;
    bool _displayingNotice = false;
    Ref<TextField> _title;
    Ref<TextField> _notification;
};

} // namespace TVX
