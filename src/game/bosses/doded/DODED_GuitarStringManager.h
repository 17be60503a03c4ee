#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/combat/hits/PropAttacker.h"
#include "game/core/Game.h"
#include "game/space/effects/VfxObject.h"

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

using TwoP5::SpriteComponent;
class DODED_GuitarStringPath;
class DODED_Speaker;

/// One row of a chart: "x" in a lane is a note, anything else none.
struct DODED_RhythmSongLine {
    static void Describe(Type<DODED_RhythmSongLine>& type);

    static constexpr int kLanes = 6;

    /// The lane's text, from 0.
    const std::string& Lane(int lane) const;
    bool HasNote(int lane) const { return Lane(lane) == "x"; }

    std::string FullRow;
    std::string String1;
    std::string String2;
    std::string String3;
    std::string String4;
    std::string String5;
    std::string String6;
};

/// A song of the fight: its chart, how fast its notes come, and its three sounds.
struct DODED_GuitarSong {
    static void Describe(Type<DODED_GuitarSong>& type);

    /// Filled by the chart import.
    std::vector<DODED_RhythmSongLine> ButtonLayout;
    float SongLength = 30;
    float TimeBetweenButtonRows = 0.5f;
    /// Lane lengths a second.
    float SpeedOfButtons = 0.5f;
    EventPath SongToPlay;
    /// The instrumental played while DODED fights off the stage.
    EventPath FightingLoop;
    EventPath OnPauseRiff;
};

/// The stage as a rhythm hazard: it owns the fight's three songs, sends the current song's notes down the lanes in
/// time, plays the song and the crowd, brings the speakers on and off, and breaks into a riff on pause or on a hit.
class DODED_GuitarStringManager : public Component {
public:
    /// The mix parameter of the songs: the full band, or the riff over the drums.
    static constexpr float kFullMix = 0.25f;
    static constexpr float kRiffMix = 0.75f;

    static void Describe(Type<DODED_GuitarStringManager>& type);

    /// The manager most recently enabled.
    static Ref<DODED_GuitarStringManager> Instance() { return _instance; }

    void PlaySong(int _phase, bool _instrumental);
    void StopSong();
    void SetDrumsOnly();
    void PlayRiff(bool _pause);
    void PlayCrowdIdle(float volume);
    void SetCrowdIdleVolume(float volume) const;
    void StopCrowdIdle();
    void PlayCrowdCheer() const;
    void PlayCrowdBoo() const;
    void PlayBandIdle(float volume);
    void StopBandIdle();
    void SpawnSpeakers();
    void DespawnSpeakers();
    void SpawnRow();
    Routine CoSpawnSpeakers();
    Routine CoDespawnSpeakers();

    float crowdLoudVolume() const { return std::max(_crowdLoudVolume, 0.0f); }
    float crowdQuietVolume() const { return std::max(_crowdQuietVolume, 0.0f); }
    bool PlayingSong() const { return _playingSong; }
    const DODED_GuitarSong* CurrentSong() const { return _currentSong; }
    const DODED_GuitarSong& Song(int index) const;
    const std::vector<Ref<DODED_Speaker>>& Speakers() const { return _speakers; }
    const EventInstance& CrowdIdleInstance() const { return _currentCrowdIdle; }
    const EventInstance& BandIdleInstance() const { return _currentBandIdle; }

    float _riffResumeSongTime = 2;
    float _speakerSpawnDelay = 0.1f;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Check() override;

    void StepMix();
    void SetMix(float value);
    void Shutdown();

    static inline Ref<DODED_GuitarStringManager> _instance;

    /// Below the imported tables; the chart import reads it from there.
    std::string _pathToSongs = "DODED_Songs/DODED_Songs";
    DODED_GuitarSong _song0;
    DODED_GuitarSong _song1;
    DODED_GuitarSong _song2;
    EventPath _bandIdleLoop;
    EventPath _crowdIdleLoop;
    EventPath _crowdCheer;
    EventPath _crowdBoo;
    float _crowdLoudVolume = 1;
    float _crowdQuietVolume = 0.2f;
    Ref<SceneObject> _buttonSpawnParent;
    std::vector<Ref<DODED_GuitarStringPath>> _stringPaths;
    std::vector<Ref<Template>> _guitarButtons;
    std::vector<Ref<DODED_Speaker>> _speakers;

    DODED_GuitarSong* _currentSong = nullptr;
    float _songTimer = 0;
    float _timeBetweenButtonsTimer = 0;
    float _riffResumeSongTimer = 0;
    int _currentButtonRow = 0;
    bool _playingSong = false;
    bool _justPlaying = false;
    bool _drumsOnly = false;
    bool _instrumental = false;
    EventInstance _crowdCheerHandle;
    EventInstance _crowdBooHandle;
    EventInstance _currentPlayingSong;
    EventInstance _currentCrowdIdle;
    EventInstance _currentBandIdle;
};

/// One note running down its lane toward the players. Whoever it touches is hurt, unblockable, and the band riffs.
class DODED_GuitarButton : public Component, public PropAttacker {
public:
    static void Describe(Type<DODED_GuitarButton>& type);

    void SetPath(Ref<DODED_GuitarStringManager> _manage, Ref<DODED_GuitarStringPath> _path, float _speed);

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    bool CheckZPosition() const override { return false; }

    bool screenShakeOnHit = true;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Check() override;

    void DestroyWithEffects();

    SharedDamageInfo _damageInfo;
    Ref<SpriteComponent> _sprite;
    Ref<DODED_GuitarStringPath> _path;
    float _scrubValue = 0;
    Ref<Template> _idleVFX;
    Ref<Template> _hitPlayerVFX;
    EventPath _hitPlayerSFX;
    float _moveSpeed = 0;
    std::vector<Ref<SceneObject>> _spawnedVFX;
};

/// A lane from its start, behind the stage, to its end among the players.
class DODED_GuitarStringPath : public Component {
public:
    static void Describe(Type<DODED_GuitarStringPath>& type);

    /// Along the lane, 0 at the start and 1 at the end.
    Vec3 GetPosition(float _time) const;
    Vec3 startPosition() const;
    Vec3 endPosition() const;
    Color stringColor() const { return _stringColor; }

private:
    Ref<SceneObject> _startPosition;
    Ref<SceneObject> _endPosition;
    Color _stringColor{1, 1, 1, 1};
};

/// A stage speaker that rises with an effect when the song starts and sinks with another when it ends.
class DODED_Speaker : public Component {
public:
    static void Describe(Type<DODED_Speaker>& type);

    bool isActive() const;
    void Spawn();
    void Despawn();

private:
    VfxObject PlayEffect(Ref<Template> effect, kqExternals::VfxFlags flags);

    Ref<SceneObject> _speakerController;
    Ref<Template> _speakerSpawnVFX;
    Ref<Template> _speakerDespawnVFX;
    VfxObject _activeVFX;
};

} // namespace TVX
