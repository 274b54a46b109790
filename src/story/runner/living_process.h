#pragma once

#include <map>
#include <string>
#include <vector>

#include "story/runner/c_process.h"

namespace vorda {

class SDAgent;
class SDStageAgent;

/// The runner of a story that the chibi figures act out in the home base. It files the story's figures under the
/// names that the script gives them, and owns them.
class LivingProcess : public CProcess {
 public:
  /// A new figure of that chibi kind, walking at `speed`, for the story to place and pose; false when the home base
  /// cannot make one. A figure is its story commands, on its object.
  bool AddSDAgent(const std::string& sdname, Handle<SDStageAgent>& sdsa, Vector3 pos, float speed,
                  const std::string& idlename);
  /// Files a figure under a name; one filed there before is destroyed, but what hung on it stays.
  void AddPlayer(const std::string& playerName, Handle<SDStageAgent> player);
  Handle<SDStageAgent> GetPlayer(const std::string& playerName) const;
  std::vector<Handle<SDStageAgent>> GetAllPlayer() const;
  void RemovePlayer(const std::string& playerName);
  void ClearAllPlayer();

  /// The home base's new living chibi of that kind, or none.
  static Handle<SDAgent> NewSDAgent(const std::string& sdname);

  bool PlayNextStory() override;

 protected:
  void OnDestroy() override;

 private:
  static void ReleaseChildGameObject(Handle<SDStageAgent> player);

  std::map<std::string, Handle<SDStageAgent>> _sdPlayers;
};

}  // namespace vorda
