/*
 * Holds the player's identity, name, level and experience. Several setters do more than store:
 * they pass the change to a port or dispatch an event, so assigning the fields directly would
 * leave listeners uninformed. The level's limits come from the design rows.
 */
#include "core/deployment/login_info.h"
#include "core/events/world_event.h"
#include "design/global_design_config.h"
#include "design/profile/player_level_config.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "player/ports.h"

namespace vorda {

int64_t PlayerResources::PlayerId() const { return _playerId; }

void PlayerResources::SetPlayerId(int64_t value) {
  _playerId = value;
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  // Platform "7" and player 1234 give the user "7_1234".
  ports.setMonitoredUser(LoginInfo::Instance().serverConfig.platformID + "_" + std::to_string(value));
}

std::string PlayerResources::PlayerName() const { return _playerName; }

void PlayerResources::SetRenameCount(int value) { _renameCount = value; }

void PlayerResources::SetPlayerName(const std::string& value) {
  _playerName = value;
  WorldEvent::Dispatcher(EventConfig::RENAME_EVENT);
}

// A leading '#' marks a name that the player has yet to replace.
bool PlayerResources::NeedName() const { return _playerName.starts_with('#'); }

int PlayerResources::PlayerLevel() const { return _playerLevel; }

void PlayerResources::SetPlayerLevel(int value) {
  // Only the levels gained after the login are celebrated.
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  // Level 0 stands for not filled yet. Going from 0 to 12 sets the celebrated level and reports no
  // gain; going from 12 to 13 reports one. Both tests need the old level, so the new one is stored
  // last.
  if (_playerLevel == 0) ports.setCelebratedLevel(value);
  // The attribution service hears the level that was left.
  if (_playerLevel != 0 && _playerLevel < value) ports.attributeLevelUp();
  _playerLevel = value;
}

int PlayerResources::ExpCur() const { return Exp; }

// Answers 0 at the highest level, which a caller that divides by it must allow for. Without a row
// it equals ExpCur.
int PlayerResources::ExpMax() const {
  const PlayerLevelConfig* row = PlayerLevelConfig::_()->GetData(_playerLevel);
  if (!row) return Exp;
  return _playerLevel == GlobalDesignConfig::PlayerMaxLevel ? 0 : row->ExpMax;
}

// Finds the first level whose end lies above exp. If level 1 starts at 0 and needs 100, and level
// 2 starts at 100 and needs 150, then 99 gives 1 and 100 gives 2. Past the last row the last level
// is returned, and an empty table gives 1.
int PlayerResources::GetLevel(int exp) {
  for (int level = 1;; ++level) {
    const PlayerLevelConfig* row = PlayerLevelConfig::_()->GetData(level);
    if (!row) return std::max(level - 1, 1);
    if (row->ExpTotal + row->ExpMax > exp) return level;
  }
}

int64_t PlayerResources::LastGuardAwardTime() const { return _lastGuardAwardTime; }

void PlayerResources::SetLastGuardAwardTime(int64_t value) {
  _lastGuardAwardTime = value;
  WorldEvent::Dispatcher(CHANGE_LAST_GUARD_AWARD_TIME);
}

PlatformEnum PlayerResources::Platform() const { return engine::Global<PlayerPorts>().platform(); }

int PlayerResources::MaxAssist() const {
  return IsFunctionOpen(FunctionID::FunctionID_Assist) ? _LimitData.MaxAssist : 0;
}

void PlayerResources::UpdateStatistics(const Game::PlayerStatisticsData& data) { Statistics = data; }

// Copies the values as they stand, so it must run before the battle changes them if the gain is to
// be measured.
void PlayerResources::SavePlayerDataBeforeBattle() {
  ExpBeforBattle = Exp;
  PlayerLevelBeforBattle = _playerLevel;
  StaminaBeforBattle = Stamina;
}

bool PlayerResources::IsOpenQuestion() const { return !QuestionURL.empty(); }

bool PlayerResources::IsZrVIP() const { return false; }

void PlayerResources::SetIsZrVIP(bool value) { _isZrVip = value; }

bool PlayerResources::IsZrSVIP() const { return false; }

void PlayerResources::SetIsZrSVIP(bool value) { _isZrSVip = value; }

int PlayerResources::zrVipKind() const { return IsZrSVIP() ? 2 : IsZrVIP() ? 1 : 0; }

bool PlayerResources::IsOpenQM() const { return false; }

}  // namespace vorda
