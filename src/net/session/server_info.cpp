/*
 * Turns the JSON answer of the server-list service into ServerInfo values. ParseServerList parses
 * the text and hands each element of "data" to ParseServerInfo, which reads the members through
 * helpers that throw FormatError on a wrong type. Nothing here catches it, so one bad element
 * costs the caller the whole list.
 */
#include "net/session/server_info.h"

#include <fmt/format.h>

#include <charconv>

#include "core/text/format.h"
#include "engine/io/json.h"
#include "engine/object/data.h"

namespace vorda {
namespace {

std::string TextMember(const engine::Data& item, std::string_view key) {
  const engine::Data& value = item[key];
  if (!value.IsString()) throw FormatError(fmt::format("server info [{}] error data", key));
  return value.AsString();
}

/// The service writes its flags as 2 for yes, as a number or as text.
bool IsFlagSet(const engine::Data& item, std::string_view key) {
  const engine::Data& value = item[key];
  // Another number or text, such as 1 or "true", reads as no; only another type throws.
  if (value.IsNumber()) return value.AsNumber() == 2;
  if (value.IsString()) return value.AsString() == "2";
  throw FormatError(fmt::format("server info [{}] error data", key));
}

ServerStatus StatusMember(const engine::Data& item) {
  const engine::Data& value = item["status"];
  if (value.IsNumber()) return static_cast<ServerStatus>(value.AsInteger());
  if (value.IsString()) {
    const std::string text = value.AsString();
    int32_t number = 0;
    // from_chars stops at the first character that is no digit, so the end is checked too: "2"
    // gives Fluent, while "2x" leaves the x unread and throws.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return static_cast<ServerStatus>(number);
  }
  throw FormatError("server info [status] error data");
}

}  // namespace

std::optional<ServerInfo> ServerInfo::ParseServerInfo(const engine::Data& item) {
  if (item.IsNull()) return std::nullopt;
  // Each member is overwritten below or the parse throws, so the defaults of ip, port and status
  // never show up in a parsed server.
  ServerInfo server;
  server.id = TextMember(item, "server_id");
  server.createDate = DateTime::Parse(TextMember(item, "create_time"));
  server.ip = TextMember(item, "ip");
  server.port = TextMember(item, "port");
  server.name = TextMember(item, "name");
  server.status = StatusMember(item);
  server.isNew = IsFlagSet(item, "new");
  server.isRecommend = IsFlagSet(item, "recommand");
  return server;
}

std::vector<ServerInfo> ServerInfo::ParseServerList(const std::string& answer) {
  const engine::Data reply = engine::Json::Parse(answer);
  std::vector<ServerInfo> all;
  for (const engine::Data& item : reply["data"].AsList()) {
    std::optional<ServerInfo> server = ParseServerInfo(item);
    if (!server) throw FormatError("server info is null");
    all.push_back(std::move(*server));
  }
  return all;
}

std::string ServerInfo::ToString() const { return fmt::format("{} {}:{}", name, ip, port); }

}  // namespace vorda
