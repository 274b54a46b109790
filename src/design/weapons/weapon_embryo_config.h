#pragma once

#include <array>

#include "design/cards/card_enums.h"
#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

/// A blueprint: an item that is forged into a weapon.
class WeaponEmbryoConfig : public SingletonConfig<int, WeaponEmbryoConfig> {
 public:
  static constexpr std::array<std::string_view, 6> IconClassArr{
      "UIMain/Img/Icon/Item/Item_taidaobook_s",    "UIMain/Img/Icon/Item/Item_duandaobook_s",
      "UIMain/Img/Icon/Item/Item_changbingbook_s", "UIMain/Img/Icon/Item/Item_yuanchengbook_s",
      "UIMain/Img/Icon/Item/Item_faqibook_s",      "UIMain/Img/Icon/Item/Item_zhiliaobook_s"};

  /// "3", or "3~5".
  std::string StarDes() const;
  /// The star level of a big success; -1 when every result has the same.
  int BigSuccessStar() const;
  std::string IconClass() const;

  COLUMN int id = 0;
  std::vector<int> dropGroups;
  std::vector<int> dropRatios;
  CardClass Class{};
  int starMin = 0;
  int starMax = 0;

  // The cost: its gold, if any, and all the rest.
  std::shared_ptr<Item> gold;
  ItemList itemList;

 private:
  void InitInstance() override;
  void ParseItem(const std::vector<int>& needItems, const std::vector<int>& needCounts);
};

}  // namespace vorda
