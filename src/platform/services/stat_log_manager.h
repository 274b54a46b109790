#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/records/enums.h"

namespace vorda {

/// Measures how long the player stays in stories and panels and reports it to the game server as statistics, with
/// the last crash and the analytics that the server pushes. The home-base, hero and tutorial reports are taken here
/// and sent by nothing: scripts may take them over.
class StatLogManager {
 public:
  static void Honjin_Start(int32_t areaID);
  static void Honjin_End();
  static void Send_Honjin(int64_t areaID, int64_t enterTime, int64_t leaveTime, int64_t interval);
  static void HeroInteract_Start(int32_t heroID);
  static void HeroInteract_End();
  static void Send_HeroInteract(int64_t heroID, int64_t interval);
  static void Story_Start(int32_t storyID);
  static void Story_End(int32_t storyID, int32_t finishType);
  static void OpenFunction_Start(const std::string& panelName);
  /// Moves every panel's start later by the pause, so that time away is not counted.
  static void OnFocus(float pause);
  static void OpenFunction_End(const std::string& panelName);
  static void HeroClick(int32_t heroID, int32_t dialogueID);
  static void Tutorial(int32_t tutorialID);
  /// Sends the latest crash report of an earlier run, once.
  static void CrashPush();
  /// Relays analytics data that the server pushed.
  static void UploadSensor(const std::string& text);

  /// Panel timing: only the developer battle test turns it off.
  static bool OpenStatEnabled;

  /// Enter, leave and interval of a visit that began at that reading of the real-time clock.
  struct Visit {
    int64_t enterTime = 0;
    int64_t leaveTime = 0;
    int64_t interval = 0;
  };
  static Visit GetInternal(double startReading);

 private:
  // The pending start of each timer, as a reading of the real-time clock; a new start replaces it. Kept for the
  // whole run, across going back to the login.
  static int32_t honjin_AreaID;
  static float honjin_EnterTime;
  static int32_t interact_HeroID;
  static float interact_EnterTime;
  static int32_t story_ID;
  static float story_EnterTime;
  /// The start of every panel timed so far, by name.
  static std::map<std::string, float> openPanels;

  static void Send(Game::StatLogEvent event, std::vector<std::string> param);
  static void SendOpenFunction(const std::string& panelName, int64_t interval, int underFrames);
};

}  // namespace vorda
