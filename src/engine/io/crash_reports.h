#pragma once

#include <chrono>
#include <string>
#include <vector>

/// Reports of crashes of earlier runs, kept in the persistent folder until they are removed.
namespace engine::CrashReports {

struct Report {
  std::chrono::system_clock::time_point time;
  std::string text;
  /// Where it is kept.
  std::string file;
};

/// Oldest first.
std::vector<Report> List();
void Remove(const Report& report);
/// Keeps a report of the crash under way.
void Record(const std::string& text);
/// Has an exception that nothing caught recorded before the program ends.
void RecordUncaughtExceptions();

}  // namespace engine::CrashReports
