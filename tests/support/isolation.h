#pragma once

#include <string>

namespace test {

/// Makes every test start from a fresh engine, and fail on any logged error that it did not announce.
void IsolateTests();

/// Announces that the running test will log an error containing `text`. The test fails if none comes.
void ExpectError(std::string text);

}  // namespace test
