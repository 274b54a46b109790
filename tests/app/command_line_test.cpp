#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorda {
namespace {

LaunchOptions Parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "vorda");
  int exitCode = -1;
  const std::optional<LaunchOptions> options =
      ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), exitCode);
  EXPECT_TRUE(options) << "exit code " << exitCode;
  return options.value_or(LaunchOptions{});
}

// The game's own size only says how large a window may be, and the display may hold less; a size that the player
// gives is kept as given.
TEST(CommandLine, TheWindowFitsTheDisplayUnlessASizeIsGiven) {
  const LaunchOptions own = Parsed({});
  EXPECT_TRUE(own.window.fitsDisplay);
  EXPECT_EQ(own.window.width, engine::Screen::kDefaultWidth);
  EXPECT_TRUE(Parsed({"--full-screen"}).window.fitsDisplay);

  const LaunchOptions wide = Parsed({"--width", "1600"});
  EXPECT_FALSE(wide.window.fitsDisplay);
  EXPECT_EQ(wide.window.width, 1600);
  EXPECT_EQ(wide.window.height, engine::Screen::kDefaultHeight);
  EXPECT_FALSE(Parsed({"--height", "900"}).window.fitsDisplay);
}

TEST(CommandLine, AMistakeEndsTheProgramWithAFailure) {
  const char* arguments[] = {"vorda", "--width", "20"};
  int exitCode = 0;
  EXPECT_FALSE(ParseCommandLine(3, arguments, exitCode));
  EXPECT_NE(exitCode, 0);
}

}  // namespace
}  // namespace vorda
