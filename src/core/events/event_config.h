/*
 * Gives C++ code one shared spelling for event names. Each constant is a character array that
 * converts to the std::string_view an event dispatcher takes, and the register behind it compares
 * texts exactly, so case, underscores and prefixes all count. Two constants with equal texts would
 * share their listeners on one dispatcher, so a new text must differ from those already here.
 * Payloads are not recorded here: whoever raises an event and whoever listens must agree on them.
 */
#pragma once

/// Names of the events that cross feature boundaries. Scripts spell them out, so the texts must stay as they are.
namespace vorda::EventConfig {

inline constexpr char GUIDE_TRIGGER_EVENT[] = "guide_trigger_event";
inline constexpr char GUIDE_TRIGGER_CANCEL_EVENT[] = "guide_trigger_cancel_event";
inline constexpr char GUIDE_SAVE_EVENT[] = "guide_save_event";
// These four texts are in capitals like their constants, while the story events after them are in
// lower case; a script has to follow the text of each.
inline constexpr char STORY_TALK_CONTENT_EVENT[] = "STORY_TALK_CONTENT_EVENT";
inline constexpr char STORY_TALK_NEXT_EVENT[] = "STORY_TALK_NEXT_EVENT";
inline constexpr char STORY_TALK_BRANCH_EVENT[] = "STORY_TALK_BRANCH_EVENT";
inline constexpr char STORY_TALK_SELECTED_EVENT[] = "STORY_TALK_SELECTED_EVENT";
// Enabling and disabling are separate names, so a listener that follows the state registers for
// both.
inline constexpr char STORY_ENABLE_AUTO[] = "story_enable_auto";
inline constexpr char STORY_DISABLE_AUTO[] = "story_disable_auto";
inline constexpr char STORY_OPEN_PANEL_OVER[] = "story_open_panel_over";
inline constexpr char STORY_INTERRUPT_SD_ANIMATION[] = "story_interrupt_sd_animation";
inline constexpr char STORY_REMOVE_SD[] = "story_remove_sd";
inline constexpr char STORY_REMOVE_PAINTING[] = "story_remove_painting";
// The text has no "success" in it and starts with a digit, so a script can use it as a string but
// not as an identifier.
inline constexpr char SDK_LOGIN_SUCCESS[] = "3rd_party_sdk_login";
inline constexpr char SDK_LOGOUT_SUCCESS[] = "3rd_party_sdk_logout";
inline constexpr char HARL_LOGIN_EVENT[] = "harl_login_event";
inline constexpr char HARL_WAKEUP_EVENT[] = "harl_wakeup_event";
inline constexpr char RENAME_EVENT[] = "player_rename_event";
inline constexpr char HERO_DATA_EVENT[] = "hero_data_event";
inline constexpr char CARD_DATA_EVENT[] = "card_data_event";
inline constexpr char UNLOCK_FUNCTION_EVENT[] = "unlock_function_event";
// The text reads "here" where the constant reads HERO; listeners match on the text.
inline constexpr char UNLOCK_HERO_DATA[] = "unlock_here_event";
inline constexpr char NEW_MAINSTORY_EVENT[] = "new_mainstory_event";
inline constexpr char Sakura_EVENT[] = "player_sakura_event";
inline constexpr char POTION_UPDATE_EVENT[] = "potion_update_event";
inline constexpr char OPEN_PANEL_EVENT[] = "OPEN_PANEL_EVENT";
inline constexpr char CLOSE_PANEL_EVENT[] = "CLOSE_PANEL_EVENT";
inline constexpr char TOKOYO_STAMINA[] = "TOKOYO_STAMINA";
// Names match as a whole, so a listener for "STAMINA" does not hear "TOKOYO_STAMINA".
inline constexpr char STAMINA[] = "STAMINA";
inline constexpr char TOKOYO_UNLOCK_NEW[] = "TOKOYO_UNLOCK_NEW";
inline constexpr char UPDATE_FAVOR_FINISH[] = "update_favor_finish";
inline constexpr char UPDATE_LEVELUP_FINISH[] = "update_levelup_finish";
inline constexpr char UPDATE_WANTEDLEVELUP_FINISH[] = "update_wantedlevelup_finish";
inline constexpr char UPDATE_ACTIVIE[] = "update_activie";
inline constexpr char UPDATE_WANTEDTASK[] = "update_wantedtask";
inline constexpr char UPDATE_HERO_SHORT_DATA[] = "Update_Hero_Short_Data";
inline constexpr char UPDATE_HERO_FAVOR_LEVEL_UP[] = "Update_Hero_Favor_Level_Up";
inline constexpr char UPDATE_GUARD_DATA[] = "Update_Guard_Data";
// "PokeTouch" is one word with two capitals; "update_by_poketouch" would be a different event.
inline constexpr char UPDATE_BY_POKETOUCH[] = "Update_By_PokeTouch";
inline constexpr char UPDATE_STAGE[] = "update_stage";
inline constexpr char UPDATE_REDPOINT[] = "update_redpoint";
inline constexpr char UPDATE_FRIEND[] = "update_friend";
inline constexpr char UPDATE_STORE[] = "update_store";
inline constexpr char UPDATE_LINEUP[] = "update_lineup";
inline constexpr char CLICK_BUTTON[] = "click_button";
// The text lacks the "update_" prefix of its neighbours, so a search for that prefix misses it.
inline constexpr char UPDATE_FEET[] = "feet";
inline constexpr char SPA_RED_POINT[] = "spa_red_point";
inline constexpr char SPA_SHOWERGEL[] = "spa_showergel";
inline constexpr char GAIDEN_RED_POINT[] = "gaiden_red_point";
// The text differs from the constant in two ways: it has no "honjin_" and says "red_point", not
// "read".
inline constexpr char HONJIN_TRAVEL_READ[] = "travel_red_point";
inline constexpr char UPDATE_FAVOR_CUP[] = "update_favor_cup";
inline constexpr char UPDATE_BACKPACK[] = "update_backpack";
// Upper case, unlike "update_backpack" just above: a listener for "update_coin" would never be
// called.
inline constexpr char UPDATE_COIN[] = "UPDATE_COIN";
inline constexpr char UPDATE_BATTLE_OPERATION_TIPS[] = "UPDATE_BATTLE_OPERATION_TIPS";
inline constexpr char HONJIN_FOLD[] = "honjin_fold";
inline constexpr char HONJIN_UN_FOLD[] = "honjin_un_fold";
inline constexpr char HONJIN_BACKPACK_READ[] = "honjin_backpack_read";
inline constexpr char HEADER_ICON_CHANGED[] = "header_icon_changed";
inline constexpr char HEADER_BORDER_CHANGED[] = "header_border_changed";
inline constexpr char BATTLE_CUTIN_SHOW[] = "Battle_Cutin_Show";
inline constexpr char BATTLE_CUTIN_HIDE[] = "Battle_Cutin_Hide";
inline constexpr char REFRESH_WEAPON_VIEW[] = "Refresh_Weapon_View";
inline constexpr char UPDATE_EMAIL[] = "update_email";
inline constexpr char ITEM_RESTORE_NTF[] = "ITEM_RESTORE_NTF";
inline constexpr char UPDATE_TEAM[] = "UPDATE_TEAM";
/// The follow slots, or the favour buffs that they give, have changed.
inline constexpr char FAN_EVENT[] = "fan_change_event";
// Losing the connection and regaining it are two events, so a listener that shows the connection's
// state needs both.
inline constexpr char NETWORK_DISCONNECT[] = "network_disconnect";
inline constexpr char NETWORK_RECONNECT_SUCCESS[] = "network_reconnect_success";
/// Raised when a developer releases the L key, for scripts to react to.
inline constexpr char DEBUG_KEY_EVENT[] = "debug_key_event";

}  // namespace vorda::EventConfig
