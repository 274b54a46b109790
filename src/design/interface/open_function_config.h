#pragma once

#include <map>
#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// How a function's button looks while it is locked. With `Tips` it looks as ever.
enum class UnlockType { Tips, Hide, Gray };

/// How an unlock is announced.
enum class DisplayType { None, Popout, BattlePlay, AreaChange, Honjin };

/// `Unlocked` has not been announced yet; `Open` has.
enum class FunctionStatus { Closed, Locked, Unlocked, Open };

/// A function: a screen, a button or a play mode that opens as the player goes on.
class OpenFunctionConfig : public SingletonConfig<int, OpenFunctionConfig> {
 public:
  /// The last function that names the panel; 0 for none.
  static int GetPanelFunctionID(const std::string& panelName);
  /// The functions that unlock at exactly that level; none when no function does.
  static std::optional<std::vector<OpenFunctionConfig*>> GetConfigsByLevel(int level);
  /// The functions that unlock above `above` and up to `upTo`, by level from the lowest, each level's as it lists them.
  static std::vector<OpenFunctionConfig*> GetConfigsBetween(int above, int upTo);

  bool IsOpen() const;
  std::string LockTips() const;
  /// Without a text, its id.
  std::string UnlockTips() const;

  COLUMN_NAMED("functionId") int id = 0;
  COLUMN_NAMED("panelName") std::string PanelName;

  // While it is locked, and when it unlocks.
  COLUMN_NAMED("lockType") UnlockType locktype{};
  COLUMN std::string unlockTips;
  COLUMN_NAMED("unlockdisplaytype") DisplayType displayType{};
  COLUMN std::string lockTips;
  COLUMN std::string unlockPic;
  COLUMN std::string btnName;

  // What unlocks it.
  COLUMN_NAMED("level") int NeedLevel = 0;
  COLUMN int storyID = 0;
  /// The tutorial's big step that the announcement waits for; 0 for none.
  COLUMN_NAMED("displayNeedGuide") int DisplayNeedGuideID = 0;
  /// The level-up screen offers the way home.
  COLUMN_NAMED("mustBackHome") bool MustBackHome = false;

 private:
  void InitInstance() override;

  // Each load fills them anew.
  static std::map<std::string, int> _panelNameIDMap;
  static std::map<int, std::vector<OpenFunctionConfig*>> _dictLevelForConfig;
};

/// The player's state of one function.
class OpenFunction {
 public:
  OpenFunction(const OpenFunctionConfig* openFunctionInfo, FunctionStatus status);

  bool IsLocked() const;
  /// Its unlock is due to be announced.
  bool IsShowEffect() const;

  const OpenFunctionConfig* config;
  FunctionStatus status;
};

}  // namespace vorda
