/*
 * Plays until a tutorial card slides in, checks its header, closes it through a virtual pad and
 * then reads how often the matching flag asset has fired. Setup leaves slot 0 past its opening
 * conversation but in no particular room, so each test enters the practice room itself. The card
 * and the event counts are reached through singletons, so a card has to be closed before a later
 * check can tell whether another one came up.
 */
#include "engine/assets/Template.h"
#include "engine/input/VirtualDevices.h"
#include "engine/ui/text/TextField.h"
#include "game/GameTest.h"
#include "game/combat/hits/DamageInfo.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerDeathStates.h"

namespace TVX {
namespace {

/// The cards that play itself brings up the first time something happens, once per slot.
class PlayCardsTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        SkipOpeningConversation();
    }

    static UI_TutorialSlideIn& Card() { return *UI_TutorialSlideIn::Instance(); }
    static int Fired(std::string_view flag) {
        return EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>(std::string(flag)));
    }
    /// Waits for the card, checks what it says and closes it.
    void ExpectCard(std::string_view header) {
        // A fatal assertion in a helper leaves only the helper, so the calling test still runs its
        // flag check after a card fails to appear.
        ASSERT_TRUE(RunUntil([] { return Card().Open; }, 8)) << header;
        EXPECT_EQ(Scenes::FindObject("TutorialCard")->FindChild("Panel/Header")->GetComponent<TextField>()->GetText(),
                  header);
        RunSeconds(1);
        engine::VirtualPad(0).Press("Jump");
        RunFrames(3);
        EXPECT_EQ(Card().State(), UI_TutorialSlideIn::SlideInState::Out) << "A closes it";
    }
};

TEST_F(PlayCardsTest, APlayerGoingDownBesideAStandingPartnerIsShownHowToReviveOnce) {
    // Set before the room is entered, since the test needs a second player as soon as the scene is
    // up.
    GlobalSettings::instance()->SetSinglePlayer(false);
    EnterScene("World_1_Practice");
    const Ref<Player> one = PlayerManager::Instance()->PlayerOne();
    const Ref<Player> two = PlayerManager::Instance()->PlayerTwo();
    ASSERT_TRUE(one && two);
    const Ref<EnemyEnitity> thug = Instantiate(Assets::Load<Template>("fighters/MaleThug"), Vec3{6, 0, -2}, {}, nullptr)
                                       ->GetComponent<EnemyEnitity>();
    // Ten more than the stamina left, so the blow exceeds it whatever the starting value: 100 left
    // would mean 110 damage.
    two->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(thug), two->Stamina() + 10, 0.0f));
    ASSERT_TRUE(RunUntil([&] { return two->Fsm->IsCurrentState<PlayerDeathLie_SpawningAngel>(); }, 8));
    ExpectCard("Your partner is down!");
    EXPECT_EQ(Fired("flags/tutorials/TutorialRevive"), 1);
}

TEST_F(PlayCardsTest, TheFirstLevelGainedExplainsLevelsAndTheNextDoesNot) {
    EnterScene("World_1_Practice");
    PlayerAttributes& attributes = *PlayerAttributes::Instance();
    attributes.GainXP(PlayerCharacters::Ridoze, attributes.AttributeData->GetXPRequired(1), true);
    ExpectCard("Level up!");
    EXPECT_EQ(Fired("flags/tutorials/TutorialLevelUp"), 1);

    // The first card is already closed here, so an open card after two seconds could only be a new
    // one.
    attributes.GainXP(PlayerCharacters::Ridoze, attributes.AttributeData->GetXPRequired(2), true);
    RunSeconds(2);
    EXPECT_FALSE(Card().Open);
}

} // namespace
} // namespace TVX
