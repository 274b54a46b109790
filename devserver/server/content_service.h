#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace httplib {
class Server;
}

namespace vorda::devserver {

/// Switches that make the content server misbehave, each for a number of answers. Handlers on other threads count
/// them down.
struct ContentFaults {
  /// The next so many answers of the main content server, files and "update.txt" alike, are 503.
  std::atomic<int> failures = 0;
  /// The next so many files longer than `cutAfterBytes` break off after that many bytes.
  std::atomic<int> cuts = 0;
  std::atomic<int64_t> cutAfterBytes = 0;
  /// The next so many answers for a file of this name have their first byte changed. Set the name first.
  std::string corruptName;
  std::atomic<int> corruptions = 0;
  /// The next answer for a file of this name is this many bytes longer, zeros at its end. Set the name first.
  std::string growName;
  std::atomic<int64_t> growBytes = 0;
  /// The manifest offers one more bundle, whose name leads out of the client's bundle folder.
  std::atomic<bool> hostileNames = false;
  /// How many files were asked for from an offset past their start.
  std::atomic<int> rangedRequests = 0;
  /// The update description asks for zip packs however few the changes.
  std::atomic<bool> preferPacks = false;
};

/// The update server and the content server, from one folder: "update.txt" as a template in which "{cdn}" and
/// "{standby}" become this server's two content addresses, and the version folders below them.
///
///   GET /update.txt         the update description
///   GET /cdn/<path>         a file of the folder, with ranges
///   GET /standby/<path>     the same file from the standby server, which never fails
class ContentService {
 public:
  ContentService(httplib::Server& server, std::string folder, int port, ContentFaults& faults);

 private:
  void ServeDescription(httplib::Server& server);
  void ServeFiles(httplib::Server& server, const std::string& prefix, bool standby);

  std::string folder;
  std::string address;
  ContentFaults& faults;
};

}  // namespace vorda::devserver
