#pragma once

#include <array>
#include <vector>

#include "game/core/PlayerCharacters.h"
#include "game/core/boot/IAssetable.h"
#include "game/core/localization/LocalizationLanguages.h"
#include "game/core/settings/SettingValues.h"

namespace TVX {

/// The options of the running game. Setters of saved options also change the save state, which the next save writes.
class GlobalSettings : public Component, public IAssetable {
public:
    enum class eActivePlayer { PlayerOneOnly, PlayerTwoOnly, PlayerBoth, MAX_VALUE };

    static void Describe(Type<GlobalSettings>& type);
    static Ref<GlobalSettings> instance() { return _instance; }

    /// Who waits in the other slot while this character plays alone.
    static PlayerCharacters GetSinglePlayerPartner(PlayerCharacters character);

    bool SinglePlayer() const { return _singlePlayer; }
    eActivePlayer ActivePlayer() const { return _activePlayer; }
    void SetSinglePlayer(bool single);

    PlayerCharacters Player0Character() const { return _player0Character; }
    PlayerCharacters Player1Character() const { return _player1Character; }
    PlayerCharacters GetPlayerCharacter(int player) const {
        return player == 0 ? _player0Character : _player1Character;
    }
    void SetPlayerCharacter(int player, PlayerCharacters character);

    GameDifficulties GameDifficulty() const { return _gameDifficulty; }
    void SetGameDifficulty(GameDifficulties difficulty);
    LocalizationLanguages VOLanguage() const { return _voLanguage; }
    void SetVOLanguage(LocalizationLanguages language);
    /// The language of every text.
    LocalizationLanguages SubtitleLanguage() const { return _subtitleLanguage; }
    void SetSubtitleLanguage(LocalizationLanguages language);
    bool ShowSubtitles() const { return _showSubtitles; }
    void SetShowSubtitles(bool show);
    VolumeOption Volumes() const { return _volumes; }
    std::array<float, 3> GetVolumesAsArray() const { return {_volumes.Music, _volumes.Sfx, _volumes.Vo}; }
    void SetVolumes(float music, float sfx, float vo);
    bool FriendlyFire() const { return _friendlyFire; }
    void SetFriendlyFire(bool on);
    TextSpeedValues TextSpeed() const { return _textSpeed; }
    void SetTextSpeed(TextSpeedValues speed);
    bool RumbleOn() const { return _rumbleOn; }
    void SetRumble(bool on);
    /// The window follows the player's own resizing, so there is nothing to set.
    void SetScreenResolution(int /*resolutionIndex*/, bool /*fullScreen*/) {}

    LayerMask groundLayers() const { return _groundLayers; }

    /// In menu order.
    const std::vector<LocalizationLanguages>& GetSupportedLanguageArray() const { return _languageArray_STEAM; }
    bool IsLanguageSupported(LocalizationLanguages language) const { return Contains(_languageArray_STEAM, language); }
    LocalizationLanguages GetDefaultLanguage() const { return _languageArray_STEAM.at(0); }

    /// Takes the saved options, and passes them on to sound and vibration.
    void SyncWithPersistentData();
    /// Changes these settings alone: neither the save state nor sound and vibration hear of it.
    void SetToDefaults();

    /// Set once the saved options are in force and the players' characters are paired.
    bool FinishInit = false;
    /// Raised by the options screens, not by the setters.
    Event<> OnSettingsChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Check() override;

    void Init(const std::vector<Ref<SceneObject>>& assets);
    Routine CoWaitForPlayerInfo();
    void OnPlayerSpawned();
    void ApplyVolumes() const;

    static inline Ref<GlobalSettings> _instance;

    eActivePlayer _activePlayer = eActivePlayer::PlayerOneOnly;
    bool _singlePlayer = false;
    GameDifficulties _gameDifficulty = GameDifficulties::Normal;
    LocalizationLanguages _voLanguage = LocalizationLanguages::English;
    LocalizationLanguages _subtitleLanguage = LocalizationLanguages::English;
    bool _showSubtitles = false;
    VolumeOption _volumes;
    bool _friendlyFire = false;
    TextSpeedValues _textSpeed = TextSpeedValues::Medium;
    bool _rumbleOn = false;
    PlayerCharacters _player0Character = PlayerCharacters::Ridoze;
    PlayerCharacters _player1Character = PlayerCharacters::Zodir;
    LayerMask _groundLayers;
    std::vector<LocalizationLanguages> _languageArray_STEAM{
        LocalizationLanguages::English,           LocalizationLanguages::French,
        LocalizationLanguages::Italian,           LocalizationLanguages::German,
        LocalizationLanguages::Spanish,           LocalizationLanguages::Russian,
        LocalizationLanguages::Japanese,          LocalizationLanguages::Korean,
        LocalizationLanguages::ChineseSimplified, LocalizationLanguages::ChineseTraditional,
    };
    bool _firstEnable = true;
};

} // namespace TVX
