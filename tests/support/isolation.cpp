#include "support/isolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/object/global.h"
#include "engine/object/log.h"

namespace test {
namespace {

struct ExpectedError {
  std::string text;
  bool seen = false;
};

std::vector<ExpectedError> expectedErrors;

void OnLog(engine::LogLevel level, std::string_view message) {
  if (level != engine::LogLevel::Error) return;
  bool expected = false;
  for (ExpectedError& error : expectedErrors) {
    if (message.find(error.text) != std::string_view::npos) expected = error.seen = true;
  }
  if (!expected) ADD_FAILURE() << "Unexpected error in the log: " << message;
}

class Isolation : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    engine::ResetGlobals();
    for (const ExpectedError& error : expectedErrors) {
      if (!error.seen) ADD_FAILURE() << "Expected an error in the log: " << error.text;
    }
    expectedErrors.clear();
  }
};

}  // namespace

void IsolateTests() {
  engine::Log::SetConsoleEnabled(false);
  engine::Log::Listeners().Add(&OnLog);
  testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
}

void ExpectError(std::string text) { expectedErrors.push_back({std::move(text)}); }

}  // namespace test
