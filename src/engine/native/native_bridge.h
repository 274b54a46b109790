#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The device's own code, beside the game: publishers' sign-in, stores, attribution, crash reports, sharing,
/// notifications and the maker's utilities. The game calls static methods of named native classes with the arguments
/// as one array; the native side answers later by sending a named message with one text to a named object.
///
/// This machine has no such code. Each class and method answers through whatever has been installed for it: the
/// desktop stand-ins that the game installs at start-up, or a test's script. A call that nothing answers fails, as a
/// missing native class does on a device.
namespace engine::NativeBridge {

/// What crosses to or from native code: nothing, a flag, a whole number, a number or a text.
using Value = std::variant<std::monostate, bool, int64_t, double, std::string>;
using Args = std::vector<Value>;
using Method = std::function<Value(const Args& args)>;

class NativeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws NativeError when the class or the method is missing, or when the method throws it.
Value CallStatic(std::string_view className, std::string_view method, const Args& args = {});

/// Answers calls of that method from now on, in place of any earlier answer.
void Install(std::string_view className, std::string_view method, Method answer);
void Uninstall(std::string_view className, std::string_view method);
bool IsInstalled(std::string_view className, std::string_view method);

/// What the native side does when it answers: delivers `text` to the method of that name on the object of that name,
/// on a later frame and on the main thread. A message that finds no object or no receiver is logged and dropped.
void SendMessage(std::string objectName, std::string method, std::string text);

/// One call, as the native side received it.
struct Call {
  std::string className;
  std::string method;
  Args args;
};

/// Every call made since the last reset, oldest first, whether or not it was answered.
const std::vector<Call>& Calls();
void ClearCalls();

/// The text of a value, as native code would take it: "" for nothing, "True" or "False", digits or the text itself.
std::string ToText(const Value& value);

}  // namespace engine::NativeBridge
