/*
 * Runs the cards that unfold for new moves and dojo notices. The manager passes each request to
 * the card of a player's slot, and the card drives itself with one routine: wait, unfold the
 * background frame by frame, show the content, hold, fold up, then take the next queued move. Play
 * starts every such routine and ends the one before it. The flag showing decides whether a move is
 * shown or queued, and currentFrame tells the folding loops and KeepBelowShownCards how far a card
 * is open.
 */
#include "game/hud/UI_CombatInstructionManager.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/FontType.h"
#include "game/core/localization/Localizer.h"
#include "game/core/variables/GameState.h"
#include "game/hud/StepBelow.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/phone/UI_PhoneScreen_Moves.h"

namespace TVX {
namespace {

/// The card waits this long in game time before it unfolds, so that the level-up panel comes first.
constexpr float kOpeningWait = 0.5f;
/// The pace at which the frames and the showing time are looked at.
constexpr float kTick = 0.025f;

bool InTutorial() {
    return GameState::CurrentState == GameStates::Tutorial;
}

bool HasTypeLabel(MoveTypes type) {
    return type == MoveTypes::Grab || type == MoveTypes::Aerial || type == MoveTypes::Running ||
           type == MoveTypes::Behind_Grab;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Translate(const Ref<Text>& label, std::string_view key, FontType font) {
    if (label) label->SetText(Localizer::instance()->GetTranslatedKey(key, font, *label));
}

} // namespace

REGISTER_TYPE(UI_CombatInstruction);

void UI_CombatInstruction::Describe(Type<UI_CombatInstruction>& type) {
    type.Field("moveIcons", &UI_CombatInstruction::moveIcons)
        .Field("inputTemplate", &UI_CombatInstruction::inputTemplate)
        .Field("inputSpawnParent", &UI_CombatInstruction::inputSpawnParent)
        .Field("displayObjects", &UI_CombatInstruction::displayObjects)
        .Field("newMove", &UI_CombatInstruction::newMove)
        .Field("newMovesAvailableText", &UI_CombatInstruction::newMovesAvailableText)
        .Field("moveName", &UI_CombatInstruction::moveName)
        .Field("moveType", &UI_CombatInstruction::moveType)
        .Field("backgroundImage", &UI_CombatInstruction::backgroundImage)
        .Field("backgroundAnimationFrames", &UI_CombatInstruction::backgroundAnimationFrames)
        .Field("timeBetweenFrames", &UI_CombatInstruction::timeBetweenFrames)
        .Field("timeShowing", &UI_CombatInstruction::timeShowing);
}

void UI_CombatInstruction::Awake() {
    GetObject().Root()->KeepAcrossSceneLoads();
}

void UI_CombatInstruction::ShowCombatInstruction(Ref<Data_MovesItem> _move) {
    if (!_move) return;
    // showing stays true from BeginCard until Close has folded the card, so a move that arrives
    // during the fold still queues.
    if (showing) {
        instructionQueue.push_back(_move);
        return;
    }
    if (GetObject().ActiveInHierarchy()) Play(MoveCard(_move));
}

void UI_CombatInstruction::ShowAvailableInDojo() {
    if (!GetObject().ActiveInHierarchy()) return;
    // The notice takes the card at once; the move it was showing comes again after it.
    if (showing && _shownMove) instructionQueue.insert(instructionQueue.begin(), _shownMove);
    // Must follow the insert above, because Play clears _shownMove.
    Play(DojoNotice());
}

void UI_CombatInstruction::ClearAllCombatInstructions() {
    instructionQueue.clear();
    // Folds from whatever frame the card has reached. The queue is emptied first, or Close would
    // go on to the next move.
    if (GetObject().ActiveInHierarchy()) Play(Close());
}

void UI_CombatInstruction::Play(Routine routine) {
    // One routine drives the card at a time: two would fill it with the contents of both.
    if (_card.IsRunning()) {
        // A stopped routine never reaches its own Close, so what it had shown is hidden here.
        _card.Stop();
        HideContent();
    }
    _shownMove = nullptr;
    _card = StartRoutine(std::move(routine));
}

void UI_CombatInstruction::HideContent() {
    SetShown(newMovesAvailableText ? Ref<SceneObject>(&newMovesAvailableText->GetObject()) : nullptr, false);
    SetShown(inputSpawnParent, false);
    for (const Ref<SceneObject>& shown : displayObjects) SetShown(shown, false);
}

void UI_CombatInstruction::BeginCard() {
    // Reset here as well, because ShowFrame returns early when there are no frames.
    currentFrame = 0;
    showing = true;
    ShowFrame(0);
    if (backgroundImage) backgroundImage->GetObject().SetActive(true);
    Translate(newMove, "LBL_NEW_MOVE", FontType::KOMTITA_BlackOutline);
}

Routine UI_CombatInstruction::MoveCard(Ref<Data_MovesItem> move) {
    _shownMove = move;
    BeginCard();
    // Both kinds of card share these labels, so each blanks what the other may have left.
    if (newMovesAvailableText) newMovesAvailableText->SetText("");
    Translate(moveName, move->ItemName(), FontType::KOMTXTB);
    co_await Seconds(kOpeningWait);
    // A tutorial may be running when the wait ends; the card stays folded until it is over.
    co_await Until([] { return !InTutorial(); });
    co_await Unfold();
    SetContentShown(true, true);
    if (move) {
        GenerateInputDisplay(*move);
        ShowMoveType(*move);
    }
    co_await Hold();
}

Routine UI_CombatInstruction::DojoNotice() {
    BeginCard();
    // Glyphs from an earlier move are switched off but stay in the pool for the next one.
    for (const Ref<UI_MovesItemInput>& glyph : inputItems) {
        if (glyph) glyph->GetObject().SetActive(false);
    }
    if (moveType) moveType->SetText("");
    if (moveName) moveName->SetText("");
    Translate(newMovesAvailableText, "LBL_NEW_MOVES_IN_DOJO", FontType::KOMTITA_BlackOutline);
    co_await Seconds(kOpeningWait);
    co_await Until([] { return !InTutorial(); });
    co_await Unfold();
    SetContentShown(true, false);
    if (newMovesAvailableText) newMovesAvailableText->GetObject().SetActive(true);
    co_await Hold();
}

// Returns whether the frame turned. With timeBetweenFrames at 0.03 and steps of 0.016 s, the first
// call brings the timer to 0.016 and the second to 0.032, which turns one frame and sets the timer
// back to zero.
bool UI_CombatInstruction::AdvanceFrame(int direction) {
    timeBetweenFramesTimer += Time::UnscaledDeltaTime();
    if (timeBetweenFramesTimer < timeBetweenFrames) return false;
    timeBetweenFramesTimer = 0;
    ShowFrame(currentFrame + direction);
    return true;
}

Routine UI_CombatInstruction::Unfold() {
    // Converting to int before subtracting makes this -1 for an empty list, so the loop is
    // skipped. With 8 frames it runs until frame 7.
    const int last = static_cast<int>(backgroundAnimationFrames.size()) - 1;
    while (currentFrame < last) {
        AdvanceFrame(1);
        co_await Seconds(kTick);
    }
}

Routine UI_CombatInstruction::Hold() {
    showingTimer = 0;
    while (showingTimer < timeShowing) {
        co_await RealSeconds(kTick);
        showingTimer += Time::UnscaledDeltaTime();
        // A tutorial card takes the screen, so the move card gives way at once.
        if (InTutorial()) showingTimer = timeShowing;
    }
    // Both kinds of card end here, so each of them folds up and moves the queue on.
    co_await Close();
}

Routine UI_CombatInstruction::Close() {
    HideContent();
    // Its move has had its time: a notice that takes the card while it folds does not bring it back.
    _shownMove = nullptr;
    while (currentFrame > 0) {
        AdvanceFrame(-1);
        co_await RealSeconds(kTick);
    }
    // Cleared before the next move is asked for, since ShowCombatInstruction would otherwise put
    // that move back on the queue.
    showing = false;
    if (instructionQueue.empty()) co_return;
    const Ref<Data_MovesItem> next = instructionQueue.front();
    instructionQueue.erase(instructionQueue.begin());
    ShowCombatInstruction(next);
}

void UI_CombatInstruction::ShowFrame(int frame) {
    if (backgroundAnimationFrames.empty()) return;
    // The clamp holds a step past either end on the first or last frame.
    currentFrame = std::clamp(frame, 0, static_cast<int>(backgroundAnimationFrames.size()) - 1);
    if (backgroundImage) backgroundImage->SetSprite(backgroundAnimationFrames[currentFrame]);
}

void UI_CombatInstruction::SetContentShown(bool shown, bool moveCard) {
    for (size_t i = 0; i < displayObjects.size(); ++i) {
        // The first display object belongs to move cards alone.
        if (i == 0 && !moveCard) continue;
        SetShown(displayObjects[i], shown);
    }
}

void UI_CombatInstruction::ShowMoveType(const Data_MovesItem& move) {
    if (!moveType) return;
    SceneObject& label = moveType->GetObject();
    // Other kinds of move go without a label, and one left by the move before must not stay.
    if (!HasTypeLabel(move.MoveType())) return label.SetActive(false);
    // A Grab move looks up MOVE_TYPE_GRAB, and its translation is then shown in brackets.
    const std::string key = "MOVE_TYPE_" + ToUpperAscii(EnumName(move.MoveType()));
    moveType->SetText(fmt::format("({})", Localizer::instance()->GetTranslatedKey(key, FontType::KOMTXTB, *moveType)));
    // Where the label shares its parent with the glyphs, those just made by GenerateInputDisplay
    // would otherwise come after it. Among 4 children it goes to index 3.
    if (const Ref<SceneObject> parent = label.Parent()) label.SetSiblingIndex(parent->ChildCount() - 1);
    label.SetActive(true);
}

void UI_CombatInstruction::GenerateInputDisplay(const Data_MovesItem& _move) {
    const std::vector<MoveInputs>& inputs = _move.Inputs();
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (inputItems.size() < i + 1) {
            const Ref<SceneObject> made = Instantiate(inputTemplate, inputSpawnParent);
            // A null entry is kept on failure, so that entry i still belongs to input i and the
            // template is not tried again for it.
            inputItems.push_back(made ? made->GetComponent<UI_MovesItemInput>() : nullptr);
            if (!inputItems.back()) Log::Error("{}'s glyph template has no UI_MovesItemInput", Name());
        }
        // Taken after the push_back, which may move the list's storage and leave an earlier
        // reference dangling.
        const Ref<UI_MovesItemInput>& glyph = inputItems[i];
        if (!glyph) continue;
        glyph->SetPlayer(_playerSlot);
        glyph->ShowInput(moveIcons, inputs[i]);
        glyph->GetObject().SetActive(true);
    }
    // The pool never shrinks: after a move with 3 inputs, one with 2 reuses entries 0 and 1 and
    // hides entry 2.
    for (size_t i = inputs.size(); i < inputItems.size(); ++i) {
        if (inputItems[i]) inputItems[i]->GetObject().SetActive(false);
    }
    SetShown(inputSpawnParent, true);
}

// Puts the card back to its folded, idle state. Moves still waiting are dropped, so enabling it
// again does not bring them up.
void UI_CombatInstruction::OnDisable() {
    HideContent();
    ShowFrame(0);
    if (backgroundImage) backgroundImage->GetObject().SetActive(false);
    timeBetweenFramesTimer = 0;
    currentFrame = 0;
    instructionQueue.clear();
    showing = false;
    _shownMove = nullptr;
}

REGISTER_TYPE(UI_CombatInstructionManager);

void UI_CombatInstructionManager::Describe(Type<UI_CombatInstructionManager>& type) {
    type.Field("combatInstructions", &UI_CombatInstructionManager::combatInstructions)
        .Method("ClearAllCombatInstructions", &UI_CombatInstructionManager::ClearAllCombatInstructions);
}

void UI_CombatInstructionManager::Awake() {
    GetObject().Root()->KeepAcrossSceneLoads();
    for (size_t slot = 0; slot < combatInstructions.size(); ++slot) {
        // The position in the list is the player's slot, so reordering the cards changes whose
        // device their glyphs follow.
        if (combatInstructions[slot]) combatInstructions[slot]->SetPlayerSlot(static_cast<int>(slot));
    }
}

void UI_CombatInstructionManager::OnDisable() {
    // Another manager may have been enabled since and taken the place; its entry must survive this
    // one's going.
    if (s_instance.Get() == this) s_instance = nullptr;
}

Ref<UI_CombatInstruction> UI_CombatInstructionManager::Card(int _index) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (_index < 0 || _index >= static_cast<int>(combatInstructions.size())) {
        Log::Error("No move card for player {}", _index);
        return nullptr;
    }
    return combatInstructions[static_cast<size_t>(_index)];
}

void UI_CombatInstructionManager::KeepBelowShownCards(RectTransform& piece, Vec2 home, float gap) {
    // Asked every frame: the list keeps its room from one frame to the next.
    static std::vector<Rect> shown;
    shown.clear();
    if (const Ref<UI_CombatInstructionManager> manager = Instance()) {
        for (const Ref<UI_CombatInstruction>& card : manager->combatInstructions) {
            // A card about to unfold still draws nothing on its first frame.
            if (card && card->IsActiveAndEnabled() && card->CurrentFrame() > 0)
                shown.push_back(ScreenArea(RectTransform::Of(card->GetObject())));
        }
    }
    // Called even with an empty list, because StepBelow then puts the piece back at its home.
    StepBelow(piece, home, shown, gap);
}

void UI_CombatInstructionManager::ShowCombatInstruction(int _index, Ref<Data_MovesItem> _move) {
    if (const Ref<UI_CombatInstruction> card = Card(_index)) card->ShowCombatInstruction(_move);
}

void UI_CombatInstructionManager::ShowAvailableInDojo(int _index) {
    if (const Ref<UI_CombatInstruction> card = Card(_index)) card->ShowAvailableInDojo();
}

void UI_CombatInstructionManager::ClearAllCombatInstructions(int _index) {
    if (const Ref<UI_CombatInstruction> card = Card(_index)) card->ClearAllCombatInstructions();
}

} // namespace TVX
