/*
 * Names the first reason a walk grid is unusable, testing size, values and way-point places in
 * turn.
 */
#include "home/walk/waypoint_cfg.h"

#include <algorithm>

#include "core/text/format.h"

namespace vorda {

std::string WaypointCfg::Fault() const {
  // Tested first, because a side under 32 pixels gives 0 cells, which any value count would
  // satisfy; 100x64 gives 3x2 cells.
  if (width < kCellPixels || height < kCellPixels)
    return Format("{0}: a grid of {1}x{2} pixels has no cell", Name(), width, height);
  const size_t cellCount = static_cast<size_t>(Columns()) * Rows();
  if (_vals.size() < cellCount)
    return Format("{0}: {1} values for {2} cells", Name(), static_cast<int>(_vals.size()), static_cast<int>(cellCount));
  if (std::ranges::any_of(_vals, [](int value) { return value < 0; }))
    return Format("{0}: a negative cell value", Name());
  if (cellposs.size() < cells.size()) {
    return Format("{0}: {1} positions for {2} way points", Name(), static_cast<int>(cellposs.size()),
                  static_cast<int>(cells.size()));
  }
  return "";
}

}  // namespace vorda
