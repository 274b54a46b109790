#pragma once

#include <cstdint>
#include <string>

#include "core/time/date_time.h"
#include "engine/object/global.h"
#include "engine/scene/game_object.h"

namespace vorda {

/// Hears the game go to the background, come back and quit, and calls the player back with device notifications
/// while away. It lives for the whole run, outside the scenes' reset.
class Notification : public Component {
 public:
  enum class PushType { PushPhysical, PushTicket, PushWinnower, PushPrincessDaily };

  static constexpr char kObjectName[] = "Notification";

  /// The single instance: made by `Instance` when there is none, absent once it is destroyed.
  static inline Handle<Notification> s_Notification = engine::FirstValue<s_Notification>();

  static Handle<Notification> Instance();
  static void ClearLocalNotifications();

  // For trying the plug-in out.
  void OneTime();
  void OneTimeBigIcon();
  void OneTimeWithActions();
  void Repeating();
  void Stop();
  void OnAction(const std::string& identifier);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnPause(bool isPaused);
  void OnFocus(bool hasFocus);
  void OnQuit();
};

/// What to schedule when the player leaves: full stamina, full arena tickets, finished side stories and a reminder
/// after three days away.
namespace NotificationLogic {

inline constexpr int kStaminaId = 10;
inline constexpr int kTicketId = 20;
inline constexpr int kFirstSideStoryId = 40;
inline constexpr int kReminderId = 100;

void ClearLocalNotifications();
/// Nothing unless the player is logged in.
void AddLocalNotification();
/// The player's switch for that kind, on unless stored as 0. A missing switch is stored as on.
bool IsOpenPush(Notification::PushType type);
void PublicPush(int id, const std::string& content, const std::string& title, int64_t delayMs);
/// The refill of item 26, which nothing schedules.
void PushWinnower(int id);
/// The local date of a server time, one that no calendar holds reading as its first or its last day.
DateTime GetTime(int64_t unixTimeStamp);

}  // namespace NotificationLogic
}  // namespace vorda
