// The stories a player has read, and the rewards for reading them again in the gallery.
#include "core/util/queries.h"
#include "design/stories/story_config.h"
#include "design/stories/story_extra_configs.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "net/records/story_records.h"

namespace vorda::devserver {
namespace {

using Game::StoryClass;

Game::StoryData& StoryOf(Game::PlayerWrap& player, StoryClass storyClass, int storyID) {
  Game::StoryInfo* ofClass = FindRecord(player.UnlockStory, &Game::StoryInfo::StoryType, storyClass);
  if (!ofClass) ofClass = &player.UnlockStory.emplace_back(Game::StoryInfo{storyClass});
  Game::StoryData* story = FindRecord(ofClass->Storys, &Game::StoryData::StoryID, storyID);
  return story ? *story : ofClass->Storys.emplace_back(Game::StoryData{.StoryID = storyID});
}

/// A finished story. A main story moves the player's progress on, which the client waits for.
void Report(Context& context, const Game::StoryUploadData& upload) {
  const bool isMain = upload.StoryType == StoryClass::StoryClass_Main;
  Require(!isMain || StoryConfig::_()->GetData(upload.StoryID), ErrCode::ERR_STORYID_INVALID);
  Game::StoryData& story = StoryOf(context.Player(), upload.StoryType, upload.StoryID);
  story.StoryState = Game::HeroInfoState::HeroInfoState_Read;
  if (isMain) context.Player().StoryID = upload.StoryID;
  context.Push<&IClientCmds::PlayerStoryUnlockNtf>(
      Game::StoryChangeData{upload.StoryType, upload.StoryID, story.StoryState, story.RewardFlag});
}

/// A story or picture seen for the first time in the gallery. The client marks it itself.
void Read(Context& context, const Game::StoryUploadData& upload) {
  Game::StoryData& story = StoryOf(context.Player(), upload.StoryType, upload.StoryID);
  Require(story.StoryState != Game::HeroInfoState::HeroInfoState_Lock, ErrCode::ERR_STORYID_INVALID);
  story.StoryState = Game::HeroInfoState::HeroInfoState_Read;
}

/// The reward of a story read in the gallery, once. The gallery shows it when the answer comes.
void ClaimReward(Context& context, const Game::StoryUploadData& upload) {
  Game::StoryData& story = StoryOf(context.Player(), upload.StoryType, upload.StoryID);
  const StoryRewardConfig* reward =
      StoryRewardConfig::_()->GetData(StoryRewardConfig::RewardIDOf(upload.StoryType, upload.StoryID));
  Require(story.StoryState != Game::HeroInfoState::HeroInfoState_Lock && story.RewardFlag == 0 && reward,
          ErrCode::ERR_STORYID_INVALID);
  story.RewardFlag = 1;
  std::vector<Game::ItemData> gained;
  for (const auto& item : reward->rewardList) gained.push_back({.ItemID = item->ItemID, .Count = item->Count});
  GiveQuietly(context, gained);
}

const Registration kStories({.requests = {{ServerCSCmdsCodes::UPLOAD_STORYID, Report},
                                          {ServerCSCmdsCodes::PLAYERCG_READ, Read},
                                          {ServerCSCmdsCodes::PLAYERSTORY_REWARD, ClaimReward}}});

}  // namespace
}  // namespace vorda::devserver
