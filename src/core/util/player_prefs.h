#pragma once

/// Keys of the local preferences that more than one screen uses. They go through UtilNorra, which keeps them apart per
/// account and server.
namespace vorda::PlayerPrefs {

// Signing in.
inline constexpr char ServerKey[] = "SERVER_KEY";
inline constexpr char Account[] = "lastAccount";
inline constexpr char LogTokenTime[] = "LogTokenTime";
inline constexpr char LOGINFAILCOUNT[] = "LOGINFAILCOUNT";
inline constexpr char LOGINFAILTIME[] = "LOGINFAILTIME";
inline constexpr char JAPAN_ResetPassword_Time[] = "JAPANRESETPASSWORDTIME";
inline constexpr char NoticeKey[] = "NOTICE_KEY";
inline constexpr char NoticeID[] = "NOTICE_ID";
inline constexpr char LICENSE[] = "LICENSE";
/// Holds for the whole device: kept in the engine's store directly, without a prefix.
inline constexpr char JAPAN_LICENSE[] = "JAPAN_LICENSE";

// Secrets: UtilNorra keeps these two in the credential store, never in the preferences file; one that an earlier
// version left there is still read, and moved.
inline constexpr char Password[] = "lastAccountPW";
inline constexpr char LogToken[] = "LogToken";

// Battle and lineup.
inline constexpr char AutoCombat[] = "FightAuto";
inline constexpr char ShowHeadSkillIcon[] = "showHeadInf-1";
inline constexpr char BattleOperationTips[] = "BattleOperationTips";
inline constexpr char CaptainFirstTip[] = "CaptainFirstTip";
inline constexpr char LineupSkipDialog[] = "LineupSkipDialog";

// Exploration.
inline constexpr char DailyTokoyoID[] = "DailyTokoyoID";
inline constexpr char OperationTokoyoID[] = "OperationTokoyoID";
inline constexpr char DailyTokoyoDialog[] = "DailyTokoyoDialog";
inline constexpr char OperationTokoyoDialog[] = "OperationTokoyoDialog";

// Friends.
inline constexpr char ZONE_FRIENDS_CACHE[] = "ZONE_FRIENDS_CACHE";
inline constexpr char ZONE_FRIENDS_TEXT[] = "ZONE_FRIENDS_TEXT";

}  // namespace vorda::PlayerPrefs
