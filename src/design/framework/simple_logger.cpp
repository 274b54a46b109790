#include "design/framework/simple_logger.h"

#include <fstream>

#include "engine/io/bytes.h"

namespace vorda {
namespace {

constexpr char kLogFilename[] = "vorda_client.log";

}  // namespace

SimpleLogger::SimpleLogger(const std::string& path) : logPath(path + kLogFilename) {
  WriteLine(std::string(kLogFilename) + " is created.", false);
}

void SimpleLogger::Info(std::string_view text) const { WriteLine(text, true); }

void SimpleLogger::WriteLine(std::string_view text, bool append) const {
  std::ofstream file(logPath, append ? std::ios::app : std::ios::trunc);
  if (!text.empty()) file << text << std::endl;
  if (!file) throw engine::IoError("cannot write " + logPath);
}

}  // namespace vorda
