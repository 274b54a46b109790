#pragma once

#include <string>

#include "ui/displays/goods/c_good_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

/// Any other item, with the badges of its kind.
class CGoodItemObject : public CGoodBase {
 public:
  void Load_GOODS_TYPE_ITEM(const ItemConfig& c, const std::vector<Any>& objects);
  void Load_GOODS_TYPE_FOOD(const ItemConfig& c);
  void Load_GOODS_TYPE_WEAPONDESIGN(const ItemConfig& c);
  void Load_GOODS_TYPE_RECIPE(const ItemConfig& c, const std::vector<Any>& objects);
  /// A first value of "s" shows the small icon, without the frame.
  void Load_GOODS_TYPE_SPECIAL(const ItemConfig& c, const std::vector<Any>& objects);
  void Load_GOODS_TYPE_GIFT(const ItemConfig& c);
  void Load_GOODS_TYPE_CONDIMENT(const ItemConfig& c);
  void Load_GOODS_TYPE_CARDCHIP(const ItemConfig& c);
  /// The first value is the heroine whose liking for the training item shows.
  void Load_GOODS_TYPE_TRAIN(const ItemConfig& c, const std::vector<Any>& objects);
  void Load_GOODS_TYPE_BOOK(const ItemConfig& c);
  void Load_GOODS_TYPE_GEM(const ItemConfig& c);

  Handle<engine::Text> txtLv;
  Handle<engine::Text> txtStarLv;
  Handle<GameObject> numbg;
  Handle<engine::Text> txtNum;
  /// The glow of a high quality over the frame.
  Handle<GameObject> Item_qualight;
  Handle<GameObject> imgStar;
  Handle<GameObject> imgLv;
  Handle<engine::Image> notlearned;
  Handle<engine::Image> imgclass;
  Handle<engine::Image> imghatelike;
  TRANSIENT int itemID = 0;

 protected:
  void Load_GOODS() override;

 private:
  void ShowStarText(const std::string& text);
};

}  // namespace vorda
