#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "core/time/date_time.h"

namespace engine {
class Data;
}

namespace vorda {

/// Picks the icon of a server from the server panel's list of state sprites.
enum class ServerStatus : int32_t { Hot = 1, Fluent = 2, Maintain = 3 };

/// One game server, as the server-list service describes it.
struct ServerInfo {
  /// Reads one element of the service's "data" array; none for a null element. Throws FormatError for a member of the
  /// wrong type.
  static std::optional<ServerInfo> ParseServerInfo(const engine::Data& item);
  /// Reads a whole answer of the service, whose "data" lists the servers. Throws for anything else, a null server
  /// among them.
  static std::vector<ServerInfo> ParseServerList(const std::string& answer);

  /// "name ip:port".
  std::string ToString() const;
  /// Servers order by their opening time, the earliest first.
  friend std::weak_ordering operator<=>(const ServerInfo& left, const ServerInfo& right) {
    return left.createDate <=> right.createDate;
  }
  friend bool operator==(const ServerInfo& left, const ServerInfo& right) {
    return left.createDate == right.createDate;
  }

  std::string id;
  DateTime createDate;
  std::string ip = "127.0.0.1";
  std::string port = "8888";
  std::string name;
  bool isNew = false;
  bool isRecommend = false;
  ServerStatus status = ServerStatus::Fluent;
};

}  // namespace vorda
