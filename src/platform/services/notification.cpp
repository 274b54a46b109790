/*
 * Schedules device notifications through the native plug-in when the game pauses or quits, and
 * clears them when the component is created or a logged-in player returns. The component only
 * listens to the engine's events; NotificationLogic reads the player's state and decides what to
 * schedule and when. Each kind of notification has its own id or range of ids, so a pause followed
 * by a quit names the same ones again. Times are held in seconds and become milliseconds just
 * before the native call.
 */
#include "platform/services/notification.h"

#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/io/preferences.h"
#include "engine/native/native_bridge.h"
#include "engine/object/enum_names.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "platform/native/native_classes.h"
#include "platform/native/native_plugins.h"
#include "platform/ports.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;

constexpr char kProductName[] = "Vorda";
constexpr char kBackground[] = "255,68,68,255";
constexpr char kLargeIcon[] = "app_icon";
constexpr char kChannel[] = "default";
constexpr int kWinnowerItem = 26;
constexpr int kMsPerSecond = 1000;

/// The plug-in's one scheduling call, with the game's colour, flags and channel.
void Schedule(int id, int64_t delayMs, const std::string& title, const std::string& message,
              const std::string& largeIcon = "", const std::string& soundName = "", const std::string& actions = "") {
  // The plug-in takes its arguments by position, so their order and types are part of the call.
  // The title goes before the message.
  NativePlugins::Call(NativeClasses::kNotifications, "Schedule",
                      {int64_t{id}, delayMs, title, message, std::string(kBackground), true, true, true, largeIcon,
                       soundName, std::string(kChannel), actions});
}

// HasInstance is asked first, so that Instance is not used when there is no player yet, as can
// happen on a quit during start-up.
bool IsLoggedIn() { return PlayerResources::HasInstance() && PlayerResources::Instance()->HasLogin(); }

int64_t DelayUntil(int64_t serverTime) {
  // Widened before multiplying: 30 days are 2,592,000 seconds, and their 2,592,000,000
  // milliseconds would overflow a 32-bit int.
  return static_cast<int64_t>(UtilTime::GetSecondsLeft(serverTime)) * kMsPerSecond;
}

}  // namespace

// The component

Handle<Notification> Notification::Instance() {
  if (!s_Notification) {
    const Handle<GameObject> object = GameObject::Create(kObjectName);
    // The object must outlive scene changes, or nothing would hear the later pause and quit
    // events.
    object->MakePersistent();
    s_Notification = object->AddComponent<Notification>();
  }
  return s_Notification;
}

void Notification::ClearLocalNotifications() { NotificationLogic::ClearLocalNotifications(); }

void Notification::OnCreate() {
  engine::Frame::OnPause().Add(Bind(this, &Notification::OnPause));
  engine::Window::OnFocus().Add(Bind(this, &Notification::OnFocus));
  engine::Frame::OnQuit().Add(Bind(this, &Notification::OnQuit));
  ClearLocalNotifications();
}

void Notification::OnDestroy() {
  // Another instance may hold the handle by now; only the one that is registered may empty it,
  // after which Instance makes a new one.
  if (s_Notification == this) s_Notification = nullptr;
}

void Notification::OnPause(bool isPaused) {
  if (isPaused) NotificationLogic::AddLocalNotification();
}

void Notification::OnFocus(bool hasFocus) {
  // Unlike the clearing in OnCreate, this one waits for a login.
  if (hasFocus && IsLoggedIn()) ClearLocalNotifications();
}

void Notification::OnQuit() { NotificationLogic::AddLocalNotification(); }

// The trial methods all use id 1, which is the id that Stop cancels, so a change of id has to be
// made in all of them.
void Notification::OneTime() { Schedule(1, 5000, "Title", "Long message text"); }

void Notification::OneTimeBigIcon() { Schedule(1, 5000, "Title", "Long message text with big icon", kLargeIcon); }

void Notification::OneTimeWithActions() {
  Schedule(1, 5000, "Title", "Long message text with actions", "", "boing",
           "background:In Background:false|foreground:In Foreground:true");
}

void Notification::Repeating() {
  // Calls the plug-in directly because the repeating method takes one more time than Schedule
  // passes, and no actions.
  NativePlugins::Call(
      NativeClasses::kNotifications, "ScheduleRepeating",
      {int64_t{1}, int64_t{5000}, int64_t{60000}, std::string("Title"), std::string("Long message text"),
       std::string(kBackground), true, true, true, std::string(), std::string(), std::string(kChannel)});
}

void Notification::Stop() { NativePlugins::Call(NativeClasses::kNotifications, "Cancel", {int64_t{1}}); }

void Notification::OnAction(const std::string& identifier) { Log::Info("Got action {}", identifier); }

// What to schedule

namespace NotificationLogic {

void ClearLocalNotifications() { NativePlugins::Call(NativeClasses::kNotifications, "ClearShowingNotifications"); }

// The enumerator's name is the storage key. Renaming a PushType would leave the stored switch
// unread, and a player who had turned that kind off would find it on again.
bool IsOpenPush(Notification::PushType type) {
  // The switches belong to the device, whoever plays on it.
  const std::string key = engine::EnumName(type);
  if (!engine::Preferences::HasKey(key)) {
    engine::Preferences::SetInt(key, 1);
    return true;
  }
  return engine::Preferences::GetInt(key) > 0;
}

// Content comes before title here, while Schedule takes the title first. Both are strings, so
// swapped arguments would still compile.
void PublicPush(int id, const std::string& content, const std::string& title, int64_t delayMs) {
  Schedule(id, delayMs, title, content, kLargeIcon);
}

void AddLocalNotification() {
  if (!IsLoggedIn()) return;
  const Handle<PlayerResources> player = PlayerResources::Instance();
  // The switch is asked before the stamina, so its default is stored even when the stamina is full
  // and nothing is scheduled.
  if (IsOpenPush(Notification::PushType::PushPhysical) && player->Stamina < player->_LimitData.MaxStamina) {
    PublicPush(kStaminaId, ToI18n("PhysicalJPush"), kProductName, DelayUntil(player->StaminaTicketTotalTime));
  }
  if (IsOpenPush(Notification::PushType::PushTicket) && player->PvPTicket < player->_LimitData.MaxPvP) {
    PublicPush(kTicketId, ToI18n("PvPTicketTotalTimeIsFull"), kProductName, DelayUntil(player->PvPTicketTotalTime));
  }
  if (IsOpenPush(Notification::PushType::PushPrincessDaily)) {
    int id = kFirstSideStoryId;
    for (const int64_t end : engine::Global<PlatformPorts>().sideStoryEnds()) {
      const int64_t left = end - player->CurServerTime();
      // The id moves on only when a story is scheduled: of three stories whose second has ended,
      // the first and third get 40 and 41. Ids up to 99 are free for this before the reminder's
      // 100. An end 600 seconds away gives a delay of 600,000 ms.
      if (left > 0) PublicPush(id++, ToI18n("PrincessDailyIsFinish"), kProductName, left * kMsPerSecond);
    }
  }
  // Three calendar days from the server's date: the dates know no daylight saving, so they are three whole days
  // wherever the date lies, the calendar's last days too, which have no three days after them.
  const auto away = static_cast<int64_t>(TimeSpan::FromDays(3).TotalSeconds());
  // The reminder has no switch and is scheduled for every logged-in player, 259,200 seconds or
  // 259,200,000 ms ahead.
  PublicPush(kReminderId, ToI18n("OffLineJPush"), kProductName, away * kMsPerSecond);
}

// Schedules nothing when the item has no restore entry or its count has reached the limit. The
// caller chooses the id; neither the login nor the PushWinnower switch is looked at here.
void PushWinnower(int id) {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const auto restore = player->itemRestoreDataList.find(kWinnowerItem);
  if (restore == player->itemRestoreDataList.end()) return;
  if (player->GetItemCount(kWinnowerItem) >= restore->second.ItemLimit) return;
  PublicPush(id, ToI18n("winnowerIsFull"), kProductName, DelayUntil(restore->second.TotolTime));
}

DateTime GetTime(int64_t unixTimeStamp) { return UtilGame::ConvertIntDateTime(static_cast<double>(unixTimeStamp)); }

}  // namespace NotificationLogic
}  // namespace vorda
