/*
 * Pins down when hooks run, when objects die and what references and searches still find
 * afterwards. A test loads or spawns objects from YAML text, plans actions for certain hooks, runs
 * frames and compares the notes. LoadScene runs a first frame itself, so plans for that frame have
 * to be set before it, and tests that care only about later frames discard the notes first.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/HookProbe.h"
#include "engine/types/Type.h"

namespace engine {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

REGISTER_TYPE(HookProbe);

namespace {

struct Pokeable {
    virtual ~Pokeable() = default;
};

class EarlyProbe : public HookProbe, public Pokeable {
public:
    // The order of -1 puts EarlyProbe ahead of plain HookProbe, which is why B comes before A in
    // the first test although the scene lists A first.
    static void Describe(Type<EarlyProbe>& type) { type.Order(-1); }
};
REGISTER_TYPE(EarlyProbe, HookProbe);

/// The interface first, so that it lies at the start of the object where EarlyProbe has it further in.
class PokeableFirst : public Pokeable, public HookProbe {
public:
    static void Describe(Type<PokeableFirst>&) {}
};
REGISTER_TYPE(PokeableFirst, HookProbe);

using LifecycleTest = HookProbeTest;

TEST_F(LifecycleTest, FirstFrameRunsHooksByClassOrderWithBootBeforeAnyStart) {
    // Boot notes itself in the same list, which shows its place: after every Awake and OnEnable of
    // the scene, before the first Start.
    options.boot = [] { HookProbe::notes.emplace_back("boot"); };
    LoadScene("{A: {HookProbe: {}}, B: {EarlyProbe: {}}}");
    EXPECT_THAT(HookProbe::TakeNotes(),
                ElementsAre("B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "boot", "B.Start", "A.Start",
                            "B.FixedUpdate", "A.FixedUpdate", "B.Update", "A.Update", "B.LateUpdate", "A.LateUpdate"));
    StopEngine();
    // Shutting down goes through the components backwards. All of them hear of the quit before the
    // first is disabled, and then each gets OnDisable and OnDestroy as a pair.
    EXPECT_THAT(HookProbe::TakeNotes(), ElementsAre("A.OnApplicationQuit", "B.OnApplicationQuit", "A.OnDisable",
                                                    "A.OnDestroy", "B.OnDisable", "B.OnDestroy"));
}

TEST_F(LifecycleTest, CopyWakesInsideTheCallAndStartsBeforeItsFirstFrameHook) {
    Write("C.yaml", "HookProbe: {}");
    LoadScene("A: {HookProbe: {}}");
    HookProbe::TakeNotes();
    // Instantiate wakes the copy before it returns, so the first two hooks still carry the name
    // "C(Clone)" and SetName shows only from Start on. The copy arrives during Update, so it gets
    // no Update in this frame but does get LateUpdate.
    HookProbe::plans["A.Update"] = [](HookProbe&) { Instantiate(Assets::Load<Template>("C"))->SetName("C"); };
    RunFrames();
    EXPECT_THAT(HookProbe::TakeNotes(), ElementsAre("A.FixedUpdate", "A.Update", "C(Clone).Awake", "C(Clone).OnEnable",
                                                    "C.Start", "A.LateUpdate", "C.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsAndDisabledComponentsWaitForTheirTurn) {
    LoadScene(
        "{Pool: {children: {Off: {active: false, children: {A: {HookProbe: {}}}}}}, B: {HookProbe: {enabled: false}}}");
    EXPECT_THAT(HookProbe::TakeNotes(), ElementsAre("B.Awake"));

    const Ref<SceneObject> off = Scenes::FindObject("Pool")->FindChild("Off");
    // The copy lands under an inactive parent and so never wakes. What never had Awake gets no
    // OnDestroy either, hence no notes at all.
    Duplicate(*off->Child(0), off)->DestroyNow();
    EXPECT_THAT(HookProbe::TakeNotes(), IsEmpty());

    // Switching on and off again before a frame runs gives Awake, OnEnable and OnDisable at once,
    // but no Start, because Start waits for a frame.
    off->SetActive(true);
    off->SetActive(false);
    RunFrames();
    EXPECT_THAT(HookProbe::TakeNotes(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));

    // At scale 0 no physics step comes due, so B gets Start, Update and LateUpdate but no
    // FixedUpdate.
    Time::SetScale(0);
    Get<HookProbe>("B")->SetEnabled(true);
    RunFrames();
    EXPECT_THAT(HookProbe::TakeNotes(), ElementsAre("B.OnEnable", "B.Start", "B.Update", "B.LateUpdate"));
}

TEST_F(LifecycleTest, AnObjectMaySwitchOrDestroyItselfInsideItsOwnHooks) {
    // The object goes off and on again before its own Awake has returned. It must still be enabled
    // exactly once, with no OnDisable in between.
    HookProbe::plans["A.Awake"] = [](HookProbe& self) {
        self.GetObject().SetActive(false);
        self.GetObject().SetActive(true);
    };
    // The probe is destroyed while its hook is still running, so its memory has to last until the
    // hook returns: Name must still work after DestroyNow. No Update follows.
    HookProbe::plans["A.FixedUpdate"] = [](HookProbe& self) {
        self.GetObject().DestroyNow();
        EXPECT_EQ(self.Name(), "A");
    };
    // Switching off an object that is already on its way out must not bring a second OnDisable.
    HookProbe::plans["A.OnDisable"] = [](HookProbe& self) { self.GetObject().SetActive(false); };
    LoadScene("A: {HookProbe: {}}");
    RunFrames();
    EXPECT_THAT(HookProbe::TakeNotes(),
                ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndEmptiesEveryKindOfReference) {
    LoadScene("A: {children: {B: {EarlyProbe: {}}}}");
    const Ref<SceneObject> root = Scenes::FindObject("A");
    const Ref<HookProbe> probe = root->GetComponentInChildren<HookProbe>();
    const Ref<Pokeable> byInterface = Scenes::Find<Pokeable>();
    // Inside OnDestroy the reference already tests as false, yet calls through it still work and
    // the parent is still there. Clean-up code may rely on that.
    HookProbe::plans["B.OnDestroy"] = [&](HookProbe&) {
        EXPECT_FALSE(probe);
        EXPECT_EQ(probe->GetObject().Parent(), root);
    };
    // Destroy only marks the object, so a second call is harmless and all references stay true
    // until the frame has run.
    root->Destroy();
    root->Destroy();
    EXPECT_TRUE(root && probe && byInterface);
    RunFrames();
    // A fresh object of the same class must not make the old references true again.
    Spawn("EarlyProbe: {}");
    EXPECT_FALSE(root || probe || byInterface);
    // An empty map shows that B.OnDestroy ran, and with it the checks in its plan.
    EXPECT_THAT(HookProbe::plans, IsEmpty());
    EXPECT_THROW(probe->Name(), MissingReference);
}

TEST_F(LifecycleTest, DestructionHooksStillReachTheComponentsOfTheirObjectByInterface) {
    LoadScene("A: {EarlyProbe: {}}");
    bool reached = false;
    HookProbe::plans["A.OnDestroy"] = [&](HookProbe& self) {
        const Ref<EarlyProbe> byClass = self.GetObject().GetComponent<EarlyProbe>();
        const Ref<Pokeable> byInterface = self.GetObject().GetComponent<Pokeable>();
        EXPECT_EQ(byInterface.Id(), byClass.Id());
        // EarlyProbe holds Pokeable further in, so the two addresses match only if the interface
        // reference points at that inner part, as static_cast does. The reference must also open
        // without a throw during destruction.
        EXPECT_NO_THROW(reached = &*byInterface == static_cast<Pokeable*>(&*byClass));
    };
    Scenes::FindObject("A")->Destroy();
    RunFrames();
    EXPECT_TRUE(reached);
}

TEST_F(LifecycleTest, DelayedDestroyReachesInactiveObjectsAndAComponentCanGoAlone) {
    LoadScene("{A: {}, B: {HookProbe: {}, EarlyProbe: {}}}");
    const Ref<SceneObject> a = Scenes::FindObject("A");
    a->SetActive(false);
    // Frames last 1/60 s here, so 0.1 s is six of them: the object is alive after five and gone
    // after one more, although it is inactive all the time.
    a->DestroyAfter(0.1f);
    Get<EarlyProbe>("B")->DestroyComponent();
    RunFrames(5);
    EXPECT_TRUE(a);
    EXPECT_EQ(Scenes::FindObject("B")->Components().size(), 1);
    RunFrames();
    EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, AMissingReferenceIsLoggedAndTheFrameGoesOn) {
    // Calling through an empty reference throws inside Update. The error is logged with class,
    // object path and hook, and B still gets its Update in the same frame.
    HookProbe::plans["A.Update"] = [](HookProbe&) { Ref<SceneObject>()->Destroy(); };
    LoadScene("{Room: {children: {A: {HookProbe: {}}}}, B: {HookProbe: {}}}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("HookProbe on Room/A, in Update: missing reference")));
    EXPECT_THAT(HookProbe::notes, ::testing::Contains("B.Update"));
}

TEST_F(LifecycleTest, SearchesGoByClassInterfaceAndActivity) {
    const Ref<SceneObject> root = Spawn(R"(
        EarlyProbe: {}
        HookProbe: {}
        children:
          Off: {active: false, HookProbe: {}}
          On: {tag: Marked, children: {Leaf: {}}})");
    // GetComponent accepts derived classes and so finds the EarlyProbe at index 0, while the exact
    // search passes it by and finds index 1.
    EXPECT_EQ(root->GetComponent<HookProbe>(), root->Components()[0].get());
    EXPECT_EQ(root->GetExactComponent<HookProbe>(), root->Components()[1].get());
    // The root has two probes. The third sits on the inactive child and counts only when inactive
    // objects are asked for.
    EXPECT_EQ(root->GetComponentsInChildren<HookProbe>().size(), 2);
    EXPECT_EQ(root->GetComponentsInChildren<HookProbe>(Inactive::Include).size(), 3);
    EXPECT_TRUE(Scenes::FindObject("On/Leaf")->GetComponentInParent<Pokeable>());
    EXPECT_EQ(Scenes::FindWithTag("Marked"), root->FindChild("On/Leaf/.."));
    EXPECT_FALSE(Scenes::FindObject("Off"));
}

TEST_F(LifecycleTest, AnInterfaceIsFoundWhereverEachClassKeepsIt) {
    const Ref<SceneObject> root = Spawn(R"(
        HookProbe: {}
        EarlyProbe: {}
        PokeableFirst: {}
        children: {Leaf: {}})");
    const Ref<SceneObject> leaf = root->FindChild("Leaf");
    // Each round destroys the first component that has the interface, so the list shrinks from two
    // to one and then to none. The two classes keep Pokeable at different offsets, and
    // dynamic_cast supplies the right address for each.
    for (int round = 0; round < 2; ++round) {
        std::vector<Pokeable*> expected;
        for (const auto& component : root->Components()) {
            if (auto* pokeable = dynamic_cast<Pokeable*>(component.get())) expected.push_back(pokeable);
        }
        std::vector<Pokeable*> found;
        for (const Ref<Pokeable>& pokeable : root->GetComponents<Pokeable>()) found.push_back(pokeable);
        EXPECT_EQ(found, expected);
        ASSERT_FALSE(expected.empty());
        const Ref<Pokeable> first = leaf->GetComponentInParent<Pokeable>();
        EXPECT_EQ(first.Get(), expected[0]);
        EXPECT_EQ(first.As<Component>().Get(), dynamic_cast<Component*>(expected[0]));
        EXPECT_EQ(first.Id(), first.As<Component>().Id());
        EXPECT_FALSE(first.As<SceneObject>());
        first.As<HookProbe>()->DestroyComponent();
        RunFrames();
        EXPECT_FALSE(first || first.As<HookProbe>());
    }
    EXPECT_FALSE(leaf->GetComponentInParent<Pokeable>());
    EXPECT_EQ(root->GetComponent<HookProbe>(), root->Components()[0].get());
}

TEST_F(LifecycleTest, AHalfTurnMirrorsChildrenExactlyAndReparentingKeepsTheirPlace) {
    const Ref<SceneObject> root =
        Spawn("{position: [1, 2, 3], scale: [2, 2, 2], children: {Hand: {position: [0.5, 1, 0]}}}");
    const Ref<SceneObject> hand = root->Child(0);
    // Scaled by 2, the hand's offset is (1, 2, 0); the half turn makes it (-1, 2, 0), and the
    // root's (1, 2, 3) brings it to (0, 4, 3). The comparison is exact, so the turn may leave no
    // rounding residue.
    root->SetRotation({0, 180, 0});
    EXPECT_EQ(hand->Position(), Vec3(0, 4, 3));
    EXPECT_EQ(hand->Rotation(), Vec3(0, 180, 0));
    // The hand's own right now points towards negative x, so x goes from 0 to -1. Detaching keeps
    // the place in the world, and with it the root's turn and scale become the hand's local
    // values.
    hand->Translate(kRight);
    hand->SetParent(nullptr);
    EXPECT_EQ(hand->LocalPosition(), Vec3(-1, 4, 3));
    EXPECT_EQ(hand->LocalRotation(), Vec3(0, 180, 0));
    EXPECT_EQ(hand->LocalScale(), Vec3(2));
}

} // namespace
} // namespace engine
