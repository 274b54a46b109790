/*
 * Writes a battle's events into one packet and hands that packet out compressed. The constructor
 * writes the seed and, if there is one, the version; events follow in the order in which they are
 * recorded, until the export closes the packet. Callers reach the running battle's recorder
 * through a port that the engine fills, and do nothing when it gives none.
 */
#include "battle/record/festra_core_env.h"

#include <optional>
#include <string>

#include "battle/numeric/unit.h"
#include "battle/record/compress_utils.h"
#include "battle/record/core_events.h"
#include "battle/record/festra_core_context.h"
#include "engine/object/global.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

constexpr int kCompressionLevel = 6;

/// A chunk that cannot be run gives no version, as one that returns none: the record goes without, quietly.
std::optional<std::string> AskScriptsForVersion() {
  std::optional<std::vector<Any>> results;
  try {
    results = VordaLua::DoFileString("UIMain/UnlockBattlePanel");
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Only the first result counts, and only if it is a string.
  const std::string* text = results && !results->empty() ? results->front().Find<std::string>() : nullptr;
  return text ? std::optional(*text) : std::nullopt;
}

}  // namespace

std::optional<std::string> FestraCoreEnv::versionString = engine::FirstValue<FestraCoreEnv::versionString>();

FestraCoreEnv::FestraCoreEnv(std::shared_ptr<FestraCoreContext> core) : core(std::move(core)) {
  pck.PutInt("seed", this->core->Seed());
  if (ensureVersionString()) pck.PutString("version", *versionString);
}

Handle<FestraCoreEnv> FestraCoreEnv::Current() {
  return BattleRecordPorts::current ? BattleRecordPorts::current() : nullptr;
}

bool FestraCoreEnv::ensureVersionString() {
  // A failed attempt is not remembered, so the next recorder asks again.
  if (!versionString) versionString = AskScriptsForVersion();
  return versionString.has_value();
}

void FestraCoreEnv::Record(const CoreEvent& event) {
  if (!enable) return;
  // The type goes before the body, so a reader knows which event to decode.
  pck.PutInt("eventType", static_cast<int>(event.GetCoreType()));
  pck.Enclose("event", event);
}

void FestraCoreEnv::EnableAbitraryRecording(bool flag) { arbitraryEnabled = flag; }

void FestraCoreEnv::PutArbitraryValue(Fix64 value) {
  if (arbitraryEnabled && enable) pck.Enclose("abi", value);
}

engine::Bytes FestraCoreEnv::FinishAndExport() {
  CoreEventValidateUnits checkpoint;
  // The map yields units by ascending id, which gives the checkpoint a fixed order.
  for (const auto& [id, unit] : core->Units())
    checkpoint.AddUnit(unit->InstanceId(), unit->hp.CurrentHP(), unit->mp.CurrentMp());
  Record(checkpoint);
  // Must follow the checkpoint, which Record would otherwise drop. From here on the packet no
  // longer grows, even if the export runs again.
  enable = false;
  const engine::Bytes record = pck.GetData();
  return CompressUtils::Compress(record, 0, static_cast<int>(record.size()), kCompressionLevel);
}

RecordedOperation::RecordedOperation(const CoreEvent& event) : env(FestraCoreEnv::Current()) {
  if (!env) return;
  // The event is written before the switch goes on, so its arbitrary values come after it.
  env->Record(event);
  env->EnableAbitraryRecording(true);
}

RecordedOperation::~RecordedOperation() {
  // Uses the recorder found at construction, even if another has become current since.
  if (env) env->EnableAbitraryRecording(false);
}

void RecordCoreEvent(const CoreEvent& event) {
  if (const auto env = FestraCoreEnv::Current()) env->Record(event);
}

}  // namespace vorda
