#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Text;
} // namespace engine

namespace TVX {

class PlayerInput;

/// The developers' overlay of play statistics: kills, experience, distance walked, money collected and two timers,
/// each in a section of its own. Gameplay feeds it all the time; its sections start hidden, and showing one lists
/// everything counted since the start of the run.
class UI_TestBed : public Component {
public:
    enum Section { EnemyDeaths, Experience, Distance, Money, Timers, kSectionCount };

    static void Describe(Type<UI_TestBed>& type);

    /// Made from its resource when there is none yet.
    static Ref<UI_TestBed> Instance();
    static inline bool IsEnabled = false;

    /// Hides every section again; every player's creation calls it.
    void Register();

    void AddDeath(std::string_view className);
    /// For player slot 0 or 1.
    void AddDeathByPlayer(int playerId, std::string_view className);
    void AddEXP(int exp);
    void AddDistance(int playerId, float distance);
    /// `playerId` is the receiving character's number.
    void AddMoney(int playerId, float money);

    /// Shows a hidden section, after calling `beforeShowing` with its text, or hides a shown one.
    void Toggle(Ref<Text> textToTurnOn, const std::function<void(Text&)>& ActionToCallBeforeTurnOn);
    /// The same for a developer key, by section number.
    void ToggleSection(int section);

    std::string SectionText(Section section) const;
    bool IsShown(Section section) const;

    static int GetMinutes(float seconds) { return static_cast<int>(seconds) / 60; }
    static int GetSeconds(float seconds) { return static_cast<int>(seconds) % 60; }
    static std::pair<int, int> CalculateMinutesAndSeconds(float seconds) {
        return {GetMinutes(seconds), GetSeconds(seconds)};
    }

private:
    using Counts = std::vector<std::pair<std::string, int>>;

    void Awake() override;
    void FixedUpdate() override;

    void Redraw(Section section);
    static void Count(Counts& counts, std::string_view name);
    std::string DeathsText() const;
    std::string ExperienceText() const;
    std::string DistanceText() const;
    std::string MoneyText() const;
    static std::string TimersText();

    static inline Ref<UI_TestBed> s_instance;

    std::array<Ref<Text>, kSectionCount> allTMP;
    Ref<SceneObject> mMainPanel;
    /// In the order first seen.
    Counts mDic_HowEnemiesAndKilled;
    std::array<std::optional<Counts>, 2> mArrayOfHowEnemiesAndKilled;
    int nExpAccumulatedOverTime = 0;
    std::map<int, float> mDictionary_PlayerIDToDistanceTravel;
    std::map<int, float> mDictionary_PlayerIDToMoney;
};

/// Feeds the overlay with the distance that its player walks.
class RecordDistanceTravelled : public Component {
public:
    static void Describe(Type<RecordDistanceTravelled>& type);

    /// After a teleport: counts nothing for the jump.
    void ResetPosition();

private:
    void Start() override;
    void Update() override;

    Ref<SceneObject> _transform;
    Vec3 _lastFramePos{};
    /// Read at each report: the party may reassign the slot after the player is made.
    Ref<PlayerInput> _playerInput;
};

/// "1,234.50".
std::string WithThousands(float value);

} // namespace TVX
