#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/panel/cb_ui_manager.h"

namespace engine {
class EventSystem;
class GraphicRaycaster;
struct Gesture;
}  // namespace engine

namespace Game {
struct LotteryDataList;
}  // namespace Game

namespace vorda {

class ActionPool;
class ObjPool;
class AssetPreload;
class CBGameUICamera;
class CBLuaPanel;
class CEventTouchDistrubtion;

/// The front door to every screen, and the anchor of the UI in the scene. It sits on "GameUIRoot", which outlasts scene
/// loads.
///
///     CBGameUIManager::Instance()->OpenWindow<NotesPanel>();
///
/// `poolID`, `isLockBelow` and `fromBack` are accepted for the sake of scripts, and change nothing.
class CBGameUIManager : public Component {
 public:
  CBGameUIManager();
  ~CBGameUIManager() override;

  /// Absent until the start-up scene has been loaded.
  static Handle<CBGameUIManager> Instance();
  /// The one that `Instance` found last.
  static Handle<CBGameUIManager> _instance;

  /// Scripts know it by the name of the field that holds it.
  KNOWN_AS("_ui") Handle<CBUIManager> Registry() const { return ui; }

  // Opening: cb_game_ui_manager.cpp.

  /// Gives nothing when the panel's function is locked. Throws when there is no such panel, or it has no template.
  /// With a `parentPanelName` the panel sorts directly above that one, in place of above all.
  Handle<ICBPanel> OpenWindow(const std::string& key, bool closeSameLayer, bool isLockBelow,
                              const Action<>& callbackBeforeOpen, bool fromBack = false, int poolID = -1,
                              const std::string& parentPanelName = "");
  Handle<ICBPanel> OpenWindow(const std::string& key, int poolID = -1);
  Handle<ICBPanel> OpenWindow(const std::string& key, bool closeSameLayer, int poolID = -1);
  Handle<ICBPanel> OpenWindow(const std::string& key, const Action<>& callbackBeforeOpen, int poolID = -1);
  /// These remember where the panel was opened from, for `Back`.
  Handle<ICBPanel> OpenWindow(const std::string& key, Handle<ICBPanel> sourcePanel, bool closeSameLayer,
                              bool isLockBelow);
  Handle<ICBPanel> OpenWindow(const std::string& key, const std::string& sourcePanel, bool closeSameLayer = true,
                              bool isLockBelow = true, const Action<>& callbackBeforeOpen = nullptr);
  /// Keeps a literal from being taken for `closeSameLayer`.
  template <std::size_t N, class... Rest>
  Handle<ICBPanel> OpenWindow(const std::string& key, const char (&sourcePanel)[N], const Rest&... rest) {
    return OpenWindow(key, std::string(sourcePanel), rest...);
  }

  template <class T>
  Handle<T> OpenWindow(bool closeSameLayer = true, bool isLockBelow = true,
                       const Action<>& callbackBeforeOpen = nullptr, int poolID = -1) {
    return OpenWindow(NameOf<T>(), closeSameLayer, isLockBelow, callbackBeforeOpen, false, poolID).template As<T>();
  }
  template <class T>
  Handle<T> OpenWindow(int poolID) {
    return OpenWindow<T>(true, true, nullptr, poolID);
  }
  template <class T>
  Handle<T> Open(int poolID = -1) {
    return OpenWindow<T>(poolID);
  }
  template <class T>
  Handle<T> OpenSubPanel(int poolID = -1) {
    const Handle<T> panel = OpenWindow<T>(poolID);
    if (panel) panel->GetRectTransform()->SetAsLastSibling();
    return panel;
  }
  /// If it is a script panel, its function `setupFunc` is then called with `data`.
  void OpenLuaWindow(const std::string& key, bool closeSameLayer, const std::string& setupFunc, const Any& data,
                     int poolID = -1);
  /// The registered panel, or else a new one that is not shown yet: from the script "UIMain/<key>" if there is one, or
  /// else of the class of that name.
  Handle<ICBPanel> GenarateUI(const std::string& key, int poolID = -1);

  // Looking up. A parked panel counts as absent.

  /// With `wichCache` a parked panel is found too, and leaves its cache.
  Handle<ICBPanel> GetPanel(const std::string& key, bool wichCache = false);
  template <class T>
  Handle<T> GetPanel() {
    return GetPanel(NameOf<T>()).template As<T>();
  }
  Handle<CBLuaPanel> GetLuaPanel(const std::string& key);
  std::vector<Handle<ICBPanel>> GetActivePanels() const;
  Handle<ICBPanel> TopPanel() const { return _topPanel; }
  /// The panel that would be on top without `above`.
  Handle<ICBPanel> PanelUnder(Handle<ICBPanel> above) const;
  bool HaveFullScreenPanel() const;
  /// Runs the culling of covered full-screen panels.
  void CheckTopPanel(const std::string& key = "");
  /// Finds the top panel again and refreshes it, changed or not.
  void RefreshTopPanel();

  // Closing, going back and hiding.

  void CloseWindow(const std::string& key, bool realClose = false);
  template <class T>
  void CloseWindow() {
    CloseWindow(NameOf<T>());
  }
  /// Spares sub-panels, and unless told otherwise those with a constant order.
  void ClosePanels(const std::string& ingorPanelName = "", bool closeConstPanel = false);
  void ClearUI();
  void ClearUIButPanel(const std::vector<std::string>& names);
  void ClearChangeSceneUI();
  /// Gives the panel that `key` was opened from: opened again if it has closed, and shown if it was the last disabled.
  Handle<ICBPanel> Back(const std::string& key);
  void DisableWindow(const std::string& panelName);
  void EnableWindow(const std::string& panelName);
  /// Until it is enabled again, the panel cannot be closed.
  void LockAndDisablePanel(const std::string& panelName);
  void UnlockAndEnablePanel(const std::string& panelName);
  void CleanLockPanel();
  /// Hides every panel but the story's, for `RestoreAllUI` to show again. Given a list, it only remembers that.
  void HideAllUI(std::optional<std::vector<Handle<ICBPanel>>> list = std::nullopt);
  void RestoreAllUI();
  bool IsHideAllUI() const { return _hideAllUI; }

  // Sorting orders: cb_game_ui_manager_orders.cpp.

  std::optional<int> ConstSortingOrder(const std::string& panelName) const;
  bool IsConstSortingOrderPanel(const std::string& panelName) const;
  void SetConstSortingOrder(const std::string& panelName, int order);
  void RemoveConstSortingOrder(const std::string& panelName);
  /// The highest order in use in the topmost of the other stacked panels; 0 when there is none.
  int GetMaxSortingOrder(const std::string& panelName) const;
  /// The canvas of the open panel whose canvas has the highest sorting order, and that panel; none when no panel
  /// counts.
  struct TopBySortingOrder {
    Handle<engine::Canvas> canvas;
    Handle<ICBPanel> panel;
  };
  /// Panels with a constant order other than 0 do not count.
  TopBySortingOrder GetTopPanelBySortingOrder(const std::vector<std::string>& ignorPanelName) const;
  /// These two shift the canvases, or the renderers, of a tree so that the lowest is `offset` above the canvas that the
  /// tree is in. With `record` the renderers follow that canvas from then on.
  void ResetUILayer(Handle<GameObject> object, int offset = 1, bool record = true);
  void ResetEffectLayer(Handle<GameObject> object, int offset = 1, bool record = true);
  /// Puts the heroine's portrait at the order of the canvas that the object is in.
  void ResetPaintingLayer(Handle<GameObject> object, int offset = 0);

  /// Shows a draw's result in the reveal, with no callbacks. A script may take a draw's answer here; no screen does.
  void ProtocolCallback(int lotteryType, const Game::LotteryDataList& itemList);

  // The roots, touches and templates: cb_game_ui_manager_roots.cpp.

  Handle<GameObject> Root() const;
  Handle<engine::Canvas> RootCanvas() const;
  Handle<engine::Camera> UICamera() const;
  /// Holds parked panels, preloaded templates and the pools.
  Handle<GameObject> HideRoot() const;
  Handle<GameObject> CanvasMask() const;
  Handle<GameObject> BillBoard() const;
  Handle<GameObject> Pool() const;
  Handle<GameObject> BattleTutorial() const;
  Handle<AssetPreload> GetAssetPreload() const;
  Handle<ActionPool> GetActionPool() const;
  /// Absent while the UI is being taken down.
  Handle<ObjPool> GetObjPool() const;
  Handle<CEventTouchDistrubtion> EventTouchDistribution() const;
  /// The reference size.
  static float UI_Width();
  static float UI_Height();
  float UI_Scale() const;

  /// Switches the raycasters of the open panels off, or on again. The tutorial's stays on.
  void LockUI(bool isLock);
  /// Whether the first finger is on the UI, not counting objects whose path contains `ignorName`. As it is lifted, what
  /// it landed on counts too, so that a tap on a button that closes its screen never reaches the scene below.
  bool CheckGuiRaycastObjects(const std::string& ignorName = "") const;
  /// Controls ask before they handle a touch, and always may. A hot-fix can make that exclusive.
  void ObjectLockTouch(Handle<engine::Object> control);
  void UnObjectLockTouch(Handle<engine::Object> control);
  bool IsObjectLockTouch(Handle<engine::Object> control) const;

  static std::string GetUIPrefabPath(const std::string& uiName);
  /// The object that is kept for that panel, or else a new one.
  Handle<GameObject> GetUISource(const std::string& sourceName, int poolID = -1);
  /// Makes a panel's object ahead of its opening.
  void CacheUISource(const std::string& sourceName);
  /// Keeps an object for a panel's next opening. False when one is kept already.
  bool CacheUISource(const std::string& sourceName, Handle<GameObject> object);
  void CleanCachedUISources();

  /// Turns the screen white at once.
  void Fadein();
  /// Lets the white fade, then calls `action`. Gives the seconds that it takes.
  float FadeOut(Action<> action);

  /// The billboards stay active while they are hidden.
  void SetBillBoardActiveByScale(bool show);
  bool IsBillBoardActive() const;

  /// These three do nothing, unless a hot-fix gives them a body.
  void ClearPool();
  void Toggle();
  void OpenGMBagPanel();

  Handle<CBGameUICamera> _CBGameUICamera;
  /// The device's web view (`WebView`), where it has one.
  TRANSIENT Handle<Component> webView;
  // Parts of the start-up scene that others reach through the manager.
  Handle<Component> login;
  Handle<GameObject> audioInitializer;
  Handle<GameObject> audioErrorHandler;
  Handle<GameObject> movieManager;

 private:
  template <class T>
  static std::string NameOf() {
    return std::string(engine::TypeName<T>());
  }

  void OnCreate() override;
  void OnDestroy() override;
  void FillUiPort();
  void OnPanelClose(const CBEvent& e);
  /// What follows any change of the set of shown panels.
  void OnPanelsChanged();
  bool IsIgnoredAtTop(const std::string& panelName) const;
  void UpdateRaycasters();
  /// The paths of the UI objects, one for each raycaster that hits any, at a point; the topmost first.
  std::vector<std::string> UiPathsAt(engine::Vector2 point) const;
  void NotePress(const engine::Gesture& gesture);
  Handle<GameObject> Child(std::string_view name) const;

  UNREFLECTED Owned<CBUIManager> ui;
  /// From the name of a panel to that of the one it was last opened from.
  std::map<std::string, std::string> _openPanelDic;
  std::string _lastLockPanelName;
  Handle<ICBPanel> _topPanel;
  std::set<std::string> ignorTopPanel;
  std::map<std::string, int> constPanelOrder;
  std::vector<Handle<ICBPanel>> _hideUI;
  bool _hideAllUI = false;
  /// By template path.
  std::map<std::string, Handle<GameObject>> preloadUISources;
  /// On its own child of the root.
  Handle<engine::EventSystem> eventSystem;
  /// The lowest first.
  std::vector<Handle<engine::GraphicRaycaster>> graphicRaycasters;
  /// What the first finger landed on.
  std::vector<std::string> pressedUiPaths;
  Handle<engine::Camera> _uiCamera;
  // Found on first use and kept: the named roots under the UI root, and the components on the hidden root.
  mutable Handle<GameObject> _hideRoot;
  mutable Handle<GameObject> _CanvasMask;
  mutable Handle<GameObject> _bb;
  mutable Handle<GameObject> _pool;
  mutable Handle<GameObject> _bt;
  mutable Handle<ObjPool> _objPool;
  mutable Handle<AssetPreload> _assetPreload;
  mutable Handle<ActionPool> _actionPool;
  Handle<CEventTouchDistrubtion> _eventTouchDistribution;
};

}  // namespace vorda
