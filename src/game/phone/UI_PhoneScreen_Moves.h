#pragma once

#include <string>
#include <vector>

#include "game/persistence/items/Data_MovesItem.h"
#include "game/phone/UI_BaseDisplayItem.h"
#include "game/phone/UI_MenuScreen_Phone.h"

namespace engine {
class Image;
class Material;
class RectTransform;
class ScrollView;
class Sprite;
class Template;
class Text;
} // namespace engine

namespace TVX {

class ButtonPromptText;
class PlayerInventory;

/// One step of a move's input, drawn as a button glyph, an icon or a word, in the glyphs of the device in use.
class UI_MovesItemInput : public Component {
public:
    static void Describe(Type<UI_MovesItemInput>& type);

    void ShowInput(Ref<Data_MovesInputIcons> icons, MoveInputs input);
    /// Whose device the glyphs follow: each half of the keyboard has its own keys.
    void SetPlayer(int player);
    const std::string& ShownText() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGamepadChanged(bool /*active*/);

    bool _hasCurrentData = false;
    Ref<Data_MovesInputIcons> _currentInputIcons;
    MoveInputs _currentInputMove = MoveInputs::End;
    int _player = 0;
    Ref<ButtonPromptText> _buttonPrompt;
    Ref<Image> _inputImage;
    Ref<Text> _inputText;
};

/// A row of the move list: the move's name and kind, and its input as glyphs.
class UI_MovesItemDisplay : public UI_BaseDisplayItem {
public:
    static void Describe(Type<UI_MovesItemDisplay>& type);

    void Init(const std::string& title, MoveTypes type, Ref<Sprite> background, Ref<Material> selected,
              Ref<Material> unselected, Ref<UI_InputSelectable> previous);
    void GenerateInputDisplay(Ref<Data_MovesInputIcons> icons, const std::vector<MoveInputs>& inputs, int player = 0);
    void OnHover() override;
    void OnUnhover() override;
    void SetDisplayMaterial(bool hovered);

    const std::vector<Ref<UI_MovesItemInput>>& Inputs() const { return _spawnedInputs; }
    bool ShowsUnlock() const;

private:
    Ref<RectTransform> _inputIconContainer;
    Ref<Template> _inputIcon;
    Ref<Text> _textTitle;
    Ref<Text> _textType;
    std::vector<Ref<UI_MovesItemInput>> _spawnedInputs;
    Ref<Material> _selectedMaterial;
    Ref<Material> _unselectedMaterial;
};

/// The move list of a phone: every move that the character knows, in its list's order, with the moves learned since
/// the last look marked until first hovered. With a pad the list scrolls to keep the cursor in view.
class UI_PhoneScreen_Moves : public UI_MenuScreen_Phone {
public:
    static void Describe(Type<UI_PhoneScreen_Moves>& type);

    void Reset() override;
    void OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                       bool& _internalMove) override;

    void SpawnMoves();
    static bool CheckShowUnlock(const std::vector<int>& list, int index);
    void UnlockMove(Ref<Data_Item> move);

    std::vector<Ref<UI_MovesItemDisplay>> Rows() const;
    float ScrollTarget() const { return _scrollbarTargetValue; }

protected:
    void Update() override;
    void Check() override;

private:
    PlayerCharacters Character() const;
    /// The moves that the character knows, each shown in full from now on; fresh gets the places of those learned
    /// since the last look.
    std::vector<Ref<Data_MovesItem>> KnownMoves(std::vector<int>& fresh) const;
    Ref<UI_InputSelectable> AddRow(const Data_MovesItem& move, bool first, bool fresh,
                                   const Ref<UI_InputSelectable>& previous);

    Ref<RectTransform> _contentParent;
    Ref<Template> _movesItemTemplate;
    Ref<ScrollView> _scrollbar;
    float _scrollbarLerpTime = 0.15f;
    Ref<PlayerInventory> _movesInventory;
    float _scrollbarLerpEval = 0;
    float _scrollbarTargetValue = 1;
    float _scrollbarStartValue = 1;
    bool _firstSpawn = true;
};

} // namespace TVX
