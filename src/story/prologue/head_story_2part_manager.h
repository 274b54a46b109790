#pragma once

#include <string>

#include "engine/object/handle.h"

namespace vorda {

class CProcess;
class StoryConfig;
struct CBEvent;

/// The second part of the opening story, which an account plays after its first login. Each story is reported as a
/// passed main story, and the next one waits for the server to move the player's progress on.
class HeadStory2PartManager {
 public:
  static bool IsOver();
  /// Plays the story that is due, or takes the player home when none is.
  static void EnterHeadStory();
  static void EnterHeadStory(const StoryConfig* story);
  static const StoryConfig* GetNextHeadStory(int mainStoryID);
  static void OnHeadStoryEnd(Handle<CProcess> proc);
  static void OnHeadStoryServerAckAction(const CBEvent& evt);

  /// A name offered by a platform account; nothing fills it yet.
  static std::string Nickname3rdParty;

 private:
  /// False while a second-part story plays.
  static bool _currentProcOver;
  /// The second-part story last started; none after the part ends.
  static const StoryConfig* _currentConfig;
  struct Statics {
    bool givenUp = false;
  };
  static Statics& Shared();
  static void Listen(bool listen);
  /// A story that cannot be played would wait for the server for ever: the part is given up for this run.
  static void GiveUp();
};

}  // namespace vorda
