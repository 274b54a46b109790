#pragma once

#include <array>
#include <string_view>

/// The sources of the home base's scenes, for the scene build. The game loads scenes by the names in the zone table.
namespace vorda::HonjinINI {

inline constexpr std::string_view maincityScene = "Assets/Scenes/StartupScene.norra";

inline constexpr std::array<std::string_view, 7> allHonjinDayScene{
    "Assets/ABRes/PlayGround/scenes/HonJin_DZG_Day.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_EHS_Day.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_SSK_Day.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_kitchen_Day.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_Dojo_Day.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_blacksmith_Day.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_Spa_Day.norra",
};

inline constexpr std::array<std::string_view, 7> allHonjinNightScene{
    "Assets/ABRes/PlayGround/scenes/HonJin_DZG_Night.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_EHS_Night.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_SSK_Night.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_kitchen_Night.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_Dojo_Night.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_blacksmith_Night.norra",
    "Assets/ABRes/PlayGround/scenes/HonJin_Spa_Night.norra",
};

}  // namespace vorda::HonjinINI
