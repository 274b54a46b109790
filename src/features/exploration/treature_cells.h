// A bar of counted resources, each with an add button, for a screen of the far shore that places one.
#pragma once

#include <string>

#include "ui/framework/cells/cb_item_cell.h"
#include "ui/framework/cells/cb_list_cell.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
struct CBEvent;

/// One resource of the bar; an `Id` of 0 stands for none.
struct TreatureTemplate {
  int Id = 0;
  std::string Name;
  std::string Icon;
  int Max = 0;
  int Value = 0;
};

/// Shows its resource as "Max/Value".
class TreatureCell : public CBItemCell<TreatureTemplate> {
 public:
  using CBItemCell::CBItemCell;

  void onAdd(const CBEvent& e);

  BIND Handle<CBBridgeButton> add;
  BIND Handle<engine::Image> tag;
  BIND Handle<engine::Text> coin;

 protected:
  void OnReady() override;
  void onTemplate(const TreatureTemplate& v) override;
};

/// One cell for each child of its object, filled by position from its source data.
class TreatureBar : public CBListItemCell<TreatureCell, TreatureTemplate> {
 public:
  using CBListItemCell::CBListItemCell;
};

}  // namespace vorda
