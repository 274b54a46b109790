/*
 * Answers static native calls from a table of installed functions, and carries messages back
 * through an outbox. CallStatic runs the answer at once and returns its value; SendMessage only
 * queues, and Deliver, hooked to the Input phase, hands the text to the named object on a later
 * frame. One Bridge holds the table, the call log and the outbox.
 */
#include "engine/native/native_bridge.h"

#include <fmt/format.h>

#include <map>

#include "engine/object/any.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine::NativeBridge {
namespace {

struct Message {
  std::string objectName;
  std::string method;
  std::string text;
  int64_t sentInFrame = 0;
};

struct Bridge {
  Bridge() { Frame::On(Frame::Phase::Input, &Bridge::Deliver); }

  /// Keyed by class name, then by method name.
  std::map<std::string, std::map<std::string, Method, std::less<>>, std::less<>> classes;
  std::vector<Call> calls;
  std::vector<Message> outbox;

  static void Deliver();
};

Bridge& TheBridge() { return Global<Bridge>(); }

void DeliverOne(const Message& message) {
  // Looked up on delivery, not on sending, so the object need only exist by then.
  const Handle<GameObject> receiver = Scenes::FindObject(message.objectName);
  if (!receiver) {
    Log::Warning("A native message {} found no object {}.", message.method, message.objectName);
  } else if (!receiver->SendMessage(message.method, Any(message.text))) {
    Log::Warning("A native message {} found no receiver on {}.", message.method, message.objectName);
  }
}

void Bridge::Deliver() {
  // Native code answers on a later frame than the one that asked, never inside the call.
  std::vector<Message>& outbox = TheBridge().outbox;
  // Filled before any receiver runs, since a receiver may call SendMessage and so grow the outbox.
  // A message sent in frame 7 stays while the count is 7 and goes out from frame 8, in the order
  // sent.
  std::vector<Message> due;
  std::erase_if(outbox, [&due](Message& message) {
    if (message.sentInFrame >= Time::FrameCount()) return false;
    due.push_back(std::move(message));
    return true;
  });
  for (const Message& message : due) {
    Guarded("a native message", [&message] { DeliverOne(message); });
  }
}

}  // namespace

Value CallStatic(std::string_view className, std::string_view method, const Args& args) {
  Bridge& bridge = TheBridge();
  // Logged before the lookups, which may throw, so that failed calls are listed too.
  bridge.calls.push_back({std::string(className), std::string(method), args});
  const auto native = bridge.classes.find(className);
  if (native == bridge.classes.end()) throw NativeError(fmt::format("There is no native class {}.", className));
  const auto answer = native->second.find(method);
  if (answer == native->second.end()) {
    throw NativeError(fmt::format("The native class {} has no method {}.", className, method));
  }
  // A copy, since the answer may install another in its place.
  const Method call = answer->second;
  return call(args);
}

void Install(std::string_view className, std::string_view method, Method answer) {
  TheBridge().classes[std::string(className)].insert_or_assign(std::string(method), std::move(answer));
}

void Uninstall(std::string_view className, std::string_view method) {
  const auto native = TheBridge().classes.find(className);
  if (native == TheBridge().classes.end()) return;
  if (const auto answer = native->second.find(method); answer != native->second.end()) native->second.erase(answer);
  // A class left without methods goes too, so that CallStatic then reports a missing class and not
  // a missing method.
  if (native->second.empty()) TheBridge().classes.erase(native);
}

bool IsInstalled(std::string_view className, std::string_view method) {
  const auto native = TheBridge().classes.find(className);
  return native != TheBridge().classes.end() && native->second.contains(method);
}

void SendMessage(std::string objectName, std::string method, std::string text) {
  TheBridge().outbox.push_back({std::move(objectName), std::move(method), std::move(text), Time::FrameCount()});
}

// The live list, not a copy: a later CallStatic may move its elements, and ClearCalls empties it.
const std::vector<Call>& Calls() { return TheBridge().calls; }

void ClearCalls() { TheBridge().calls.clear(); }

std::string ToText(const Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const { return fmt::format("{}", number); }
    std::string operator()(const std::string& text) const { return text; }
  };
  // An alternative of Value that no overload accepts fails to compile here.
  return std::visit(Visitor{}, value);
}

}  // namespace engine::NativeBridge
