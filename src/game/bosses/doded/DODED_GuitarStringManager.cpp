/*
 * Plays the stage songs and sends their charted notes along six lanes, with crowd, band and
 * speaker effects around them. PlaySong picks a song and starts its track; Update then advances
 * the song's clock, spawns a row of notes at each interval and sets the track's mix from the game
 * state. A note moves itself along its lane from 0 to 1 and is destroyed at the end or when it
 * hits. A hit also reaches back to the manager through Instance(), where PlayRiff restarts the
 * timer that holds the riff mix.
 */
#include "game/bosses/doded/DODED_GuitarStringManager.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/core/variables/GameState.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// The names of the banks' mix parameters.
constexpr std::string_view kSongMix = "dodedboss";
constexpr std::string_view kCrowdLevel = "dodedcrowdidle";
/// The crowd loop's own volume while the game is paused, and while it plays.
constexpr float kPausedCrowdVolume = 0.75f;
constexpr float kCrowdVolume = 1;
/// Where notes wait before their lane first places them.
constexpr Vec3 kOutOfSight{999, 999, 999};
constexpr float kNoteHitShake = 0.15f;
constexpr int kNoteEffectPriority = 5;

// A loop that is already playing is left alone, so repeated calls for the crowd or the band do not
// begin it again.
void StartIfStopped(const EventInstance& instance) {
    if (instance.State() != PlaybackState::Playing) instance.Start();
}

// An empty path gives an empty instance. Without a TVXAudio in the scene the instance is made
// directly by the audio engine.
EventInstance Create(const EventPath& path) {
    if (path.empty()) return {};
    const Ref<TVXAudio> audio = TVXAudio::instance();
    return audio ? audio->CreateEventInstance(path) : Audio::CreateInstance(path);
}

} // namespace

REGISTER_TYPE(DODED_GuitarStringManager);
REGISTER_TYPE(DODED_GuitarButton);
REGISTER_TYPE(DODED_GuitarStringPath);
REGISTER_TYPE(DODED_Speaker);

void DODED_RhythmSongLine::Describe(Type<DODED_RhythmSongLine>& type) {
    type.Field("FullRow", &DODED_RhythmSongLine::FullRow)
        .Field("String1", &DODED_RhythmSongLine::String1)
        .Field("String2", &DODED_RhythmSongLine::String2)
        .Field("String3", &DODED_RhythmSongLine::String3)
        .Field("String4", &DODED_RhythmSongLine::String4)
        .Field("String5", &DODED_RhythmSongLine::String5)
        .Field("String6", &DODED_RhythmSongLine::String6);
}

// Returns a reference, so the empty answer for a lane outside 0 to 5 has to be a static string
// that outlives the call.
const std::string& DODED_RhythmSongLine::Lane(int lane) const {
    const std::array<const std::string*, kLanes> lanes{&String1, &String2, &String3, &String4, &String5, &String6};
    static const std::string kNone;
    return lane >= 0 && lane < kLanes ? *lanes[lane] : kNone;
}

void DODED_GuitarSong::Describe(Type<DODED_GuitarSong>& type) {
    type.Field("ButtonLayout", &DODED_GuitarSong::ButtonLayout)
        .Field("SongLength", &DODED_GuitarSong::SongLength)
        .Field("TimeBetweenButtonRows", &DODED_GuitarSong::TimeBetweenButtonRows)
        .Field("SpeedOfButtons", &DODED_GuitarSong::SpeedOfButtons)
        .Field("SongToPlay", &DODED_GuitarSong::SongToPlay)
        .Field("FightingLoop", &DODED_GuitarSong::FightingLoop)
        .Field("OnPauseRiff", &DODED_GuitarSong::OnPauseRiff);
}

void DODED_GuitarStringManager::Describe(Type<DODED_GuitarStringManager>& type) {
    type.Field("_pathToSongs", &DODED_GuitarStringManager::_pathToSongs)
        .Field("_song0", &DODED_GuitarStringManager::_song0)
        .Field("_song1", &DODED_GuitarStringManager::_song1)
        .Field("_song2", &DODED_GuitarStringManager::_song2)
        .Field("_bandIdleLoop", &DODED_GuitarStringManager::_bandIdleLoop)
        .Field("_crowdIdleLoop", &DODED_GuitarStringManager::_crowdIdleLoop)
        .Field("_crowdCheer", &DODED_GuitarStringManager::_crowdCheer)
        .Field("_crowdBoo", &DODED_GuitarStringManager::_crowdBoo)
        .Field("_crowdLoudVolume", &DODED_GuitarStringManager::_crowdLoudVolume)
        .Field("_crowdQuietVolume", &DODED_GuitarStringManager::_crowdQuietVolume)
        .Field("_buttonSpawnParent", &DODED_GuitarStringManager::_buttonSpawnParent)
        .Field("_stringPaths", &DODED_GuitarStringManager::_stringPaths)
        .Field("_guitarButtons", &DODED_GuitarStringManager::_guitarButtons)
        .Field("_speakers", &DODED_GuitarStringManager::_speakers)
        .Field("_riffResumeSongTime", &DODED_GuitarStringManager::_riffResumeSongTime)
        .Field("_speakerSpawnDelay", &DODED_GuitarStringManager::_speakerSpawnDelay)
        .Method("SetDrumsOnly", &DODED_GuitarStringManager::SetDrumsOnly)
        .Method("SpawnSpeakers", &DODED_GuitarStringManager::SpawnSpeakers)
        .Method("DespawnSpeakers", &DODED_GuitarStringManager::DespawnSpeakers)
        .Method("SpawnRow", &DODED_GuitarStringManager::SpawnRow)
        .Method("CoSpawnSpeakers", &DODED_GuitarStringManager::CoSpawnSpeakers)
        .Method("CoDespawnSpeakers", &DODED_GuitarStringManager::CoDespawnSpeakers);
}

// Any index other than 1 or 2 gives the first song. PlaySong is different: with an unknown phase
// it keeps the song chosen last.
const DODED_GuitarSong& DODED_GuitarStringManager::Song(int index) const {
    return index == 2 ? _song2 : index == 1 ? _song1 : _song0;
}

// Life

void DODED_GuitarStringManager::OnEnable() {
    _instance = Ref<DODED_GuitarStringManager>(this);
}

void DODED_GuitarStringManager::Start() {
    // Cheer and boo are created here and nowhere else. The crowd loop can be made again later by
    // PlayCrowdIdle, and the band loop is first made by PlayBandIdle.
    _crowdBooHandle = Create(_crowdBoo);
    _crowdCheerHandle = Create(_crowdCheer);
    _currentCrowdIdle = Create(_crowdIdleLoop);
}

// Shutdown can run on disable and again on destroy, so it must bear repeating: the loops and the
// song empty their handles, and speakers that are not active are skipped.
void DODED_GuitarStringManager::OnDisable() {
    Shutdown();
}

void DODED_GuitarStringManager::OnDestroy() {
    Shutdown();
}

void DODED_GuitarStringManager::Check() {
    const Node& source = GetObject().Source();
    for (const DODED_GuitarSong* song : {&_song0, &_song1, &_song2}) {
        if (song->ButtonLayout.empty()) source.Fail("a song of the stage has no chart: import it from " + _pathToSongs);
        // With an interval of 0 a row would spawn on every frame, and a note with speed 0 would
        // never reach the end of its lane, where it is destroyed.
        if (song->TimeBetweenButtonRows <= 0 || song->SpeedOfButtons <= 0)
            source.Fail("a song's rows need an interval and its notes a speed above 0");
        if (song->SongToPlay.empty() || song->FightingLoop.empty() || song->OnPauseRiff.empty())
            source.Fail("each song needs its stage track, its fighting loop and its riff");
    }
    if (_stringPaths.size() != DODED_RhythmSongLine::kLanes || _guitarButtons.size() != DODED_RhythmSongLine::kLanes)
        source.Fail("the stage has six lanes, each with its note");
    if (_crowdIdleLoop.empty() || _crowdCheer.empty() || _crowdBoo.empty() || _bandIdleLoop.empty())
        source.Fail("the stage needs its crowd loop, cheer, boo and band loop");
}

void DODED_GuitarStringManager::Shutdown() {
    // Cheer and boo are stopped but not released, because only Start creates them and
    // PlayCrowdCheer and PlayCrowdBoo go on using the same instances.
    _crowdBooHandle.Stop(StopMode::Immediate);
    _crowdCheerHandle.Stop(StopMode::Immediate);
    StopBandIdle();
    StopCrowdIdle();
    if (_currentPlayingSong.IsValid()) {
        _currentPlayingSong.Stop(StopMode::FadeOut);
        _currentPlayingSong.Release();
        _currentPlayingSong = {};
    }
    _playingSong = false;
    // Puts out all active speakers in one go, last to first, without the waits of
    // CoDespawnSpeakers.
    for (auto speaker = _speakers.rbegin(); speaker != _speakers.rend(); ++speaker) {
        if (*speaker && (*speaker)->isActive()) (*speaker)->Despawn();
    }
}

// Songs

void DODED_GuitarStringManager::PlaySong(int _phase, bool instrumental) {
    // A phase other than 0, 1 or 2 leaves the current song as it is; if none has been chosen yet,
    // the first song is taken.
    if (_phase == 2) _currentSong = &_song2;
    if (_phase == 1) _currentSong = &_song1;
    if (_phase == 0) _currentSong = &_song0;
    if (!_currentSong) _currentSong = &_song0;
    _instrumental = instrumental;
    _playingSong = true;
    // Only the stage track starts the chart from the top. The fighting loop leaves the clock and
    // the row where they were, and Update tests that same clock, so if it already stands at
    // SongLength the counting ends on the next frame while the loop plays on.
    if (!instrumental) {
        _currentButtonRow = 0;
        _songTimer = 0;
        _timeBetweenButtonsTimer = 0;
    }
    if (const Ref<MusicManager> music = MusicManager::instance()) music->StopLevelMusic(0);
    // The old track is stopped and released before its handle is overwritten; otherwise it could
    // no longer be reached and would sound under the new one.
    _currentPlayingSong.Stop(StopMode::Immediate);
    _currentPlayingSong.Release();
    _currentPlayingSong = Create(instrumental ? _currentSong->FightingLoop : _currentSong->SongToPlay);
    _currentPlayingSong.Start();
    // The mix is set on the instance, so a newly created track needs it written again.
    SetMix(kFullMix);
}

void DODED_GuitarStringManager::StopSong() {
    _playingSong = false;
    // Cleared so that the next song is not held in the riff mix.
    _drumsOnly = false;
    _currentPlayingSong.Stop(StopMode::FadeOut);
    _currentPlayingSong.Release();
    _currentPlayingSong = {};
}

void DODED_GuitarStringManager::SetMix(float value) {
    _currentPlayingSong.SetParameter(kSongMix, value);
}

void DODED_GuitarStringManager::SetDrumsOnly() {
    SetMix(kRiffMix);
    // Without this flag the next StepMix would write the full mix back. A riff started by a note
    // ends the mode, because StepMix clears the flag when the riff's timer runs out.
    _drumsOnly = true;
    Log::Info("DRUMS ONLY MODE PLZ");
}

// With _pause true only the sound plays. With false the timer also restarts from 0, so StepMix
// holds the riff mix for the whole _riffResumeSongTime, and another hit during that time begins
// the wait anew.
void DODED_GuitarStringManager::PlayRiff(bool _pause) {
    if (_currentSong) TVXAudio::PlayOneShot(_currentSong->OnPauseRiff);
    if (!_pause) _riffResumeSongTimer = 0;
}

// The crowd and the band

void DODED_GuitarStringManager::PlayCrowdIdle(float volume) {
    if (_crowdIdleLoop.empty()) return;
    // Made at the start but not yet playing: the show's first cheer starts it.
    if (!_currentCrowdIdle.IsValid()) _currentCrowdIdle = Create(_crowdIdleLoop);
    // The level is set before the start, so that the loop does not begin at another one.
    _currentCrowdIdle.SetParameter(kCrowdLevel, volume);
    StartIfStopped(_currentCrowdIdle);
}

void DODED_GuitarStringManager::SetCrowdIdleVolume(float volume) const {
    _currentCrowdIdle.SetParameter(kCrowdLevel, volume);
}

void DODED_GuitarStringManager::StopCrowdIdle() {
    if (!_currentCrowdIdle.IsValid()) return;
    _currentCrowdIdle.Stop(StopMode::FadeOut);
    _currentCrowdIdle.Release();
    _currentCrowdIdle = {};
}

void DODED_GuitarStringManager::PlayCrowdCheer() const {
    _crowdCheerHandle.Start();
}

void DODED_GuitarStringManager::PlayCrowdBoo() const {
    _crowdBooHandle.Start();
}

// The volume is ignored; the band loop plays at its own level.
void DODED_GuitarStringManager::PlayBandIdle(float /*volume*/) {
    if (_bandIdleLoop.empty()) return;
    if (!_currentBandIdle.IsValid()) _currentBandIdle = Create(_bandIdleLoop);
    StartIfStopped(_currentBandIdle);
}

void DODED_GuitarStringManager::StopBandIdle() {
    if (!_currentBandIdle.IsValid()) return;
    _currentBandIdle.Stop(StopMode::Immediate);
    _currentBandIdle.Release();
    _currentBandIdle = {};
}

// Speakers

void DODED_GuitarStringManager::SpawnSpeakers() {
    StartRoutine(CoSpawnSpeakers());
}

void DODED_GuitarStringManager::DespawnSpeakers() {
    StartRoutine(CoDespawnSpeakers());
}

Routine DODED_GuitarStringManager::CoSpawnSpeakers() {
    // Works from the last speaker to the first and waits after each, even an empty slot. With four
    // speakers and a delay of 0.5, speaker 3 appears at once, 2 after about 0.5 seconds, 1 after 1
    // and 0 after 1.5.
    for (int i = Count(_speakers) - 1; i >= 0; --i) {
        if (_speakers[i]) _speakers[i]->Spawn();
        co_await Seconds(_speakerSpawnDelay);
    }
}

Routine DODED_GuitarStringManager::CoDespawnSpeakers() {
    for (int i = Count(_speakers) - 1; i >= 0; --i) {
        // A speaker that is not active is skipped, so it shows no puff, but its delay still
        // passes.
        if (_speakers[i] && _speakers[i]->isActive()) _speakers[i]->Despawn();
        co_await Seconds(_speakerSpawnDelay);
    }
    co_await NextFrame();
}

// The lanes

void DODED_GuitarStringManager::SpawnRow() {
    if (!_currentSong) _currentSong = &_song0;
    const std::vector<DODED_RhythmSongLine>* rows = &_currentSong->ButtonLayout;
    // A song without a chart borrows the first song's rows, while its notes still move at the
    // current song's own speed.
    if (rows->empty()) rows = &_song0.ButtonLayout;
    // Once the chart has run out no more notes come, though the song's clock goes on until
    // SongLength.
    if (_currentButtonRow < 0 || _currentButtonRow >= Count(*rows)) return;
    const DODED_RhythmSongLine& row = (*rows)[_currentButtonRow];
    for (int lane = 0; lane < DODED_RhythmSongLine::kLanes; ++lane) {
        if (!row.HasNote(lane) || lane >= Count(_guitarButtons) || lane >= Count(_stringPaths)) continue;
        if (!_guitarButtons[lane] || !_stringPaths[lane]) continue;
        const Ref<SceneObject> note =
            Instantiate(_guitarButtons[lane], kOutOfSight, {}, _buttonSpawnParent ? _buttonSpawnParent.Get() : nullptr);
        if (const Ref<DODED_GuitarButton> button = note ? note->GetComponent<DODED_GuitarButton>() : nullptr)
            button->SetPath(Ref<DODED_GuitarStringManager>(this), _stringPaths[lane], _currentSong->SpeedOfButtons);
    }
    // The row advances even when it held no notes, so an empty row in the chart is a rest of one
    // interval.
    ++_currentButtonRow;
}

void DODED_GuitarStringManager::Update() {
    if (!_playingSong || !_currentSong) return;
    const float step = Time::DeltaTime();
    _songTimer += step;
    // Reaching the length ends the rows and the mix steps, but does not stop the track itself;
    // that takes StopSong, Shutdown or another PlaySong.
    if (_songTimer >= _currentSong->SongLength) {
        _playingSong = false;
        return;
    }
    _timeBetweenButtonsTimer += step;
    // The first row comes one interval into the song, not at its start: with 0.5, row 0 comes at
    // about 0.5 seconds and row 1 about 0.5 seconds later. At most one row spawns per frame.
    if (_timeBetweenButtonsTimer >= _currentSong->TimeBetweenButtonRows) {
        _timeBetweenButtonsTimer = 0;
        SpawnRow();
    }
    StepMix();
}

void DODED_GuitarStringManager::StepMix() {
    // Read once, before the timer advances below, so the full mix returns on the frame after the
    // riff's time has run out.
    const bool riffOver = _riffResumeSongTimer >= _riffResumeSongTime;
    switch (GameState::CurrentState) {
        case GameStates::Paused:
            // The flag lets this branch act at most once per pause; without it the riff would
            // sound again on every paused frame. The fighting loop is not touched here when the
            // game pauses.
            if (!_justPlaying || _instrumental) return;
            _justPlaying = false;
            TVXAudio::PlayOneShot(_currentSong->OnPauseRiff);
            // This lowers the instance's volume and not the crowd level parameter, so the level
            // chosen through PlayCrowdIdle or SetCrowdIdleVolume is kept.
            _currentCrowdIdle.SetVolume(kPausedCrowdVolume);
            SetMix(kRiffMix);
            if (!_currentPlayingSong.IsPaused()) _currentPlayingSong.SetPaused(true);
            return;
        case GameStates::Playing:
            if (riffOver && _drumsOnly) return;
            _justPlaying = true;
            _currentCrowdIdle.SetVolume(kCrowdVolume);
            // With a _riffResumeSongTime of 2, a hit sets the timer to 0 and the riff mix is
            // written on each playing frame until the timer reaches 2; then the full mix comes
            // back.
            SetMix(riffOver ? kFullMix : kRiffMix);
            if (_currentPlayingSong.IsPaused()) _currentPlayingSong.SetPaused(false);
            if (riffOver) return;
            _riffResumeSongTimer += Time::DeltaTime();
            if (_riffResumeSongTimer >= _riffResumeSongTime) _drumsOnly = false;
            return;
        default: return;
    }
}

// A note

void DODED_GuitarButton::Describe(Type<DODED_GuitarButton>& type) {
    type.Field("screenShakeOnHit", &DODED_GuitarButton::screenShakeOnHit)
        .Field("_damageInfo", &DODED_GuitarButton::_damageInfo)
        .Field("_sprite", &DODED_GuitarButton::_sprite)
        .Field("_idleVFX", &DODED_GuitarButton::_idleVFX)
        .Field("_hitPlayerVFX", &DODED_GuitarButton::_hitPlayerVFX)
        .Field("_hitPlayerSFX", &DODED_GuitarButton::_hitPlayerSFX);
}

void DODED_GuitarButton::Awake() {
    if (!_damageInfo) _damageInfo = std::make_shared<DamageInfo>();
}

void DODED_GuitarButton::Check() {
    // Inactive children are searched too, so a collider that is switched off at first still
    // counts.
    if (!GetComponentInChildren<Collider>(Inactive::Include))
        GetObject().Source().Fail("a note needs a collider on the Attack layer to hurt anyone");
}

void DODED_GuitarButton::Start() {
    HitId = UniqueHitId::GetId();
    if (!_idleVFX) return;
    const Ref<SceneObject> effect = Instantiate(_idleVFX, &GetObject());
    if (!effect) return;
    effect->SetLocalPosition({});
    // Remembered so that DestroyWithEffects can remove it together with the note.
    _spawnedVFX.push_back(effect);
    // Ties the effect's draw order to the note's sprite. Without a sprite or a proxy the effect
    // keeps its own order.
    if (const Ref<SortProxy> proxy = effect->GetComponentInChildren<SortProxy>(); proxy && _sprite) {
        proxy->sortWithObj = _sprite->GetObject();
        proxy->sortWithPriority = kNoteEffectPriority;
    }
}

// Puts the note at the start of its lane at once, so it does not wait out of sight until its first
// Update. The manager passed in is not used.
void DODED_GuitarButton::SetPath(Ref<DODED_GuitarStringManager> /*_manage*/, Ref<DODED_GuitarStringPath> lane,
                                 float _speed) {
    _path = lane;
    _scrubValue = 0;
    _moveSpeed = _speed;
    if (lane) SetPosition(lane->GetPosition(0));
}

void DODED_GuitarButton::Update() {
    // The speed is in lanes per second, not in distance: at 0.5 a note takes 2 seconds, however
    // long its lane is.
    _scrubValue += _moveSpeed * Time::DeltaTime();
    if (_path) SetPosition(_path->GetPosition(_scrubValue));
    // The value grows even without a lane, so a note that has none is still removed in time.
    if (_scrubValue >= 1) DestroyWithEffects();
}

void DODED_GuitarButton::DestroyWithEffects() {
    for (const Ref<SceneObject>& effect : _spawnedVFX) {
        // An effect may have ended by itself before the note does, hence the test.
        if (effect) effect->Destroy();
    }
    _spawnedVFX.clear();
    GetObject().Destroy();
}

SharedDamageInfo DODED_GuitarButton::GetDamageInfo(SceneObject& /*victim*/) {
    return Offer(_damageInfo);
}

void DODED_GuitarButton::HitSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    if (_hitPlayerVFX) {
        // Played in the world at the note's position and not attached to the note, which is
        // destroyed at the end of this method.
        const VfxObject played =
            VfxManager::Get()->PlayInWorld(_hitPlayerVFX, VfxManager::Flags::FireAndForget, Position());
        VfxHelper::SetSortProxy(played);
    }
    TVXAudio::PlayOneShot(_hitPlayerSFX, Position());
    if (screenShakeOnHit) {
        if (const auto camera = GameplayCamera::FindInstance()) camera->Shake(kNoteHitShake);
    }
    Log::Info("CALLED THIS OOF");
    if (const Ref<DODED_GuitarStringManager> manager = DODED_GuitarStringManager::Instance()) manager->PlayRiff(false);
    DestroyWithEffects();
}

// A lane

void DODED_GuitarStringPath::Describe(Type<DODED_GuitarStringPath>& type) {
    type.Field("_startPosition", &DODED_GuitarStringPath::_startPosition)
        .Field("_endPosition", &DODED_GuitarStringPath::_endPosition)
        .Field("_stringColor", &DODED_GuitarStringPath::_stringColor);
}

// A missing marker counts as the world's origin. The markers are read on each call, so notes under
// way follow a lane that moves.
Vec3 DODED_GuitarStringPath::startPosition() const {
    return _startPosition ? _startPosition->Position() : Vec3();
}

Vec3 DODED_GuitarStringPath::endPosition() const {
    return _endPosition ? _endPosition->Position() : Vec3();
}

Vec3 DODED_GuitarStringPath::GetPosition(float _time) const {
    const Vec3 start = startPosition();
    // A start at x = 2 and an end at x = 10 give x = 4 for a time of 0.25. A time of 1.3 is
    // clamped to 1, so a note's last step cannot overshoot the end.
    return start + (endPosition() - start) * Clamp01(_time);
}

// A speaker

void DODED_Speaker::Describe(Type<DODED_Speaker>& type) {
    type.Field("_speakerController", &DODED_Speaker::_speakerController)
        .Field("_speakerSpawnVFX", &DODED_Speaker::_speakerSpawnVFX)
        .Field("_speakerDespawnVFX", &DODED_Speaker::_speakerDespawnVFX)
        .Method("Spawn", &DODED_Speaker::Spawn)
        .Method("Despawn", &DODED_Speaker::Despawn);
}

bool DODED_Speaker::isActive() const {
    // Both tests are needed: the handle can still be held when the effect object behind it is
    // gone.
    return static_cast<bool>(_activeVFX) && _activeVFX.Vfx();
}

VfxObject DODED_Speaker::PlayEffect(Ref<Template> effect, kqExternals::VfxFlags flags) {
    if (!effect) return {};
    const VfxObject played = VfxManager::Get()->Play(effect, GetObject(), flags, Vec3());
    // Sets the speaker's position whatever the flags were; the puff passes none that would inherit
    // it.
    if (const Ref<SceneObject> copy = played.Vfx()) copy->SetPosition(Position());
    VfxHelper::SetSortProxy(played, VfxHelper::kKeepPriority, _speakerController);
    return played;
}

void DODED_Speaker::Spawn() {
    if (isActive()) _activeVFX.StopEmitting();
    _activeVFX =
        PlayEffect(_speakerSpawnVFX, kqExternals::VfxFlags::NoAutoKill | kqExternals::VfxFlags::InheritParentPosition |
                                         kqExternals::VfxFlags::InheritParentRotation);
}

void DODED_Speaker::Despawn() {
    // The handle is emptied as the pulse is killed, so a second Despawn returns here and plays no
    // second puff.
    if (!_activeVFX) return;
    _activeVFX.StopEmitting();
    // The pulse was told never to end by itself; the puff that follows covers its going.
    VfxManager::Get()->KillVfxObject(std::exchange(_activeVFX, {}));
    PlayEffect(_speakerDespawnVFX, kqExternals::VfxFlags::None);
}

} // namespace TVX
