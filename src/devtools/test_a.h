// A pair of panels that log when they are made and when they are finally destroyed, to watch the lifetimes of panel
// objects.
#pragma once

#include "features/shop/store_list_item.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace vorda {

class CBBridgeButton;

/// Lists the goods of the first shop's first sub shop.
class TestA : public CBBridgePanelBase {
 public:
  TestA();
  ~TestA() override;

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<GridViewPanel<StoreListItem>> srvItems;
  /// Not an owner: a panel that refers to itself is still destroyed once nothing else holds it.
  TRANSIENT Handle<TestA> p;

 protected:
  void OnReady() override;
};

class TestB : public TestA {
 public:
  TestB();
  ~TestB() override;
};

}  // namespace vorda
