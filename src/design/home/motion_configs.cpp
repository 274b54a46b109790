#include "design/home/motion_configs.h"

#include "core/util/values.h"

namespace vorda {

void MotionConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Motion")) {
    row->offset = UtilNorra::String2Vector3(cells.String("offset"), '|');
    TryAddItem(row->id, row);
    TryAddItem(row->name, row);
  }
}

void MotionGroupConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("MotionGroup")) {
    row->percent = UtilNorra::String2Vector2(cells.String("percent"), '|');
    TryAddItem(row->id, row);
    TryAddItem(row->name, row);
  }
}

}  // namespace vorda
