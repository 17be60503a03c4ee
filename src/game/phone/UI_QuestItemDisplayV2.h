#pragma once

#include <functional>

#include "game/core/Game.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace TVX {

class Data_QuestItem;
class UI_InputSelectable;

/// A compact row of the phone's quest log: the quest's name and place, a "new" badge and a check mark once done.
class UI_QuestItemDisplayV2 : public Component {
public:
    using TapCallback = std::function<void(Ref<UI_InputSelectable>)>;

    static void Describe(Type<UI_QuestItemDisplayV2>& type);

    void Init(Ref<Data_QuestItem> item, Ref<UI_InputSelectable> previous, TapCallback onTappedCallback);
    void OnHover(bool hovering);
    void OnTapped();
    void ToggleUnlockGraphic(bool unlocked);
    void MarkComplete();

    bool Selected() const { return _selected; }
    Ref<Data_QuestItem> Quest() const { return _quest; }
    bool ShowsNewBadge() const;

    Ref<UI_InputSelectable> InputSelectable;

private:
    Ref<Image> _collapsedBackgroundImage;
    Ref<Text> _collapsedQuestNameText;
    Ref<Text> _collapsedQuestLocationText;
    Ref<SceneObject> _collapsedUnlockIcon;
    Ref<SceneObject> _collapsedQuestCheckmark;
    Ref<Sprite> _backgroundSelected;
    Ref<Sprite> _backgroundNonselected;
    bool _selected = false;
    Ref<Data_QuestItem> _quest;
    /// Each Init adds its callback.
    Event<Ref<UI_InputSelectable>> _onTappedCallback;
};

} // namespace TVX
