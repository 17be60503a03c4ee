#pragma once

#include <map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/core/Singleton.h"
#include "game/player/PlayerAttributes.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace TVX {

/// The stats that rose at a level-up, and by how much, in their order.
using ChangedStats = std::map<PlayerAttributeEnum, int>;

/// One player's level-up panel: the new level, then a bar for each stat that rose, a pulse, and it closes by itself.
/// It never stops the game, and waits for time to run.
class UI_LevelUpIndicator : public Component {
public:
    static void Describe(Type<UI_LevelUpIndicator>& type);

    void OpenIndicator(int currentLevel, const ChangedStats& changedStats);
    void SpawnLevelUpTextVFX();
    void OnFinalBarShown();
    void ExitGameplay();

    bool IsOpen() const { return _indicatorOpen; }
    int ShownStatBars() const { return _barDisplayCount; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Routine CoOpenIndicator(int currentLevel, ChangedStats changedStats);
    Routine CoShowBar(Ref<SceneObject> bar);
    void CloseBars();
    /// Opens the panel, its background sized for that many stat bars, with every bar closed.
    void OpenPanel(int bars);
    /// The level on the first bar and each changed stat on one of the bars after it.
    void WriteBarTexts(int level, const ChangedStats& changedStats);
    void ResetAnimator();
    void ClearEffects();

    Ref<Animator> _animator;
    Ref<Template> _VFX_levelUpText;
    Ref<SceneObject> _VFX_lvelUpTextSpawnPosition;
    Ref<Template> _VFX_levelUpBar;
    float _VFX_levelUpBarTime = 0.5f;
    EventPath _levelUpSFX;
    float _showIndicatorDelay = 0.3f;
    float _initialBarDelay = 0.2f;
    float _staggeredBarDelay = 0.15f;
    std::vector<Ref<Sprite>> _backgroundSprites;
    Ref<Image> _backgroundImage;
    Ref<SceneObject> _levelBar;
    std::vector<Ref<SceneObject>> _statBars;
    float _barIntroAnimationTime = 0.25f;
    Curve _barIntroAnimationCurve = Curve::Linear(0, 0, 1, 1);
    float _barStartPositionX = 0;
    float _barEndPositionX = 0;
    float _pulseTime = 0.8f;
    float _outroDelayTime = 3;

    std::vector<Ref<SceneObject>> _allBars;
    std::vector<Ref<Text>> _allBarTexts;
    int _barDisplayCount = 0;
    bool _indicatorOpen = false;
    bool _doOutroDelay = false;
    bool _canPulse = false;
    float _pulseTimer = 0;
    float _outroDelayTimer = 0;
};

/// The two level-up panels, player one's on the left.
class UI_LevelUpManager : public Singleton<UI_LevelUpManager> {
public:
    static void Describe(Type<UI_LevelUpManager>& type);

    static Ref<UI_LevelUpManager> Instance() { return _instance; }

    void ShowLevelUpIndicator(int level, const ChangedStats& changedStats, bool left);
    Ref<UI_LevelUpIndicator> Indicator(bool left) const;

    /// Puts a piece of the top band at its home, or, while a level-up panel shows across it there, below that panel
    /// by the gap, which is in the piece's own units.
    static void KeepBelowShownPanels(RectTransform& piece, Vec2 home, float gap);

private:
    void OnEnable() override { _instance = this; }

    static inline Ref<UI_LevelUpManager> _instance;

    std::vector<Ref<UI_LevelUpIndicator>> _indicators;
    bool _rumbleOnLevelUp = true;
};

} // namespace TVX
