/*
 * Reports story and tutorial progress, packing each pair of numbers into one record; only the
 * story reward takes a callback.
 */
#include "net/requests/progress_protocols.h"

#include "net/records/common_records.h"
#include "net/records/story_records.h"
#include "net/transport/pack_util.h"

namespace vorda {

void StoryProtocol::SendRPC(int storyId, Game::StoryClass storyClass) {
  Send(nullptr, Game::StoryUploadData{.StoryType = storyClass, .StoryID = storyId});
}

void StoryReadProtocol::SendRPC(int storyId, Game::StoryClass storyClass) {
  // The payload is the same as StoryProtocol's, so the command code alone tells the server which
  // is meant.
  Send(nullptr, Game::StoryUploadData{.StoryType = storyClass, .StoryID = storyId});
}

void StoryRewardProtocol::SendRPC(int storyId, Game::StoryClass storyClass, Action<> callback) {
  Send(callback, Game::StoryUploadData{.StoryType = storyClass, .StoryID = storyId});
}

void GuideProtocol::Send(int bigStepID, int subStepID) {
  // Step 3 with sub-step 2 goes out as Key 3, Value 2.
  Request::Send(nullptr, Game::IntPairWrap{.Key = bigStepID, .Value = subStepID});
}

}  // namespace vorda
