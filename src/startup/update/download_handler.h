#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/http_request.h"
#include "engine/object/action.h"

namespace vorda {

/// Writes a download into the file's ".temp" beside it, and moves it into place once it is whole. A transfer that
/// stops early leaves the ".temp", and the next sink for the same path resumes from its length: ask for the rest with
/// the header "Range" = "bytes=" + DownedLength() + "-".
class _DownloadHandler : public engine::HttpSink {
 public:
  static constexpr char kTempSuffix[] = ".temp";

  explicit _DownloadHandler(const std::string& filePath);
  ~_DownloadHandler() override;

  /// Of the whole file, the part already present included.
  int64_t ContentLength() const { return _contentLength; }
  /// Bytes in the temporary file.
  int64_t DownedLength() const { return _downedLength; }
  const std::string& FileName() const { return _fileName; }
  std::string FileNameTemp() const { return _fileName + kTempSuffix; }
  /// Up to the last "/", without it.
  std::string DirectoryPath() const;

  void RegisteReceiveTotalLengthBack(Action<int64_t> back);
  /// Told the fraction done and the bytes of the latest piece.
  void RegisteProgressBack(Action<float, float> back);
  /// Told the final path at the end, also when there was nothing to put there.
  void RegisteCompleteBack(Action<const std::string&> back);

  /// Closes the temporary file, which stays for the next attempt.
  void OnDispose();

  void ReceiveStatus(int status) override;
  void ReceivePartStart(int64_t offset) override;
  void ReceiveContentLength(int64_t contentLength) override;
  bool ReceiveData(engine::ByteView data) override;
  /// The download could not be written on this device: no server is to blame.
  bool WriteFailed() const { return _writeFailed; }
  void CompleteContent() override;

 private:
  std::string TempPath() const;
  /// Empties the temporary file, for an answer that starts the file again.
  void Restart();

  std::ofstream fs;
  int64_t _contentLength = 0;
  int64_t _downedLength = 0;
  /// Set when the server sent a part that does not follow the bytes already here: none of it is written.
  bool _partMisplaced = false;
  bool _writeFailed = false;
  std::string _fileName;
  std::string savePath;
  std::vector<Action<int64_t>> _eventTotalLength;
  std::vector<Action<float, float>> _eventProgress;
  std::vector<Action<const std::string&>> _eventComplete;
};

}  // namespace vorda
