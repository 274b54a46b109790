/*
 * Downloads update files with HTTP range requests that can resume a partial file, and turns what
 * happens to them into a fileState. DownlaodFile keeps the requests by URL in listRequest, each
 * started with a _DownloadHandler as its sink. DownloadContinue follows one file through m_info:
 * StartDownload registers the callbacks, Progress1 counts the data and Complete settles the
 * result. OnFrame first lets Watch look for write errors, stalls and a lost network, then sweeps
 * the finished requests out of the shared list.
 */
#include "startup/update/download_continue.h"

#include "engine/io/device.h"
#include "engine/io/file.h"
#include "engine/io/http_request.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"
#include "startup/update/detail/update_request.h"
#include "startup/update/download_handler.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_update_assistant.h"
#include "startup/update/ver_update_info.h"

namespace vorda {
namespace {

using FileState = stVerUpdateInfo::FileState;

// This is 1 / 1024, so a report of 2048 bytes adds 2 to the sizes that Progress1 counts.
constexpr float kKilobytesPerByte = 0.0009765625f;
constexpr int kRangeNotSatisfiable = 416;
constexpr char kStalledSpeed[] = "0 kb/s";

}  // namespace

Handle<DownlaodFile> DownlaodFile::instance = engine::FirstValue<instance>();

Handle<DownlaodFile> DownlaodFile::Instance() {
  if (!instance) instance = GameObject::Create("Download")->AddComponent<DownlaodFile>();
  return instance;
}

void DownlaodFile::OnCreate() { engine::Frame::OnQuit().Add(Bind(this, &DownlaodFile::OnQuit)); }

void DownlaodFile::OnQuit() {
  // The partial files stay for the next start.
  for (auto& [url, request] : listRequest) {
    if (const auto handler = HandlerOf(*request)) handler->OnDispose();
  }
  listRequest.clear();
}

std::shared_ptr<_DownloadHandler> DownlaodFile::StartDownload(const std::string& url, const std::string& savePath,
                                                              std::shared_ptr<engine::HttpRequest>& request,
                                                              int64_t mostBytes) {
  // A URL already listed gets its existing request back, and savePath and mostBytes are then
  // ignored, which avoids a second transfer of the same file. The handler returned may be null, if
  // that request has another kind of sink.
  if (const auto found = listRequest.find(url); found != listRequest.end()) {
    request = found->second;
    return HandlerOf(*request);
  }
  const auto handler = std::make_shared<_DownloadHandler>(savePath);
  request = detail::UpdateRequest(url);
  // Asks only for what the handler does not have yet: with 4096 bytes already down the header
  // reads bytes=4096-, and with none it reads bytes=0-, which is the whole file.
  request->SetHeader("Range", "bytes=" + std::to_string(handler->DownedLength()) + "-");
  request->SetSink(handler);
  request->SetMostBytes(mostBytes);
  request->Send();
  listRequest[url] = request;
  return handler;
}

std::shared_ptr<_DownloadHandler> DownlaodFile::HandlerOf(const engine::HttpRequest& request) {
  // A request that a script put among the keeper's may have another sink, or none.
  return std::dynamic_pointer_cast<_DownloadHandler>(request.Sink());
}

void DownlaodFile::StopDownload(const std::string& url) {
  // The addresses are copied first, because erasing an entry while looping over listRequest would
  // invalidate the iterator in use. An empty url stops every listed request.
  std::vector<std::string> urls;
  if (url.empty()) {
    for (const auto& [address, _] : listRequest) urls.push_back(address);
  } else if (listRequest.contains(url)) {
    urls.push_back(url);
  }
  for (const std::string& stopped : urls) {
    const std::shared_ptr<engine::HttpRequest> request = listRequest[stopped];
    listRequest.erase(stopped);
    if (const auto handler = HandlerOf(*request)) handler->OnDispose();
    request->Abort();
  }
}

DownloadContinue::DownloadContinue() = default;
DownloadContinue::~DownloadContinue() = default;

void DownloadContinue::StartDownload(const std::string& url, const std::string& dwonfilePath,
                                     std::shared_ptr<stVerUpdateInfo> info) {
  m_currentUrl = url;
  m_info = std::move(info);
  // Only the current file's size starts again at zero; totalDownLoadSize goes on adding up across
  // files.
  m_currentDownLoadSize = 0;
  disconnectTime = 0;
  m_info->fileState = FileState::Loading;
  std::shared_ptr<engine::HttpRequest> request;
  m_handler = DownlaodFile::Instance()->StartDownload(url, dwonfilePath, request, m_info->MostBytes());
  // The state stays Loading here. For a bundle or a manifest, Watch turns the missing handler into
  // ServerNetWorkError while the updater is in its loading phase.
  if (!m_handler) return;
  if (request->IsNetworkError()) {
    m_info->fileState = FileState::LocalNetWorkError;
  } else if (HttpResponseCode::IsResponseAssetBundleSuccessflly(request->ResponseCode())) {
    m_handler->RegisteProgressBack(Bind(this, &DownloadContinue::Progress1));
    m_handler->RegisteReceiveTotalLengthBack(Bind(this, &DownloadContinue::Total));
    m_handler->RegisteCompleteBack(Bind(this, &DownloadContinue::Complete));
  } else {
    m_info->fileState = FileState::ServerNetWorkError;
  }
}

void DownloadContinue::StopDownload(const std::string& url) { DownlaodFile::Instance()->StopDownload(url); }

void DownloadContinue::Complete(const std::string& path) {
  if (!m_info) return;
  // The handler names the final path also when it put nothing there.
  const bool cannotWrite = m_handler && m_handler->WriteFailed();
  const bool placed = !cannotWrite && engine::File::Exists(path);
  // Only a file still marked as loading gets its result here, so a failure that Watch has already
  // noted is not turned into a success.
  if (m_info->fileState == FileState::Loading) {
    m_info->fileState = cannotWrite ? FileState::LocalFileError
                        : placed    ? FileState::Success
                                    : FileState::ServerNetWorkError;
  }
  const Handle<PlUpdateAssistant> updater = PlUpdateAssistant::Instance();
  if (!placed || !updater) return;
  if (m_info->abIndex == updater->downCount) updater->DwonFinish();
}

void DownloadContinue::Total(int64_t) {}

void DownloadContinue::Progress1(float, float dataLength) {
  // Only a bundle's data counts, and shows that its transfer lives: a manifest must come whole within the time-out.
  if (!m_info || m_info->fileType != stVerUpdateInfo::FileType::AssetBundle) return;
  if (dataLength > 0) disconnectTime = 0;
  totalDownLoadSize += dataLength * kKilobytesPerByte;
  m_currentDownLoadSize += dataLength * kKilobytesPerByte;
}

void DownloadContinue::OnFrame() {
  Watch();
  UpdateListRequest();
}

void DownloadContinue::Watch() {
  const Handle<PlUpdateAssistant> updater = PlUpdateAssistant::Instance();
  if (!m_info || m_info->fileState != FileState::Loading || !updater ||
      updater->m_phase != PlUpdateAssistant::UpdatePhase::Loading) {
    return;
  }
  if (m_info->fileType != stVerUpdateInfo::FileType::AssetBundle &&
      m_info->fileType != stVerUpdateInfo::FileType::ABManiFest) {
    return;
  }
  disconnectTime += engine::Time::UnscaledDelta();
  // Tested before the time-out: a transfer that cannot store its data may run out of time as well,
  // and would then be put down to the server.
  if (m_handler && m_handler->WriteFailed()) {
    m_info->fileState = FileState::LocalFileError;
  } else if (disconnectTime > static_cast<float>(updater->m_TimeOut) || !m_handler) {
    updater->SetTxtSpeed(kStalledSpeed);
    m_info->fileState = FileState::ServerNetWorkError;
  } else if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    updater->SetTxtSpeed(kStalledSpeed);
    m_info->fileState = FileState::LocalNetWorkError;
  }
}

void DownloadContinue::UpdateListRequest() {
  auto& listRequest = DownlaodFile::Instance()->listRequest;
  // The first loop only collects addresses; erasing from listRequest inside it would invalidate
  // the loop's iterator.
  std::vector<std::string> finished;
  std::vector<std::string> restarts;
  for (const auto& [url, request] : listRequest) {
    const int code = request->ResponseCode();
    // A partial file that the server's copy does not extend was left by a cut after its last byte, or belongs to an
    // older copy: it is fetched again from the start.
    const std::shared_ptr<_DownloadHandler> handler = DownlaodFile::HandlerOf(*request);
    // If 5000 bytes are on disk and the server's copy is 5000 long, the range bytes=5000- starts
    // past its end and is answered with 416. With no bytes on disk there is no partial file to
    // blame, and the code goes through the ordinary check below.
    const bool stale = code == kRangeNotSatisfiable && handler && handler->DownedLength() > 0;
    if (!stale && !HttpResponseCode::IsResponseAssetBundleSuccessflly(code) && m_info) {
      m_info->fileState = FileState::ServerNetWorkError;
    }
    // A transfer the server broke off ends without completion and without a failing answer: the stall timer tells.
    if (!request->IsDone()) continue;
    finished.push_back(url);
    if (stale) restarts.push_back(url);
  }
  for (const std::string& url : restarts) {
    const std::shared_ptr<_DownloadHandler> handler = DownlaodFile::HandlerOf(*listRequest[url]);
    handler->OnDispose();
    engine::File::Delete(handler->DirectoryPath() + "/" + handler->FileNameTemp());
    // The old entry must go before StartDownload is called, which would otherwise find it under
    // the same URL and hand back the finished request instead of sending a new one. The local
    // handler pointer still supplies the paths after the erase.
    listRequest.erase(url);
    if (m_info && m_currentUrl == url && m_info->fileState == FileState::Loading) {
      StartDownload(url, handler->DirectoryPath() + "/" + handler->FileName(), m_info);
    }
  }
  for (const std::string& url : finished) listRequest.erase(url);
}

}  // namespace vorda
