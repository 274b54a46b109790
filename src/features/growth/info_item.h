#pragma once

#include "engine/object/signal.h"
#include "ui/framework/view/bind.h"
#include "ui/widgets/panels/grid_view_item.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

class HeroInfoConfig;

/// A cell of a heroine's information list: one entry, shown locked, new or read.
class InfoItem : public GridViewExItem<HeroInfoConfig*> {
 public:
  /// Handlers are called with the cell when its "new" tip is tapped; several may be added.
  void AddClickEvent(Action<Handle<InfoItem>> call);
  /// Opens her entry while the cell shows it covered, and uncovers the cell.
  void OpenCovered(int heroID);

  BIND Handle<engine::Text> title;
  BIND Handle<engine::Text> txtLock;
  BIND Handle<engine::Text> txtDesc;
  BIND Handle<engine::GameObject> lockPanel;
  BIND Handle<engine::GameObject> lockTips;
  BIND Handle<engine::GameObject> unlockTips;
  BIND Handle<engine::GameObject> Bg;
  /// The `ID` of the row shown.
  TRANSIENT int id = 0;

 protected:
  void OnReady() override;
  void OnData(HeroInfoConfig* const& heroInfo) override;

 private:
  void OnTipClicked();

  engine::Signal<Handle<InfoItem>> _onClick;
};

}  // namespace vorda
