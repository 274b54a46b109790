// What the screens after a battle show. Their texts are keys.
#pragma once

#include <map>
#include <optional>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A way to get stronger, offered after a defeat.
class FailGuideConfig : public SingletonConfig<int, FailGuideConfig> {
 public:
  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("imgPath") std::string iconPath;
  /// The screen that it opens.
  COLUMN std::string panelName;
  /// Handed to that screen. No column fills it.
  std::string modelName;
  /// It is hidden while this function is locked.
  COLUMN_NAMED("FunctionID") int functionID = 0;

 private:
  void InitInstance() override;
};

/// The tip after a defeat in one play mode.
class FailTipsConfig : public SingletonConfig<int, FailTipsConfig> {
 public:
  /// A `BattlePlayType`, despite the name.
  COLUMN int ChapterID = 0;
  COLUMN std::string Title;
  COLUMN std::string Content;

 private:
  void InitInstance() override;
};

/// Where a heroine starts her entry on the result screen. Sets are numbered from 0, without gaps.
class FinishFlashHeroConfig : public SingletonConfig<int, FinishFlashHeroConfig> {
 public:
  using Positions = std::vector<std::vector<float>>;

  // On the table object.
  int GetRadomSetIdx() const;
  /// None when there is no such set.
  std::optional<Positions> GetRadomSet(int idx) const;
  std::map<int, Positions> StartPosDic;

  COLUMN int ID = 0;
  COLUMN int Set = 0;
  /// x and y, where 1 lies just beyond the screen's edge.
  COLUMN std::vector<float> StartPos;

 private:
  void InitInstance() override;
};

/// A note shown on collecting something.
class CollectTipsConfig : public SingletonConfig<int, CollectTipsConfig> {
 public:
  COLUMN int ID = 0;
  COLUMN std::string Title;
  COLUMN std::string ContentText;
  COLUMN std::string ImagePath;

 private:
  void InitInstance() override;
};

}  // namespace vorda
