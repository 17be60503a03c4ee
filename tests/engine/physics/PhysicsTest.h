/*
 * Gives physics tests a component that records touch hooks, a fixture with ready-made templates,
 * and a matcher for vectors that may be slightly off. The fixture writes its files when it is
 * constructed, before a test loads a scene that extends them. A test then runs frames and reads
 * the probe's notes by the name of the object.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace engine {

/// Writes down the touch hooks that it gets, as "enter Wall".
class TouchProbe : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Contact& contact) override { Note("hit", contact); }
    void OnCollisionStay(const Contact& contact) override { Note("rest", contact); }
    void OnCollisionExit(const Contact& contact) override { Note("part", contact); }
    // There is no stay hook for flat colliders here, so their notes hold entries and exits alone.
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

    std::vector<std::string> notes;
    Contact lastContact;
    std::function<void(const std::string& note)> react;

private:
    void Note(const std::string& what, const Contact& contact) {
        // Stored before the note is made, so that `react` can already look at this contact.
        lastContact = contact;
        Note(what, *contact.collider);
    }
    void Note(const std::string& what, const Component& other) {
        notes.push_back(what + " " + other.Name());
        // Runs inside the hook, so it can change the scene while touches are being reported. Its
        // argument lies in `notes`, so it must not use it after changing that list.
        if (react) react(notes.back());
    }
};

/// Runs scenes under the game's own layer rules, with a floor whose top is at y 0.
class PhysicsTest : public EngineTest {
protected:
    using Notes = std::vector<std::string>;

    PhysicsTest() {
        for (const std::string file : {"settings/layers.yaml", "settings/physics.yaml"}) {
            Write(file, ReadFile(Fixture("../../content").lexically_normal() / file));
        }
        Write("Floor.yaml", "BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 10]}");
        // The box is 2 high around y 1, which puts the fighter's feet at its own origin.
        Write("Fighter.yaml", R"(
            layer: EntityCollision
            RigidBody: {}
            BoxCollider: {center: [0, 1, 0], size: [1, 2, 0.5]}
            TouchProbe: {})");
    }

    /// What that object's probe hears in one more frame.
    Notes NotesOfNextFrame(std::string_view name) {
        // Earlier notes are thrown away, so a test that needs them must read them first.
        Get<TouchProbe>(name)->notes.clear();
        RunFrames();
        return Get<TouchProbe>(name)->notes;
    }
};

inline ::testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f) {
    using ::testing::FloatNear;
    // The coordinates go into a vector because Pointwise compares containers, element by element.
    return ::testing::ResultOf(
        [](Vec3 v) {
            return std::vector{v.x, v.y, v.z};
        },
        ::testing::Pointwise(FloatNear(tolerance), {expected.x, expected.y, expected.z}));
}

} // namespace engine
