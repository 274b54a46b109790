#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/util/constants.h"
#include "engine/object/global.h"
#include "engine/object/type_name.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

/// The registry behind CBGameUIManager: it lists the panels, parks and destroys them, and culls the covered ones.
///
/// A parked panel stays registered, in the cache list of its type, but no close affects it and lookups pass over it.
/// Hooks may open and close panels at any point, so every loop here walks a copy.
class CBUIManager : public engine::Object {
 public:
  using Panels = std::vector<Handle<ICBPanel>>;

  static constexpr float STANDARD_WIDTH = UtilGame::StandardWidth;
  static constexpr float STANDARD_HEIGHT = UtilGame::StandardHeight;
  static constexpr float STANDARD_ASPECT = UtilGame::StandardAspect;
  static constexpr char ANY_BUTTON_CLICK[] = "ANY_BUTTON_CLICK";
  static constexpr char kIgnoreLayer[] = "IngorRenderLayer";

  CBUIManager();

  /// Takes a new panel over and registers it. When that throws, nothing is left of it.
  Handle<ICBPanel> Adopt(Owned<ICBPanel> panel, int poolID = -1);
  /// Throws std::logic_error when the name is in use.
  void AddPanel(Handle<ICBPanel> panel);
  /// Forgets every panel without closing any.
  void Clear();

  /// Parked panels count.
  bool HasPanel(const std::string& key) const;
  /// With `wichCache` a parked panel is found too, and leaves its cache.
  Handle<ICBPanel> GetPanel(const std::string& panelName, bool wichCache = false);
  /// The panel named like `T`, unless it is parked or of another class.
  template <class T>
  Handle<T> GetPanel() {
    return GetPanel(std::string(engine::TypeName<T>())).template As<T>();
  }
  Panels GetActivePanels() const;
  bool HasFullScreenPanel() const;

  /// `islockBelow` is accepted for the sake of scripts, and changes nothing.
  Handle<ICBPanel> OpenPanel(const std::string& uiName, bool closeSameLayer, bool islockBelow,
                             const std::string& parentPanelName = "");
  void EnablePanel(const std::string& uiName);
  void DisablePanel(const std::string& uiName);
  void AddControlToPanel(Handle<ICBControl> control, const std::string& uiName);
  /// Warns the other panels of a layout that they are about to go.
  void BeforeRemoveLayerUI(int layer, const std::string& panelName);

  void ClosePanel(const std::string& uiName, bool realClose = false);
  /// Passes over a protected or parked panel, and lets an animated one finish first.
  void ClosePanel(Handle<ICBPanel> panel, bool realClose = true);
  void ClosePanelAction(Handle<ICBPanel> panel, bool realClose = true);
  void ClosePanels(const std::string& ingorPanelName, bool closeConstPanel = false);
  /// These three raise no events.
  void CloseAllPanel();
  void CloseAllPanelButPanel(const std::vector<std::string>& names);
  void ClearPanelWhenChangeScene();

  bool IsPanelInCache(Handle<ICBPanel> panel) const;
  /// Oldest first; none for `RemoveWhenClose`, which is never parked.
  std::optional<Panels> GetPanelsFromCache(UICacheType type) const;
  /// Trims the list to `cachePanelNum` first, so it can hold one more than that.
  void AddCachePanel(Handle<ICBPanel> panel);
  void AddPanelToCache(Handle<ICBPanel> panel);
  void RemovePanelFromCache(Handle<ICBPanel> panel);
  /// Destroys the first panels of the list, the oldest of a cache list, until `count` are left. False when there were
  /// no more than that.
  bool ClearCache(const Panels& list, int count = 0);
  /// Empties the lists; the panels stay registered.
  void ClearCachePanel();

  /// Takes every full-screen panel but the top one out of the camera's sight, and the home base too while there is one.
  void MarkTopPanelLayer(const std::string& openPanelName = "");

  /// Lowest first and highest first. Panels that have never been sorted come last in both, by name.
  static bool sortPanel(Handle<ICBPanel> a, Handle<ICBPanel> b);
  static bool sortPanel2(Handle<ICBPanel> a, Handle<ICBPanel> b);

  /// Off, every new panel is `RemoveWhenClose`. Scripts know it as a field of the class.
  static inline bool openUICache = engine::FirstValue<openUICache>(true);
  int cachePanelNum = 5;
  std::map<std::string, UICacheType> needCachePanel;
  std::vector<std::string> fullSreenPanel;
  /// `CloseAllPanelButPanel` spares these.
  std::vector<std::string> protectedClosePanel;
  /// A new panel need not sort above these.
  std::vector<std::string> tmpIngorPanelList;
  int uiLayer;
  /// No camera draws it.
  int ignorLyaer;

 private:
  Handle<ICBPanel> Find(const std::string& panelName) const;
  /// In the order of registration.
  Panels AllPanels() const;
  Panels ActiveFullScreenPanels() const;
  /// A panel that another replaces, as one opens in its layout, is most often gone back to, so the device keeps the
  /// copies of its pictures for a while; one closed for good lets go of those that the next frame does not draw.
  void Close(Handle<ICBPanel> panel, bool realClose, bool forGood);
  void FinishClose(Handle<ICBPanel> panel, bool realClose, bool forGood);
  UNREFLECTED void CloseLowestFirst(const Func<bool(ICBPanel&)>& isToClose, bool forGood);
  void Destroy(Handle<ICBPanel> panel);
  UNREFLECTED void Unregister(ICBPanel& panel);
  void Uncover(Handle<ICBPanel> panel, const std::string& openPanelName);
  void RefreshHub();
  /// A covered home base's cameras draw nothing; uncovered, each gets back the mask that it had when first seen.
  void SwitchHomeCameras(Handle<GameObject> rig, bool isCovered);

  /// Every registered panel, by name, in the order of registration.
  tsl::ordered_map<std::string, Handle<ICBPanel>> _uiMap;
  UNREFLECTED std::vector<Owned<ICBPanel>> ownPanels;
  /// The parked panels of each cache type, the oldest first.
  std::map<UICacheType, Panels> _uiDicCache;
  /// The mask that each camera of the home base had when it was first seen, by the camera's name.
  std::map<std::string, std::uint32_t> cameraMask;
};

}  // namespace vorda
