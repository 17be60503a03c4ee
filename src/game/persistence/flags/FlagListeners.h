#pragma once

#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/core/Singleton.h"

namespace TVX {

class TVX_Event;

/// What a listener does about one flag.
struct TVX_EventConditional {
    static void Describe(Type<TVX_EventConditional>& type);

    bool IsAbout(const TVX_Event& fired) const;
    /// Runs CallIfAvailable if the flag has fired and `allowed` holds, and else CallIfNotAvailable.
    void CallByAvailability(bool allowed) const;

    Ref<TVX_Event> Event;
    SceneEvent CallOnEnable;
    SceneEvent CallIfAvailable;
    SceneEvent CallIfNotAvailable;
    SceneEvent CallOnEvent;
};

/// Runs wired calls depending on story flags: when it starts, when asked, and when they fire.
class TVX_EventListener : public Component {
public:
    static void Describe(Type<TVX_EventListener>& type);

    /// Switched off by one conditional's calls, it keeps the later ones from running at the start.
    void ToggleCanContinue(bool enabled) { _canContinue = enabled; }
    void CheckEventAvailable(int i);

    void Check() override;

private:
    void Start() override;
    void OnEventCalled(TVX_Event& _event);

    std::vector<TVX_EventConditional> _events;
    bool _canContinue = true;
};

/// The same for flags that count collected pieces, each compared with a threshold.
class TVX_CollectionListener : public Component {
public:
    enum class Operator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    struct TVX_CollectionConditional : TVX_EventConditional {
        static void Describe(Type<TVX_CollectionConditional>& type);

        int Threshold = 0;
        Operator ThresholdOperator = Operator::Equal;
    };

    static void Describe(Type<TVX_CollectionListener>& type);

    static bool CheckConditional(Ref<TVX_Event> tvx_event, Operator thresholdOperator, int threshold);
    static bool CheckConditional(const TVX_CollectionConditional& conditional);

    void ToggleCanContinue(bool enabled) { _canContinue = enabled; }
    void CheckEventAvailable(int i);

private:
    void Start() override;
    void OnEventCalled(TVX_Event& _event);

    std::vector<TVX_CollectionConditional> _events;
    bool _canContinue = true;
};

/// Counts the pieces of a collection, each of which fires its flag once.
class CollectionManager : public Singleton<CollectionManager> {
public:
    static int GetEventTimesFired(Ref<TVX_Event> tvx_event);
    static bool CollectionComplete(Ref<TVX_Event> tvx_event);
};

} // namespace TVX
