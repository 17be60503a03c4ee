#include "playtest/gallery/HudPictures.h"

#include <array>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_BattleIntroSequence.h"
#include "game/hud/UI_CombatInstructionManager.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/UI_Iris.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/hud/UI_LevelUpManager.h"
#include "game/hud/UI_MapIndicator.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/UI_ScreenLockChains.h"
#include "game/hud/UI_TextMessageManager.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/hud/boss/UI_HUD_Boss.h"
#include "game/hud/dialog/DialogMessage.h"
#include "game/hud/player/Data_CharacterHUDDisplay.h"
#include "game/hud/player/UI_HUD_Player.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/menus/busstop/UI_BusStopMenu.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/map/BusStopData.h"
#include "game/persistence/quests/QuestGivers.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerRecruit.h"
#include "game/world/Door.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;
using HUDType = UI_HUD_Player::HUDType;

constexpr float kFadeSeconds = 0.5f;

/// What the panels would show with a player in slot 0 mid-fight and slot 1 as given.
void PosePanels(HUDType second) {
    UI_HUDManager& hud = *UI_HUDManager::Instance();
    UI_HUD_Player& first = *hud.GetPlayerHud(0);
    // A tough recruit that has lost one of its four hearts.
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    if (const Ref<PlayerRecruit> recruit = player ? player->GetComponent<PlayerRecruit>() : nullptr) {
        recruit->SetRecruit(EnemyClassType::MaleThug, 3, 0, enumDifficultyType::Tough,
                            CharacterVariationTypes::Variation1);
    }
    first.ToggleHUDType(HUDType::Active);
    first.InitValues(100, 65, 100, 40);
    first.SetMoneyText(42.5f);
    hud.GetPlayerHud(1)->ToggleHUDType(second);
}

void Chatter(std::string_view speaker, std::string_view key) {
    UI_DialogSystem& ticker = *UI_DialogSystem::instance();
    ticker.Clear();
    DialogMessage message;
    message.Narrator = speaker;
    message.Character = DialogCharacterTypes::Passive;
    message.PlayerCharacterIfPassive = PlayerCharacters::Zodir;
    message.NarratorTextColor = ticker.GetTickerCharacterColor(speaker);
    message.Message = Localizer::instance()->GetTranslatedKey(key);
    message.Overwritters = kCutAllButPassive;
    ticker.AddDialogMessage(message);
}

void ShootConversation(Gallery& gallery, const std::string& name) {
    UI_PortraitDialogSystem& portraits = *UI_DialogSystem::instance()->PortraitDialogSystem();
    portraits.CurrentScript = UI_DialogSystem::instance()->GetScript("Detention_Opening_Ridoze");
    portraits.PlayPortraits(false);
    gallery.game.RunUntil(
        "the second line", [&] { return portraits.CurrentLineIndex() == 1; }, 10);
    gallery.game.RunSeconds(0.5f);
    portraits.Skip();
    gallery.Shoot(name);
    // Skipped to its end as a player would, so that all that waits on a conversation knows it is over.
    portraits.FullSkip();
    gallery.game.RunUntil(
        "the conversation to end",
        [&] { return !portraits.IsPlaying && GameState::CurrentState == GameStates::Playing; }, 10);
    gallery.game.RunSeconds(kFadeSeconds);
}

void ShootReward(Gallery& gallery, const std::string& suffix) {
    using Row = UI_ItemPickup::ItemPickupDisplay;
    using Kind = UI_ItemPickup::ItemPickupDisplayType;
    UI_ItemPickup& popUp = *UI_ItemPickup::Instance();
    const Ref<Data_Item> prize = InventoryDatabase::instance()->GetItem("TipJar");
    popUp.ShowItemPickupMenu({Row{prize, 0, Kind::Image}, Row{nullptr, 60, Kind::XP}, Row{nullptr, 20, Kind::Money}});
    int index = 0;
    for (const std::string_view row : {"item", "xp", "money"}) {
        gallery.game.RunUntil(
            "the next row", [&] { return popUp.CurrentRow() == index; }, 5);
        ++index;
        gallery.game.RunSeconds(0.4f);
        gallery.Shoot(fmt::format("hud-reward-{}-{}", row, suffix));
        popUp.OnPlayerTapped();
        gallery.game.RunFrames(2);
    }
    gallery.game.RunUntil(
        "the pop-up to close", [&] { return !popUp.IsShowing(); }, 5);
}

/// The travel menu as each player at the school's stop sees it, four stops found and the mall picked, under the
/// players' panels.
void ShootBusMenu(Gallery& gallery, const std::string& suffix) {
    using PlayerNum = UI_BusStopMenuManager::PlayerNum;
    BusStopData& buses = *BusStopData::instance();
    for (const char* stop : {"Bus Stop Midtown School Front Gate", "Bus Stop Midtown Mall Entrance",
                             "Bus Stop Downtown Transit Center", "Bus Stop Uptown Shopping Area"}) {
        buses.UnlockBusStop(stop);
    }
    // The detention has no stop: the menu is told it stands at the school gate.
    SceneLoader& loader = *SceneLoader::instance();
    const SceneLoader::Row room = loader.ActiveScene;
    loader.ActiveScene = loader.RowForAnyScene("World_1_FrontGate");
    // Both players in play, with their money in sight.
    UI_HUD_Player& second = *UI_HUDManager::Instance()->GetPlayerHud(1);
    PosePanels(HUDType::Active);
    second.InitValues(100, 80, 100, 70);
    second.SetMoneyText(7.25f);
    UI_BusStopMenuManager& menus = *UI_BusStopMenuManager::instance();
    for (const auto& [player, name] : {std::pair{PlayerNum::One, "one"}, {PlayerNum::Two, "two"}}) {
        menus.OpenMenu(player);
        gallery.game.RunSeconds(0.7f);
        UI_BusStopMenu& menu = *menus.Menu(player);
        for (const Ref<UI_BusStopNode>& node : menu.Nodes()) {
            if (node->StopName() == "Bus Stop Midtown Mall Entrance") menu.OnTapBusNode(node);
        }
        gallery.game.RunFrames(2);
        gallery.Shoot(fmt::format("hud-busmenu-{}-{}", name, suffix));
        menus.CloseMenu(PlayerNum::One);
        menus.CloseMenu(PlayerNum::Two);
        gallery.game.RunUntil(
            "the bus menu to close", [&] { return !menu.GetObject().ActiveSelf(); }, 5);
    }
    loader.ActiveScene = room;
    second.ToggleHUDType(HUDType::PleaseWait);
}

void ShootLevelUps(Gallery& gallery, const std::string& suffix) {
    using enum PlayerAttributeEnum;
    UI_LevelUpManager& levels = *UI_LevelUpManager::Instance();
    levels.ShowLevelUpIndicator(12, {{Stamina, 2}, {Special, 1}, {Agility, 1}, {Weapons, 3}, {Attack, 2}, {Luck, 1}},
                                true);
    levels.ShowLevelUpIndicator(3, {}, false);
    // With the map's notice, which a level-up often comes together with.
    UI_MapIndicator& notice = *UI_MapIndicator::Instance();
    notice.ShowIndicator({});
    gallery.game.RunSeconds(2.2f);
    gallery.Shoot("hud-levelup-" + suffix);
    notice.CloseIndicator();
    for (const bool left : {true, false}) levels.Indicator(left)->ExitGameplay();
    gallery.game.RunSeconds(kFadeSeconds);
}

/// A running move, whose kind is named beside it, on the first player's card, and the dojo's notice on the second;
/// then the same on a phone, with a ticker line that steps below the cards among the touch controls.
void ShootMoveCards(Gallery& gallery, const std::string& suffix) {
    UI_CombatInstructionManager& cards = *UI_CombatInstructionManager::Instance();
    const Ref<BoolVariable> pad = Assets::Load<BoolVariable>("boot/variables/GamepadActive");
    for (const bool touch : {false, true}) {
        pad->SetValue(!touch);
        cards.ShowCombatInstruction(0, Assets::Load<Data_MovesItem>("items/moves/TobiruSlidingSweep"));
        cards.ShowAvailableInDojo(1);
        if (touch) Chatter("Zodir", "DLG_DETENTION_CORRIDOR_02");
        gallery.game.RunUntil(
            "the cards to unfold", [&] { return cards.Card(0)->GetObject().FindChild("Move")->ActiveSelf(); }, 5);
        gallery.game.RunSeconds(touch ? 1.2f : 0.1f);
        gallery.Shoot((touch ? "hud-movecards-touch-" : "hud-movecards-") + suffix);
        for (const int slot : {0, 1}) cards.ClearAllCombatInstructions(slot);
        gallery.game.RunUntil(
            "the cards to fold", [&] { return !cards.Card(0)->Showing() && !cards.Card(1)->Showing(); }, 5);
    }
    UI_DialogSystem::instance()->Clear();
    pad->SetValue(true);
}

/// Two players in the fight, one nearly beaten with a full special meter, as two other friends than the usual pair.
void ShootPartners(Gallery& gallery, const std::string& suffix) {
    UI_HUDManager& hud = *UI_HUDManager::Instance();
    const std::pair<PlayerCharacters, PlayerCharacters> pairs[] = {{PlayerCharacters::Tobiru, PlayerCharacters::Vadi},
                                                                   {PlayerCharacters::Zodir, PlayerCharacters::Ridoze}};
    for (const auto& [left, right] : pairs) {
        for (const auto& [slot, character] : {std::pair{0, left}, {1, right}}) {
            UI_HUD_Player& panel = *hud.GetPlayerHud(slot);
            panel.Init(*Assets::Load<Data_CharacterHUDDisplay>(fmt::format("ui/hud/Displays/{}", EnumName(character))));
            panel.ToggleHUDType(HUDType::Active);
        }
        hud.GetPlayerHud(0)->InitValues(100, 9, 100, 100);
        hud.GetPlayerHud(0)->SetMoneyText(3);
        hud.GetPlayerHud(1)->InitValues(100, 100, 100, 20);
        hud.GetPlayerHud(1)->SetMoneyText(1250.75f);
        gallery.game.RunSeconds(0.5f);
        gallery.Shoot(fmt::format("hud-two-{}-{}-{}", EnumName(left), EnumName(right), suffix));
    }
}

/// The fight's tutorial card as the detention shows it after the opening, then the bell's quest as it goes into the
/// log, in the ticker.
void ShootCardAndQuest(Gallery& gallery, const std::string& suffix) {
    UI_TutorialSlideIn& card = *UI_TutorialSlideIn::Instance();
    card.Init("TUTORIAL_FIGHT_HEADER", "TUTORIAL_FIGHT_BODY", false);
    card.SlideIn();
    gallery.game.RunUntil(
        "the card to open", [&] { return card.Open; }, 5);
    gallery.game.RunSeconds(0.6f);
    gallery.Shoot("hud-tutorial-" + suffix);
    // On a phone the card tells of the stick and the buttons on the screen.
    const Ref<BoolVariable> pad = Assets::Load<BoolVariable>("boot/variables/GamepadActive");
    pad->SetValue(false);
    gallery.game.RunFrames(3);
    gallery.Shoot("hud-tutorial-touch-" + suffix);
    pad->SetValue(true);
    card.SlideOut(false);
    gallery.game.RunUntil(
        "the card to close", [&] { return card.State() == UI_TutorialSlideIn::SlideInState::Out; }, 5);
    gallery.game.RunSeconds(1);

    UI_DialogSystem::instance()->Clear();
    QuestManager::instance()->ClearQuests();
    Scenes::Find<Quest_GivePlayerQuest>()->AddQuestToInventory();
    gallery.game.RunSeconds(1);
    gallery.Shoot("hud-quest-" + suffix);
}

/// A thug's bark in the ticker, and three chat bubbles in their column, the newest at the bottom.
void ShootBarkAndChat(Gallery& gallery, const std::string& suffix) {
    UI_DialogSystem::instance()->Clear();
    UI_DialogSystem::instance()->AddDialogMessage("Thug", DialogTypes::SeePlayer, 0);
    gallery.game.RunSeconds(1.2f);
    gallery.Shoot("hud-bark-" + suffix);

    UI_TextMessageManager& chat = *UI_TextMessageManager::instance();
    const Localizer& texts = *Localizer::instance();
    using Message = UI_TextMessageManager::TextMessage;
    // A bubble shows its name as given, so it is given in the language of the day.
    const std::string ridoze = texts.GetTranslatedKey("LBL_NAME_RIDOZE");
    const std::string zodir = texts.GetTranslatedKey("LBL_NAME_ZODIR");
    for (const Message& message : {Message(ridoze, texts.GetTranslatedKey("DLG_DETENTION_CORRIDOR_01"), true),
                                   Message(zodir, texts.GetTranslatedKey("DLG_DETENTION_CORRIDOR_02"), false),
                                   Message(ridoze, texts.GetTranslatedKey("BARK_RIDOZE_MISC_01"), true)}) {
        chat.SpawnTextMessage(message);
        gallery.game.RunSeconds(0.4f);
    }
    gallery.Shoot("hud-chat-" + suffix);
    chat.ClearAllMessages();
    gallery.game.RunUntil(
        "the bubbles to clear", [&] { return chat.Shown() == 0; }, 5);
}

void ShootStates(Gallery& gallery, const std::string& suffix) {
    PosePanels(HUDType::PressXToJoin);
    Chatter("Zodir", "DLG_DETENTION_CORRIDOR_02");
    gallery.game.RunSeconds(1.2f);
    gallery.Shoot("hud-playing-" + suffix);
    // The same with the touch controls, which a phone shows over the room.
    Assets::Load<BoolVariable>("boot/variables/GamepadActive")->SetValue(false);
    gallery.game.RunFrames(3);
    gallery.Shoot("hud-playing-touch-" + suffix);
    Assets::Load<BoolVariable>("boot/variables/GamepadActive")->SetValue(true);

    ShootPartners(gallery, suffix);
    ShootBarkAndChat(gallery, suffix);
    ShootCardAndQuest(gallery, suffix);

    PosePanels(HUDType::WaitForNextRoom);
    UI_HUDManager::Instance()->GetPlayerHud(0)->ToggleHUDType(HUDType::CharacterSelect);
    gallery.game.RunSeconds(0.2f);
    gallery.Shoot("hud-waiting-" + suffix);

    PosePanels(HUDType::PleaseWait);
    gallery.game.RunSeconds(0.2f);
    gallery.Shoot("hud-shopping-" + suffix);

    ShootConversation(gallery, "hud-conversation-" + suffix);
    ShootReward(gallery, suffix);
    ShootBusMenu(gallery, suffix);
    ShootLevelUps(gallery, suffix);
    ShootMoveCards(gallery, suffix);
    UI_ScreenLockChains::Instance()->ShowChains();
    gallery.game.RunSeconds(1);
    UI_ScreenLockChains::Instance()->OnEnemyDied(0.3f);
    UI_BattleIntroSequence::PlayIntro();
    gallery.game.RunSeconds(0.4f);
    gallery.Shoot("hud-fight-" + suffix);
    // A level gained in the fight, whose panel opens across the padlock's place.
    UI_LevelUpManager& levels = *UI_LevelUpManager::Instance();
    levels.ShowLevelUpIndicator(5, {{PlayerAttributeEnum::Attack, 1}, {PlayerAttributeEnum::Luck, 1}}, true);
    gallery.game.RunSeconds(1);
    gallery.Shoot("hud-fight-levelup-" + suffix);
    levels.Indicator(true)->ExitGameplay();
    UI_ScreenLockChains::Instance()->HideChains(false);
    gallery.game.RunSeconds(1.2f);
}

/// A VS screen as the announcer dresses it, for the players and a boss that has no face of its own yet. Slot 2 is the
/// boss's.
Ref<SceneObject> StageVersus(UI_BossFightAnnouncer& announcer, const std::string& screen,
                             std::initializer_list<std::pair<int, const char*>> fighters) {
    const Ref<SceneObject> versus = Scenes::FindObject("GameplayCanvas")->FindChild("BossAnnouncerScreens/" + screen);
    const auto slots =
        UI_BossFightAnnouncer::GetParticleSystem(versus->GetComponentsInChildren<ParticleSystem>(Inactive::Include));
    for (const auto& [slot, who] : fighters) {
        const VS_CharData* data = announcer.GetCharData(who);
        slots.portraits[static_cast<size_t>(slot)]->SetMaterial(data->material_Port);
        slots.names[static_cast<size_t>(slot)]->SetMaterial(data->material_Name);
    }
    versus->SetActive(true);
    return versus;
}

/// The round wipe half open on the first player, as a room comes in.
void ShootIris(Gallery& gallery, const std::string& suffix) {
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    const Vec3 at = player ? player->GetObject().Position() : Vec3();
    UI_Iris::instance()->StartZoom_Reverse({at.x, at.y + at.z}, [] {});
    gallery.game.RunSeconds(0.5f);
    gallery.Shoot("hud-iris-" + suffix);
    gallery.game.RunSeconds(2);
}

void ShootBoss(Gallery& gallery, const std::string& suffix) {
    UI_HUD_Boss& bar = *Scenes::FindObject("GameplayCanvas")->FindChild("BossBar")->GetComponent<UI_HUD_Boss>();
    bar.GetObject().SetActive(true);
    bar.SwapToNormalHUD();
    bar.SetName("Dezoda");
    bar.SetPercentage(0.52f);
    bar.FadeIn();
    gallery.game.RunSeconds(0.6f);
    gallery.Shoot("hud-boss-" + suffix);
    // The longest name that a boss has, on the bar of its last phase.
    bar.SetName("Zudove & Duza");
    bar.SwapToFinalHUD(0.18f);
    gallery.game.RunSeconds(0.1f);
    gallery.Shoot("hud-boss-final-" + suffix);
    bar.Hide();

    UI_BossFightAnnouncer& announcer = *UI_BossFightAnnouncer::instance();
    for (const auto& [screen, name] : {std::pair{"VS_Single", "single"}, {"VS_Multi", "two"}}) {
        const bool two = std::string_view(screen) == "VS_Multi";
        const Ref<SceneObject> versus = two ? StageVersus(announcer, screen, {{0, "Ridoze"}, {1, "Zodir"}, {2, "Vadi"}})
                                            : StageVersus(announcer, screen, {{0, "Ridoze"}, {2, "Vadi"}});
        gallery.game.RunSeconds(0.3f);
        gallery.Shoot(fmt::format("hud-boss-versus-{}-{}", name, suffix));
        versus->SetActive(false);
    }
    announcer.CallAnnouncer(UI_BossFightAnnouncer::enumAnnouncer::finish);
    gallery.game.RunSeconds(0.3f);
    gallery.Shoot("hud-boss-ko-" + suffix);
    gallery.game.RunSeconds(3.5f);
}

/// The two players at the far ends of the corridor, out of the view that stays between them, each with a marker at
/// that edge.
void ShootMarkers(Gallery& gallery) {
    constexpr float kFarEnd = 14;
    gallery.game.EnterScene("World_1_Corridor");
    // No foe steps out of the corridor's ends, where the players stand, into these pictures.
    Scenes::FindObject("Spawner")->SetActive(false);
    gallery.game.RunSeconds(kFadeSeconds);
    const std::array<Ref<Player>, 2>& players = PlayerManager::Instance()->Players();
    for (const auto& [slot, x] : {std::pair{0, -kFarEnd}, {1, kFarEnd}}) {
        if (players[static_cast<size_t>(slot)]) players[static_cast<size_t>(slot)]->GetObject().SetPosition({x, 0, -2});
    }
    gallery.game.RunSeconds(2);
    gallery.ShootInEachShape("hud-markers");

    // The first player at the gym's steps, whose sign comes up, then through them: while the partner is still out
    // of view, the first player's marker waits at the sign with the seconds left.
    const Ref<Door> steps = Scenes::FindObject("ToGym")->GetComponent<Door>();
    players[0]->GetObject().SetPosition(steps->GetObject().Position() + Vec3(0, 0, -0.6f));
    gallery.game.RunSeconds(1);
    gallery.ShootInEachShape("hud-door-sign");
    bool entered = false;
    steps->Interact(0, entered);
    gallery.game.RunSeconds(1.2f);
    gallery.ShootInEachShape("hud-door-countdown");
}

} // namespace

void ShootHud(Gallery& gallery) {
    const Vec2i usualSize = Screen::Size();
    // The opening movie and conversation have been seen: the pictures show the room in play.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/DetentionOpening"));
    gallery.game.EnterScene("World_1_Detention");
    gallery.game.RunSeconds(kFadeSeconds);
    GlobalSettings::instance()->SetSinglePlayer(false);
    GlobalSettings::instance()->SetShowSubtitles(true);
    // As a pad player sees it, unless a picture says otherwise.
    Assets::Load<BoolVariable>("boot/variables/GamepadActive")->SetValue(true);

    gallery.InEachLanguageAndShape([&](const std::string& suffix) { ShootStates(gallery, suffix); });
    for (const Vec2i& size : Gallery::kShapes) {
        Screen::SetResolution(size.x, size.y, false);
        ShootBoss(gallery, fmt::format("{}x{}", size.x, size.y));
        ShootIris(gallery, fmt::format("{}x{}", size.x, size.y));
    }
    Screen::SetResolution(usualSize.x, usualSize.y, false);
    ShootMarkers(gallery);
    GlobalSettings::instance()->SetSinglePlayer(true);
    gallery.game.EnterScene("MainMenu");
}

} // namespace playtest
