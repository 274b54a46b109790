#pragma once

#include <string>
#include <string_view>

namespace vorda {

/// A log file of plain lines, for scripts. Throws `engine::IoError` when the file cannot be written.
class SimpleLogger {
 public:
  static constexpr std::string_view PLATFORM = "_client";
  static constexpr std::string_view FILE_EXT = ".log";

  /// Starts the file afresh. Its name is appended to `path` as it is, so a folder must end in "/".
  explicit SimpleLogger(const std::string& path);

  /// Appends a line, unless `text` is empty.
  void Info(std::string_view text) const;

 private:
  void WriteLine(std::string_view text, bool append) const;

  /// The name of the program's module, `PLATFORM` and `FILE_EXT`.
  std::string logFilename;
  /// The prefix that the file's name follows.
  std::string logPath;
};

}  // namespace vorda
