/*
 * Plays the errands and set pieces of one street from trigger to end and checks what they leave
 * behind: held controls, event counts, money and objects in the scene. A typical test enters the
 * street, puts a player on a trigger with PlaceAt, lets frames pass and reads the result. Event
 * flags are the state that the pieces share. They can outlast a scene change, so entering the
 * street again shows whether a piece remembers what has happened. Frames must run between a
 * placement and its check, because the pieces react while the engine runs.
 */
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/player/RoomSwitch.h"
#include "game/space/camera/CameraTarget.h"
#include "game/world/InteractEntity_QuestNPC.h"
#include "game/world/LocketTriggerDoor.h"
#include "game/world/SexEdMovie.h"
#include "game/world/TutorialTrigger.h"
#include "game/world/WallCrusher.h"
#include "game/world/WorldPiecesFixture.h"
#include "game/world/quests/DumpsterDivuz.h"
#include "game/world/quests/MallEntrance.h"
#include "game/world/quests/PlantedExplosives.h"
#include "game/world/quests/QuestScripts.h"

namespace TVX {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// The set pieces of the developer street, each played to its end.
class SetPiecesTest : public WorldPiecesFixture {
protected:
    // LockInput and IsEnabled are separate switches on the input. The charges and the outro are
    // checked through this one, the mall guard through IsEnabled, so one cannot stand in for the
    // other.
    static bool Locked(int id) { return PlayerAt(id)->Input()->LockInput(); }
    // The path must name an object that can be found, because the result is dereferenced at once.
    // The position is a copy and stays usable after the scene is left.
    static Vec3 Of(std::string_view path) { return Scenes::FindObject(path)->Position(); }

    /// The content check of one component of that object.
    template <class T>
    static std::function<void()> CheckOf(const SceneObject& object) {
        const Ref<Component> piece = object.GetComponent<T>();
        // Check is wrapped and not run here, because ThrowsMessage has to make the call itself to
        // catch what it throws. The Ref is captured by value, so it is still there when the call
        // comes.
        return [piece] { piece->Check(); };
    }

    // Raises the event directly, without the piece that would normally do it, so a test can start
    // from a later point in an errand.
    static void Fire(std::string_view flag, int times = 1) {
        for (int i = 0; i < times; ++i) EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(flag));
    }
};

TEST_F(SetPiecesTest, TheChargesGoOffOnceEveryLivingPlayerIsInTheZoneAndTheControlsComeBack) {
    Enter(true);
    const Ref<Quest_PlantedExplosive> charges = On<Quest_PlantedExplosive>("Explosives");
    charges->ShowExplosives();
    Scenes::FindObject("Explosives")->Children().back()->SetActive(true);
    EXPECT_TRUE(Scenes::FindObject("Charges")->Children()[0]->ActiveSelf()) << "the first at once";
    ASSERT_TRUE(RunUntil([&] { return charges->Planted(); }, 3));
    EXPECT_EQ(charges->Beeps().size(), 3u) << "one beep for each charge";

    const Vec3 zone = Of("Zone");
    PlaceAt(0, zone);
    RunSeconds(1);
    EXPECT_FALSE(On<Quest_ExplosionTrigger>("Zone")->Triggered()) << "the second player is still outside";
    // Half a unit off on both axes, so the second player is inside the zone without standing on
    // the same spot as the first.
    PlaceAt(1, zone + Vec3(0.5f, 0, -0.5f));
    ASSERT_TRUE(RunUntil([] { return On<Quest_ExplosionTrigger>("Zone")->Triggered(); }, 1));
    RunSeconds(0.5f);
    EXPECT_TRUE(Locked(0) && Locked(1));
    EXPECT_TRUE(charges->Beeps().empty());
    EXPECT_EQ(Fired("flags/errands/BuildingSiteBlown"), 0);

    // 0.5 s and 4 s make 4.5 s since the trigger: the flag has fired by now, but the lock still
    // holds. The next 2.5 s bring it to 7 s, which leaves some room after the 6.2 s at which the
    // controls return.
    RunSeconds(4);
    EXPECT_EQ(Fired("flags/errands/BuildingSiteBlown"), 1);
    EXPECT_TRUE(Locked(0));
    RunSeconds(2.5f);
    EXPECT_FALSE(Locked(0) || Locked(1)) << "about 6.2 s after the start the players have their controls again";
    EXPECT_FALSE(PlayerAt(0)->mCannotGetHit);
}

TEST_F(SetPiecesTest, TheGuardWakesAtTheFirstSqueakAndThrowsThePlayersOutUnlessHisKeysAreGone) {
    Enter();
    PlaceAt(0, Of("Tile1"));
    RunFrames(3);
    EXPECT_TRUE(Quest_MallEntrance_FloorTrigger::Triggered());
    EXPECT_FALSE(PlayerAt(0)->Input()->IsEnabled()) << "the wake-up kills the input";
    ASSERT_TRUE(RunUntil([] { return RoomSwitch::instance()->IsChangingRoom(); }, 6)) << "thrown out";
    // Both halves are needed: the switch has to have arrived in the corridor and also be over
    // before the controls are checked.
    ASSERT_TRUE(RunUntil(
        [] { return Scenes::ActiveName() == "World_1_Corridor" && !RoomSwitch::instance()->IsChangingRoom(); }, 10));
    RunSeconds(1.5f);
    EXPECT_TRUE(PlayerAt(0)->Input()->IsEnabled()) << "the players arrive with their controls";

    // The flag is fired before the street is entered again, so the guard's room loads with the
    // keys already gone.
    Fire("flags/errands/MallKeysTaken");
    EnterScene("WorldPieces");
    RunSeconds(1.5f);
    PlaceAt(0, Of("Tile3"));
    // In the first half the input was dead within three frames of touching a tile, so 3 s with the
    // input still enabled shows that he did not wake.
    RunSeconds(3);
    EXPECT_TRUE(PlayerAt(0)->Input()->IsEnabled()) << "without his keys he sleeps on";
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom());
}

TEST_F(SetPiecesTest, OnceThrownOutOfTheMallThePlayersAreShownTheWayAlongTheWallWhenTheyComeBack) {
    Enter();
    EnterScene("World_2_MallEntrance");
    RunSeconds(1.5f);
    const Vec3 hint = Of("MallGuard/Hint");
    const auto canPlay = [] { return PlayerAt(0)->Input()->IsEnabled(); };
    PlaceAt(0, hint);
    RunSeconds(0.5f);
    EXPECT_TRUE(canPlay()) << "nobody has been thrown out yet: there is no way to show";
    // Steps off the hint, so that standing on it later is a new touch and not the rest of this
    // one.
    PlaceAt(0, {-12, 0, -2});

    PlaceAt(0, Of("MallGuard/Floor/Tile3"));
    ASSERT_TRUE(RunUntil([] { return RoomSwitch::instance()->IsChangingRoom(); }, 6)) << "thrown out";
    ASSERT_TRUE(RunUntil([] { return !RoomSwitch::instance()->IsChangingRoom(); }, 10));
    RunSeconds(1.5f);
    EXPECT_EQ(Fired("flags/errands/MallThrownOut"), 1);
    ASSERT_TRUE(canPlay());

    // The hint position was read before the throw-out. It is a plain Vec3, so the room change in
    // between does not matter.
    PlaceAt(0, hint);
    RunSeconds(0.3f);
    EXPECT_FALSE(canPlay()) << "the controls stop while the way is shown";
    EXPECT_EQ(Fired("flags/errands/MallWayShown"), 1);
    const float wall = Of("MallGuard/WayPoint").x;
    // Only x is compared, since the question is how far along the wall the camera has moved. It
    // may take up to 2 s to come within 0.05 of the way point.
    ASSERT_TRUE(RunUntil([&] { return std::abs(Scenes::Find<CameraTarget>()->Position().x - wall) < 0.05f; }, 2))
        << "the camera looks along the wall";
    ASSERT_TRUE(RunUntil(canPlay, 4)) << "and then the controls come back";
    // Leaves the hint and touches it again, otherwise the last check would pass merely because
    // nothing was triggered. The wait of 0.3 s is the same one after which the first showing had
    // already taken the controls.
    PlaceAt(0, {-12, 0, -2});
    RunFrames(3);
    PlaceAt(0, hint);
    RunSeconds(0.3f);
    EXPECT_TRUE(canPlay()) << "the way is shown once";
}

TEST_F(SetPiecesTest, AnOutroWithoutAClipStillFinishesAndGivesTheControlsBack) {
    Write("flags/outro.yaml", "type: TVX_Event\nMaxFires: 1\n");
    Enter();
    // No clip is named, so the finish depends on _outroDelayTime. Two frames in, the controls are
    // locked; the further 1 s more than covers the delay of 0.5 s, after which the object is
    // inactive and its event has fired.
    const Ref<SceneObject> outro = Spawn(
        "{TVX_EventSystemAccessor: {},"
        " Quest_NPC_Outro: {_lockInput: true, _outroDelayTime: 0.5, onOutroFinished: [.CallEvent(flags/outro)]}}");
    outro->GetComponent<Quest_NPC_Outro>()->PlayOutro();
    RunFrames(2);
    EXPECT_TRUE(Locked(0));
    RunSeconds(1);
    EXPECT_FALSE(Locked(0));
    EXPECT_FALSE(outro->ActiveSelf());
    EXPECT_EQ(Fired("flags/outro"), 1);
}

TEST_F(SetPiecesTest, TheErrandsCardShowsOncePerSlotAndNotWhileTheInputIsLocked) {
    Enter();
    using Slide = UI_TutorialSlideIn::SlideInState;
    // The reference is taken once and still read after the street has been entered again, so the
    // test relies on the card outliving a scene change.
    UI_TutorialSlideIn& card = *UI_TutorialSlideIn::Instance();
    PlayerAt(0)->Input()->SetLockInput(true);
    PlaceAt(0, Of("ErrandsCard"));
    RunSeconds(0.5f);
    EXPECT_EQ(card.State(), Slide::OutsideIdle);
    EXPECT_EQ(Fired("flags/errands/TutorialErrands"), 0) << "a refused card is not marked as seen";

    PlayerAt(0)->Input()->SetLockInput(false);
    // The refused player is still standing on the trigger. He is taken off it for three frames, so
    // that the next placement counts as a fresh touch with the input unlocked.
    PlaceAt(0, {-2, 0, -2.5f});
    RunFrames(3);
    PlaceAt(0, Of("ErrandsCard"));
    ASSERT_TRUE(RunUntil([&] { return card.Open; }, 3));
    EXPECT_EQ(Fired("flags/errands/TutorialErrands"), 1);
    card.SlideOut(false);
    // True while the card is neither sliding in, staying nor open. Sliding out also counts as
    // away, which is why the wait below excludes Slide::Out as well: the card must have come to
    // rest before the scene changes.
    const auto away = [&] { return card.State() != Slide::In && card.State() != Slide::Stay && !card.Open; };
    ASSERT_TRUE(RunUntil([&] { return away() && card.State() != Slide::Out; }, 5));

    EnterScene("WorldPieces");
    PlaceAt(0, Of("ErrandsCard"));
    RunSeconds(1);
    EXPECT_TRUE(away()) << "seen once in this slot";
}

TEST_F(SetPiecesTest, TheSixthLostCatPaysForTheHuntOnceAndFoundCatsStayFound) {
    Enter();
    // Five finds are fired by hand, so the cat on the bench is number 5 + 1 = 6 and completes the
    // hunt.
    Fire("flags/story/ScaredyCat", 5);
    const float before = Money(Ridoze);
    PlaceAt(0, Of("ScaredyCatBench"));
    ASSERT_TRUE(TapThroughReward());
    EXPECT_FLOAT_EQ(Money(Ridoze) - before, 100);
    EXPECT_EQ(Fired("flags/quests/ScaredyCatsComplete"), 1);
    EXPECT_EQ(Fired("flags/errands/CatLineHeard"), 1) << "the street hears of it";

    EnterScene("WorldPieces");
    EXPECT_FALSE(Scenes::FindObject("ScaredyCatBench")) << "found in this slot";
    // The five finds fired by hand belong to no particular cat, so the one at the lamp is still
    // there. Only the cat that was touched is gone, although the hunt is complete.
    EXPECT_TRUE(Scenes::FindObject("ScaredyCatLamp"));
}

TEST_F(SetPiecesTest, AFoundCatsTallyStandsOverTheSpotWhereItWasDrawnAndOverEverything) {
    Enter();
    const Ref<SceneObject> tally = Scenes::FindObject("ScaredyCatBench")->FindChild("Tally");
    PlaceAt(0, Of("ScaredyCatBench"));
    ASSERT_TRUE(RunUntil([&] { return tally->ActiveInHierarchy(); }, 1));
    RunFrames(2);
    // The conversion to Vec2 drops z. A depth of 3.8 in front of the wall is drawn at y -3.8, and
    // 1.4 above that gives -2.4.
    EXPECT_EQ(Vec2(tally->Position()), Vec2(6.5f, -3.8f + 1.4f)) << "the cat stands 3.8 in front of the wall";
    EXPECT_GE(tally->GetComponent<Renderer>()->sortingOrder, 30000);
}

TEST_F(SetPiecesTest, TheStatuePaysForItsThirdPieceAndAnUnfinishedHuntStartsOver) {
    Enter();
    PlaceAt(0, Of("Piece1"));
    RunFrames(3);
    PlaceAt(0, Of("Piece2"));
    RunFrames(3);
    EXPECT_EQ(Fired("flags/story/TVX_Event_Duvo_Bust"), 2);
    EXPECT_EQ(Collected("MayorsStatue"), 2);

    EnterScene("WorldPieces");
    // Had the count stayed at 2, the first piece picked up below would already be the third.
    EXPECT_LE(Fired("flags/story/TVX_Event_Duvo_Bust"), 0) << "the square forgets an unfinished hunt";
    const float before = Money(Ridoze);
    for (const char* piece : {"Piece1", "Piece2", "Piece3"}) {
        PlaceAt(0, Of(piece));
        // Each pickup gets its own three frames before the player is moved to the next piece.
        RunFrames(3);
    }
    ASSERT_TRUE(TapThroughReward());
    EXPECT_FLOAT_EQ(Money(Ridoze) - before, 60);

    EnterScene("WorldPieces");
    EXPECT_FALSE(Scenes::FindObject("Piece1")) << "a finished hunt leaves nothing to pick up";
}

TEST_F(SetPiecesTest, DivuzByTheDinerTalksOnlyWhileSomeoneCarriesTheBurger) {
    Enter();
    const Ref<InteractEntity_QuestNPC> divuz = On<InteractEntity_QuestNPC>("Burger");
    RunFrames(2);
    EXPECT_TRUE(divuz->CanInteract()) << "before the burger flag the check leaves him alone";

    Fire("flags/errands/BurgerCollected");
    EnterScene("WorldPieces");
    // The first Ref belongs to the scene that was just left, so the NPC is looked up again.
    const Ref<InteractEntity_QuestNPC> again = On<InteractEntity_QuestNPC>("Burger");
    // HoldAt needs a player who can press the button, so the test waits until nothing locks his
    // input any more.
    ASSERT_TRUE(RunUntil([] { return !Locked(0); }, 3));
    EXPECT_FALSE(again->CanInteract());
    HoldAt(0, again->GetObject());
    // An empty name means that no conversation began within the 2 s that SkipConversation waits.
    EXPECT_EQ(SkipConversation(), "");

    Inventory().AddItem(Ridoze, Item("DinerBurger"));
    RunFrames(2);
    EXPECT_TRUE(again->CanInteract());
    HoldAt(0, again->GetObject());
    EXPECT_EQ(SkipConversation(), "Burger_Start_Ridoze");
}

TEST_F(SetPiecesTest, TheCrusherStartsOnceItsWallsCloseAndTheCarIsPressedFlat) {
    Enter();
    const Ref<SpriteRenderer> car = Scenes::FindObject("Car")->GetComponentInChildren<SpriteRenderer>();
    const Ref<WallCrusher> walls = Scenes::FindObject("Crusher")->GetComponentInChildren<WallCrusher>();
    PlaceAt(0, Of("Crusher") + Vec3(0, 0, -1.5f));
    RunFrames(3);
    const Ref<SceneObject> warning = Scenes::FindObject("Warning");
    EXPECT_TRUE(warning && warning->ActiveInHierarchy()) << "the warning lights while someone stands on the bed";
    EXPECT_EQ(walls->CurrentState(), WallCrusher::State::Closing);
    // The trigger collider is switched off after the first touch, so standing on the bed again
    // cannot start the walls a second time.
    EXPECT_FALSE(On<BoxCollider>("Crusher")->IsEnabled()) << "once";
    EXPECT_EQ(car->sprite, Assets::Load<Sprite>("art/objects/quests/Car"));

    // Takes the player 6 units aside before the walls meet. The walls open only after having
    // closed, so the wait for Opening ends when the car has already been pressed.
    PlaceAt(0, Of("Crusher") + Vec3(-6, 0, -1.5f));
    ASSERT_TRUE(RunUntil([&] { return walls->CurrentState() == WallCrusher::State::Opening; }, 8));
    EXPECT_EQ(car->sprite, Assets::Load<Sprite>("art/objects/quests/CarCrushed"));
}

TEST_F(SetPiecesTest, TheTowerKeepsOneOfItsTwoDoorsAndTheDebugMenuSwapsThem) {
    Enter();
    const Ref<LocketTriggerDoor> doors = On<LocketTriggerDoor>("TowerDoors");
    EXPECT_TRUE(Scenes::FindObject("ToBoss"));
    EXPECT_FALSE(Scenes::FindObject("ToBonus"));
    doors->SetPropertyValue("UseDoorToBonus", ValueOf(true));
    EXPECT_FALSE(Scenes::FindObject("ToBoss"));
    EXPECT_TRUE(Scenes::FindObject("ToBonus"));
    // As<bool> is tested before it is dereferenced, so a value that holds no bool fails the check
    // instead of being read.
    const Value bonus = doors->GetPropertyValue("UseDoorToBonus");
    EXPECT_TRUE(bonus.As<bool>() && *bonus.As<bool>());
    // This call takes names prefixed with the group, "WorldPiecesLocket.UseDoorToBonus", while
    // SetPropertyValue above takes the bare name. The group itself comes along as an entry with an
    // empty value.
    doors->UpdatePropertyValues({{"WorldPiecesLocket", {}}, {"WorldPiecesLocket.UseDoorToBonus", ValueOf(false)}});
    EXPECT_TRUE(Scenes::FindObject("ToBoss"));
}

TEST_F(SetPiecesTest, TheWallScreensFilmStartsAMomentAfterTheRoomLoadsPlaysOnceAndGoesDark) {
    Enter();
    const Ref<SexEdMovie> film = On<SexEdMovie>("Film");
    const Ref<SpriteRenderer> screen = Scenes::FindObject("Film")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(RunUntil([&] { return film->IsPlaying(); }, 4));
    EXPECT_TRUE(screen->IsEnabled());
    // Away from the errands card, which would stop the clock.
    const float before = PlayerAt(0)->Position().x;
    pads[0]->Move({-1, 0});
    RunSeconds(0.4f);
    // The stick is centred before the long wait, or the player would keep walking for up to 10 s.
    pads[0]->Move({});
    EXPECT_LT(PlayerAt(0)->Position().x, before - 0.3f) << "the film plays on while the players do";
    ASSERT_TRUE(RunUntil([&] { return !film->IsPlaying(); }, 10)) << "its four scenes, once";
    EXPECT_FALSE(screen->IsEnabled());
    RunSeconds(3);
    EXPECT_FALSE(film->IsPlaying());
}

TEST_F(SetPiecesTest, TheContentCheckCatchesPiecesThatWouldLeaveThePlayersFrozen) {
    Enter();
    // The second pair of parentheses runs the check. The cases below pass the function on without
    // calling it, so that the matcher can.
    EXPECT_NO_THROW(CheckOf<DumpsterDivuz>(*Scenes::FindObject("Dumpster"))());
    const auto fails = [](std::string_view why) { return ThrowsMessage<std::exception>(HasSubstr(why)); };
    EXPECT_THAT(
        CheckOf<DumpsterDivuz>(*Spawn("{extends: objects/quests/Dumpster, children: {Greeting: {active: false}}}")),
        fails("stay frozen"));
    EXPECT_THAT(CheckOf<Quest_MallEntrance_SecurityGuard>(*Spawn("{extends: objects/quests/MallGuard}")),
                fails("stay frozen"));
    EXPECT_THAT(CheckOf<TutorialTrigger>(*Spawn("{TutorialTrigger: {_headerText: TUTORIAL_QUEST_HEADER}}")),
                fails("flag of its own"));
}

} // namespace
} // namespace TVX
