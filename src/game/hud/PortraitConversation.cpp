/*
 * Holds the steps shared by the scenes that play a portrait conversation: check the keys, look up
 * one script for each lead, wait for the dialog system, then pick player one's version. Keys,
 * scripts and characters are matched by index, so their order must agree.
 */
#include "game/hud/PortraitConversation.h"

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/dialog/Data_DialogScript.h"

namespace TVX {

Routine WaitForTicker(float waitTime) {
    co_await EndOfFrame();
    float waited = 0;
    while (!UI_DialogSystem::instance()) {
        co_await EndOfFrame();
        waited += Time::DeltaTime();
    }
    // With a waitTime of 0.1 and 0.04 seconds spent in the loop, 0.06 are left; a longer loop adds
    // no wait.
    if (waited < waitTime) co_await Seconds(waitTime - waited);
}

void CheckScriptKeys(const SceneObject& object, const std::vector<std::string>& keys) {
    if (keys.size() != kAllCharacters.size()) object.Source().Fail("scriptKeys needs four names, one for each lead");
    for (size_t i = 0; i < std::min(keys.size(), kAllCharacters.size()); ++i) {
        const std::string lead = ToLower(EnumName(kAllCharacters[i]));
        if (ToLower(keys[i]).find(lead) == std::string::npos) {
            object.Source().Fail(FormatText("scriptKeys entry {0}, '{1}', must name {2}", i, keys[i], lead));
        }
    }
}

ScriptsByLead LookUpScripts(const Ref<Data_DialogScriptDatabase>& database, const std::vector<std::string>& keys) {
    ScriptsByLead scripts;
    for (size_t i = 0; i < std::min(keys.size(), scripts.size()); ++i) {
        // Without a database the entries stay empty, and so do those past the last key.
        if (database) scripts[i] = database->GetDialogByString(keys[i]);
    }
    return scripts;
}

Ref<Data_DialogScript> ScriptForPlayerOne(const ScriptsByLead& scripts) {
    return scripts.at(static_cast<size_t>(GlobalSettings::instance()->Player0Character()));
}

} // namespace TVX
