/*
 * Gathers play statistics (deaths, experience, distance, money and timers) and shows them in an
 * overlay whose sections can be toggled one by one. The Add methods always update the totals but
 * redraw a section only while it is switched on, and Toggle writes a section's text afresh before
 * showing it, so hidden sections cost no formatting and still open up to date. Register keeps a
 * single overlay alive across scene loads and sets IsEnabled. RecordDistanceTravelled needs that
 * flag when it starts, and then reports a player's movement to the overlay.
 */
#include "game/devtools/UI_TestBed.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/input/PlayerInput.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"

namespace TVX {
namespace {

/// The engine's tolerance for two positions being one.
constexpr float kSameSpotSquared = 1e-10f;

void AppendCounts(std::string& text, const std::vector<std::pair<std::string, int>>& counts) {
    for (const auto& [name, count] : counts) text += fmt::format("{}:\t{}\n", name, count);
}

} // namespace

// Works on the absolute value, so the sign cannot upset the grouping. For 1234567.5 the whole part
// "1234567" gets commas at 4 and then at 1, which gives "1,234,567.50". With "123" the first place
// would be 0, so no comma is put in front. A value such as -0.001 rounds to "0.00" and loses its
// minus sign.
std::string WithThousands(float value) {
    const std::string plain = fmt::format("{:.2f}", std::abs(value));
    const size_t point = plain.find('.');
    std::string whole = plain.substr(0, point);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
    return (value < 0 && plain != "0.00" ? "-" : "") + whole + plain.substr(point);
}

REGISTER_TYPE(UI_TestBed);

void UI_TestBed::Describe(Type<UI_TestBed>& type) {
    type.Field("allTMP", &UI_TestBed::allTMP)
        .Field("mMainPanel", &UI_TestBed::mMainPanel)
        .Method("ToggleSection", &UI_TestBed::ToggleSection);
}

Ref<UI_TestBed> UI_TestBed::Instance() {
    if (!s_instance) {
        const Ref<Template> overlay = Assets::LoadResource<Template>("Prefab/TestBedCanvas");
        if (!overlay) {
            Log::Error("The statistics overlay resource Prefab/TestBedCanvas is missing");
            s_instance = SceneObject::Create("TestBedCanvas")->AddComponent<UI_TestBed>();
        } else {
            // The result is not kept: the new overlay enters itself in s_instance when its Awake
            // calls Register.
            Instantiate(overlay);
        }
    }
    return s_instance;
}

void UI_TestBed::Awake() {
    Register();
}

void UI_TestBed::Register() {
    // A second overlay destroys its own object and leaves the first one, with its totals, in
    // place.
    if (s_instance && s_instance.Get() != this) return GetObject().Destroy();
    s_instance = this;
    // Every section starts hidden, and so does the panel, matching the rule in Toggle that the
    // panel shows only while some section does.
    for (const Ref<Text>& text : allTMP) {
        if (text) text->GetObject().SetActive(false);
    }
    if (mMainPanel) mMainPanel->SetActive(false);
    IsEnabled = true;
    GetObject().KeepAcrossSceneLoads();
}

// A linear search in a list of pairs, so names are displayed in the order in which they were first
// counted.
void UI_TestBed::Count(Counts& counts, std::string_view name) {
    const auto found = std::ranges::find(counts, name, &Counts::value_type::first);
    if (found == counts.end()) {
        counts.emplace_back(name, 1);
    } else {
        ++found->second;
    }
}

void UI_TestBed::AddDeath(std::string_view className) {
    Count(mDic_HowEnemiesAndKilled, className);
    Redraw(EnemyDeaths);
}

// Adds to the player's own list only. The overall tally changes through AddDeath, so a kill that
// belongs in both needs both calls. An id outside the slots is ignored.
void UI_TestBed::AddDeathByPlayer(int playerId, std::string_view className) {
    if (playerId < 0 || playerId >= static_cast<int>(mArrayOfHowEnemiesAndKilled.size())) return;
    std::optional<Counts>& kills = mArrayOfHowEnemiesAndKilled.at(static_cast<size_t>(playerId));
    // A slot stays empty until its player's first kill, and DeathsText leaves out the heading of
    // an empty slot.
    if (!kills) kills.emplace();
    Count(*kills, className);
    Redraw(EnemyDeaths);
}

void UI_TestBed::AddEXP(int exp) {
    nExpAccumulatedOverTime += exp;
    Redraw(Experience);
}

void UI_TestBed::AddDistance(int playerId, float distance) {
    mDictionary_PlayerIDToDistanceTravel[playerId] += distance;
    Redraw(Distance);
}

void UI_TestBed::AddMoney(int playerId, float money) {
    mDictionary_PlayerIDToMoney[playerId] += money;
    Redraw(Money);
}

bool UI_TestBed::IsShown(Section section) const {
    const Ref<Text>& text = allTMP.at(section);
    return text && text->GetObject().ActiveSelf();
}

void UI_TestBed::Redraw(Section section) {
    if (IsShown(section)) allTMP.at(section)->SetText(SectionText(section));
}

void UI_TestBed::FixedUpdate() {
    // No Add call marks the passing of time, so the timers are rewritten here for as long as they
    // are visible.
    const Ref<Text>& timers = allTMP.at(Timers);
    if (timers && timers->GetObject().ActiveInHierarchy()) timers->SetText(TimersText());
}

void UI_TestBed::Toggle(Ref<Text> textToTurnOn, const std::function<void(Text&)>& ActionToCallBeforeTurnOn) {
    if (!textToTurnOn) return;
    SceneObject& shown = textToTurnOn->GetObject();
    if (!shown.ActiveSelf()) {
        // The text is filled while still hidden, so it never appears with the contents of its last
        // showing.
        if (ActionToCallBeforeTurnOn) ActionToCallBeforeTurnOn(*textToTurnOn);
        shown.SetActive(true);
    } else {
        shown.SetActive(false);
    }
    // Counted after the switch above, so hiding the last visible section hides the panel too.
    const bool anyShown =
        std::ranges::any_of(allTMP, [](const Ref<Text>& text) { return text && text->GetObject().ActiveSelf(); });
    if (!mMainPanel) return;
    mMainPanel->SetActive(anyShown);
    if (const Ref<RectTransform> rect = anyShown ? mMainPanel->GetComponent<RectTransform>() : nullptr)
        rect->RebuildLayout();
}

void UI_TestBed::ToggleSection(int section) {
    // The section arrives as a plain number, so it is checked before the cast: valid ones run from
    // 0 to kSectionCount - 1.
    if (section < 0 || section >= kSectionCount) return Log::Error("The statistics overlay has no section {}", section);
    const auto which = static_cast<Section>(section);
    Toggle(allTMP.at(which), [this, which](Text& text) { text.SetText(SectionText(which)); });
}

std::string UI_TestBed::SectionText(Section section) const {
    switch (section) {
        case EnemyDeaths: return DeathsText();
        case Experience: return ExperienceText();
        case Distance: return DistanceText();
        case Money: return MoneyText();
        case Timers: return TimersText();
        case kSectionCount: break;
    }
    return {};
}

std::string UI_TestBed::DeathsText() const {
    std::string text = "(3) EnemyDeath\t\n";
    AppendCounts(text, mDic_HowEnemiesAndKilled);
    text += "---Killed by player---\n";
    for (size_t slot = 0; slot < mArrayOfHowEnemiesAndKilled.size(); ++slot) {
        if (!mArrayOfHowEnemiesAndKilled.at(slot)) continue;
        text += fmt::format("Player {}\n", slot);
        AppendCounts(text, *mArrayOfHowEnemiesAndKilled.at(slot));
    }
    return text;
}

std::string UI_TestBed::ExperienceText() const {
    std::string text = fmt::format("(4) EXP:\nAccumulated From Start: {}\n", nExpAccumulatedOverTime);
    text += "Notes for players below. Data could be reset after leaving a Scene.\n";
    const Ref<PlayerAttributes> attributes = PlayerAttributes::Instance();
    // Without the attributes only the accumulated total and the note are shown.
    if (!attributes) return text;
    for (const Ref<Player>& player : Scenes::FindAll<Player>()) {
        const auto& stats = attributes->Of(player->PlayerCharacter());
        // The threshold asked for is that of the level to come, so a player at level 4 shows
        // GetXPRequired(5). With no attribute data it shows 0.
        const int next = attributes->AttributeData ? attributes->AttributeData->GetXPRequired(stats.Level + 1) : 0;
        text += fmt::format("{} : \tLevel= {}\tExp= {}\tNextLevelUp= {}\n", player->GetObject().Name(), stats.Level,
                            stats.CurrentXPAmount, next);
    }
    return text;
}

std::string UI_TestBed::DistanceText() const {
    std::string text = "(5) DistanceWalked\t\n";
    for (const auto& [player, distance] : mDictionary_PlayerIDToDistanceTravel)
        text += fmt::format("Player ID ({}):\t{}\n", player, WithThousands(distance));
    return text;
}

std::string UI_TestBed::MoneyText() const {
    std::string text = "(6) Money Collected\t\n";
    float total = 0;
    for (const auto& [player, money] : mDictionary_PlayerIDToMoney) {
        text += fmt::format("Player ID ({}):\t{}\n", player, WithThousands(money));
        // Sums the unrounded amounts, so the total can differ from the sum of the lines above it:
        // two players with 0.004 each read "0.00", while the total reads "0.01".
        total += money;
    }
    return text + fmt::format("Total Money collected = {}\n", WithThousands(total));
}

std::string UI_TestBed::TimersText() {
    const auto [startMinutes, startSeconds] = CalculateMinutesAndSeconds(Time::RealNow());
    const auto [loadMinutes, loadSeconds] = CalculateMinutesAndSeconds(Time::SinceSceneLoad());
    return fmt::format("(7) Time counter\t\nTime since Startup {}m {}s\nTime since Level loaded {}m {}s\n",
                       startMinutes, startSeconds, loadMinutes, loadSeconds);
}

REGISTER_TYPE(RecordDistanceTravelled);

void RecordDistanceTravelled::Describe(Type<RecordDistanceTravelled>& type) {
    type.Method("ResetPosition", &RecordDistanceTravelled::ResetPosition);
}

// Update uses the transform and the input without checking them, so the recorder switches itself
// off when there is no PlayerInput. It also does so when no overlay has set IsEnabled by now.
void RecordDistanceTravelled::Start() {
    if (!UI_TestBed::IsEnabled) return SetEnabled(false);
    _transform = &GetObject();
    _lastFramePos = _transform->Position();
    _playerInput = GetComponent<PlayerInput>();
    if (!_playerInput) {
        Log::Error("cannot find player input");
        return SetEnabled(false);
    }
}

void RecordDistanceTravelled::Update() {
    const Vec3 position = _transform->Position();
    const Vec3 moved = position - _lastFramePos;
    // Compares squared lengths, so the limit is a distance of 0.00001. A smaller move leaves
    // _lastFramePos alone and is therefore not lost: at 0.000004 a frame in one direction, the
    // third frame passes the limit and adds all 0.000012.
    if (glm::dot(moved, moved) < kSameSpotSquared) return;
    UI_TestBed::Instance()->AddDistance(_playerInput->PlayerID(), glm::length(moved));
    _lastFramePos = position;
}

// Takes the current position as the new starting point without counting the way there, as is
// needed after a jump that is not walking. Before Start has run there is no transform, and the
// call does nothing.
void RecordDistanceTravelled::ResetPosition() {
    if (_transform) _lastFramePos = _transform->Position();
}

} // namespace TVX
