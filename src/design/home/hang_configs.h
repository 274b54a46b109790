// The spa, the dojo and the experience pool. A heroine who is placed in one of their slots "hangs" there.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// The state of a spa or a dojo slot.
enum class CardHangOP : uint16_t {
  /// No stay; also what a billboard shows while its slot is built or taken away.
  HangOP_None = 0,
  /// Placed here; the server has not yet confirmed the start.
  HangOP_Ready = 1,
  /// The stay runs.
  HangOP_Start = 2,
  /// The stay has run out and waits to be collected.
  HangOP_Finish = 3,
};

/// A slot of the spa or the dojo.
class HangConfig : public SingletonConfig<int, HangConfig> {
 public:
  /// On the table object: the slots of a zone, in the order in which they fill.
  std::vector<HangConfig*> GetItems(int Topology) const;

  /// Its way point, whose hundreds are its zone.
  COLUMN int HonjinPost = 0;
  COLUMN int Order = 0;

 private:
  void InitInstance() override;
};

/// Orders slots by their place in the fill order.
class HangConfigCompare {
 public:
  /// -1 when `a` fills before `b`, else 0: a "less than" test.
  static int Compare(const HangConfig& a, const HangConfig& b);
};

/// How a card shows in a slot, under the key that `GetKey` makes.
class HangHonjinConfig : public SingletonConfig<std::string, HangHonjinConfig> {
 public:
  static std::string GetKey(int id, int cid, int honjinid);

  /// On the table object. A miss gives null and says why in `errmsg`.
  HangHonjinConfig* GetItem(std::string_view key, std::string& errmsg) const;

  COLUMN int HeroId = 0;
  COLUMN int cid = 0;
  /// The zone.
  COLUMN int HONJINID = 0;
  std::string uniquekey;

  COLUMN int SDID = 0;
  COLUMN int SDEventID = 0;
  /// The lines of her portrait there that have a row; none when there are none.
  COLUMN std::optional<std::vector<int>> PaintingID;

  // For scripts.
  COLUMN std::string StoryID;
  COLUMN int DlgCfgSuc = 0;
  COLUMN int DlgCfgLvUp = 0;

 private:
  void InitInstance() override;
};

/// What can be put into the spa's water. A repeated id stops the load.
class ShowerGelConfig : public SingletonConfig<int, ShowerGelConfig> {
 public:
  COLUMN int id = 0;
  COLUMN int order = 0;
  /// Not 0 when it is enabled.
  COLUMN int status = 0;
  COLUMN int isshow = 0;
  /// The item that it uses up.
  COLUMN int itemid = 0;
  COLUMN std::string des;
  /// The template that the spa shows meanwhile.
  COLUMN std::string honjindrop;
  /// Seconds.
  COLUMN int time = 0;

 private:
  void InitInstance() override;
};

/// How a heroine feels about a training item.
enum class Relation { Like, Normal, Hate };

/// A training item of the experience pool.
class TrainConfig : public SingletonConfig<int, TrainConfig> {
 public:
  static constexpr std::string_view ICON_LIKE = "UIMain/Common/Common_Like";
  static constexpr std::string_view ICON_HATE = "UIMain/Common/Common_Hate";
  static constexpr std::string_view ICON_NORMAL = "UIMain/Common/Common_Normal";
  /// The class icon's sprite, the class in place of "{0}"; the cards' class icons use the same.
  static constexpr std::string_view IconClassTemplate = "UIMain/Common/Common_Icon_zhiye{0}_s";

  /// A heroine in both lists dislikes it.
  Relation GetRelation(int heroid) const;
  /// Sets `icon` to the picture of her relation to the item; false, with no picture, for a relation that has none.
  bool GetRelationIcon(int heroid, std::string& icon) const;
  std::string IconClass() const;

  COLUMN int ItemID = 0;
  COLUMN int Class = 0;
  COLUMN int Exp = 0;
  COLUMN int ReduceCost = 0;
  COLUMN std::vector<int> HateHero;
  COLUMN std::vector<int> LikeHero;
  /// The card whose chibi shows the exercise.
  COLUMN int herocard = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
