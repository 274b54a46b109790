#pragma once

#include <optional>
#include <string>

#include "design/home/hon_jin_config.h"
#include "home/walk/point.h"

namespace vorda {

class HangHonjinConfig;
class SDConfig;

/// The incident that one chibi stands for. The home base makes it from a table row, and features then amend it.
class HonJinSDCfg {
 public:
  /// One that answers taps. The location's figure must have a row.
  explicit HonJinSDCfg(const HonJinConfig* hjc);
  /// One that does not. A side-story guest or a passer-by takes the type `hjct`, and is placed by the caller.
  HonJinSDCfg(const HonJinConfig* hjc, HonJinConfigType hjct);
  /// For a slot of the spa or the dojo.
  HonJinSDCfg(const HangHonjinConfig* hhc, HonJinConfigType hjct, const SDConfig* sdc, int HonjinPost);

  /// Takes everything but `sdc`.
  void CopyFrom(const HonJinSDCfg& other);

  int HeroID = 0;
  int SDID = 0;
  int HonJinID = 0;
  std::string sdname;
  /// The way point where it appears; -1 for none.
  int birthPost = 0;
  /// The walk-grid cell where it appears instead, if any.
  std::optional<Point> point;
  /// It answers taps.
  bool isactive = false;
  HonJinConfigType EventType{};
  /// Its task's id.
  std::string EventID;
  std::string paintingdialog;
  // The template of the task marker over it, and that marker's offset as "x|y".
  std::string comma;
  std::string commaoffset;
  /// The name of another chibi, which this one's behaviour taps.
  std::string display;
  // Its row of `SDEventConfig` (-1 for none), and its figure.
  int sdeventid = 0;
  const SDConfig* sdc = nullptr;
};

}  // namespace vorda
