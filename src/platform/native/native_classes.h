#pragma once

/// The native classes that the game calls, by the names that the device knows them by.
namespace vorda::NativeClasses {

/// The application's player, whose static "currentActivity" gives the name of the running activity.
inline constexpr char kGamePlayer[] = "com.quarbel.vokt.GamePlayer";
inline constexpr char kCurrentActivity[] = "currentActivity";

inline constexpr char kHarlActivity[] = "com.hemdra.vokt.HarlActivity";
inline constexpr char kVelkGameSdk[] = "com.quarbel.vokt.VelkGameSdkCenter";
inline constexpr char kQuarbelUtils[] = "com.quarbel.android.util.QuarbelUtils";
inline constexpr char kCrashFix[] = "com.quarbel.android.util.CrashFix";
inline constexpr char kGameCenter[] = "GameCenter";
inline constexpr char kAttribution[] = "Attribution";
inline constexpr char kCrashReporter[] = "CrashReporter";
inline constexpr char kNotifications[] = "LocalNotifications";
inline constexpr char kShareSdk[] = "ShareSDK";

}  // namespace vorda::NativeClasses
