// Built into the game and into the web view's backend module alike, so it uses nothing of the engine.
#include <nlohmann/json.hpp>

#include "platform/web/web_view_backend.h"

namespace vorda::PageScripts {

std::string Literal(const std::string& text) {
  // A JSON string is a JavaScript string literal once every character beyond ASCII is escaped, the line and paragraph
  // separators among them. Bytes that are no UTF-8 become the replacement character.
  return nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

std::string Interface(const std::string& name, const std::string& platformChannel) {
  return "window[" + Literal(name) + "] = Object.freeze({postMessage: function (text) { " + platformChannel + "[" +
         Literal(name) + "].postMessage(String(text)); }});";
}

std::string Call(const std::string& function, const std::string& argument) {
  return "(function () { var called = window[" + Literal(function) + "]; if (typeof called === \"function\") called(" +
         Literal(argument) + "); })();";
}

}  // namespace vorda::PageScripts
