#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/home/hon_jin_topology.h"

namespace vorda {

/// A location of the home base. Its id is its `HonJinTopology`.
class HonJinZoneConfig : public SingletonConfig<int, HonJinZoneConfig> {
 public:
  /// By `sort`.
  int CompareTo(const HonJinZoneConfig* other) const;

  // On the table object. A miss gives null and says why in `errmsg`. Names are compared without regard to case.
  HonJinZoneConfig* GetItem(int id, std::string& errmsg) const;
  HonJinZoneConfig* GetItemByIndex(HonJinTopology tmphjt, std::string& errmsg) const;
  /// The last zone that has this name, or a scene of this name.
  HonJinZoneConfig* GetItemByName(std::string_view name1, std::string& errmsg) const;
  /// The first zone with this scene at that time of day.
  HonJinZoneConfig* GetItemByLevel(std::string_view scenename, bool isnight, std::string& errmsg) const;
  /// As `GetItem`, but a zone whose parent has no row is a miss too.
  HonJinZoneConfig* GetRootZone(int id, std::string& errmsg) const;
  /// The listed zones that the player has unlocked, in table order.
  std::vector<HonJinZoneConfig*> GetZoneList() const;

  /// On the table object: the first row read.
  HonJinZoneConfig* InitHonJinConfig = nullptr;

  COLUMN int id = 0;
  COLUMN std::string name;
  COLUMN std::string lockdes;

  // Its scenes.
  COLUMN std::string dayscenename;
  COLUMN std::string nightscenename;
  COLUMN std::string resname;
  /// Negative for a zone that is always open.
  COLUMN_NAMED("functionid") int openFuncId = 0;

  // In the list of zones.
  COLUMN std::string icon;
  COLUMN int sort = 0;
  COLUMN int isShow = 0;
  /// 0 at the top level.
  COLUMN int parentzoneid = 0;

  /// The x that the camera first looks at.
  COLUMN float camerapos = 0;
  // The scale of a chibi at height 0, and at 4 units and beyond.
  COLUMN float centerscale = 0;
  COLUMN float maxscale = 0;
  /// Its walk map is prepared.
  bool isopen = false;
  std::string Title;

 private:
  void InitInstance() override;
};

/// A named part of a zone's layered map, which an incident can bind or exchange.
class HonJinZonePropsConfig : public SingletonConfig<int, HonJinZonePropsConfig> {
 public:
  /// On the table object.
  HonJinZonePropsConfig* GetDataBy(std::string_view propname, HonJinTopology hjt) const;

  /// On the table object: the first row read.
  HonJinZonePropsConfig* InitHonJinConfig = nullptr;

  COLUMN int id = 0;
  COLUMN int honjinzoneid = 0;
  COLUMN std::string propname;

 private:
  void InitInstance() override;
};

/// A one-way link between two way points, by link and source. The hundreds of a way point are its zone.
class HonJinTransferConfig : public SingletonConfig<PairKey<int, int>, HonJinTransferConfig> {
 public:
  // On the table object: the links that leave a zone, or a way point.
  std::vector<HonJinTransferConfig*> GetTransfers(HonJinTopology srchjt) const;
  std::vector<HonJinTransferConfig*> GetTransfers(int srcpoint) const;

  COLUMN int id = 0;
  COLUMN int src = 0;
  COLUMN int dest = 0;
  HonJinTopology srchjt{};
  HonJinTopology desthjt{};

 private:
  void InitInstance() override;
};

}  // namespace vorda
