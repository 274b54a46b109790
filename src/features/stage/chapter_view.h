// A chapter in the strips of the stage lists.
#pragma once

#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
}

namespace vorda {

class CBBridgeButton;
class ChapterConfig;

/// Its icon, marked while selected; a locked chapter says what opens it and is not selected.
class ChapterView : public GridItem<ChapterConfig*> {
 public:
  BIND Handle<CBBridgeButton> btn;
  BIND Handle<engine::Image> imgIcon;
  BIND_INACTIVE Handle<GameObject> imgSelect;

 protected:
  void OnReady() override;
  void OnData() override;

 private:
  void OnTap();
};

}  // namespace vorda
