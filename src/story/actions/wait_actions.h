#pragma once

#include <string>
#include <vector>

#include "engine/object/math.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace vorda {

class ClockAction;
class ClosePanelAction;
class FirstShowAction;
class MoveTalkAction;
class NameAction;
class NightTalkAction;
class OpenPanelAction;
class TaskAcceptAction;

/// Waits a number of seconds.
class ClockMeta : public MetaBaseOf<ClockAction> {
 public:
  float delay = 0;
};

/// Slides the talk box up into its place. `from` and `to` are kept in the file, and not used.
class MoveTalkMeta : public MetaBaseOf<MoveTalkAction> {
 public:
  Vector2 from{0};
  Vector2 to{0};
  float moveTime = 0;
};

/// Lines of text on the night-talk screen.
class NightTalkMeta : public MetaBaseOf<NightTalkAction> {
 public:
  std::vector<std::string> talk;
  float fadeTime = 0;
  float outTime = 0;
  float fadeOutTime = 0;
  /// 0 fades to black; 1 and 2 slide a cover in from the left and from the right.
  int fadeType = 0;
  std::string backImage;
};

/// A heroine's first-show card.
class FirstShowMeta : public MetaBaseOf<FirstShowAction> {
 public:
  /// The card series whose card is shown.
  int heroID = 0;
};

/// Lets the player choose a name, while one is still needed.
class NameMeta : public MetaBaseOf<NameAction> {};

/// Opens a screen and waits until it lets the story go on.
class OpenPanelMeta : public MetaBaseOf<OpenPanelAction> {
 public:
  std::string panelName;
};

class ClosePanelMeta : public MetaBaseOf<ClosePanelAction> {
 public:
  std::string panelName;
};

/// Puts the current home-base task before the player.
class TaskAcceptMeta : public MetaBaseOf<TaskAcceptAction> {};

class ClockAction : public CActionBaseOf<ClockMeta> {
 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  float elapsed = 0;
};

class MoveTalkAction : public CActionBaseOf<MoveTalkMeta> {
 protected:
  void onStart() override;
  void onUpdate() override;
  void onComplete() override;

 private:
  Handle<StoryPanel> panel;
  float elapsed = 0;
  Vector2 speed{0};
};

class NightTalkAction : public CActionBaseOf<NightTalkMeta> {
 public:
  void Skip() override;

 protected:
  void onStart() override;
  void onComplete() override;
  void OnDispose() override;
};

class FirstShowAction : public StoryActionBase<FirstShowMeta> {
 protected:
  void onStart() override;
};

class NameAction : public CActionBaseOf<NameMeta> {
 public:
  /// A skip asks for the name all the same, and stops while it is asked: nothing else asks for it, so a skip that
  /// passed it would leave the player named by the placeholder that begins with a hash for good.
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
};

class OpenPanelAction : public CActionBaseOf<OpenPanelMeta> {
 public:
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
  void OnDispose() override;

 private:
  void OnPanelOver(const CBEvent& evt);
};

class ClosePanelAction : public CActionBaseOf<ClosePanelMeta> {
 public:
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
};

class TaskAcceptAction : public CActionBaseOf<TaskAcceptMeta> {
 protected:
  void onStart() override;
};

}  // namespace vorda
