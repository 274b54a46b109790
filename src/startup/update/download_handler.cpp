#include "startup/update/download_handler.h"

#include "core/text/text.h"
#include "engine/io/file.h"
#include "engine/object/log.h"

namespace vorda {
namespace {

constexpr int kStatusWholeFile = 200;

/// Lengths of the error pages that the content server used to send in place of a file.
constexpr bool IsErrorPageLength(size_t length) { return length == 68 || length == 326; }

}  // namespace

_DownloadHandler::_DownloadHandler(const std::string& filePath) : savePath(ReplaceAll(filePath, "\\", "/")) {
  _fileName = savePath.substr(savePath.rfind('/') + 1);
  // A file stream cannot be opened in a folder that is not there yet, and the download could never be written.
  try {
    engine::Directory::Create(DirectoryPath());
  } catch (const engine::IoError&) {
    // The file below cannot be opened either, which the download reports.
  }
  fs.open(TempPath(), std::ios::binary | std::ios::app);
  _writeFailed = !fs.is_open();
  _downedLength = engine::File::Exists(TempPath()) ? engine::File::Size(TempPath()) : 0;
}

_DownloadHandler::~_DownloadHandler() = default;

std::string _DownloadHandler::DirectoryPath() const {
  const size_t slash = savePath.rfind('/');
  return slash == std::string::npos ? "" : savePath.substr(0, slash);
}

std::string _DownloadHandler::TempPath() const { return savePath + kTempSuffix; }

void _DownloadHandler::RegisteReceiveTotalLengthBack(Action<int64_t> back) {
  if (back) _eventTotalLength.push_back(std::move(back));
}

void _DownloadHandler::RegisteProgressBack(Action<float, float> back) {
  if (back) _eventProgress.push_back(std::move(back));
}

void _DownloadHandler::RegisteCompleteBack(Action<const std::string&> back) {
  if (back) _eventComplete.push_back(std::move(back));
}

void _DownloadHandler::OnDispose() {
  if (fs.is_open()) fs.close();
}

void _DownloadHandler::Restart() {
  fs.close();
  fs.open(TempPath(), std::ios::binary | std::ios::trunc);
  _downedLength = 0;
}

void _DownloadHandler::ReceiveStatus(int status) {
  // A server that ignores the range sends the whole file, which must not follow the part already here.
  if (status == kStatusWholeFile && _downedLength > 0) Restart();
}

void _DownloadHandler::ReceivePartStart(int64_t offset) {
  if (offset == _downedLength) return;
  if (offset == 0) return Restart();
  // A part that starts elsewhere would be joined at the wrong byte: the file is fetched again.
  _partMisplaced = true;
}

void _DownloadHandler::ReceiveContentLength(int64_t contentLength) {
  // The server announces only the part still to come.
  _contentLength = contentLength + _downedLength;
  for (const auto& back : _eventTotalLength) back(_contentLength);
}

bool _DownloadHandler::ReceiveData(engine::ByteView data) {
  if (data.empty() || _partMisplaced) return false;
  if (IsErrorPageLength(data.size())) {
    Log::Error("远程服务未响应或出现错误时:{}", data.size());
  }
  fs.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!fs) {
    // A full or lost disk: the download stops, and the update reports the files of this device.
    _writeFailed = true;
    return false;
  }
  _downedLength += std::ssize(data);
  // Before the length is known the fraction is nothing yet, not a division by 0 that the progress would show.
  const float progress =
      _contentLength > 0 ? static_cast<float>(_downedLength) / static_cast<float>(_contentLength) : 0;
  for (const auto& back : _eventProgress) back(progress, static_cast<float>(data.size()));
  return true;
}

void _DownloadHandler::CompleteContent() {
  const std::string finalPath = DirectoryPath() + "/" + FileName();
  OnDispose();
  if (engine::File::Exists(TempPath())) {
    try {
      engine::File::Move(TempPath(), finalPath);
    } catch (const engine::IoError&) {
      // Reported with the files of this device, as a chunk that could not be written is.
      _writeFailed = true;
    }
  } else {
    Log::Info("生成文件失败=>下载的文件不存在！");
  }
  // Also when nothing was put there: the file's check then finds it missing.
  for (const auto& back : _eventComplete) back(finalPath);
}

}  // namespace vorda
