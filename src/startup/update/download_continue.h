#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class HttpRequest;
}

namespace vorda {

class _DownloadHandler;
struct stVerUpdateInfo;

/// The keeper of every running resumable request, one per address.
class DownlaodFile : public Component {
 public:
  /// Made on first use, on an object of its own.
  static Handle<DownlaodFile> Instance();

  /// Starts fetching the rest of the file at `url` into `savePath`, asking only for the bytes that an earlier attempt
  /// did not leave; or hands back the request that already runs for it. An answer longer than `mostBytes` fails, so
  /// that a wrong or endless answer cannot fill the device. Gives the request's handler.
  std::shared_ptr<_DownloadHandler> StartDownload(const std::string& url, const std::string& savePath,
                                                  std::shared_ptr<engine::HttpRequest>& request, int64_t mostBytes);
  /// The handler that a request of the keeper writes its file with; none when its sink is no such handler.
  static std::shared_ptr<_DownloadHandler> HandlerOf(const engine::HttpRequest& request);
  /// Ends the request for the address, or every request for the empty address. The partial files stay.
  void StopDownload(const std::string& url);

  TRANSIENT tsl::ordered_map<std::string, std::shared_ptr<engine::HttpRequest>> listRequest;

 private:
  void OnCreate() override;
  void OnQuit();

  /// The keeper that Instance gives, made on first use.
  static Handle<DownlaodFile> instance;
};

/// Fetches one file of the patch at a time, resumably, and reports in the entry's state how it went: a failing answer
/// or a stall is the server's fault, a lost network the device's.
class DownloadContinue : public Component {
 public:
  DownloadContinue();
  ~DownloadContinue() override;

  void StartDownload(const std::string& url, const std::string& dwonfilePath, std::shared_ptr<stVerUpdateInfo> info);
  void StopDownload(const std::string& url);

  void Complete(const std::string& path);
  void Total(int64_t length);
  void Progress1(float progress, float dataLength);
  void UpdateListRequest();

  TRANSIENT std::string m_currentUrl;
  TRANSIENT std::shared_ptr<stVerUpdateInfo> m_info;
  TRANSIENT std::shared_ptr<_DownloadHandler> m_handler;
  /// Seconds since data last arrived for the file in hand.
  float disconnectTime = 0;
  /// Kilobytes counted for the file in hand, and in the whole update.
  float m_currentDownLoadSize = 0;
  float totalDownLoadSize = 0;

 private:
  void OnFrame() override;
  void Watch();
};

}  // namespace vorda
