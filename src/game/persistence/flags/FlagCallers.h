#pragma once

#include "game/core/Game.h"

namespace TVX {

class TVX_Event;

/// Fires a flag when it starts.
class TVX_Event_CallOnStart : public Component {
public:
    static void Describe(Type<TVX_Event_CallOnStart>& type);

private:
    void Start() override;

    Ref<TVX_Event> _Event;
};

/// Fires a flag whenever it is disabled.
class TVX_Event_CallOnDisable : public Component {
public:
    static void Describe(Type<TVX_Event_CallOnDisable>& type);

    void CallEvent();

    bool bCallOnDisable = true;

private:
    void OnDisable() override;

    Ref<TVX_Event> mEvent;
};

/// Lets wired calls fire any flag.
class TVX_EventSystemAccessor : public Component {
public:
    static void Describe(Type<TVX_EventSystemAccessor>& type);

    void CallEvent(Ref<TVX_Event> flag);
};

} // namespace TVX
