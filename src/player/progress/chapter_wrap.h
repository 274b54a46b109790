// The story chapters as the battle map shows them.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/handle.h"

namespace Game {
struct ChapterWrap;
}

namespace engine {
class RectTransform;
}

namespace vorda {

class ChapterConfig;
class RewardWrap;
class StageConfig;

/// A story chapter, with the stages that the player may see.
class ChapterWrap {
 public:
  explicit ChapterWrap(const ChapterConfig* row);

  /// Lists the stages that can be played, and the next one if it is worth a preview.
  void Refresh();
  /// The last stage that can be played, or else the previewed one; null for an empty list.
  StageConfig* normalLatest() const;
  StageConfig* hardLatest() const;
  bool HasNewNormal() const;
  bool HasNewHard() const;
  bool HasNewStage() const;
  int CompareTo(const ChapterWrap& other) const;

  const ChapterConfig* config;
  std::vector<StageConfig*> normalStages;
  std::vector<StageConfig*> hardStages;
  /// The places of the latest stages; -1 in an empty list.
  int normalIndex = -1;
  int hardIndex = -1;
  /// Where the map keeps its markers. It makes these on demand.
  Handle<engine::RectTransform> rectNormal;
  Handle<engine::RectTransform> rectHard;
};

/// The star chests of one chapter and difficulty.
class ChapterStarChest {
 public:
  explicit ChapterStarChest(const ChapterConfig& chapter);

  void Refresh(const Game::ChapterWrap& data);
  /// The chapter has any, and the last needs a star at least.
  bool IsValid() const;

  std::vector<std::shared_ptr<RewardWrap>> starChestList;
  /// What the last chest needs.
  int totalStar;
  int ownStar = 0;
  /// The bar's fill, of which each chest has an equal share.
  float percent = 0;
};

}  // namespace vorda
