/*
 * Times visits to stories and panels and sends the results to the game server as an event id with
 * a list of texts. A start method stores a reading of the real-time clock, and the matching end
 * method subtracts it from the current reading. Panel timing also relies on FpsManager, for the
 * slow-frame count and for the focus pauses that shift the stored starts. Crash reports take the
 * same route to the server, while pushed analytics go out as a separate HTTP request.
 */
#include "platform/services/stat_log_manager.h"

#include <limits>

#include "core/ports.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/time/date_time.h"
#include "design/global_design_config.h"
#include "engine/io/crash_reports.h"
#include "engine/io/encoding.h"
#include "engine/io/http_request.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "net/records/common_records.h"
#include "net/session/player_net_work.h"
#include "net/transport/request_codes.h"
#include "platform/services/monitoring.h"
#include "platform/services/upload_mgr.h"

namespace vorda {
namespace {

/// The most bytes that a text of the game connection holds: it counts them in 16 bits.
constexpr size_t kMostTextBytes = std::numeric_limits<int16_t>::max();

/// Panels that are part of every request, not functions the player opened.
constexpr std::string_view kUncounted[] = {"tasknotifypanel", "playernetworkbusying", "playernetworkpanel"};

float Now() { return static_cast<float>(engine::Time::RealNow()); }

int64_t ServerTimeAt(double reading) {
  const PlayerPort& player = engine::Global<PlayerPort>();
  // Shifts the server's time by the distance between the reading and initTime: with a server time
  // of 1000 and an initTime of 50, a reading of 62.7 gives 1012.
  return player.serverTime() + static_cast<int64_t>(reading - player.initTime());
}

std::string CrashTime(std::chrono::system_clock::time_point time) {
  // Fractions of a second are dropped, as the text shows whole seconds.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
  return DateTime::LocalEpoch().AddSeconds(static_cast<double>(seconds)).ToString("yyyy-MM-dd-HH-mm-ss");
}

/// Kept until they end, since nobody waits for them.
struct SensorRequests {
  std::vector<std::shared_ptr<engine::HttpRequest>> running;
};

}  // namespace

int32_t StatLogManager::honjin_AreaID = engine::FirstValue<StatLogManager::honjin_AreaID>(0);
float StatLogManager::honjin_EnterTime = engine::FirstValue<StatLogManager::honjin_EnterTime>(0);
int32_t StatLogManager::interact_HeroID = engine::FirstValue<StatLogManager::interact_HeroID>(0);
float StatLogManager::interact_EnterTime = engine::FirstValue<StatLogManager::interact_EnterTime>(0);
int32_t StatLogManager::story_ID = engine::FirstValue<StatLogManager::story_ID>(0);
float StatLogManager::story_EnterTime = engine::FirstValue<StatLogManager::story_EnterTime>(0);
bool StatLogManager::OpenStatEnabled = engine::FirstValue<StatLogManager::OpenStatEnabled>(true);
std::map<std::string, float> StatLogManager::openPanels = engine::FirstValue<StatLogManager::openPanels>();

StatLogManager::Visit StatLogManager::GetInternal(double startReading) {
  const double now = Now();
  // Each figure is cut to whole seconds by itself, so the interval can differ from leave minus
  // enter. With a server time of 1000 and an initTime of 0, a visit from 10.6 to 12.4 gives 1010
  // and 1012, but an interval of 1.
  return {ServerTimeAt(startReading), ServerTimeAt(now), static_cast<int64_t>(now - startReading)};
}

void StatLogManager::Honjin_Start(int32_t areaID) {
  honjin_AreaID = areaID;
  honjin_EnterTime = Now();
}

void StatLogManager::Honjin_End() {
  const Visit visit = GetInternal(honjin_EnterTime);
  Send_Honjin(honjin_AreaID, visit.enterTime, visit.leaveTime, visit.interval);
}

void StatLogManager::Send_Honjin(int64_t, int64_t, int64_t, int64_t) {}

void StatLogManager::HeroInteract_Start(int32_t heroID) {
  interact_HeroID = heroID;
  interact_EnterTime = Now();
}

void StatLogManager::HeroInteract_End() {
  Send_HeroInteract(interact_HeroID, static_cast<int64_t>(Now() - interact_EnterTime));
}

void StatLogManager::Send_HeroInteract(int64_t, int64_t) {}

void StatLogManager::Story_Start(int32_t storyID) {
  story_ID = storyID;
  story_EnterTime = Now();
}

void StatLogManager::Story_End(int32_t storyID, int32_t finishType) {
  // One story is timed at a time, and a later start replaces it. An end for any other id is
  // ignored, since the stored start does not belong to it.
  if (storyID != story_ID) return;
  const Visit visit = GetInternal(story_EnterTime);
  Send(Game::StatLogEvent::StatLogEvent_Story,
       {std::to_string(storyID), std::to_string(visit.enterTime), std::to_string(visit.leaveTime),
        std::to_string(visit.interval), std::to_string(finishType)});
}

void StatLogManager::OpenFunction_Start(const std::string& panelName) {
  if (!OpenStatEnabled) return;
  // Registered at every opening because FpsManager may not have existed at an earlier one; it
  // keeps the first action, so repeating this changes nothing.
  if (FpsManager::HasInstance()) FpsManager::Instance()->SetOnFocusAction(&StatLogManager::OnFocus);
  // Entries stay after a panel closes, so a reopened panel must overwrite its old start; a plain
  // insert would keep the first one and count the time in between.
  openPanels.insert_or_assign(panelName, Now());
}

void StatLogManager::OnFocus(float pause) {
  // A panel opened at 90 with a pause of 30 now starts at 120, so closing it at 140 reports 20
  // seconds rather than 50. Panels already closed move too, but their next opening overwrites the
  // start.
  for (auto& [name, start] : openPanels) start += pause;
}

void StatLogManager::OpenFunction_End(const std::string& panelName) {
  if (!OpenStatEnabled) return;
  const auto entry = openPanels.find(panelName);
  if (entry == openPanels.end() || !FpsManager::HasInstance()) return;
  // Reading the count also resets it, so the figure covers the slow frames since the previous read
  // by any panel, not since this one opened. It is read even for a panel that SendOpenFunction
  // then leaves out.
  const int underFrames = FpsManager::Instance()->GetUnderFrameCount();
  SendOpenFunction(panelName, static_cast<int64_t>(Now() - entry->second), underFrames);
}

void StatLogManager::SendOpenFunction(const std::string& panelName, int64_t interval, int underFrames) {
  if (!OpenStatEnabled) return;
  // Lower case serves the comparison alone, so entries of kUncounted must be written in lower
  // case; the server gets the name as it was given.
  const std::string name = ToLower(panelName);
  if (std::ranges::find(kUncounted, name) != std::end(kUncounted)) return;
  Send(Game::StatLogEvent::StatLogEvent_OpenFunction,
       {panelName, std::to_string(interval), std::to_string(underFrames)});
}

void StatLogManager::HeroClick(int32_t, int32_t) {}

void StatLogManager::Tutorial(int32_t) {}

void StatLogManager::CrashPush() {
  const std::vector<engine::CrashReports::Report> reports = engine::CrashReports::List();
  // Calling back() on an empty list is undefined, so this check has to come first.
  if (reports.empty()) return;
  const engine::CrashReports::Report& latest = reports.back();
  // A longer report goes as far as it fits, rather than failing the login that sends it, every time, for good.
  Send(Game::StatLogEvent::StatLogEvent_Crash,
       {CrashTime(latest.time), std::string(FirstBytes(latest.text, kMostTextBytes))});
  // Removed after sending, so a send that throws leaves the report for the next try. Older reports
  // are not touched.
  engine::CrashReports::Remove(latest);
}

void StatLogManager::UploadSensor(const std::string& text) {
  // Base64 can contain "+", "/" and "=", which have meanings of their own in a query; a bare "+"
  // would commonly be read as a space.
  const std::string data = UploadMgr::EscapeValue(engine::Encoding::ToBase64(engine::ToBytes(text)));
  const auto request = engine::HttpRequest::Get(Format(GlobalDesignConfig::SensorDataURL().value_or(""), data));
  request->Send();
  auto& running = engine::Global<SensorRequests>().running;
  // Finished requests are dropped at the next upload, so the last one stays held until then. The
  // new request is added after the sweep and keeps running through this reference.
  std::erase_if(running, [](const auto& earlier) { return earlier->IsDone(); });
  running.push_back(request);
}

// The texts carry no names, so their order is the format of each event and must match what the
// server reads.
void StatLogManager::Send(Game::StatLogEvent event, std::vector<std::string> param) {
  const Game::StatLogData data{.EventID = event, .Param = std::move(param)};
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::STAT_LOG, data, true);
}

}  // namespace vorda
