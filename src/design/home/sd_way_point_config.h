#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/hon_jin_topology.h"

namespace vorda {

enum class SDWayPointType {
  /// A place.
  Point = 0,
  /// An exit to other zones.
  Transfer = 1,
};

/// A numbered place of a zone, where chibis are born, stand or leave. The hundreds of its id are its zone.
class SDWayPointConfig : public SingletonConfig<int, SDWayPointConfig> {
 public:
  static SDWayPointConfig* LoadSDWayPointCSV(int id, std::string& errmsg);
  /// The first of that name, in a zone of that name in whatever case.
  static SDWayPointConfig* LoadSDWayPointCSV(std::string_view hjname, std::string_view name);
  /// In table order.
  static std::vector<SDWayPointConfig*> GetWaypoints(HonJinTopology hjt);

  COLUMN int id = 0;
  COLUMN std::string name;
  COLUMN std::string zname;
  /// For an exit: the zones that it leads to.
  COLUMN std::vector<int> childs;
  COLUMN SDWayPointType property{};
  HonJinTopology hjt{};

  // A chibi placed here: her scale, sorting order and facing (1 or -1; 0 leaves it).
  COLUMN float scale = 0;
  COLUMN int order = 0;
  COLUMN int dir = 0;

  /// How she sorts against the prop `propsid` (0 or less: none).
  COLUMN HJPropOp lbstype{};
  COLUMN int propsid = 0;
  /// 1: a heroine here in the spa wears her bath robe.
  COLUMN int Bathrobe = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
