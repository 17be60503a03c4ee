/*
 * Records the order in which hooks run, so that a test can compare it with a plain list of
 * strings. Every hook goes through Note, which appends to a list that all probes share and then
 * runs the plan filed under that same string, if there is one. The fixture empties both shared
 * containers before each test, since they outlive it.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace engine {

/// Notes each hook that it gets as "Object.Hook", and then does what the test has planned for that moment.
class HookProbe : public Component {
public:
    static inline std::vector<std::string> notes;
    static inline std::map<std::string, std::function<void(HookProbe&)>> plans;

    static std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    void Note(const std::string& hook) {
        notes.push_back(Name() + "." + hook);
        // The plan leaves the map before it runs, so it fires once only, and an empty map proves
        // that it ran.
        if (const auto plan = plans.extract(notes.back())) plan.mapped()(*this);
    }
};

class HookProbeTest : public EngineTest {
protected:
    HookProbeTest() {
        HookProbe::notes.clear();
        HookProbe::plans.clear();
    }
};

} // namespace engine
