#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton/singleton_mono.h"

namespace vorda {

/// Reports the player's milestones to the attribution service, each tagged with the game server, and passes on the
/// attribution events that the game server pushes.
class AppsFlyerHelper : public SingletonMono<AppsFlyerHelper> {
 public:
  /// The level whose rise marks a player worth counting.
  static constexpr int kValidLevel = 7;

  void SetUserID(const std::string& userID);
  /// Pairs of key and value; an odd last text is left out.
  void SendMsg(const std::string& eventName, const std::vector<std::string>& objects);
  void SendMsg(const std::string& eventName, const std::map<std::string, std::string>& eventValues);

  void SendRegister();
  void SendLogin();
  void SendFirstLogin();
  void SendCreateRole();
  /// Before the new level is stored, so that it carries the level that was left.
  void SendLevelUp();
  void SendValidLevel();
  /// The game server has confirmed the player's first name.
  void OnServerNameOK();

  /// The app's package id, from the platform settings.
  TRANSIENT std::string AppID;
  /// The service's developer key, a secret of the platform settings.
  TRANSIENT std::string AppKey;

 protected:
  void OnAwake() override;
  void OnFirstFrame() override;

 private:
  static std::string ServerId();
};

}  // namespace vorda
