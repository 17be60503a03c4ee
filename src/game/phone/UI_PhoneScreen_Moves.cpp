/*
 * Fills a phone page with one row for each acquired move of the player's character, and draws each
 * row's button sequence as a run of small cells. Reset takes the character's inventory, respawns
 * the rows and sends the scroll position back to 1. While spawning, each row passes its selectable
 * on to the next, so the rows form a chain in inventory order. Selection moves set a scroll target
 * that Update then eases towards. The cells remember their last input, so they can redraw
 * themselves when the gamepad state or the player changes.
 */
#include "game/phone/UI_PhoneScreen_Moves.h"

#include "engine/assets/Template.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/inventory/PlayerInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {

REGISTER_TYPE(UI_MovesItemInput);
REGISTER_TYPE(UI_MovesItemDisplay, UI_BaseDisplayItem);
REGISTER_TYPE(UI_PhoneScreen_Moves, UI_MenuScreen_Phone);

void UI_MovesItemInput::Describe(Type<UI_MovesItemInput>& type) {
    type.Field("_buttonPrompt", &UI_MovesItemInput::_buttonPrompt)
        .Field("_inputImage", &UI_MovesItemInput::_inputImage)
        .Field("_inputText", &UI_MovesItemInput::_inputText);
}

// Paired with the removal in OnDisable, so a disabled cell gets no calls from the gamepad
// variable. A cell without a prompt or variable simply doesn't listen.
void UI_MovesItemInput::OnEnable() {
    if (_buttonPrompt && _buttonPrompt->GamepadActiveVariable())
        _buttonPrompt->GamepadActiveVariable()->OnValueChanged.Add(this, &UI_MovesItemInput::OnGamepadChanged);
}

void UI_MovesItemInput::OnDisable() {
    if (_buttonPrompt && _buttonPrompt->GamepadActiveVariable())
        _buttonPrompt->GamepadActiveVariable()->OnValueChanged.RemoveAll(this);
}

// The new state is ignored because ShowInput asks the prompt for its sprite asset again. The guard
// covers a change that arrives before the cell was given an input, when there is nothing to
// replay.
void UI_MovesItemInput::OnGamepadChanged(bool /*active*/) {
    if (_hasCurrentData) ShowInput(_currentInputIcons, _currentInputMove);
}

// Called before the first ShowInput, this just stores the player; called later with a different
// player, it redraws the stored input with that player's sprite asset.
void UI_MovesItemInput::SetPlayer(int player) {
    if (player == _player) return;
    _player = player;
    if (_hasCurrentData) ShowInput(_currentInputIcons, _currentInputMove);
}

const std::string& UI_MovesItemInput::ShownText() const {
    // Static because the method returns a reference: a local empty string would be gone by the
    // time the caller read it.
    static const std::string kNone;
    return _inputText ? _inputText->GetText() : kNone;
}

void UI_MovesItemInput::ShowInput(Ref<Data_MovesInputIcons> icons, MoveInputs input) {
    // The arguments are stored before the text check, since OnGamepadChanged and SetPlayer replay
    // them later.
    _hasCurrentData = true;
    _currentInputIcons = icons;
    _currentInputMove = input;
    if (!_inputText) return;
    if (_buttonPrompt) _inputText->SetSpriteAsset(_buttonPrompt->GetPlatformSpriteAsset(_player));
    const auto glyph = [](PromptType prompt) { return ButtonPromptText::GetPromptKey(prompt); };
    // Words go through the localizer, which also receives the text component and font type; the
    // comma and plus below are shown as they are.
    const auto word = [this](std::string_view key) {
        return Localizer::instance()->GetTranslatedKey(key, FontType::OdinRounded, *_inputText);
    };
    std::string shown;
    switch (input) {
        case MoveInputs::A: shown = glyph(PromptType::A); break;
        case MoveInputs::B: shown = glyph(PromptType::B); break;
        case MoveInputs::X: shown = glyph(PromptType::X); break;
        case MoveInputs::Y: shown = glyph(PromptType::Y); break;
        case MoveInputs::Up: shown = glyph(PromptType::MoveUp); break;
        case MoveInputs::Down: shown = glyph(PromptType::MoveDown); break;
        case MoveInputs::Left: shown = glyph(PromptType::MoveLeft); break;
        case MoveInputs::Right: shown = glyph(PromptType::MoveRight); break;
        case MoveInputs::Block: shown = glyph(PromptType::RTrigger); break;
        // Dash is drawn as a picture: shown stays empty, which turns the image on below. Without
        // icons the image keeps the sprite it had.
        case MoveInputs::Dash:
            if (_inputImage && icons) _inputImage->SetSprite(icons->GetIcon(MoveInputs::Dash));
            break;
        case MoveInputs::Rapidly: shown = word("LBL_BUTTON_RAPIDLY"); break;
        case MoveInputs::Charge: shown = word("LBL_BUTTON_CHARGE"); break;
        case MoveInputs::Comma: shown = ","; break;
        case MoveInputs::Plus: shown = "+"; break;
        case MoveInputs::End: break;
    }
    // Text and image exclude each other. An input that yields a string hides the image, and one
    // that leaves the string empty shows it, so a new case needs no switching of its own.
    if (_inputImage) _inputImage->SetEnabled(shown.empty());
    _inputText->SetText(shown);
}

void UI_MovesItemDisplay::Describe(Type<UI_MovesItemDisplay>& type) {
    type.Field("_inputIconContainer", &UI_MovesItemDisplay::_inputIconContainer)
        .Field("_inputIcon", &UI_MovesItemDisplay::_inputIcon)
        .Field("_textTitle", &UI_MovesItemDisplay::_textTitle)
        .Field("_textType", &UI_MovesItemDisplay::_textType)
        .Method("SetDisplayMaterial", &UI_MovesItemDisplay::SetDisplayMaterial);
}

void UI_MovesItemDisplay::Init(const std::string& title, MoveTypes type, Ref<Sprite> background, Ref<Material> selected,
                               Ref<Material> unselected, Ref<UI_InputSelectable> previous) {
    if (!_inputSelectable) _inputSelectable = GetComponent<UI_InputSelectable>();
    GetObject().SetName("MovesItem: " + title);
    const Localizer& localizer = *Localizer::instance();
    if (_textTitle) _textTitle->SetText(localizer.GetTranslatedKey(title, FontType::OdinRounded, *_textTitle));
    // The key is built from the enumerator's name, so an enumerator called Kick would look up
    // MOVE_TYPE_KICK. Renaming an enumerator therefore changes which translation is found.
    if (_textType)
        _textType->SetText(
            localizer.GetTranslatedKey("MOVE_TYPE_" + ToUpperAscii(EnumName(type)), FontType::KOMTXTB, *_textType));
    _selectedMaterial = selected;
    _unselectedMaterial = unselected;
    SetBackgroundImage(background);
    if (_inputSelectable) StackUnder(*_inputSelectable, previous);
}

// Appends one cell per input, in the order given, separators included. Nothing is cleared first,
// so a second call on the same row would add a second run of cells; AddRow calls it once on each
// new row.
void UI_MovesItemDisplay::GenerateInputDisplay(Ref<Data_MovesInputIcons> icons, const std::vector<MoveInputs>& inputs,
                                               int player) {
    if (!_inputIcon || !_inputIconContainer) return;
    for (const MoveInputs input : inputs) {
        const Ref<UI_MovesItemInput> glyph =
            Instantiate(_inputIcon, &_inputIconContainer->GetObject())->GetComponent<UI_MovesItemInput>();
        if (!glyph) continue;
        // The player is set first so that the single ShowInput below already picks the right
        // sprite asset, with no second draw.
        glyph->SetPlayer(player);
        glyph->ShowInput(icons, input);
        _spawnedInputs.push_back(glyph);
    }
}

void UI_MovesItemDisplay::SetDisplayMaterial(bool hovered) {
    if (_backgroundImage) _backgroundImage->SetMaterial(hovered ? _selectedMaterial : _unselectedMaterial);
}

// Hovering also takes away the unlock mark, and OnUnhover doesn't bring it back, so the mark lasts
// until the row is first hovered.
void UI_MovesItemDisplay::OnHover() {
    SetDisplayMaterial(true);
    ToggleUnlockGraphic(false);
}

void UI_MovesItemDisplay::OnUnhover() {
    SetDisplayMaterial(false);
}

bool UI_MovesItemDisplay::ShowsUnlock() const {
    return _unlockGraphic && _unlockGraphic->IsEnabled();
}

void UI_PhoneScreen_Moves::Describe(Type<UI_PhoneScreen_Moves>& type) {
    type.Field("_contentParent", &UI_PhoneScreen_Moves::_contentParent)
        .Field("_movesItemTemplate", &UI_PhoneScreen_Moves::_movesItemTemplate)
        .Field("_scrollbar", &UI_PhoneScreen_Moves::_scrollbar)
        .Field("_scrollbarLerpTime", &UI_PhoneScreen_Moves::_scrollbarLerpTime)
        .Method("UnlockMove", &UI_PhoneScreen_Moves::UnlockMove);
}

// AddRow uses both references without testing them, so they must be set on the screen's object.
void UI_PhoneScreen_Moves::Check() {
    if (!_contentParent || !_movesItemTemplate)
        GetObject().Source().Fail("the move list needs its rows and their template");
}

// Prefers the character of the live player. With no player manager, an id outside 0 to 1 or an
// empty player slot, it falls back to the character held in the global settings.
PlayerCharacters UI_PhoneScreen_Moves::Character() const {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> player = players && _playerID >= 0 && _playerID <= 1 ? players->Players().at(_playerID) : nullptr;
    return player ? player->ClassNameToPlayerCharacter() : GlobalSettings::instance()->GetPlayerCharacter(_playerID);
}

// Built anew on each call. Entries without a row display are left out, so an index here can differ
// from one in _selectables if any are skipped.
std::vector<Ref<UI_MovesItemDisplay>> UI_PhoneScreen_Moves::Rows() const {
    std::vector<Ref<UI_MovesItemDisplay>> rows;
    for (const Ref<UI_InputSelectable>& item : _selectables) {
        if (const Ref<UI_MovesItemDisplay> row = item ? item->GetComponent<UI_MovesItemDisplay>() : nullptr)
            rows.push_back(row);
    }
    return rows;
}

void UI_PhoneScreen_Moves::Reset() {
    UI_MenuScreen_Phone::Reset();
    const PlayerCharacters character = Character();
    if (const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance()) {
        // The inventory reference and the acquired moves are brought up to date before SpawnMoves,
        // which filters on what is acquired. CheckStartSelection comes after it because SpawnMoves
        // sets the start selectable.
        _movesInventory = inventory->Of(character).MoveInventory;
        inventory->LoadAcquiredMoves(character);
    }
    SpawnMoves();
    CheckStartSelection();
    // Target, start and position all become 1, so Update finds nothing to ease and a scroll left
    // over from the last visit can't resume.
    _scrollbarTargetValue = _scrollbarStartValue = 1;
    _scrollbarLerpEval = 0;
    if (_scrollbar) _scrollbar->SetNormalizedPosition(1);
}

bool UI_PhoneScreen_Moves::CheckShowUnlock(const std::vector<int>& list, int index) {
    return std::ranges::find(list, index) != list.end();
}

void UI_PhoneScreen_Moves::SpawnMoves() {
    for (const Ref<UI_InputSelectable>& item : _selectables) {
        if (item) item->GetObject().Destroy();
    }
    _selectables.clear();
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    if (!inventory) return;
    const PlayerCharacters character = Character();
    // An inventory that is missing, has no items or begins with a null item is fetched again
    // before use.
    if (!_movesInventory || _movesInventory->Items().empty() || !_movesInventory->Items().front()) {
        Log::Info("The move list of {} was empty; taking it again", EnumName(character));
        _movesInventory = inventory->Of(character).MoveInventory;
    }
    // Runs before KnownMoves reads the list, so moves acquired by this call get their rows in the
    // same fill.
    inventory->UnlockLevelMoves(character, 1);
    if (!_movesInventory) return;

    std::vector<int> fresh;
    const std::vector<Ref<Data_MovesItem>> known = KnownMoves(fresh);
    Ref<UI_InputSelectable> previous;
    // The index i counts shown rows, not inventory slots, and matches the numbers KnownMoves puts
    // in fresh. Each new row becomes the previous one for the next.
    for (int i = 0; i < static_cast<int>(known.size()); ++i) {
        previous = AddRow(*known[i], i == 0, CheckShowUnlock(fresh, i), previous);
        _selectables.push_back(previous);
    }
    _startSelectable = _selectables.empty() ? nullptr : _selectables.front();
    _firstSpawn = false;
}

// Returns the acquired moves in inventory order and lists in fresh the positions of those to be
// marked as newly unlocked. Although const, it calls FullDisplayUnlock on the inventory's own
// items.
std::vector<Ref<Data_MovesItem>> UI_PhoneScreen_Moves::KnownMoves(std::vector<int>& fresh) const {
    std::vector<Ref<Data_MovesItem>> known;
    for (const Ref<Data_Item>& item : _movesInventory->Items()) {
        const Ref<Data_MovesItem> move = item.As<Data_MovesItem>();
        if (!move || !move->Acquired()) continue;
        // The size before the push is the index this move is about to take: with items locked,
        // acquired, newly unlocked, the third gets index 1. The first fill marks nothing.
        // PreviouslyLocked must be read before FullDisplayUnlock is called on the move.
        if (!_firstSpawn && move->PreviouslyLocked()) fresh.push_back(static_cast<int>(known.size()));
        move->FullDisplayUnlock();
        known.push_back(move);
    }
    return known;
}

Ref<UI_InputSelectable> UI_PhoneScreen_Moves::AddRow(const Data_MovesItem& move, bool first, bool fresh,
                                                     const Ref<UI_InputSelectable>& previous) {
    const Ref<UI_MovesItemDisplay> row =
        Instantiate(_movesItemTemplate, &_contentParent->GetObject())->GetComponent<UI_MovesItemDisplay>();
    const Ref<Data_MovesDisplayInfo> look = move.DisplayInfo();
    // A move without display info still gets its row, with null icons, background and materials.
    row->GenerateInputDisplay(look ? look->MoveIcons() : nullptr, move.Inputs(), _playerID);
    row->Init(move.ItemName(), move.MoveType(), look ? move.GetBackgroundSprite(move.MoveType()) : nullptr,
              look ? look->MaterialSelected() : nullptr, look ? look->MaterialUnselected() : nullptr, previous);
    // The first row is highlighted directly instead of through OnHover, which would hide the
    // unlock graphic.
    row->SetDisplayMaterial(first);
    row->ToggleUnlockGraphic(fresh);
    return row->InputSelectable();
}

// Matches by name, so every item of that name is unlocked, and an unknown name changes nothing.
// Rows aren't rebuilt here; SpawnMoves picks the move up on the next Reset.
void UI_PhoneScreen_Moves::UnlockMove(Ref<Data_Item> move) {
    if (!_movesInventory || !move) return;
    for (const Ref<Data_Item>& item : _movesInventory->Items()) {
        if (const Ref<Data_MovesItem> known = item.As<Data_MovesItem>(); known && known->Name() == move->Name())
            known->UnlockItem();
    }
}

void UI_PhoneScreen_Moves::OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                         bool& _internalMove) {
    if (SilencedByCard(_makeSound, _internalMove)) return;
    // The base call comes first because _selectable is passed by reference and may be changed by
    // it; the search below needs the row moved to.
    UI_MenuScreen_Phone::OnPlayerMoved(_player, _dir, _selectable, _makeSound, _internalMove);
    const auto found = std::ranges::find(_selectables, _selectable);
    // A selectable outside the list gives row -1, which is handed on to ScrollPlaceOf.
    const int row = found == _selectables.end() ? -1 : static_cast<int>(found - _selectables.begin());
    _scrollbarTargetValue = ScrollPlaceOf(row, static_cast<int>(_selectables.size()));
    // Easing restarts from where the bar is now, so a move made in mid-scroll carries on without a
    // jump.
    _scrollbarStartValue = _scrollbar ? _scrollbar->NormalizedPosition() : 1;
    _scrollbarLerpEval = 0;
    _makeSound = true;
}

void UI_PhoneScreen_Moves::Update() {
    // Without an active gamepad the bar is left alone, so easing doesn't pull against other ways
    // of scrolling.
    if (!_scrollbar || !IsGamepadActive()) return;
    if (_scrollbar->NormalizedPosition() == _scrollbarTargetValue) return;
    // Unscaled time keeps the list scrolling while game time is slowed or stopped. The cap holds
    // the elapsed time at the full duration.
    _scrollbarLerpEval = std::min(_scrollbarLerpEval + Time::UnscaledDeltaTime(), _scrollbarLerpTime);
    // From 1 to a target of 0.5 over 0.2 seconds, 0.05 seconds in gives t = 0.25 and a position of
    // 0.875. A duration of zero jumps straight to the target and avoids the division.
    const float t = _scrollbarLerpTime > 0 ? std::clamp(_scrollbarLerpEval / _scrollbarLerpTime, 0.0f, 1.0f) : 1;
    _scrollbar->SetNormalizedPosition(_scrollbarStartValue + t * (_scrollbarTargetValue - _scrollbarStartValue));
}

} // namespace TVX
