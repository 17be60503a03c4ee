#pragma once

#include <vector>

#include "game/core/Singleton.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Template;
class Text;
} // namespace engine

namespace TVX {

class Data_MovesInputIcons;
class Data_MovesItem;
class UI_MovesItemInput;

/// The card beside a player's HUD that unfolds to show a move just learned, with its name, kind and buttons, or a
/// notice that the dojo has new moves. Moves learned meanwhile wait their turn.
class UI_CombatInstruction : public Component {
public:
    static void Describe(Type<UI_CombatInstruction>& type);

    void ShowCombatInstruction(Ref<Data_MovesItem> _move);
    void ShowAvailableInDojo();
    void ClearAllCombatInstructions();
    void GenerateInputDisplay(const Data_MovesItem& _move);

    /// The player whose card this is, whose device its glyphs follow.
    void SetPlayerSlot(int slot) { _playerSlot = slot; }

    bool Showing() const { return showing; }
    int CurrentFrame() const { return currentFrame; }
    size_t Queued() const { return instructionQueue.size(); }

private:
    void Awake() override;
    void OnDisable() override;

    void Play(Routine routine);
    Routine MoveCard(Ref<Data_MovesItem> move);
    Routine DojoNotice();
    Routine Unfold();
    Routine Hold();
    Routine Close();
    void BeginCard();
    void ShowFrame(int frame);
    void SetContentShown(bool shown, bool moveCard);
    void HideContent();
    void ShowMoveType(const Data_MovesItem& move);
    bool AdvanceFrame(int direction);

    Ref<Data_MovesInputIcons> moveIcons;
    Ref<Template> inputTemplate;
    Ref<SceneObject> inputSpawnParent;
    std::vector<Ref<SceneObject>> displayObjects;
    Ref<Text> newMove;
    Ref<Text> newMovesAvailableText;
    Ref<Text> moveName;
    Ref<Text> moveType;
    Ref<Image> backgroundImage;
    std::vector<Ref<Sprite>> backgroundAnimationFrames;
    float timeBetweenFrames = 0.03f;
    float timeShowing = 3;

    std::vector<Ref<UI_MovesItemInput>> inputItems;
    float timeBetweenFramesTimer = 0;
    float showingTimer = 0;
    int currentFrame = 0;
    bool showing = false;
    std::vector<Ref<Data_MovesItem>> instructionQueue;
    /// The routine that drives the card, and the move it shows; a notice that takes the card puts that move back.
    RoutineHandle _card;
    Ref<Data_MovesItem> _shownMove;
    int _playerSlot = 0;
};

/// One card for each player slot, and the way the rest of the game reaches them.
class UI_CombatInstructionManager : public Singleton<UI_CombatInstructionManager> {
public:
    static void Describe(Type<UI_CombatInstructionManager>& type);
    static Ref<UI_CombatInstructionManager> Instance() { return s_instance; }

    void ShowCombatInstruction(int _index, Ref<Data_MovesItem> _move);
    void ShowAvailableInDojo(int _index);
    void ClearAllCombatInstructions(int _index);
    Ref<UI_CombatInstruction> Card(int _index) const;

    /// Puts a piece of the interface at its home, or, while a card unfolds, shows or folds across it there, below that
    /// card by the gap, which is in the units of the piece's holder.
    static void KeepBelowShownCards(RectTransform& piece, Vec2 home, float gap);

private:
    void Awake() override;
    void OnEnable() override { s_instance = this; }
    void OnDisable() override;

    static inline Ref<UI_CombatInstructionManager> s_instance;
    std::vector<Ref<UI_CombatInstruction>> combatInstructions;
};

} // namespace TVX
