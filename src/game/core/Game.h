#pragma once

// What nearly every game header needs of the engine, under its short names.

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
} // namespace engine

namespace TVX {
using namespace engine;
} // namespace TVX
