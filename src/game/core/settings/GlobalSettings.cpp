/*
 * Holds the options of the running game and keeps them in step with the save state and the systems
 * that act on them. On enabling, a routine waits for the assets and the music manager, loads the
 * save state, copies it into the fields and refreshes the texts; then it waits for the player
 * manager and pairs the characters. From then on the setters of saved options write to the field
 * and the save state together, and some pass the value straight on to sound, combat or vibration.
 * The choice of characters and of single play stays in the fields alone.
 */
#include "game/core/settings/GlobalSettings.h"

#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/input/Rumble.h"
#include "game/core/localization/Localizer.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {

void VolumeOption::Describe(Type<VolumeOption>& type) {
    type.Field("Music", &VolumeOption::Music).Field("Sfx", &VolumeOption::Sfx).Field("Vo", &VolumeOption::Vo);
}

REGISTER_TYPE(GlobalSettings);

// Values given here for the saved options last only until SyncWithPersistentData replaces them.
// The characters, the active player, the ground layers and the language list are not touched by
// it.
void GlobalSettings::Describe(Type<GlobalSettings>& type) {
    type.Field("_activePlayer", &GlobalSettings::_activePlayer)
        .Field("_singlePlayer", &GlobalSettings::_singlePlayer)
        .Field("_gameDifficulty", &GlobalSettings::_gameDifficulty)
        .Field("_voLanguage", &GlobalSettings::_voLanguage)
        .Field("_subtitleLanguage", &GlobalSettings::_subtitleLanguage)
        .Field("_showSubtitles", &GlobalSettings::_showSubtitles)
        .Field("_volumes", &GlobalSettings::_volumes)
        .Field("_friendlyFire", &GlobalSettings::_friendlyFire)
        .Field("_textSpeed", &GlobalSettings::_textSpeed)
        .Field("_rumbleOn", &GlobalSettings::_rumbleOn)
        .Field("_player0Character", &GlobalSettings::_player0Character)
        .Field("_player1Character", &GlobalSettings::_player1Character)
        .Field("_groundLayers", &GlobalSettings::_groundLayers)
        .Field("_languageArray_STEAM", &GlobalSettings::_languageArray_STEAM);
}

void GlobalSettings::OnEnable() {
    // Before the routine, which does not wait when the music manager exists already.
    if (std::exchange(_firstEnable, false)) {
        _instance = this;
        // Count is left unpaired, because GetSinglePlayerPartner would answer it with Ridoze.
        if (_singlePlayer && _player0Character != PlayerCharacters::Count) {
            _player1Character = GetSinglePlayerPartner(_player0Character);
        }
    }
    StartRoutine(CoWaitForPlayerInfo());
    LoadRequiredAssets::OnAllAssetsLoaded.Add(this, &GlobalSettings::Init);
}

void GlobalSettings::OnDisable() {
    // The routine adds this listener after each enabling, so without the removal a spawn would be
    // handled several times. The manager may be gone by now, hence the test.
    if (const auto players = PlayerManager::FindInstance()) players->OnPlayersSpawned.RemoveAll(this);
}

void GlobalSettings::Check() {
    const Node& source = GetObject().Source();
    // These are the two objects that CoWaitForPlayerInfo waits for without a time limit.
    if (!LoadRequiredAssets::GetLoadedComponent<MusicManager>() ||
        !LoadRequiredAssets::GetLoadedComponent<PlayerManager>()) {
        source.Fail("start-up would wait for ever: its list needs a MusicManager and a PlayerManager");
    }
    if (_groundLayers == LayerMask()) source.Fail("without _groundLayers nobody can stand");
}

void GlobalSettings::Init(const std::vector<Ref<SceneObject>>& /*assets*/) {
    GetObject().KeepAcrossSceneLoads();
    // Once is enough, so the listener takes itself off.
    LoadRequiredAssets::OnAllAssetsLoaded.Remove(this, &GlobalSettings::Init);
}

Routine GlobalSettings::CoWaitForPlayerInfo() {
    // Taking the options sets the volumes, which needs the music manager.
    co_await Until([] { return LoadRequiredAssets::HasLoaded() && MusicManager::instance(); });
    PersistentData::Instance()->LoadAll();
    SyncWithPersistentData();
    // The texts come after the sync, because that may have changed their language.
    Localizer::instance()->FindAllLocalizeables();
    Localizer::instance()->OnRelocalize();

    co_await Until([] { return PlayerManager::HasInstance(); });
    PlayerManager::Instance()->OnPlayersSpawned.Add(this, [this](const auto& /*players*/) { OnPlayerSpawned(); });
    // Pairs the characters now instead of at the next spawn, so that FinishInit can promise it.
    OnPlayerSpawned();
    FinishInit = true;
}

void GlobalSettings::OnPlayerSpawned() {
    // With both players active, each keeps the character of their own choice.
    if (_activePlayer == eActivePlayer::PlayerBoth) return;
    const int active = _activePlayer == eActivePlayer::PlayerTwoOnly ? 1 : 0;
    // The idle slot follows the active one: if player two plays alone as Vadi, active is 1 and
    // slot 0 gets Tobiru.
    SetPlayerCharacter(1 - active, GetSinglePlayerPartner(GetPlayerCharacter(active)));
}

// The pairs work both ways: Ridoze with Zodir, and Tobiru with Vadi. Zodir has no case of its own
// and reaches Ridoze through the default, as does Count.
PlayerCharacters GlobalSettings::GetSinglePlayerPartner(PlayerCharacters character) {
    switch (character) {
        case PlayerCharacters::Ridoze: return PlayerCharacters::Zodir;
        case PlayerCharacters::Tobiru: return PlayerCharacters::Vadi;
        case PlayerCharacters::Vadi: return PlayerCharacters::Tobiru;
        default: return PlayerCharacters::Ridoze;
    }
}

// Single play goes to player two if the manager has one, and otherwise to player one. The
// characters are not paired here but at the next spawn. Turning single play on needs a player
// manager.
void GlobalSettings::SetSinglePlayer(bool single) {
    _singlePlayer = single;
    if (!single) {
        _activePlayer = eActivePlayer::PlayerBoth;
    } else {
        _activePlayer =
            PlayerManager::Instance()->PlayerTwo() ? eActivePlayer::PlayerTwoOnly : eActivePlayer::PlayerOneOnly;
    }
}

// A slot other than 0 or 1 changes nothing, although GetPlayerCharacter reads such a number as
// slot 1.
void GlobalSettings::SetPlayerCharacter(int player, PlayerCharacters character) {
    if (player == 0) _player0Character = character;
    if (player == 1) _player1Character = character;
}

void GlobalSettings::SetGameDifficulty(GameDifficulties difficulty) {
    // The assignment runs from right to left: first the field, then the save state. The other
    // setters use the same form.
    PersistentData::Instance()->Difficulty() = _gameDifficulty = difficulty;
}

void GlobalSettings::SetVOLanguage(LocalizationLanguages language) {
    PersistentData::Instance()->VOLangauge() = _voLanguage = language;
}

void GlobalSettings::SetSubtitleLanguage(LocalizationLanguages language) {
    PersistentData::Instance()->SubtitleLanguage() = _subtitleLanguage = language;
    Log::Info("Setting Subtitle Language: {}", EnumName(language));
}

void GlobalSettings::SetShowSubtitles(bool show) {
    PersistentData::Instance()->ShowSubtitles() = _showSubtitles = show;
}

void GlobalSettings::SetVolumes(float music, float sfx, float vo) {
    PersistentData& saved = *PersistentData::Instance();
    saved.MusicVolume() = _volumes.Music = music;
    saved.SoundVolume() = _volumes.Sfx = sfx;
    saved.VoiceVolume() = _volumes.Vo = vo;
    ApplyVolumes();
}

void GlobalSettings::SetFriendlyFire(bool on) {
    PersistentData::Instance()->FriendlyFire() = _friendlyFire = on;
    // Without a registry there is nobody to tell, and the value just stays in the field and the
    // save state.
    if (const auto registry = CombatEnitityMainManager::GetInstance(false)) registry->SetFriendlyFire(on);
}

void GlobalSettings::SetTextSpeed(TextSpeedValues speed) {
    PersistentData::Instance()->TextSpeed() = _textSpeed = speed;
}

void GlobalSettings::SetRumble(bool on) {
    Rumble::Enabled = PersistentData::Instance()->ControllerRumble() = _rumbleOn = on;
}

// Fills the fields directly, since the setters would write each value back to the save state it
// came from.
void GlobalSettings::SyncWithPersistentData() {
    PersistentData& saved = *PersistentData::Instance();
    _gameDifficulty = saved.Difficulty();
    _friendlyFire = saved.FriendlyFire();
    _voLanguage = saved.VOLangauge();
    _subtitleLanguage = saved.SubtitleLanguage();
    _showSubtitles = saved.ShowSubtitles();
    // The order has to match the fields of VolumeOption: music, effects, voice.
    _volumes = {saved.MusicVolume(), saved.SoundVolume(), saved.VoiceVolume()};
    _textSpeed = saved.TextSpeed();
    Rumble::Enabled = _rumbleOn = saved.ControllerRumble();
    ApplyVolumes();
}

// Single play is set without SetSinglePlayer, so the active player stays as it was. Both slots
// hold Zodir until the next pairing, which gives slot 1 Ridoze if player one plays alone.
void GlobalSettings::SetToDefaults() {
    _player0Character = _player1Character = PlayerCharacters::Zodir;
    _textSpeed = TextSpeedValues::Medium;
    _gameDifficulty = GameDifficulties::Normal;
    _voLanguage = _subtitleLanguage = LocalizationLanguages::English;
    _singlePlayer = _friendlyFire = _showSubtitles = _rumbleOn = true;
    _volumes = {1, 1, 1};
}

// Both sound objects must exist by now, so SetVolumes and SyncWithPersistentData may be called
// only after the assets have loaded.
void GlobalSettings::ApplyVolumes() const {
    MusicManager::instance()->SetVolume(_volumes.Music);
    TVXAudio::instance()->SetSfxBusVolume(_volumes.Sfx);
    TVXAudio::instance()->SetVOBusVolume(_volumes.Vo);
}

} // namespace TVX
