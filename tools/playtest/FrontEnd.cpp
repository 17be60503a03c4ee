#include "playtest/FrontEnd.h"

#include <algorithm>
#include <array>

#include "engine/base/Enum.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/screens/UI_ScreenCharacterSelect.h"
#include "game/menus/screens/UI_ScreenGameSelect.h"
#include "game/persistence/save/PersistentData.h"
#include "playtest/Situation.h"

namespace playtest {
namespace {

constexpr int kMostCursorSteps = 40;
constexpr int kFramesOfATilt = 2;

} // namespace

using namespace TVX;

std::optional<PlayerCharacters> CharacterNamed(const std::string& name) {
    const std::optional<PlayerCharacters> character = ParseEnum<PlayerCharacters>(name);
    return character == PlayerCharacters::Count ? std::nullopt : character;
}

PlayerCharacters PlayerOne(const CampaignSettings& settings) {
    return CharacterNamed(settings.character).value_or(PlayerCharacters::Ridoze);
}

Json SlotSnapshot(const SlotData& saved, PlayerCharacters character) {
    // Its accessors are for changing it.
    SlotData slot = saved;
    Json flags = Json::array();
    int acts = 0;
    for (const EventSystemDataValue& record : *slot.EventSystemDataValues()) {
        flags.push_back(record.EventName);
        if (record.EventName.starts_with("Act") && record.EventName.ends_with("Complete")) ++acts;
    }
    const auto done = std::ranges::count_if(
        *slot.Achievements, [](const Achievement& achievement) { return achievement.PercentComplete >= 1; });
    return {{"new_game_plus", slot.IsNewGamePlus},
            {"resume_scene", slot.SaveScene()},
            {"level", slot.Level.Get(character)},
            {"experience", slot.TotalExperience.Get(character)},
            {"money", slot.Money.Get(character)},
            {"moves", Count(*slot.AcquiredMoves.Get(character))},
            {"seen_scenes", Count(*slot.SeenScenes())},
            {"achievements", done},
            {"acts", acts},
            {"flags", flags},
            {"moments", Count(*slot.Moments())},
            {"bus_stops", slot.GetNumberOfUnlockedBusStops()},
            {"quest_items", Count(*slot.QuestInventory())}};
}

void FrontEnd::Step() {
    const Ref<SceneObject> object = Scenes::FindObject("Menu");
    const Ref<UI_ScreenManager> menu = object ? object->GetComponent<UI_ScreenManager>() : nullptr;
    if (!menu || !menu->CurrentScreen()) return;
    // A tilt of the stick is one step of the cursor: it is let go again at once.
    if (--_wait == kFramesBetweenAnswers - kFramesOfATilt) {
        for (int player = 0; player < _settings.players; ++player) _game.Pad(player).Move({});
    }
    // A screen that is still fading in or out takes no answer.
    const Ref<UI_SceneTransitioner> fader = menu->Transitioner();
    if (_wait > 0 || (fader && (fader->Fading || fader->IsFadeRunning()))) return;
    _wait = kFramesBetweenAnswers;
    const std::string& screen = menu->CurrentScreen()->ScreenName();
    VirtualPad& pad = _game.Pad(0);
    pad.ReleaseAll();
    // A question or a notice takes the answer that it offers first.
    for (const Ref<UI_Confirm>& confirm : Scenes::FindAll<UI_Confirm>()) {
        if (!confirm->IsShown()) continue;
        // On a finished slot the file screen asks whether to start new game plus or to play on.
        const Ref<UI_ConfirmOption> hovered = confirm->HoveredOption();
        const std::string_view wanted = _settings.newGamePlus ? "Yes" : "No";
        const bool newGamePlus = confirm->GetObject().Name() == "ConfirmNewGame";
        if (newGamePlus && hovered && hovered->GetObject().Name() != wanted) {
            constexpr std::array<Vec2, 4> kTilts{Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1), Vec2(0, 1)};
            return pad.Move(kTilts.at(_tilts++ % kTilts.size()));
        }
        // The slot as the file holds it, before new game plus clears it.
        if (newGamePlus && _settings.newGamePlus && !_slotBefore)
            _slotBefore = SlotSnapshot(SlotData::Load(0, PersistentData::SaveFileName()), PlayerOne(_settings));
        return pad.Press("Jump");
    }
    if (screen == "Mode") return ChooseMode(*menu);
    if (screen == "Character") return ChooseCharacter(*menu);
    _picked = {};
    // The title waits for Start; the file screen's first card starts or goes on with the first slot.
    if (screen == "File") {
        pad.Press("Jump");
    } else {
        pad.Press("Start");
    }
}

void FrontEnd::ChooseMode(UI_ScreenManager& menu) {
    VirtualPad& pad = _game.Pad(0);
    const Ref<UI_GameSelectData> data = menu.CurrentScreen()->GetObject().GetComponent<UI_GameSelectData>();
    const Ref<UI_InputSelectable> cursor = menu.InputSystem()->CurrentSelectable(0);
    if (!data || !cursor) return;
    using Type = UI_GameSelectData::OptionType;
    const Type players = _settings.players == 2 ? Type::Second : Type::First;
    const Type difficulty = _settings.hard ? Type::Second : Type::First;
    // Its first choice is on.
    const Type friendlyFire = _settings.friendlyFire ? Type::First : Type::Second;
    const std::string& row = cursor->GetObject().Name();
    // Sideways on a row flips its choice.
    if (row == "Players" && data->GameMode() != players) return pad.Move({1, 0});
    if (row == "Difficulty" && data->GameDifficulty() != difficulty) return pad.Move({1, 0});
    if (row == "FriendlyFire" && data->FriendlyFire() != friendlyFire) return pad.Move({1, 0});
    if (row == "Next") return pad.Press("Jump");
    if (row == "Options") return pad.Move({1, 0});
    pad.Move({0, -1});
}

void FrontEnd::ChooseCharacter(UI_ScreenManager& menu) {
    std::optional<PlayerCharacters> first =
        _settings.character.empty() ? std::optional(PlayerCharacters::Ridoze) : CharacterNamed(_settings.character);
    if (!first) return;
    const auto columns = Scenes::FindAll<UI_CharacterSelectOption>();
    const auto offered = [&](PlayerCharacters character) {
        return std::ranges::any_of(
            columns, [&](const Ref<UI_CharacterSelectOption>& column) { return column->Character() == character; });
    };
    // The second pair is offered once the slot has seen the ending. A run that plays on after the ending, into the
    // bonus fight or new game plus, plays the first game as the pair offered first, and the named one after it.
    if (!offered(*first) && (_settings.bonus || _settings.newGamePlus)) first = PlayerCharacters::Ridoze;
    // The second player takes the partner that a lone player would be given.
    const std::array wanted{*first, GlobalSettings::GetSinglePlayerPartner(*first)};
    // One player at a time: a press by one makes a tilt held by the other count twice.
    for (int player = 0; player < _settings.players; ++player) {
        VirtualPad& pad = _game.Pad(player);
        pad.ReleaseAll();
        const Ref<UI_InputSelectable> cursor = menu.InputSystem()->CurrentSelectable(player);
        const Ref<UI_CharacterSelectOption> option =
            cursor ? cursor->GetObject().GetComponentInParent<UI_CharacterSelectOption>() : nullptr;
        if (!option || _picked.at(player)) continue;
        if (option->Character() == wanted.at(player)) {
            _picked.at(player) = true;
            return pad.Press("Jump");
        }
        const auto target = std::ranges::find_if(columns, [&](const Ref<UI_CharacterSelectOption>& column) {
            return column->Character() == wanted.at(player);
        });
        if (target == columns.end()) {
            // The second pair are offered only on a slot that has seen the ending.
            _gaveUp = fmt::format("character select does not offer {} on a slot that has not seen the ending",
                                  EnumName(wanted.at(player)));
            return;
        }
        const auto across = [](SceneObject& object) {
            RectTransform& rect = RectTransform::Of(object);
            return rect.LocalToScreen(rect.Area().Center()).x;
        };
        const float towards = across((*target)->GetObject()) - across(option->GetObject());
        pad.Move({towards > 0 ? 1.0f : -1.0f, 0});
        if (++_steps > kMostCursorSteps)
            _gaveUp = fmt::format("the cursor of character select never reached {}", EnumName(wanted.at(player)));
        return;
    }
}

} // namespace playtest
