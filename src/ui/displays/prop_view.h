#pragma once

#include "design/items/prop_data.h"
#include "ui/framework/view/bind.h"
#include "ui/framework/view/cb_view.h"

namespace engine {
class Text;
}

namespace vorda {

/// One row of a property: its name and its amount. A row without a property hides.
class PropView : public CBView {
 public:
  void Fresh(const PropData* data);
  void Fresh(const PropDes* data);

  BIND Handle<engine::Text> txtPropName;
  BIND Handle<engine::Text> txtPropValue;

 private:
  void Show(const std::string& name, const std::string& value);
};

}  // namespace vorda
