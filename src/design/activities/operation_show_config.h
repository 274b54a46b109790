#pragma once

#include <map>
#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"
#include "engine/object/math.h"

namespace Game {
struct OperationList;
}

namespace vorda {

/// A page of an activity. An activity may have several; the table keeps the first under the activity's id.
///
/// The class also keeps the valid list: the running activities that have a page, in display order. That list outlasts
/// both a reload and going back to the login.
class OperationShowConfig : public SingletonConfig<int, OperationShowConfig> {
 public:
  /// On the table object: replaces the valid list, unless the server's is empty.
  void SyncOperationFromNet(const Game::OperationList& data) const;
  static void RemoveOperation(int id);
  /// The valid list, less the activities that fail `CheckOperation`.
  static std::vector<int> GetValidOperation();
  /// False when a running activity has nothing left to offer.
  static bool CheckOperation(int operationID);

  // These two look at the whole valid list.
  static bool ShowActivity();
  static bool ShowRedPoint();

  /// The activity's pages in order; none when it has none.
  static std::optional<std::vector<OperationShowConfig*>> GetOperationShowConfig(int operationID);
  /// The valid list itself.
  static std::vector<int> s_validOperations;

  COLUMN int ID = 0;
  COLUMN int OperationID = 0;
  COLUMN_NAMED("Name") std::string PanelName;
  /// The activity's place in the valid list, and this page's place within the activity.
  COLUMN_NAMED("Sort") int SortID = 0;
  COLUMN_NAMED("ChildSort") int ChildSortID = 0;
  COLUMN std::string ImagePath;

  // The page's elements, each with its place. One that the page lacks has its place at zero.
  COLUMN std::vector<int> ItemIDs;
  COLUMN std::vector<int> ItemCounts;
  ItemList Items;
  Rect ItemPos{};
  /// The key of the help text.
  COLUMN std::string Tips;
  Vector2 HelpBtnPos{};
  bool HasDateTime = false;
  Vector2 DateTimePos{};
  bool HasDotPos = false;
  Vector2 DotPos{};
  std::string BtnTitle1;
  Vector2 BtnPos1{};
  std::string BtnTitle2;
  Vector2 BtnPos2{};
  std::string BtnTitle3;
  Vector2 BtnPos3{};

  /// Steps of the fill: a row's three buttons, each title with its place, the row's place in its activity's list,
  /// and the order of those lists.
  void HardCodeParseBtns(OperationShowConfig* config, const CSVInfo& cdesc, int rowIndex);
  void AddConfig(OperationShowConfig* config);
  void SortConfig();

 private:
  void InitInstance() override;
  void ReadPlaces(const RowCells& cells);

  /// The pages of each activity; each load fills it anew.
  static std::map<int, std::vector<OperationShowConfig*>> s_dicShowConfigs;
};

}  // namespace vorda
