#pragma once

#include <string>
#include <vector>

#include "core/math/mersenne_twister.h"
#include "engine/object/math.h"

namespace vorda {

/// Items whose counts some screens show by name.
namespace SystenComfig {

inline constexpr int Hun1 = 10008;
inline constexpr int Hun2 = 10009;
inline constexpr int Hun3 = 10010;
inline constexpr int Hun4 = 10011;
inline constexpr int Zhiling = 10019;

}  // namespace SystenComfig

/// What tells one gesture from another.
namespace ControlConf {

/// In seconds.
inline constexpr float MaxDurationForTap = 0.2f;
/// The ground, as a normal and a distance from the origin.
inline constexpr Vector4 ControllingPlane{0, 1, 0, 0};

// In pixels; each is the same length on the glass of any device.
float DragThreholdForRunning();
float MaxDeltaPositionForTap();
float MaxDeltaPositionForPress();
float MinDeltaPositionForSwipe();

}  // namespace ControlConf

namespace AIConf {

inline constexpr float AIStopWhenMovePercent = 0.3f;

}  // namespace AIConf

/// Coefficients of battle.
struct CsvConfig {
  int MoraleRestorInterval = 0;
  float MoraleCostExpeCoef = 0;
  float DpsEstimationCoef = 0;
};

/// The pictures and names that the game's widgets share.
namespace UtilGame {

inline constexpr int ONE_DAY = 86'400;
inline constexpr int ONE_HOUR = 3600;
inline constexpr int ONE_MINUTE = 60;

/// The backgrounds of a lineup card's square and special skills, by their rank.
inline const std::vector<std::string> SquareBg{"uimain/tex/battle/battle_block_1", "uimain/tex/battle/battle_block_2",
                                               "uimain/tex/battle/battle_block_3"};
inline const std::vector<std::string> SpBg{"uimain/tex/battle/battle_round_1", "uimain/tex/battle/battle_round_2",
                                           "uimain/tex/battle/battle_round_3"};
/// What a figure plays when nothing else is asked of it.
inline const std::vector<std::string> idleAndWin{"idle", "win"};

/// The names of the races.
inline const std::string demonPath = "UIMain/Txt/grow_txt_yaozu";
inline const std::string ghostPath = "UIMain/Txt/grow_txt_guizu";
inline const std::string monsterPath = "UIMain/Txt/grow_txt_xiren";
inline const std::string humanPath = "UIMain/Txt/grow_txt_renzu";

/// The screens' design resolution.
inline constexpr float StandardWidth = 1334;
inline constexpr float StandardHeight = 750;
inline constexpr float StandardAspect = StandardWidth / StandardHeight;

/// The generator of the screens' draws, a lineup's or a kitchen's among them: each run draws another sequence. It is
/// no battle's, whose draws come from the battle's own seed; a script may read it, or put another in its place.
inline MersenneTwister random;

/// From 0 up to `max`, not including it, drawn from `random`.
int Random(int max);

}  // namespace UtilGame
}  // namespace vorda
