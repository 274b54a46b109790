// The first screen after an arena battle: its title, the winner, the series' marks with the new one, and the score
// moving from before the battle to after it, into the next rank when it rose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/arena/pvp_cells.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
struct CBEvent;
class PVPRankConfig;

/// Compares the player's state after the battle with what the arena screen left in the stage loader before it.
class PVPFinishPanel : public CBBridgePanelBase {
 public:
  static constexpr const char* ImgPath_shengfuyifen = "UIMain/txt/shengfuyifen";
  static constexpr const char* ImgPath_shijianhaojin = "UIMain/txt/shijianhaojin";
  static constexpr const char* Effect_Path_Grade = "Effect/Prefabe/pvp_grade";
  static constexpr const char* Effect_Path_Win = "Effect/Prefabe/pvp_result_win";
  static constexpr const char* Effect_Path_Lose = "Effect/Prefabe/pvp_result_lose";

  /// "+30", and "+-10" for a fall.
  static std::string ScoreChange(int change);
  /// Where the bar ends: the new score's place in its rank, past the end of the bar when the rank rose.
  static float BarEnd(const PVPRankConfig& before, const PVPRankConfig& after, int score);
  /// A bar that passes its end wraps to the start of the next rank.
  static float Wrapped(float value);

  engine::Routine StartPlay();
  void onAnyClick(const CBEvent& event);

  BIND_INACTIVE Handle<CBBridgeButton> anyClick;
  BIND Handle<engine::Image> Result;
  BIND Handle<engine::Slider> gradeLevelUpSlider;
  BIND Handle<engine::Text> gradeLevelUpText;
  /// What the score gained, or lost.
  BIND Handle<engine::Text> gradeLevelUpAdd;
  BIND Handle<engine::Text> gradeLevelUp;
  BIND Handle<engine::Image> grade;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Image> imgRarity;
  BIND Handle<engine::Text> name;
  BIND Handle<engine::Text> level;
  BIND Handle<UList<PVPResult>> results;
  BIND Handle<engine::Text> seasonUpdated;

 protected:
  void OnReady() override;
  void OnShow() override;

 private:
  void ShowRankUp(const PVPRankConfig& after);
};

}  // namespace vorda
