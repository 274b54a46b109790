/*
 * Loads the overhead effects and their groups, each row reachable by id and by name. Vectors and
 * some numbers are taken from the cells by hand.
 */
#include "design/home/motion_configs.h"

#include "core/util/values.h"
#include "design/framework/table/csv_info_indexer.h"
#include "design/framework/table/csv_mgr.h"

namespace vorda {

void MotionConfig::InitInstance() {
  const CSVInfoStrangeIndexer_Int_String uniqueKeys(CSVMgr::Require("Motion"));
  for (auto [row, cells] : ReadRows("Motion")) {
    row->offset = UtilNorra::String2Vector3(cells.String("offset"), '|');
    row->during = cells.Int("during");
    row->rocktime = cells.Int("rocktime");
    row->times = cells.Int("times");
    row->isflip = cells.Int("isflip");
    TryAddItem(row->id, row);
    // The same row goes in twice, so both keys lead to one object.
    TryAddItem(row->name, row);
  }
}

void MotionGroupConfig::InitInstance() {
  const CSVInfoIndexer_Int uniqueIDs(CSVMgr::Require("MotionGroup"));
  for (auto [row, cells] : ReadRows("MotionGroup")) {
    // With both ends excluded, a band from -1 to 30 takes the draws 0 to 29.
    row->percent = UtilNorra::String2Vector2(cells.String("percent"), '|');
    row->times = cells.Int("times");
    TryAddItem(row->id, row);
    TryAddItem(row->name, row);
  }
}

}  // namespace vorda
