#pragma once

#include <string>

#include "core/singleton/singleton_mono.h"

namespace vorda {

class CProcess;

/// A way for the developers' scripts to play any home-base story from the login, without the story's own trigger.
class LoginStageMgr : public SingletonMono<LoginStageMgr> {
 public:
  void EnterStoryTest(const std::string& storyName);

 private:
  void OnAwake() override;
  void OnStoryComplete(Handle<CProcess> process);
};

}  // namespace vorda
