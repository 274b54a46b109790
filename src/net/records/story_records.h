// Story progress and event tales.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/enums.h"
#include "net/records/wire_record.h"

namespace Game {

/// One story of a class.
struct StoryData {
  int32_t StoryID = 0;
  HeroInfoState StoryState{};
  int16_t RewardFlag = 0;  // 0 until the reward is claimed

  WIRE_RECORD;
};

/// The stories of one class.
struct StoryInfo {
  StoryClass StoryType{};
  std::vector<StoryData> Storys;

  WIRE_RECORD;
};

/// One story that changed.
struct StoryChangeData {
  StoryClass StoryType{};
  int32_t StoryID = 0;
  HeroInfoState StoryState{};
  int16_t RewardFlag = 0;

  WIRE_RECORD;
};

/// A story named to the server.
struct StoryUploadData {
  StoryClass StoryType{};
  int32_t StoryID = 0;

  WIRE_RECORD;
};

/// A list of story ids.
struct TaleStoryList {
  std::vector<int32_t> StoryID;

  WIRE_RECORD;
};

/// The player's record of one event tale.
struct TaleData {
  int32_t TaleID = 0;      // tale id (the tale's story id)
  int32_t ReadFlag = 0;    // 0 unread, any other value read
  int32_t RewardFlag = 0;  // 0 while the tale's reward has not been claimed
  std::vector<TaleStoryList> TaleStory;

  WIRE_RECORD;
};

struct TaleDataList {
  std::vector<TaleData> Tales;

  WIRE_RECORD;
};

}  // namespace Game
