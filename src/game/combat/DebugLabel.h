#pragma once

#include "game/core/Game.h"

namespace engine {
class TextField;
} // namespace engine

namespace TVX {

/// Makes a developer's label from its template under that parent while it is asked for, or while every label is
/// shown, and removes it otherwise.
void RefreshDebugLabel(Ref<TextField>& label, const Ref<Template>& labelTemplate, SceneObject* parent, bool askedFor);

} // namespace TVX
