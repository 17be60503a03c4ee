/*
 * Enters a room with two players, moves them around a bystander and checks which way his picture
 * faces. He turns to the players when they share a side, keeps his last direction when they stand
 * on both sides, and follows a single player once the other is deleted.
 */
#include "game/GameTest.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// The pupil who watches the fight at the front gate, with both players in the forecourt.
class BystanderTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        // Set before the room is entered, so that it opens with two players.
        GlobalSettings::instance()->SetSinglePlayer(false);
        EnterScene("World_1_FrontGate");
        onlooker = Scenes::FindObject("Onlooker");
        ASSERT_TRUE(onlooker);
        avatar = onlooker->FindChild("Avatar");
    }

    static void Stand(int slot, float dx) {
        const Ref<Player> player = PlayerManager::Instance()->Players()[static_cast<size_t>(slot)];
        ASSERT_TRUE(player);
        player->GetObject().SetPosition(Scenes::FindObject("Onlooker")->Position() + Vec3(dx, 0, -1.5f));
    }

    /// Which way the picture looks on the screen: -1 left, +1 right.
    int LooksTowards() const {
        // A flipped sprite and a half turn both mirror the picture, so together they cancel out.
        // Flipped at 0 degrees it looks left; flipped at 180 it looks right.
        const auto picture = avatar->FindChild("Sprite")->GetComponent<SpriteComponent>();
        const bool turned = std::abs(avatar->Rotation().y) > 90;
        return picture->flipX != turned ? -1 : 1;
    }

    Ref<SceneObject> onlooker;
    Ref<SceneObject> avatar;
};

TEST_F(BystanderTest, TurnsToThePlayersWhileTheyAreOnOneSide) {
    struct Case {
        float one, two;
        int looks;
    };
    // The order matters, as the split rows expect the direction of the row before. At -3 and 6 he
    // still looks right from 3 and 6, although the left player is nearer; at 4 and -2 he still
    // looks left.
    for (const Case& step : {Case{-3, -5, -1}, Case{3, 6, 1}, Case{-3, 6, 1}, Case{-3, -2, -1}, Case{4, -2, -1}}) {
        Stand(0, step.one);
        Stand(1, step.two);
        RunFrames(2);
        EXPECT_EQ(LooksTowards(), step.looks) << "players at " << step.one << " and " << step.two;
    }
    EXPECT_EQ(avatar->LocalRotation().x, 0);
    EXPECT_EQ(avatar->LocalRotation().z, 0);
}

TEST_F(BystanderTest, FollowsTheOnlyPlayerLeft) {
    PlayerManager::Instance()->DeletePlayer(*PlayerManager::Instance()->PlayerTwo());
    RunSeconds(0.5f);
    ASSERT_FALSE(PlayerManager::Instance()->PlayerTwo());
    // The offsets change sign from step to step, so he must turn anew and cannot pass by standing
    // still.
    for (const float dx : {5.0f, -5.0f, 2.0f}) {
        Stand(0, dx);
        RunFrames(2);
        EXPECT_EQ(LooksTowards(), dx < 0 ? -1 : 1);
    }
}

} // namespace
} // namespace TVX
