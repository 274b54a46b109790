#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/records/enums.h"
#include "story/runner/c_process.h"
#include "ui/framework/view/cb_model.h"

namespace vorda {

class StoryItem;

/// Where every story starts: finds its script, loads it, and plays it on the story panel or in the home base. It also
/// keeps the player's choice of auto play, which lasts from one story to the next.
class CStoryModel : public CBModelBase {
 public:
  static Handle<CStoryModel> Instance();

  /// The story panel is open and has a main runner.
  static bool IsPlayingStory();

  static std::optional<std::string> GetStoryPathByID(Game::StoryClass storyClass, int storyID,
                                                     bool isTaleBranch = false);
  /// 0 for the classes without a table, and for a path that none knows.
  static int GetStoryIDByPath(Game::StoryClass storyClass, const std::string& path, bool isTaleBranch = false);
  /// The script "stories/<name>", with its `Id` set to the name. None, and logged, when it cannot be read.
  static std::shared_ptr<StoryItem> GetStory(const std::string& storyName);

  /// A story that cannot be found calls `completeDelegate` at once, with no runner.
  Handle<CProcess> CreateAVGStory(Game::StoryClass storyClass, int storyId,
                                  CProcess::ProcessDelegete completeDelegate = nullptr,
                                  CProcess::ProcessDelegete closeDelegate = nullptr, bool isReviewMode = false);
  Handle<CProcess> CreateAVGStory(Game::StoryClass storyClass, const std::string& storyName,
                                  CProcess::ProcessDelegete completeDelegate = nullptr,
                                  CProcess::ProcessDelegete closeDelegate = nullptr, bool isReviewMode = false);
  Handle<CProcess> CreateAVGStory(Game::StoryClass storyClass, int storyID, std::shared_ptr<StoryItem> storyItem,
                                  CProcess::ProcessDelegete completeDelegate, CProcess::ProcessDelegete closeDelegate,
                                  bool isReviewMode);

  /// A home-base story that cannot be found leaves story mode and calls nothing.
  Handle<CProcess> CreateLivingStory(Game::StoryClass storyClass, int storyID,
                                     CProcess::ProcessDelegete completeDelegate = nullptr,
                                     CProcess::ProcessDelegete closeDelegate = nullptr, bool isReviewMode = false,
                                     bool isTaleBranch = false);
  Handle<CProcess> CreateLivingStory(Game::StoryClass storyClass, const std::string& storyName,
                                     CProcess::ProcessDelegete completeDelegate = nullptr,
                                     CProcess::ProcessDelegete closeDelegate = nullptr, bool isReviewMode = false,
                                     bool isTaleBranch = false);

  /// Freezes the game clock and the effects while the skip question is up.
  void Pause();
  void Resume();

  const std::optional<std::string>& CurAVGStoryId() const { return curAVGStoryId; }
  const std::optional<std::string>& CurLivingStoryId() const { return curLivingStoryId; }

  bool IsAuto = false;

 protected:
  void onClear() override;

 private:
  Handle<CProcess> CreateLivingStory(Game::StoryClass storyClass, int storyID, std::shared_ptr<StoryItem> storyItem,
                                     CProcess::ProcessDelegete completeDelegate,
                                     CProcess::ProcessDelegete closeDelegate, bool isReviewMode);
  Handle<StoryPanel> OpenStoryPanel();

  std::optional<std::string> curAVGStoryId;
  std::optional<std::string> curLivingStoryId;
};

}  // namespace vorda
