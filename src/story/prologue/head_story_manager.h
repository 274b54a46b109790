#pragma once

#include <string>

#include "engine/object/handle.h"

namespace vorda {

class CProcess;
class StoryConfig;

/// The first part of the opening story, which a new device plays before any account exists. It keeps the player's
/// place across restarts and reports each finished story to the telemetry service, retrying those that did not arrive
/// at the next start.
class HeadStoryManager {
 public:
  static constexpr char UnUploadIDKey[] = "UnUploadHeadStories";
  static constexpr char LocalSaveIDKey[] = "headStoryStep";
  static constexpr int LastStoryID = -1;

  static bool IsOver();
  /// Plays the story the player has reached, or opens the login when the first part is over.
  static void EnterHeadStory();
  static void EnterHeadStory(const StoryConfig* story);
  static void OnHeadStoryEnd(Handle<CProcess> proc);
  /// The first-part story after that one, or the first of all when it names none.
  static const StoryConfig* GetNextHeadStory(int mainStoryID);
  static void OpenLoginPanel();
  static void SaveLocalID(int id);
  static void UploadID(const std::string& id);
  static void UploadUnsavedID();
  /// The story that a start of the program resumes with, by the preference.
  static int LoadCurrentStoryID();

 private:
  /// The story to play next; -1 once the first part is over. Read from the preferences on first use.
  static int _currentStoryID;
  struct Statics {
    UNREFLECTED bool loaded = false;
  };
  static int& CurrentStoryID();
};

}  // namespace vorda
