/*
 * Follows scenes as they replace each other, join, leave or fail to load. The fixture starts the
 * engine in the scene Hall and then adds listeners that write into the probes' list, so hooks and
 * scene events appear in one sequence. A load takes effect in a later frame, so each test asks for
 * it, runs frames and then compares.
 */
#include "engine/scene/HookProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ScenesTest : public HookProbeTest {
protected:
    void SetUp() override {
        // The probes are disabled, so they note just Awake and OnDestroy and no frame hooks
        // clutter the lists.
        Write("scenes/Hall.yaml", "objects: {H: {HookProbe: {enabled: false}}, Kept: {children: {Child: {}}}}");
        Write("scenes/school/Yard.yaml", "objects: {Y: {HookProbe: {enabled: false}}}");
        Write("scenes/Broken.yaml", "objects: {B: {HookProbe: {}, Nonsense: {}}}");
        // The first scene has to be chosen before the first frame, which starts the engine. The
        // listeners come after it, so Hall's own loading goes unnoted.
        options.firstScene = "Hall";
        RunFrames();
        HookProbe::TakeNotes();
        Scenes::OnLoaded.Add(&_listener, [](const std::string& name, LoadMode) {
            HookProbe::notes.push_back(name + " loaded into " + Scenes::ActiveName());
        });
        Scenes::OnUnloaded.Add(&_listener, [](const std::string& name) { HookProbe::notes.push_back(name + " gone"); });
    }

private:
    Object _listener;
};

TEST_F(ScenesTest, ASingleLoadWaitsForTheNextFrameAndSparesWhatIsKept) {
    const Ref<SceneObject> child = Scenes::FindObject("Child");
    // Keeping works on root objects only. The call on the child changes nothing, but once its
    // parent is kept, the child counts as kept too.
    child->KeepAcrossSceneLoads();
    EXPECT_FALSE(child->IsKeptAcrossSceneLoads());
    child->Parent()->KeepAcrossSceneLoads();
    Ref<SceneObject> leftBehind;
    // An object created while its scene is being torn down must go with that scene and not leak
    // into Yard.
    HookProbe::plans["H.OnDestroy"] = [&](HookProbe&) { leftBehind = SceneObject::Create("Debris"); };

    Scenes::Load("Yard");
    EXPECT_THAT(HookProbe::notes, IsEmpty());
    RunFrames();
    EXPECT_THAT(HookProbe::notes, ElementsAre("H.OnDestroy", "Hall gone", "Y.Awake", "Yard loaded into Yard"));
    EXPECT_TRUE(child->IsKeptAcrossSceneLoads());
    EXPECT_FALSE(leftBehind);

    // Moving into the active scene ends the protection, so the next load takes the child away.
    child->MoveToActiveScene();
    Scenes::Load("Yard");
    RunFrames();
    EXPECT_FALSE(child);
}

TEST_F(ScenesTest, AnAdditiveLoadCanBeHeldAndUnloaded) {
    const auto load = Scenes::LoadAsync("Yard", LoadMode::Additive);
    load->allowActivation = false;
    RunFrames(5);
    // A held load stops at 0.9 and stays there until activation is allowed, however many frames
    // pass.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone || Scenes::IsLoaded("Yard"));
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone);

    // The second request for Yard has no further effect, and Hall stays because it would be the
    // last scene left.
    for (const char* name : {"Yard", "Yard", "Hall"}) Scenes::Unload(name);
    RunFrames();
    EXPECT_THAT(HookProbe::notes, ElementsAre("Y.Awake", "Yard loaded into Hall", "Y.OnDestroy", "Yard gone"));
}

TEST_F(ScenesTest, AFaultyOrUnknownSceneLeavesTheCurrentOneInPlace) {
    Scenes::Load("Broken");
    const auto load = Scenes::LoadAsync("Yeard");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Broken.yaml:1: unknown component class 'Nonsense'"),
                                          HasSubstr("did you mean 'Yard'?")));
    // A load that failed still reports that it is done, so code that waits for it does not hang.
    EXPECT_TRUE(load->isDone);
    EXPECT_THAT(HookProbe::notes, IsEmpty());
}

TEST_F(ScenesTest, ReadingAheadLeavesALoadAsItWasFaultsIncluded) {
    Write("props/Lamp.yaml", "HookProbe: {enabled: false}");
    Write("props/Cracked.yaml", "HookProbe: [unclosed");
    Write("scenes/Lit.yaml", "objects: {L: {extends: props/Lamp}}");
    Write("scenes/Dark.yaml", "objects: {L: {extends: props/Lamp}, C: {extends: props/Cracked}}");
    for (const char* scene : {"Lit", "Dark"}) {
        std::vector<std::string> errors[2];
        for (const bool ahead : {false, true}) {
            if (ahead) Scenes::Prefetch(scene);
            RunFrames(3);
            Scenes::Load(scene);
            RunFrames(2);
            // The flag serves as the index: 0 without reading ahead, 1 with it. Taking the errors
            // after both steps means that a fault logged by Prefetch as well would show up as a
            // difference.
            errors[ahead] = TakeErrors();
            EXPECT_EQ(Scenes::ActiveName(), "Lit") << "a faulty scene leaves the last one in place";
        }
        EXPECT_EQ(errors[0], errors[1]) << scene;
        if (std::string_view(scene) == "Dark") EXPECT_THAT(errors[1], ElementsAre(HasSubstr("props/Cracked.yaml")));
    }
    // Lit is loaded twice and the second time replaces itself, while neither attempt at Dark
    // leaves a note.
    EXPECT_THAT(HookProbe::notes, ElementsAre("H.OnDestroy", "Hall gone", "L.Awake", "Lit loaded into Lit",
                                              "L.OnDestroy", "Lit gone", "L.Awake", "Lit loaded into Lit"));
}

TEST_F(ScenesTest, ObjectsThatLeaveTogetherCanStillBeCalledByEachOther) {
    const Ref<HookProbe> earlier = Get<HookProbe>("H");
    SceneObject::Create("Later")->AddComponent<HookProbe>();
    std::string reached;
    // H is destroyed before this hook runs, so its reference is already false, yet its name can
    // still be read. Only when the whole scene is gone does the same call throw.
    HookProbe::plans["Later.OnDestroy"] = [&](HookProbe&) {
        EXPECT_FALSE(earlier);
        reached = earlier->Name();
    };
    Scenes::Load("Yard");
    RunFrames();
    EXPECT_EQ(reached, "H");
    EXPECT_THROW(earlier->Name(), MissingReference);
}

} // namespace
} // namespace engine
