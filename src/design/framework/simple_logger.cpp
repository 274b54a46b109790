/*
 * Writes a plain text log whose file is opened and closed again for each line, so no handle is
 * held between calls.
 */
#include "design/framework/simple_logger.h"

#include <fstream>

#include "engine/io/bytes.h"

namespace vorda {
namespace {

constexpr std::string_view kModuleName = "vorda";

}  // namespace

SimpleLogger::SimpleLogger(const std::string& path)
    : logFilename(std::string(kModuleName) + std::string(PLATFORM) + std::string(FILE_EXT)), logPath(path) {
  WriteLine(logFilename + " is created.", false);
}

void SimpleLogger::Info(std::string_view text) const { WriteLine(text, true); }

void SimpleLogger::WriteLine(std::string_view text, bool append) const {
  const std::string file = logPath + logFilename;
  std::ofstream stream(file, append ? std::ios::app : std::ios::trunc);
  // `std::endl` flushes, so a failed write shows in the stream's state before the check below.
  if (!text.empty()) stream << text << std::endl;
  if (!stream) throw engine::IoError("cannot write " + file);
}

}  // namespace vorda
