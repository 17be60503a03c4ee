#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
} // namespace engine

namespace TVX {

class Data_CharacterTickers;

/// A hidden developer panel with the active scene's name, its background picture and its door count, refreshed a
/// moment after every scene load.
class SceneInfoDisplay : public Singleton<SceneInfoDisplay>, public IAssetable {
public:
    static void Describe(Type<SceneInfoDisplay>& type);

    void UpdateSceneInfo();
    void Toggle();
    bool IsShown() const;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnSceneLoaded(const std::string& name, LoadMode mode);
    Routine Refresh();

    Ref<Text> _sceneNameText;
    Ref<Text> _imageNameText;
    Ref<Text> _doorCountText;
    Ref<Canvas> _canvas;
};

/// Lists the death barks of two sample enemies beside their translations, for checking the texts.
class UI_Debug_EnemyDeathMessages : public Component, public IAssetable {
public:
    static void Describe(Type<UI_Debug_EnemyDeathMessages>& type);

    void ShowFemaleDeathTexts() { ShowDeathTexts(_exampleFemaleTicker); }
    void ShowMaleDeathTexts() { ShowDeathTexts(_exampleMaleTicker); }

private:
    void Check() override;

    void ShowDeathTexts(const Ref<Data_CharacterTickers>& ticker);

    Ref<Data_CharacterTickers> _exampleFemaleTicker;
    Ref<Data_CharacterTickers> _exampleMaleTicker;
    Ref<RectTransform> _messageRect;
    std::vector<Ref<Text>> _deathTexts;
};

} // namespace TVX
