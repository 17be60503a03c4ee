#include "game/phone/StoreScreenParts.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/localization/Localizer.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/phone/Data_Store.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {

bool StoreScreenParts::IsShowing() const {
    return !_children.empty() && _children.front() && _children.front()->ActiveSelf();
}

void StoreScreenParts::ShowChildren(bool shown) {
    for (const Ref<SceneObject>& child : _children) {
        if (child) child->SetActive(shown);
    }
}

void StoreScreenParts::ResetScroll() {
    _scrollbarTargetValue = 1;
    if (_scrollbar) _scrollbar->SetValueWithoutNotify(1);
    _scrollbarStartValue = _scrollbar ? _scrollbar->GetValue() : 1;
    _scrollbarLerpEval = 0;
}

void StoreScreenParts::AimScroll(int index, int count) {
    if (count > 0) {
        const auto rows = static_cast<float>(count);
        const float target = (rows - static_cast<float>(index)) / rows;
        // Value 1 is the top; the last row goes all the way down.
        _scrollbarTargetValue = Approximately(target, 1 / rows) ? 0 : target;
    }
    _scrollbarStartValue = _scrollbar ? _scrollbar->GetValue() : _scrollbarTargetValue;
    _scrollbarLerpEval = 0;
}

void StoreScreenParts::EaseScroll() {
    if (!_scrollbar || _scrollbar->GetValue() == _scrollbarTargetValue) return;
    _scrollbarLerpEval = std::min(_scrollbarLerpEval + Time::UnscaledDeltaTime(), _scrollbarLerpTime);
    const float share = _scrollbarLerpTime > 0 ? Clamp01(_scrollbarLerpEval / _scrollbarLerpTime) : 1;
    _scrollbar->SetValue(_scrollbarStartValue + share * (_scrollbarTargetValue - _scrollbarStartValue));
}

void StoreScreenParts::ResetIntroObjects() {
    if (_slideIn) {
        for (const Ref<SceneObject>& object : _introObjectOrder) {
            if (object) object->SetLocalPosition(_introOffsetPositionPlayers);
        }
        return;
    }
    SetIntroFade(kClear);
}

Color StoreScreenParts::IntroFadeColor(float share) const {
    const float s = Clamp01(share);
    return {_introFadeColor.r * s, _introFadeColor.g * s, _introFadeColor.b * s, _introFadeColor.a * s};
}

void StoreScreenParts::SetIntroFade(Color color) const {
    for (const Ref<Image>& image : _introFadeImages) {
        if (image) image->SetColor(color);
    }
}

void StoreScreenParts::PlayPurchaseLine(const Data_Store& store) {
    const Ref<TVXAudio> audio = TVXAudio::instance();
    if (!_stringPurchaseVO.empty() && audio && _timeSincePurchaseVO < audio->GetAudioLength(_stringPurchaseVO)) return;
    _stringPurchaseVO = store.VOOnPurchase();
    _timeSincePurchaseVO = 0;
    PlayLine(_stringPurchaseVO);
}

void StoreScreenParts::ShowStoreArt(const Data_Store& store, Ref<Sprite> player0, Ref<Sprite> player1,
                                    FontType titleFont) {
    if (_storeBackgroundArt) _storeBackgroundArt->SetSprite(store.StoreBackgroundArt());
    if (_storeCounterArt) _storeCounterArt->SetSprite(store.StoreCounterArt());
    if (_npcArt) _npcArt->SetSprite(store.StoreNPCArt());
    if (_player0Art) _player0Art->SetSprite(player0);
    if (_player1Art) _player1Art->SetSprite(player1);
    if (_storeNameText && Localizer::instance())
        _storeNameText->SetText(Localizer::instance()->GetTranslatedKey(store.StoreName(), titleFont, *_storeNameText));
}

void StoreScreenParts::TakeTransitioner(const Ref<UI_ScreenManager>& manager) {
    if (_transitioner || !manager) return;
    manager->GetScreenTransitioner();
    _transitioner = manager->Transitioner();
}

void StoreScreenParts::ClearRows(std::vector<Ref<UI_InputSelectable>>& selectables) {
    for (const Ref<UI_InputSelectable>& selectable : selectables) {
        if (selectable) selectable->GetObject().Destroy();
    }
    selectables.clear();
}

void StoreScreenParts::ClearAllPlayerInputs() {
    for (const Ref<PlayerInput>& input : Scenes::FindAll<PlayerInput>()) input->ResetDebugMenuInput();
}

PlayerCharacters StoreScreenParts::CharacterInSlot(int slot) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> player =
        players && slot >= 0 && slot < 2 ? players->Players().at(static_cast<size_t>(slot)) : nullptr;
    return player ? player->ClassNameToPlayerCharacter() : PlayerCharacters::Count;
}

void StoreScreenParts::PlayLine(const std::string& path) {
    if (!path.empty() && TVXAudio::instance()) TVXAudio::instance()->PlayOneShot(path);
}

} // namespace TVX
