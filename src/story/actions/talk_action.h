#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace engine {
class TrackEntry;
}

namespace vorda {

class SpineAnimationMono;
class TalkAction;

/// One line of dialogue.
class TalkMeta : public MetaBaseOf<TalkAction> {
 public:
  /// The speaker: a portrait's name, or a name holding the player's, perhaps marked "#lihui#" or "#head#".
  std::string character;
  /// Filled in at the start when empty.
  std::string headIcon;
  /// Portrait animations to play in order, and the emotions that go with them; both joined by ",".
  std::string animation;
  std::string emotion;
  /// A dialog id, or the name of one of the speaker's voice lines.
  std::string sound;
  /// Each line break starts a page.
  std::string content;
  /// What the portrait holds when the line ends.
  std::string done;
  std::string doneEmotion;
  bool hideBlackImage = false;
};

/// Shows a line page by page in the story panel's talk box, lights its speaker and dims the others, and ends when the
/// player taps past the last page, or by itself in auto play.
class TalkAction : public CActionBaseOf<TalkMeta> {
 public:
  /// The pages of a text: one per line, with the colour tags that a page leaves open closed at its end and opened
  /// again at the start of the next.
  static std::vector<std::string> SplitPages(const std::string& content);

 protected:
  void onStart() override;
  void onComplete() override;
  void onStop() override;
  void OnDispose() override;

 private:
  void FillHeadIcon();
  void ShowPrincess();
  Handle<GameObject> FindSpeaker() const;
  void LightPortraits(Handle<GameObject> speaker);
  void PlayAnimations(Handle<GameObject> speaker);
  void ApplyEmotion(const std::string& animationName, const std::string& emotionName);
  void OnAnimationStep(engine::TrackEntry& entry);
  void StartVoice();
  void ShowPage(const std::string& page);
  void OnPageShown(bool interrupted);
  void EndTalk();
  void OnNext(const CBEvent& evt);
  void OnAutoEnabled(const CBEvent& evt);
  void NextPage();
  Routine AutoPlay();
  void PlayDoneAnimation();
  void StopListening();

  Handle<StoryPanel> _targetPanel;
  Handle<SpineAnimationMono> _animationMono;
  std::vector<std::string> _animationArray;
  std::vector<std::string> _emotionArray;
  int _animationIndex = -1;
  bool _animationOver = false;
  std::optional<std::vector<std::string>> _talkContentList;
  int _currentTalkIndex = 0;
  bool _isTalkContentOver = false;
  float _voiceTime = 0;
  RoutineHandle _autoPlayCoroutineId;
};

}  // namespace vorda
