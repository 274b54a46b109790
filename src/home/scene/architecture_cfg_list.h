#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/asset.h"
#include "engine/object/handle.h"

namespace vorda {

/// The panorama of a location's scene, as the camera saw it when it was baked, in world units. The camera's bounds and
/// the corner of the walk grid follow from it.
struct ArchitectureCfg {
  int HonJinZoneId = -1;
  /// The scenes that it holds for, separated by ";".
  std::string Name;

  // The camera's y, and its x at the first capture and at the last.
  float bake_camera_hori = 0;
  float bake_camera_left = 0;
  float bake_camera_right = 0;

  // The size of the camera's view.
  float scene_orph_width = 0;
  float scene_orph_height = 0;
};

class ArchitectureCfgList : public engine::Asset {
 public:
  /// The asset, which the active scene then holds.
  static Handle<ArchitectureCfgList> _();

  /// The first record that names the scene, in whatever case; null for none.
  ArchitectureCfg* Get(std::string_view hjname);

  std::vector<ArchitectureCfg> list;
};

}  // namespace vorda
