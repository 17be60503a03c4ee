/*
 * Runs two separate coroutine flows from Start: one builds the interface from the template list,
 * the other waits for the first main menu and then hides the listed pieces. Each finished scene
 * load starts the same menu pass again, which hides, shows or leaves the pieces by the active
 * scene's name. Hiding fills disableOnMainMenuObjects and showing reads it, so a piece comes back
 * only if an earlier pass recorded it.
 */
#include "game/hud/UI_GameplayCanvas.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/hud/UI_HUDManager.h"

namespace TVX {
namespace {

constexpr float kFirstSpawnDelay = 0.25f;
constexpr float kPassDelay = 0.05f;
/// Before a piece whose name holds this, which the level's own start-up may still be switching on.
constexpr std::string_view kLevelPiece = "Level";
constexpr float kLevelPieceDelay = 0.5f;
constexpr float kBetweenPasses = 0.25f;
constexpr std::string_view kMainMenu = "MainMenu";
constexpr std::string_view kLoadFromSave = "LoadFromSave";

} // namespace

Wait WaitForMainMenu() {
    return Until([] { return Scenes::ActiveName() == kMainMenu; });
}

void UI_GameplayCanvas::TransformTemplate::Describe(Type<TransformTemplate>& type) {
    type.Field("TemplateName", &TransformTemplate::TemplateName)
        .Field("Template", &TransformTemplate::Template)
        .Field("Parent", &TransformTemplate::Parent);
}

REGISTER_TYPE(UI_GameplayCanvas);

void UI_GameplayCanvas::Describe(Type<UI_GameplayCanvas>& type) {
    type.Field("_templatesToSpawn", &UI_GameplayCanvas::_templatesToSpawn)
        .Field("_timeBetweenTemplates", &UI_GameplayCanvas::_timeBetweenTemplates)
        .Field("_childSortOrder", &UI_GameplayCanvas::_childSortOrder)
        .Field("_disableOnMainMenu", &UI_GameplayCanvas::_disableOnMainMenu);
}

// The subscription lasts only while this is enabled, and OnDisable takes it back. With no loader
// present, nothing is subscribed.
void UI_GameplayCanvas::OnEnable() {
    if (const Ref<SceneLoader> loader = SceneLoader::FindInstance())
        loader->OnLoadingSceneFinished.Add(this, &UI_GameplayCanvas::OnLoadingSceneFinished);
}

void UI_GameplayCanvas::OnDisable() {
    if (const Ref<SceneLoader> loader = SceneLoader::FindInstance()) loader->OnLoadingSceneFinished.RemoveAll(this);
}

void UI_GameplayCanvas::Start() {
    s_instance = &GetObject();
    GetObject().KeepAcrossSceneLoads();
    StartRoutine(SpawnTemplates());
    StartRoutine(WatchForMainMenu());
}

// A template that yields no copy is skipped along with its pause. With the default 0.05 s pause,
// ten copies take about 0.25 + 10 * 0.05 = 0.75 s before the children are sorted.
Routine UI_GameplayCanvas::SpawnTemplates() {
    co_await Seconds(kFirstSpawnDelay);
    for (const TransformTemplate& entry : _templatesToSpawn) {
        const Ref<SceneObject> copy = Instantiate(entry.Template);
        if (!copy) continue;
        Log::Info("Spawning: {}", copy->Name());
        copy->SetActive(true);
        // The rename must precede the chain test below and SortChildren, as both go by this name.
        copy->SetName(entry.TemplateName);
        SceneObject& parent = entry.Parent ? *entry.Parent : GetObject();
        copy->SetParent(&parent, Keep::LocalPlacement);
        copy->SetLocalScale({1, 1, 1});
        if (const Ref<RectTransform> rect = copy->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
        // Read after the anchored position is set, so that x and y keep its result and only the
        // depth is flattened.
        const Vec3 placed = copy->LocalPosition();
        copy->SetLocalPosition({placed.x, placed.y, 0});
        // Chains frame the interface, so they are drawn behind it.
        if (ToLowerAscii(copy->Name()).find("chain") != std::string::npos) copy->SetSiblingIndex(0);
        co_await Seconds(_timeBetweenTemplates);
    }
    SortChildren();
    _spawned = true;
}

// An index counts names in the list, not children found: in A, B, C with B missing, C is still
// given index 2. Where children share a name, the first one is moved.
void UI_GameplayCanvas::SortChildren() {
    const std::vector<Ref<SceneObject>> children = GetObject().Children();
    for (size_t index = 0; index < _childSortOrder.size(); ++index) {
        const auto child = std::ranges::find_if(
            children, [&](const Ref<SceneObject>& each) { return each && each->Name() == _childSortOrder[index]; });
        if (child != children.end()) (*child)->SetSiblingIndex(static_cast<int>(index));
    }
}

void UI_GameplayCanvas::OnLoadingSceneFinished() {
    StartRoutine(MainMenuPass());
}

// Makes one pass and ends; later visits to the menu rely on the loader's event.
Routine UI_GameplayCanvas::WatchForMainMenu() {
    co_await WaitForMainMenu();
    co_await MainMenuPass();
}

Routine UI_GameplayCanvas::MainMenuPass() {
    co_await Seconds(kPassDelay);
    const std::string& active = Scenes::ActiveName();
    Log::Info("Gameplay interface in {}", active);
    // This scene leaves the pieces as they are, neither shown nor hidden.
    if (active == kLoadFromSave) co_return;
    if (active != kMainMenu) {
        ShowPieces();
        co_return;
    }
    co_await HidePieces();
}

void UI_GameplayCanvas::ShowPieces() {
    for (size_t i = 0; i < disableOnMainMenuObjects.size(); ++i) {
        const Ref<SceneObject>& piece = disableOnMainMenuObjects[i];
        if (!piece) continue;
        piece->SetActive(true);
        // Only the first piece ever recorded has its HUD texts localized again.
        if (i != 0) continue;
        if (const Ref<UI_HUDManager> hud = piece->GetComponent<UI_HUDManager>()) hud->RelocalizeHUDS();
    }
}

// Repeats until none of the listed names is found, so a piece that turns up or is switched on
// between passes is hidden too.
Routine UI_GameplayCanvas::HidePieces() {
    const auto activeOne = [](const std::string& name) { return Scenes::FindObject(name); };
    while (std::ranges::any_of(_disableOnMainMenu, activeOne)) {
        for (const std::string& name : _disableOnMainMenu) {
            if (name.find(kLevelPiece) != std::string::npos) co_await Seconds(kLevelPieceDelay);
            const Ref<SceneObject> piece = Scenes::FindObject(name);
            if (!piece) continue;
            // Passes repeat and may overlap, so a piece is recorded once only.
            if (std::ranges::find(disableOnMainMenuObjects, piece) == disableOnMainMenuObjects.end())
                disableOnMainMenuObjects.push_back(piece);
            piece->SetActive(false);
        }
        co_await RealSeconds(kBetweenPasses);
    }
}

} // namespace TVX
