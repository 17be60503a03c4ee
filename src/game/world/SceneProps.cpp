#include "game/world/SceneProps.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/Type.h"
#include "game/core/PlayerCharacters.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/Player.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/PlaySoundOnce.h"

namespace TVX {
REGISTER_TYPE(BackgroundColorChanger);
REGISTER_TYPE(MoveTransform);
REGISTER_TYPE(RandomAnimationTimer);
REGISTER_TYPE(ScaredyCatEntity, Entity);
REGISTER_TYPE(RemoveMoneyFromPlayers);
REGISTER_TYPE(SexEdMovie);

void BackgroundColorChanger::Describe(Type<BackgroundColorChanger>& type) {
    type.Field("allSpriteComponent", &BackgroundColorChanger::allSpriteComponent)
        .Field("allSpriteRenderer", &BackgroundColorChanger::allSpriteRenderer)
        .Field("_ColorToTurnTo", &BackgroundColorChanger::_ColorToTurnTo)
        .Field("_durationToFade", &BackgroundColorChanger::_durationToFade)
        .Field("_howLongBeforeFadeBack", &BackgroundColorChanger::_howLongBeforeFadeBack)
        .Field("_currentPercent", &BackgroundColorChanger::_currentPercent)
        .Method("StartFadingToNewColor", &BackgroundColorChanger::StartFadingToNewColor)
        .Method("StartFadingToPreviousColor", &BackgroundColorChanger::StartFadingToPreviousColor);
}

void BackgroundColorChanger::StartFadingToNewColor() {
    allPreviousColorOnComponent.assign(allSpriteComponent.size(), Color());
    allPreviousColorOnRenderer.assign(allSpriteRenderer.size(), Color());
    for (size_t i = 0; i < allSpriteComponent.size(); ++i) {
        if (allSpriteComponent[i]) allPreviousColorOnComponent[i] = allSpriteComponent[i]->color;
    }
    for (size_t i = 0; i < allSpriteRenderer.size(); ++i) {
        if (allSpriteRenderer[i]) allPreviousColorOnRenderer[i] = allSpriteRenderer[i]->color;
    }
    _currentState = State::FadingToNewColor;
    _fadeSpeed = 1 / _durationToFade;
}

void BackgroundColorChanger::SetColorByPercentage(float percent) {
    const float t = std::clamp(percent, 0.0f, 1.0f);
    const auto blend = [&](Color from) { return from + (_ColorToTurnTo - from) * t; };
    // Before any fade there are no colours to start from, and nothing changes.
    for (size_t i = 0; i < std::min(allSpriteComponent.size(), allPreviousColorOnComponent.size()); ++i) {
        if (allSpriteComponent[i]) allSpriteComponent[i]->color = blend(allPreviousColorOnComponent[i]);
    }
    for (size_t i = 0; i < std::min(allSpriteRenderer.size(), allPreviousColorOnRenderer.size()); ++i) {
        if (allSpriteRenderer[i]) allSpriteRenderer[i]->color = blend(allPreviousColorOnRenderer[i]);
    }
}

void BackgroundColorChanger::FixedUpdate() {
    const float step = Time::FixedDeltaTime() * _fadeSpeed;
    switch (_currentState) {
        case State::FadingToNewColor:
            _currentPercent += step;
            if (_currentPercent >= 1) {
                _currentPercent = 1;
                mHowLongBeforeFadeBackCounter = _howLongBeforeFadeBack;
                _currentState = _howLongBeforeFadeBack > 0 ? State::WaitingToGoBackToOldColor : State::AtNewColor;
            }
            SetColorByPercentage();
            break;
        case State::WaitingToGoBackToOldColor:
            // Counted in fades, so the hold lasts _howLongBeforeFadeBack times the fade's duration.
            mHowLongBeforeFadeBackCounter -= step;
            if (mHowLongBeforeFadeBackCounter <= 0) _currentState = State::FadingToOldColor;
            break;
        case State::FadingToOldColor:
            _currentPercent -= step;
            if (_currentPercent <= 0) {
                _currentPercent = 0;
                _currentState = State::AtStandardColor;
            }
            SetColorByPercentage();
            break;
        default: break;
    }
}

void MoveTransform::Describe(Type<MoveTransform>& type) {
    type.Field("MoveToPosition", &MoveTransform::MoveToPosition)
        .Method("MoveTransformHere", &MoveTransform::MoveTransformHere);
}

void MoveTransform::MoveTransformHere() {
    GetObject().SetLocalPosition(MoveToPosition);
}

void RandomAnimationTimer::Describe(Type<RandomAnimationTimer>& type) {
    type.Field("_animator", &RandomAnimationTimer::_animator)
        .Field("_triggerName", &RandomAnimationTimer::_triggerName)
        .Field("_idleTimeRange", &RandomAnimationTimer::_idleTimeRange);
}

void RandomAnimationTimer::Start() {
    DrawTime();
}

void RandomAnimationTimer::DrawTime() {
    _randomTime = Random.Range(_idleTimeRange.x, _idleTimeRange.y);
}

void RandomAnimationTimer::Update() {
    _idleTimer += Time::DeltaTime();
    if (_idleTimer < _randomTime) return;
    if (_animator) _animator->SetTrigger(_triggerName);
    _idleTimer = 0;
    DrawTime();
}

void ScaredyCatEntity::Describe(Type<ScaredyCatEntity>& type) {
    type.Field("_collectVFX", &ScaredyCatEntity::_collectVFX)
        .Field("_collectSFX", &ScaredyCatEntity::_collectSFX)
        .Field("OnPlayerTouched", &ScaredyCatEntity::OnPlayerTouched);
}

void ScaredyCatEntity::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().GetComponent<Player>() || TVX_Moments::HasMomentHappened(GetObject())) return;
    TVX_Moments::RecordMoment(GetObject());
    OnPlayerTouched.Invoke();
    PlaySoundOnce(_collectSFX, GetObject().Position());
    if (_collectVFX) VfxManager::Get()->PlayInWorld(_collectVFX, VfxManager::Flags::NoAutoKill, GetObject().Position());
}

void RemoveMoneyFromPlayers::Describe(Type<RemoveMoneyFromPlayers>& type) {
    type.Field("_amountToRemove", &RemoveMoneyFromPlayers::_amountToRemove)
        .Method("RemoveMoney", &RemoveMoneyFromPlayers::RemoveMoney);
}

void RemoveMoneyFromPlayers::RemoveMoney() {
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    if (!inventory) return;
    for (const PlayerCharacters character : kAllCharacters) inventory->TakeMonies(character, _amountToRemove);
}

namespace {
constexpr std::string_view kMovieState = "SexEdMovieAnim";
/// Seconds for the bank to load, for the sound to be made, and for the picture to trail the sound.
constexpr float kBankLoadWait = 0.2f;
constexpr float kSoundCreateWait = 0.2f;
constexpr float kLeadIn = 2;
constexpr float kPictureLag = 0.1f;
constexpr float kMusicFadeOut = 1;
} // namespace

void SexEdMovie::Describe(Type<SexEdMovie>& type) {
    type.Field("_movieSound", &SexEdMovie::_movieSound);
}

void SexEdMovie::Awake() {
    _animator = GetComponent<Animator>();
    _spriteRenderer = GetComponent<SpriteRenderer>();
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
    StartRoutine(PlayMovie());
    if (const Ref<MusicManager> music = MusicManager::instance()) music->StopLevelMusic(kMusicFadeOut);
}

Routine SexEdMovie::PlayMovie() {
    co_await Seconds(kBankLoadWait);
    if (const Ref<TVXAudio> audio = TVXAudio::instance()) audio->LoadAudioBank(MovieAudioBank, false);
    co_await Seconds(kSoundCreateWait);
    if (const Ref<TVXAudio> audio = TVXAudio::instance()) {
        _movieSoundInstance = audio->CreateEventInstance(_movieSound);
        _movieSoundInstance.SetPosition({});
    }
    co_await Seconds(kLeadIn);
    _movieSoundInstance.Start();
    co_await Seconds(kPictureLag);
    if (_spriteRenderer) _spriteRenderer->SetEnabled(true);
    if (_animator) _animator->Play(kMovieState);
    _isPlaying = true;
}

void SexEdMovie::Update() {
    // The picture follows the time scale by itself; the sound has to be held.
    if (Time::Scale() == 0 && !_movieSoundInstance.IsPaused()) {
        _movieSoundInstance.SetPaused(true);
        _moviePaused = true;
    } else if (Time::Scale() != 0 && _moviePaused) {
        _movieSoundInstance.SetPaused(false);
        _moviePaused = false;
    }
    if (_isPlaying && _animator && _animator->IsFinished() && _spriteRenderer && _spriteRenderer->IsEnabled()) {
        _spriteRenderer->SetEnabled(false);
        _isPlaying = false;
    }
}

void SexEdMovie::OnDestroy() {
    _movieSoundInstance.Stop(StopMode::FadeOut);
    _movieSoundInstance.Release();
    if (const Ref<TVXAudio> audio = TVXAudio::instance(); audio && !_isQuitting) audio->UnloadAudioBank(MovieAudioBank);
}

} // namespace TVX
