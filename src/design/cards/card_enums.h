// The names of `CardRarity`, `PropScoreType` and `WeaponType` stand in table cells and asset paths.
#pragma once

namespace vorda {

enum class CardRarity { N = 1, R, SR, SSR, UR };

enum class CardRarityType { Battle, Restrain, Flash };

enum class CardType { NOrdinary = 1, N, NewbieGuide, Break, DefaultShow };

enum class CardStyle { Attacker = 1, Defender, Supporter };

/// The class of a card, a skill or a weapon.
enum class CardClass { Knife = 1, Tachi, Naginata, Ranged, Spell, Heal };

/// `CardClass`, as the paths of weapon art spell it.
enum class WeaponType { duandao = 1, taidao, changbing, yuancheng, faqi, fubao };

enum class PropScoreType { S, A, B, C, D };

/// Which look of an art series.
enum class SkinType { Normal = 1, Advance, Spa };

}  // namespace vorda
