// How far the player has come in the stories and the tutorial.
#pragma once

#include "net/records/enums.h"
#include "net/session/request.h"

namespace vorda {

class StoryProtocol
    : public Request<StoryProtocol, ServerCSCmdsCodes::UPLOAD_STORYID, kNoLock | kInBackground | kSilent> {
 public:
  static void SendRPC(int storyId, Game::StoryClass storyClass);
};

/// The gallery sends it for a story replayed for the first time.
class StoryReadProtocol : public Request<StoryReadProtocol, ServerCSCmdsCodes::PLAYERCG_READ, kNoLock | kNamesError> {
 public:
  static void SendRPC(int storyId, Game::StoryClass storyClass);
};

class StoryRewardProtocol : public Request<StoryRewardProtocol, ServerCSCmdsCodes::PLAYERSTORY_REWARD,
                                           kNoLock | kInBackground | kNamesError> {
 public:
  static void SendRPC(int storyId, Game::StoryClass storyClass, Action<> callback);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class GuideProtocol
    : public Request<GuideProtocol, ServerCSCmdsCodes::UPLOAD_TUTORIALID, kNoLock | kInBackground | kSilent> {
 public:
  static void Send(int bigStepID, int subStepID);
};

}  // namespace vorda
