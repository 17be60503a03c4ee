#include "engine/platform/Screen.h"

#include "engine/Engine.h"

namespace engine {

Vec2i Screen::Size() {
    return Engine::Get().Options().windowSize;
}

} // namespace engine
