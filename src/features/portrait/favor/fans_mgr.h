#pragma once

#include <optional>
#include <vector>

#include "core/events/event_config.h"
#include "core/singleton/singleton_n.h"
#include "net/records/hero_records.h"

namespace vorda {

/// The follow slots as the server last pushed them. It decides what a slot may hold.
class FansMgr : public SingletonN<FansMgr> {
 public:
  static constexpr const char* FAN_EVENT = EventConfig::FAN_EVENT;

  /// Replaces the slots with the pushed list, and says so; a push without a list changes nothing.
  void HeroFollowListNtf(const std::optional<std::vector<Game::FollowData>>& data);
  const std::vector<Game::FollowData>& GetHeros() const;
  /// Null outside the list; good until the next push.
  const Game::FollowData* GetHero(int index) const;
  /// A slot takes effect on her.
  bool IsFan(int heroid) const;
  /// She is in a slot, in either role.
  bool IsContain(int heroid) const;
  bool IsfavorBuff(int heroid) const;
  /// Asks to put her into a slot, or with 0 to empty it. The list changes with the push that follows.
  void ChangeFan(int pos, int heroid);

 private:
  std::vector<Game::FollowData> Heros;
};

}  // namespace vorda
