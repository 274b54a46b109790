#include "engine/io/crash_reports.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/time.h"

namespace engine::CrashReports {
namespace {

constexpr char kFolder[] = "crashes";

std::string Folder() { return Folders::Persistent() + "/" + kFolder; }

/// The file's name is the report's time, in milliseconds since 1970.
std::string FileFor(std::chrono::system_clock::time_point time) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  return fmt::format("{}/{}.txt", Folder(), ms);
}

[[noreturn]] void OnTerminate() {
  std::string text = "terminated";
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      text = error.what();
    } catch (...) {
      text = "an exception of unknown type";
    }
  }
  try {
    Record(text);
  } catch (...) {
  }
  std::abort();
}

/// Whether the clock holds a time of so many milliseconds since 1970, as the names of the reports written are; a
/// number beyond its range would overflow it.
bool IsClockTime(long long ms) {
  using Clock = std::chrono::system_clock;
  constexpr auto kLast = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration::max()).count();
  constexpr auto kFirst = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration::min()).count();
  return ms >= kFirst && ms <= kLast;
}

}  // namespace

std::vector<Report> List() {
  std::vector<Report> reports;
  // A folder that is a link holds another place's files, which would be sent and then deleted as reports.
  if (File::IsLink(Folder())) return reports;
  for (const std::string& name : Directory::ListFiles(Folder())) {
    const std::string stem = std::filesystem::path(name).stem().string();
    char* end = nullptr;
    const long long ms = std::strtoll(stem.c_str(), &end, 10);
    if (end == stem.c_str() || *end != '\0' || !IsClockTime(ms)) continue;
    const std::string file = Folder() + "/" + name;
    // A link would send another place's file, or another user's, to the server as this game's report.
    if (File::IsLink(file)) continue;
    reports.push_back(
        {std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)), File::ReadAllText(file), file});
  }
  std::ranges::sort(reports, {}, &Report::time);
  return reports;
}

void Remove(const Report& report) { File::Delete(report.file); }

void Record(const std::string& text) { File::WriteAllText(FileFor(Time::WallClock()), text); }

void RecordUncaughtExceptions() { std::set_terminate(OnTerminate); }

}  // namespace engine::CrashReports
