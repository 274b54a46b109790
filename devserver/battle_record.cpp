/*
 * Matches an end report to the running battle by its ID, then by the seed in its record.
 */
#include "devserver/battle_record.h"

#include <cstring>
#include <optional>

#include "engine/io/encoding.h"

namespace vorda::devserver {
namespace {

/// The record is gzip, and begins with the seed that the start gave.
bool RecordFits(const std::vector<uint8_t>& data, int seed) {
  const std::optional<engine::Bytes> record = engine::Encoding::Gunzip(data);
  // The copy below reads four bytes, so a shorter record fails here.
  if (!record || record->size() < sizeof(int32_t)) return false;
  int32_t written = 0;
  std::memcpy(&written, record->data(), sizeof(written));
  return written == seed;
}

}  // namespace

void RequireRunning(Context& context, int32_t battleID, const std::vector<uint8_t>& record) {
  Account::Battle& battle = context.account.battle;
  // 0 means no battle runs, so a report naming 0 fails although the IDs match.
  Require(battle.stageID != 0 && battle.stageID == battleID, ErrCode::ERR_STAGE_ID_INVALID);
  Require(RecordFits(record, battle.seed), ErrCode::ERR_INTERNAL);
  // Cleared last, so a refused report leaves the battle open.
  battle.stageID = 0;
}

}  // namespace vorda::devserver
