/*
 * Plays a named story for a script, outside its usual trigger, and then hands control back to the
 * home base through the completion callback.
 */
#include "startup/login/login_stage_mgr.h"

#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"

namespace vorda {

void LoginStageMgr::OnAwake() { KeepAcrossSceneLoads(); }

void LoginStageMgr::EnterStoryTest(const std::string& storyName) {
  CStoryModel::Instance()->CreateLivingStory(Game::StoryClass::StoryClass_None, storyName,
                                             Bind(this, &LoginStageMgr::OnStoryComplete), nullptr, false, false);
}

void LoginStageMgr::OnStoryComplete(Handle<CProcess>) {
  // The home manager may not exist when the story was started from the login.
  if (const Handle<HonJinManager> home = HonJinManager::_) home->Run();
  HonJinGod::Instance()->EndRun();
}

}  // namespace vorda
