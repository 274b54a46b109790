#pragma once

#include <string_view>

#include "design/framework/table/singleton_config.h"

namespace vorda {

class ItemConfig;

/// A gem for the slots of a weapon. Its id is also that of its item.
class GemConfig : public SingletonConfig<int, GemConfig> {
 public:
  /// The background of a weapon slot of that type, with `{0}` for the type.
  static constexpr std::string_view BgTemplate = "UIMain/Common/GemBg_{0}";

  static std::string GetBg(int slotType);

  // Those of its item; empty when that has no row.
  std::string Icon() const;
  std::string Name() const;
  std::string QualityImg() const;

  std::string PropEffectDes() const;

  COLUMN int gemID = 0;
  ItemConfig* itemConfig = nullptr;
  /// The type of slot that it fits.
  COLUMN int type = 0;
  COLUMN int star = 0;
  COLUMN_NAMED("EmbedCost") int inlayGold = 0;
  int propKey = 0;
  float propValue = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
