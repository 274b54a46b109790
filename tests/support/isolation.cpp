#include "support/isolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/wiring.h"
#include "battle/hud/actor.h"
#include "design/global_design_config.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "features/collection/hero_list_panel.h"
#include "features/crafting/kitchen/recipe_list_panel.h"
#include "features/crafting/smithy/equip_enhance_panel.h"
#include "features/crafting/smithy/equip_soul_panel.h"
#include "features/crafting/smithy/gem_panel.h"
#include "features/portrait/painting/painting_mgr.h"

namespace test {
namespace {

struct ExpectedError {
  std::string text;
  bool seen = false;
};

std::vector<ExpectedError> expectedErrors;
/// Holds the profile and the scratch folder of the running test.
std::string testFolder;

void OnLog(engine::LogLevel level, std::string_view message) {
  if (level != engine::LogLevel::Error) return;
  bool expected = false;
  for (ExpectedError& error : expectedErrors) {
    if (message.find(error.text) != std::string_view::npos) expected = error.seen = true;
  }
  if (!expected) ADD_FAILURE() << "Unexpected error in the log: " << message;
}

class Isolation : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    testFolder = std::filesystem::temp_directory_path() / "vorda-test-XXXXXX";
    if (!mkdtemp(testFolder.data())) throw engine::IoError("cannot create " + testFolder);
    engine::Folders::UseProfile(testFolder + "/profile");
    engine::Folders::UsePackage("");
    // The store and the session reach the screens as they do in the game.
    vorda::WireLayers();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    engine::ResetGlobals();
    // The design's constants outlive a return to start-up, as static members that scripts read by name.
    vorda::GlobalDesignConfig::Unload();
    // So do the card list's, which hold cards of the store just destroyed.
    vorda::HeroListPanel::selectCard = nullptr;
    vorda::HeroListPanel::_saveFilter.clear();
    vorda::HeroListPanel::selectedCardList.clear();
    vorda::HeroListPanel::lastCardList.clear();
    // And the cooking's recipe, which the store held.
    vorda::RecipeMakePanel::recipe = nullptr;
    vorda::RecipeAddCondiment::needHS.clear();
    // And the smithy's screens' weapons and what their openers run as they close.
    vorda::EquipEnhancePanel::weapon = nullptr;
    vorda::EquipEnhancePanel::CloseAction = nullptr;
    vorda::EquipSoulPanel::weapon = nullptr;
    vorda::EquipSoulPanel::CloseAction = nullptr;
    vorda::GemPanel::curWeapon = nullptr;
    vorda::GemPanel::CloseAction = nullptr;
    // And the portrait manager's, back to their start.
    using vorda::PaintingMgr;
    PaintingMgr::spineUI1 = nullptr;
    PaintingMgr::spineUI2 = nullptr;
    PaintingMgr::spineSDUI1 = nullptr;
    PaintingMgr::isShowHandTips = false;
    PaintingMgr::DialogSceneType = vorda::SceneType::Normal;
    PaintingMgr::isFirstEnter = false;
    PaintingMgr::isShowPoke = false;
    PaintingMgr::s_isFirstShow = true;
    PaintingMgr::s_showWelcome = false;
    PaintingMgr::s_isFirstDialog = false;
    PaintingMgr::s_showTimeDialog = false;
    // And the actors' events, which scripts subscribe to.
    vorda::Actor::OnAnimationBegin.Clear();
    vorda::Actor::OnAnimationEnd.Clear();
    vorda::Actor::OnAnimationLoop.Clear();
    engine::Directory::Delete(testFolder);
    for (const ExpectedError& error : expectedErrors) {
      if (!error.seen) ADD_FAILURE() << "Expected an error in the log: " << error.text;
    }
    expectedErrors.clear();
  }
};

}  // namespace

void IsolateTests() {
  engine::Log::SetConsoleEnabled(false);
  engine::Log::Listeners().Add(&OnLog);
  testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
}

std::string ScratchFolder() {
  const std::string folder = testFolder + "/scratch";
  engine::Directory::Create(folder);
  return folder;
}

void ExpectError(std::string text) { expectedErrors.push_back({std::move(text)}); }

void AllowError(std::string text) { expectedErrors.push_back({.text = std::move(text), .seen = true}); }

}  // namespace test
