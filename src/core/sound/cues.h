// The cues that code asks for. An enumerator's name and value are the cue's name and id in its sheet. Story scripts
// name the cues of the sheet "Story" themselves.
#pragma once

namespace vorda {

namespace BGM {
// Write out the id of each new cue. The ids have gaps, so after Story04 = 18 an enumerator without
// a value would become 19, not 42. An id means something only together with its sheet: 10 is Login
// here and ui_stage in UI.
enum Cue {
  Battle01 = 0,
  Battle02 = 1,
  Battle03 = 2,
  Battle04 = 3,
  bgm03 = 4,
  bgm04 = 5,
  boss01 = 6,
  Boss02 = 7,
  Gacha = 8,
  Honjin = 9,
  Login = 10,
  Ohuro = 11,
  Oppressive = 12,
  PveWin = 13,
  PVP = 14,
  Story01 = 15,
  Story02 = 16,
  Story03 = 17,
  Story04 = 18,
  PveLose = 42,
  Story05 = 43,
  OPOffVocal = 44,
  Story06 = 45,
};
}  // namespace BGM

namespace UI {
// These are unscoped enums and convert to int silently, so TouchFeedbackPort::playUISFX, which
// takes an int, would also compile with a cue from BGM. The namespace in front of the name is the
// only sign of the sheet.
enum Cue {
  audio_battle_start = 0,
  ui_battle_click = 1,
  ui_battle_ready = 2,
  ui_battle_start = 3,
  ui_card_tab = 4,
  ui_character = 5,
  ui_click = 6,
  ui_close = 7,
  ui_map = 8,
  ui_note = 9,
  ui_stage = 10,
  ui_tab = 11,
  ui_get_success = 12,
  ui_gift = 13,
  ui_shop = 14,
  ui_activity_up = 25,
  ui_battle_slide = 26,
  ui_character_awake = 27,
  ui_character_gift = 28,
  ui_collect = 29,
  ui_event_unlock = 30,
  ui_favorable = 31,
  ui_favorable_up = 32,
  ui_hint = 33,
  ui_lot = 34,
  ui_lot_1 = 35,
  ui_lot_2 = 36,
  ui_lvup = 37,
  ui_spa_in = 38,
  ui_spa_out = 39,
  ui_tab_change = 40,
  ui_weapon_lvup = 41,
  audio_battle_merchant = 43,
  ui_slide = 44,
  ui_click_honjin = 47,
  sto_battle = 48,
  sto_character_login = 49,
  ui_settle = 50,
  ui_box_open = 51,
  ui_cook_doing = 52,
  ui_cook_end = 53,
  ui_cook_in = 54,
  ui_cook_success = 55,
  ui_weapon_gouyu = 56,
  ui_weapon_sr = 57,
  ui_weapon_ssr = 58,
  ui_box_money = 59,
  ui_date_good = 65,
  ui_date_normal = 66,
  ui_door_close = 67,
  ui_door_open = 68,
  ui_eating_bad = 69,
  ui_eating_delicious1 = 70,
  // The id 71 is skipped, so this value cannot be left to count on from the line above.
  ui_eating_delicious2 = 72,
  ui_eating_good = 73,
  ui_pain = 74,
  ui_weapon_zhuhun = 78,
  ui_date_itemin = 86,
  ui_date_itemnormal = 87,
  ui_date_itemhigh = 88,
  ui_flower_high = 89,
  ui_flower_low = 90,
  ui_flower_noraml = 91,
  ui_story_opening = 92,
  ui_card_sword_close = 93,
  ui_card_sword_open = 94,
  ui_card1 = 95,
  ui_card2 = 96,
  ui_card3 = 97,
  ui_card4 = 98,
  ui_card5_1 = 99,
  ui_card5_2 = 100,
  ui_card6_1 = 101,
  ui_card6_2 = 102,
  ui_card7 = 103,
  ui_card8 = 104,
};
}  // namespace UI

/// The lines that every heroine's voice sheet has.
namespace CRI_VOICE_CUE {
// These ids are text and their leading zeros belong to them: as an integer literal, 010 would be
// 8. They are plain pointers, so == between two of them compares addresses; compare through
// std::string_view to compare the text.
inline constexpr const char* EQUIP = "010";
inline constexpr const char* CHANGE_SP = "018";
inline constexpr const char* CHANGE_GUARD = "011";
inline constexpr const char* LINE_UP = "125";
inline constexpr const char* DISPLAY_SP = "134";
inline constexpr const char* PVE_DIE = "132";
inline constexpr const char* PVE_WIN = "135";
inline constexpr const char* PVE_FAIL = "137";
inline constexpr const char* UPGRADE = "138";
inline constexpr const char* BATH_START = "012";
inline constexpr const char* TRAIN_START = "014";
}  // namespace CRI_VOICE_CUE

}  // namespace vorda
