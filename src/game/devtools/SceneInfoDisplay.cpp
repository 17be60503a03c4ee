#include "game/devtools/SceneInfoDisplay.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/types/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/FontType.h"
#include "game/core/localization/Localizer.h"
#include "game/hud/dialog/Data_CharacterTickers.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// Long enough for a loaded room to have placed its background.
constexpr float kRefreshDelay = 0.25f;

std::string BackgroundName() {
    const Ref<SceneObject> background = Scenes::FindObject("GameplayBackground");
    const Ref<SpriteRenderer> renderer = background ? background->GetComponent<SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite ? renderer->sprite->Name() : "N/A";
}

} // namespace

REGISTER_TYPE(SceneInfoDisplay);

void SceneInfoDisplay::Describe(Type<SceneInfoDisplay>& type) {
    type.Field("_sceneNameText", &SceneInfoDisplay::_sceneNameText)
        .Field("_imageNameText", &SceneInfoDisplay::_imageNameText)
        .Field("_doorCountText", &SceneInfoDisplay::_doorCountText)
        .Method("UpdateSceneInfo", &SceneInfoDisplay::UpdateSceneInfo)
        .Method("Toggle", &SceneInfoDisplay::Toggle);
}

void SceneInfoDisplay::Awake() {
    GetObject().KeepAcrossSceneLoads();
    Scenes::OnLoaded.Add(this, &SceneInfoDisplay::OnSceneLoaded);
    _canvas = GetComponent<Canvas>();
}

void SceneInfoDisplay::Start() {
    UpdateSceneInfo();
    if (_canvas) _canvas->SetEnabled(false);
}

void SceneInfoDisplay::OnDestroy() {
    Scenes::OnLoaded.RemoveAll(this);
}

void SceneInfoDisplay::OnSceneLoaded(const std::string& /*name*/, LoadMode /*mode*/) {
    UpdateSceneInfo();
}

void SceneInfoDisplay::UpdateSceneInfo() {
    StartRoutine(Refresh());
}

void SceneInfoDisplay::Toggle() {
    if (_canvas) _canvas->SetEnabled(!_canvas->IsEnabled());
}

bool SceneInfoDisplay::IsShown() const {
    return _canvas && _canvas->IsEnabled();
}

Routine SceneInfoDisplay::Refresh() {
    co_await Seconds(kRefreshDelay);
    if (_sceneNameText) _sceneNameText->SetText("Scene Name: " + Scenes::ActiveName());
    if (_imageNameText) _imageNameText->SetText("Image Name: " + BackgroundName());
    if (_doorCountText) _doorCountText->SetText(fmt::format("Door Count: {}", Scenes::FindAll<Door>().size()));
}

REGISTER_TYPE(UI_Debug_EnemyDeathMessages);

void UI_Debug_EnemyDeathMessages::Describe(Type<UI_Debug_EnemyDeathMessages>& type) {
    type.Field("_exampleFemaleTicker", &UI_Debug_EnemyDeathMessages::_exampleFemaleTicker)
        .Field("_exampleMaleTicker", &UI_Debug_EnemyDeathMessages::_exampleMaleTicker)
        .Field("_messageRect", &UI_Debug_EnemyDeathMessages::_messageRect)
        .Field("_deathTexts", &UI_Debug_EnemyDeathMessages::_deathTexts)
        .Method("ShowFemaleDeathTexts", &UI_Debug_EnemyDeathMessages::ShowFemaleDeathTexts)
        .Method("ShowMaleDeathTexts", &UI_Debug_EnemyDeathMessages::ShowMaleDeathTexts);
}

void UI_Debug_EnemyDeathMessages::Check() {
    for (const Ref<Data_CharacterTickers>& ticker : {_exampleFemaleTicker, _exampleMaleTicker}) {
        if (ticker && ticker->Dialogs.Dies.size() < _deathTexts.size())
            Log::Error("{} has fewer death barks than {} has texts", ticker->Name(), Name());
    }
}

void UI_Debug_EnemyDeathMessages::ShowDeathTexts(const Ref<Data_CharacterTickers>& ticker) {
    if (_messageRect) _messageRect->GetObject().SetActive(!_messageRect->GetObject().ActiveSelf());
    if (!ticker) return;
    for (size_t i = 0; i < _deathTexts.size() && i < ticker->Dialogs.Dies.size(); ++i) {
        const std::string& key = ticker->Dialogs.Dies[i];
        Text& text = *_deathTexts[i];
        const std::string translated = Localizer::instance()->GetTranslatedKey(key, FontType::KOMTITA, text);
        text.SetText(fmt::format("{}: <color=red>{}</color>", key, translated));
    }
}

} // namespace TVX
