#pragma once

#include <map>
#include <string>

#include "bake/sound/Recording.h"
#include "engine/base/Node.h"

namespace bake {

class Job;

/// The event that `path` names, as loud as the game plays it and with all its stems.
Recording RenderEvent(Job& job, const engine::Node& path);

/// Bakes one file of effects, voice lines and tunes. Returns the bytes of NAME.bank and NAME-N.ogg by those paths.
std::map<std::string, std::string> BakeSounds(const engine::Node& source, const std::string& name);

} // namespace bake
