/*
 * Registers the update routes on an HTTP server it is given and answers them from files under one
 * folder. Each answer reads its file anew, then passes it through whichever faults are armed at
 * that moment: a 503, an altered manifest, a changed first byte, extra zeros, and last a cut
 * connection. Counted faults are used up atomically, since handlers run on the server's pool
 * threads. The standby prefix skips the 503 and the cut, while faults that alter the content reach
 * both prefixes.
 */
#include "devserver/server/content_service.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <memory>

#include "devserver/server/loopback.h"
#include "engine/io/file.h"
#include "engine/io/json.h"

namespace vorda::devserver {
namespace {

constexpr int kNotFound = 404;
constexpr int kServiceUnavailable = 503;

/// Counts one use of a fault that is still armed.
bool Take(std::atomic<int>& remaining) {
  int left = remaining.load();
  // A failed exchange reloads `left`, so two threads cannot both use the last one. `left` ends as
  // the count before the decrement: with 1 remaining, one caller sees 1 and the next sees 0.
  while (left > 0 && !remaining.compare_exchange_weak(left, left - 1)) {
  }
  return left > 0;
}

// Refuses any ".." at all, even inside a name such as "a..b", and backslashes too, which Windows
// takes as separators.
bool IsSafe(const std::string& path) {
  return !path.empty() && !path.starts_with('/') && path.find("..") == std::string::npos &&
         path.find('\\') == std::string::npos;
}

/// The name of a bundle that would land beside the client's bundle folder rather than in it.
constexpr char kHostileName[] = "../../outside_bun";

/// The manifest with one more bundle, named to leave the folder.
engine::Bytes WithHostileName(const engine::Bytes& manifest) {
  // Only the bytes being answered change; the manifest on disk stays as it is.
  engine::Data data = engine::Json::Parse(std::string(manifest.begin(), manifest.end()));
  engine::Data::List& infos = data.Edit("Infoes").EditList();
  infos.push_back(engine::Data::Map{{"ABName", kHostileName},
                                    {"MD5", "0123456789abcdef0123456789abcdef"},
                                    {"Hash", "fedcba9876543210fedcba9876543210"},
                                    {"Size", 1},
                                    {"DepIndex", engine::Data::List{}}});
  return engine::ToBytes(engine::Json::Write(data));
}

// Rewrites the one setting and keeps the other lines in order. "a=1\novertopCount=5" becomes
// "a=1\novertopCount=0\n": the last line gains a newline if it had none.
std::string AskingForPacks(const std::string& description) {
  std::string asked;
  for (std::string_view rest = description; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    asked += line.starts_with("overtopCount=") ? "overtopCount=0" : std::string(line);
    asked += '\n';
  }
  return asked;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// expanded again. `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

// The handlers capture `this`, so the object must stay in place for as long as the server can
// answer.
ContentService::ContentService(httplib::Server& server, std::string folder, int port, ContentFaults& faults)
    : folder(std::move(folder)), address(fmt::format("http://{}:{}", kLoopbackAddress, port)), faults(faults) {
  ServeDescription(server);
  ServeFiles(server, "/cdn/", false);
  ServeFiles(server, "/standby/", true);
}

void ContentService::ServeDescription(httplib::Server& server) {
  server.Get("/update.txt", [this](const httplib::Request&, httplib::Response& response) {
    const std::string path = folder + "/update.txt";
    // The fault is taken first, so a request for a missing description uses one up and still gets
    // a 404.
    if (Take(faults.failures) || !engine::File::Exists(path)) {
      response.status = engine::File::Exists(path) ? kServiceUnavailable : kNotFound;
      return;
    }
    std::string text = engine::File::ReadAllText(path);
    text = ReplaceAll(ReplaceAll(std::move(text), "{cdn}", address + "/cdn"), "{standby}", address + "/standby");
    response.set_content(faults.preferPacks ? AskingForPacks(text) : text, "text/plain");
  });
}

void ContentService::ServeFiles(httplib::Server& server, const std::string& prefix, bool standby) {
  server.Get(prefix + "(.*)", [this, standby](const httplib::Request& request, httplib::Response& response) {
    const std::string relative = request.matches[1];
    const std::string path = folder + "/" + relative;
    // Checked before any fault is taken, so a refused or missing path uses none up.
    if (!IsSafe(relative) || !engine::File::Exists(path)) {
      response.status = kNotFound;
      return;
    }
    if (!standby && Take(faults.failures)) {
      response.status = kServiceUnavailable;
      return;
    }
    // "bytes=500-" counts as a resumed download; "bytes=0-" asks from the start and does not.
    if (request.has_header("Range") && !request.get_header_value("Range").starts_with("bytes=0-")) {
      ++faults.rangedRequests;
    }
    // Shared with the content provider below, which runs after this handler has returned.
    auto content = std::make_shared<engine::Bytes>(engine::File::ReadAllBytes(path));
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string name = relative.substr(relative.rfind('/') + 1);
    if (name == "abmanifest.txt" && faults.hostileNames) *content = WithHostileName(*content);
    // `Take` comes last, so files of other names and empty ones leave the count alone.
    if (!content->empty() && name == faults.corruptName && Take(faults.corruptions)) (*content)[0] ^= 0xff;
    if (name == faults.growName) content->resize(content->size() + static_cast<size_t>(faults.growBytes.exchange(0)));
    // Read once, so that the test and the provider agree even if the setting changes in between.
    const int64_t cutAt = faults.cutAfterBytes;
    const bool cut = !standby && std::ssize(*content) > cutAt && cutAt > 0 && Take(faults.cuts);
    // Ranges are cut out of the whole by the library, which calls for the part that was asked.
    response.set_content_provider(
        content->size(), "application/octet-stream",
        [content, cut, cutAt](size_t offset, size_t length, httplib::DataSink& sink) {
          // With a cut at 400, a 1000-byte file is announced whole but stops after 400 bytes; a
          // range from offset 600 gets no bytes at all.
          const size_t end = cut ? std::min<size_t>(offset + length, static_cast<size_t>(cutAt)) : offset + length;
          if (end > offset) sink.write(reinterpret_cast<const char*>(content->data()) + offset, end - offset);
          // Returning false breaks the connection off, as a lost network would.
          return !cut;
        });
  });
}

}  // namespace vorda::devserver
