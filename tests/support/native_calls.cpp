/*
 * Filters the native bridge's record of calls by class and turns each into one line of text.
 */
#include "support/native_calls.h"

#include "engine/native/native_bridge.h"

namespace test {

std::vector<std::string> CallsTo(std::string_view className) {
  namespace NativeBridge = engine::NativeBridge;
  std::vector<std::string> calls;
  for (const NativeBridge::Call& call : NativeBridge::Calls()) {
    if (call.className != className) continue;
    std::string line = call.method;
    // A method Show with the arguments 1 and 2 becomes "Show 1 2".
    for (const NativeBridge::Value& arg : call.args) line += " " + NativeBridge::ToText(arg);
    calls.push_back(line);
  }
  return calls;
}

}  // namespace test
