#pragma once

#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/localization/TextKey.h"
#include "game/menus/busstop/UI_BusStopNode.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace TVX {

class PlayerInput;

/// One player's travel menu, drawn on a phone: a route map of bus stops on which the player picks an unlocked
/// destination, by direction or by tapping, pays the fare and rides there. Time stands still while it is up, so it
/// counts and animates in real time.
class UI_BusStopMenu : public Singleton<UI_BusStopMenu> {
public:
    using NextDir = UI_BusStopNode::NextDir;

    static constexpr float kBlockInputDuration = 0.5f;

    static void Describe(Type<UI_BusStopMenu>& type);

    void Open();
    void Close();
    /// Raised by the close animation as it ends.
    void FireAction_OnCloseAnimationFinish();
    void OnTapBusNode(Ref<UI_BusStopNode> newNode);
    void OnTapTravel();

    Ref<UI_BusStopNode> CurrentlySelectedNode() const { return m_CurrentlySelectedNode; }
    Ref<UI_BusStopNode> ResidentNode() const { return m_ResidentNode; }
    const std::vector<Ref<UI_BusStopNode>>& Nodes() const { return m_Nodes; }
    bool SelectionMade() const { return m_SelectionMade; }
    /// The player slot whose input drives it and whose character pays.
    int PlayerSlot() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Check() override;

    void Initialize();
    static std::string CurrentSceneName();
    Ref<UI_BusStopNode> FindNodeForScene(const std::string& sceneName);
    void SelectNodeOfCurrentScene();
    void HandleInput();
    void MoveSelectionTo(Ref<UI_BusStopNode> node);
    void ShowDestination();
    void ConfirmOrRefuse();
    bool CanTravelToSelection() const;
    void Travel();
    void OnLoadingSceneFinished() { m_SelectionMade = false; }
    bool InputBlocked() const { return m_SelectionMade || m_BlockInputCountdown > 0 || _closing; }

    Ref<PlayerInput> m_PlayerInput;
    Ref<Animator> _animator;
    Ref<UI_BusStopNode> m_CurrentlySelectedNode;
    Ref<UI_BusStopNode> m_ResidentNode;
    Ref<SceneObject> m_NodesRoot;
    std::vector<Ref<UI_BusStopNode>> m_Nodes;
    Ref<SceneObject> m_LineLinksRoot;
    std::vector<Ref<UI_BusStopLineLink>> m_LineLinks;
    float m_SceneFadeTime = 1;
    Ref<Text> _menuTitle;
    TextKey _menuTitleLocKey;
    std::string m_SfxNavigation;
    std::string m_SfxNavigationNextLocked;
    std::string m_SfxConfirmSelection;
    std::string m_SfxCancel;
    std::string m_SfxTravel;
    Ref<Text> m_ItineraryDepartingPlacard;
    Ref<Text> m_ItineraryDestinationPlacard;
    Ref<Image> m_ItineraryDestinationHeadline;
    Ref<Image> m_ItineraryDestinationBillboard;
    bool m_SelectionMade = false;
    bool m_WaitForNeutralNavigation = false;
    float m_BlockInputCountdown = 0;
    /// From the close request to the end of its animation, so that a late press cannot travel or close again.
    bool _closing = false;
};

} // namespace TVX
