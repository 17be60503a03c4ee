#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

class Data_QuestItem;

/// Marks the rooms that the story sends the players to on the map, and clears their combat hints. Wired calls start it.
class ShowMapIndicator : public Component {
public:
    static void Describe(Type<ShowMapIndicator>& type);

    virtual void ShowIndicator();

protected:
    /// Waits in real time, so a pause does not hold it up.
    Routine Indicate();

    std::vector<std::string> _scenesToIndicate;
    float _waitTime = 0;
};

/// The same, only once a quest is ready to be handed in.
class ShowMapIndicator_QuestCheck : public ShowMapIndicator {
public:
    static void Describe(Type<ShowMapIndicator_QuestCheck>& type);

    void ShowIndicator() override;

private:
    Routine CheckAfterWaiting();
    bool QuestReady() const;

    Ref<Data_QuestItem> _questToCheck;
    bool _extraWait = false;
};

} // namespace TVX
