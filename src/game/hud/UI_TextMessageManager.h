#pragma once

#include "game/core/Singleton.h"

namespace TVX {

/// The column of chat bubbles.
class UI_TextMessageManager : public Singleton<UI_TextMessageManager> {
public:
    void EnableReceiveMessages() {} // UNBUILT
};

} // namespace TVX
