#pragma once

#include <string>

namespace test {

/// Makes every test start from a fresh engine and profile, and fail on any logged error that it did not announce.
void IsolateTests();

/// An empty folder for the running test, deleted when the test ends.
std::string ScratchFolder();

/// Announces that the running test will log an error containing `text`. The test fails if none comes.
void ExpectError(std::string text);
/// The same, for an error that may or may not come.
void AllowError(std::string text);

}  // namespace test
