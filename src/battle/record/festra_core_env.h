#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/math/fix64.h"
#include "core/packet/structural_packet.h"
#include "engine/object/handle.h"

namespace vorda {

class CoreEvent;
class FestraCoreContext;

/// Writes the record of a battle, from which the server can compute its numbers again. `docs/battle_numbers.md` gives
/// the layout.
class FestraCoreEnv : public engine::Object {
 public:
  /// Writes the header.
  explicit FestraCoreEnv(std::shared_ptr<FestraCoreContext> core);
  FestraCoreEnv(const FestraCoreEnv&) = delete;

  /// The recorder of the running battle; empty outside one. The battle engine holds it.
  static Handle<FestraCoreEnv> Current();

  /// Asks the scripts for the version text until they have given one.
  static bool ensureVersionString();

  void Record(const CoreEvent& event);

  /// One switch, not a counter: an inner operation that ends switches it off for the rest of an outer one. Readers of
  /// the record rely on that.
  void EnableAbitraryRecording(bool flag);
  bool IsArbitraryRecording() const { return arbitraryEnabled; }
  /// Writes an answer that only the actors know, while the switch is on.
  void PutArbitraryValue(Fix64 value);

  /// Closes the record with every unit's HP and MP, and gives it as gzip. A second call gives the same again.
  engine::Bytes FinishAndExport();

  std::shared_ptr<FestraCoreContext> core;

 private:
  /// The version text that every record carries, shared by all of them: once the scripts have given it, it stays for
  /// the rest of the run.
  static std::optional<std::string> versionString;

  ZPacket buffer;
  StructuralPacket pck{buffer};
  bool enable = true;
  bool arbitraryEnabled = false;
};

/// Where this layer finds what the battle engine, above it, holds.
struct UNREFLECTED BattleRecordPorts {
  /// Gives the engine's recorder of the running battle. Set once, as the engine's class-wide state is defined.
  static inline constinit Handle<FestraCoreEnv> (*current)() = nullptr;
};

/// The scope of one operation that a replay executes again: records its event in the running battle, if there is one,
/// and has the arbitrary values that it looks up follow.
class UNREFLECTED RecordedOperation {
 public:
  explicit RecordedOperation(const CoreEvent& event);
  RecordedOperation(const RecordedOperation&) = delete;
  ~RecordedOperation();

 private:
  Handle<FestraCoreEnv> env;
};

/// Records an event in the running battle. Outside one, as for an actor on show, it does nothing.
void RecordCoreEvent(const CoreEvent& event);

}  // namespace vorda
