#pragma once

#include <map>
#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"

namespace vorda {

class CardSeriesDesign;

enum class SkinActionType { Static, Dynamic };

/// One of a heroine's art series, as the card table lists them.
struct SkinInfo {
  int SeriesID = 0;
  bool IsOpen = false;
};

/// A look that a heroine can wear.
class SkinConfig : public SingletonConfig<int, SkinConfig> {
 public:
  // On the table object: her skin ids, in table order. The first gives none for a heroine without skins, the second
  // an empty list.
  std::optional<std::vector<int>> GetHeroSkins(int heroID) const;
  std::vector<int> GetHeroSkins(int heroID, SkinActionType type) const;
  std::map<int, std::vector<int>> DicHeroSkin;

  COLUMN int ID = 0;
  COLUMN int HeroID = 0;
  COLUMN_NAMED("Type") SkinActionType ActionType{};
  CardSeriesDesign* SeriesConf = nullptr;
  int RelateID = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
