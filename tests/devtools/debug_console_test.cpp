/*
 * Drives the in-game log console from its two ends: messages enter through HandleLog or the global
 * Log, and keys, taps and drags reach its window through simulated input. What it holds is read
 * back with Entries and, after collapsing, VisibleEntries. Layout checks turn points of the
 * console's own 480 by 320 layout into screen pixels with Letterbox. Input and drawing take effect
 * in frames, so the tests step frames between changing the state and checking it.
 */
#include "devtools/debug_console.h"

#include <fmt/format.h>

#include "core/util/platform.h"
#include "devtools/dev_tools.h"
#include "engine/gui/gui_overlay.h"
#include "engine/object/reflection.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/ui.h"

namespace vorda {
namespace {

// Reduces entries to their texts, so that lists can be compared without types and traces.
std::vector<std::string> Messages(const std::vector<DebugConsole::ConsoleMessage>& entries) {
  std::vector<std::string> messages;
  for (const DebugConsole::ConsoleMessage& entry : entries) messages.push_back(entry.message);
  return messages;
}

Handle<DebugConsole> AddConsole() { return GameObject::Create("Console")->AddComponent<DebugConsole>(); }

TEST(DebugConsole, KeepsTheLogInABoundedList) {
  const Handle<DebugConsole> console = AddConsole();
  for (int i = 0; i < 201; ++i) console->HandleLog(std::to_string(i), "", LogType::Log);
  EXPECT_EQ(console->Entries().size(), 201u);

  // The list may hold 201 entries; the next message removes the oldest hundred, "0" to "99". That
  // leaves 202 - 100 = 102, with "100" in front.
  console->HandleLog("newest", "", LogType::Log);
  const std::vector<std::string> messages = Messages(console->Entries());
  ASSERT_EQ(messages.size(), 102u);
  EXPECT_EQ(messages.front(), "100");
  EXPECT_EQ(messages.back(), "newest");
}

TEST(DebugConsole, CollapsesOnlyNeighboursWithTheSameText) {
  const Handle<DebugConsole> console = AddConsole();
  console->HandleLog("A", "", LogType::Log);
  // Differs from the entry before it in trace and type, and still collapses with it, since the
  // text alone counts. The last "A" stays, because "B" stands between.
  console->HandleLog("A", "trace", LogType::Error);
  console->HandleLog("B", "", LogType::Log);
  console->HandleLog("A", "", LogType::Log);
  EXPECT_EQ(Messages(console->VisibleEntries()).size(), 4u);
  console->collapse = true;
  EXPECT_EQ(Messages(console->VisibleEntries()), (std::vector<std::string>{"A", "B", "A"}));
}

TEST(DebugConsole, HearsTheLogWithItsTypeEvenWhileTheSwitchIsOff) {
  // The switch governs whether the console is shown, not whether it listens, so both messages must
  // arrive.
  UtilForMacro::SetOpenLog(false);
  const Handle<DebugConsole> console = AddConsole();
  Log::Info("plain");
  Log::Warning("careful");
  const std::vector<DebugConsole::ConsoleMessage> entries = console->Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].type, LogType::Log);
  EXPECT_EQ(entries[1].type, LogType::Warning);
}

TEST(DebugConsole, TheGameKeepsTheLogWithTheSwitchOffAndShowsItOnlyWhenAsked) {
  DevTools::Start(false, false);
  const Handle<DebugConsole> console = engine::Scenes::FindComponent<DebugConsole>();
  ASSERT_TRUE(console);
  EXPECT_FALSE(UtilForMacro::IsOpenLog());
  Log::Info("kept unseen");
  EXPECT_EQ(Messages(console->Entries()), std::vector<std::string>{"kept unseen"});

  DevTools::Start(true, false);
  EXPECT_TRUE(UtilForMacro::IsOpenLog());
  // A second start has to find the console of the first; a new one would have lost the messages
  // kept so far.
  EXPECT_EQ(engine::Scenes::FindComponent<DebugConsole>(), console) << "the same console, with what it kept";
}

TEST(DebugConsole, StaysDeafOnceSwitchedOffAndOnAgain) {
  const Handle<DebugConsole> console = AddConsole();
  Log::Info("awake");
  console->SetEnabled(false);
  Log::Info("while off");
  // Enabling does not bring the listening back: neither the message sent while off nor the one
  // after it is kept.
  console->SetEnabled(true);
  Log::Info("back on");
  EXPECT_EQ(Messages(console->Entries()), std::vector<std::string>{"awake"});
}

// A scene sets what it keeps in the console's fields, also the switch that nothing reads.
TEST(DebugConsole, AScenesSettingsLoad) {
  const Handle<DebugConsole> console = test::ShowUiFrom(R"(
components:
  DebugConsole: {collapse: true, outputlog: false}
)")
                                           ->GetComponent<DebugConsole>();
  ASSERT_TRUE(console);
  EXPECT_TRUE(console->collapse);
  EXPECT_FALSE(console->outputlog);
  // A console made without a scene has outputlog on, so the false above can only come from the
  // scene's settings.
  EXPECT_TRUE(AddConsole()->outputlog);
}

TEST(DebugConsole, TheBackQuoteKeyOpensAndClosesIt) {
  const Handle<DebugConsole> console = AddConsole();
  // A frame runs first, so that the console is in place before the key is hit.
  test::StepFrames();
  test::HitKey(engine::Key{'`'});
  EXPECT_TRUE(console->show);
  test::HitKey(engine::Key{'`'});
  EXPECT_FALSE(console->show);
}

TEST(DebugConsole, TheDebugButtonOpensItOnlyWhileTheLogSwitchIsOn) {
  engine::Screen::Resize(1334, 750);
  const Handle<DebugConsole> console = AddConsole();
  test::StepFrames();
  // The button lies at (150, 0) to (210, 30) of the console's layout, whose y runs down from the top.
  const ConsoleLetterbox box = DebugConsole::Letterbox(engine::Screen::Size());
  const Vector2 button = box.ToScreen({180, 15});
  // Taps count y from the bottom of the screen and the layout from the top, hence the flip. On
  // 1334 by 750 the scale is 750 / 320 = 2.34375, which puts the button's middle at about (526,
  // 715).
  const Vector2 onScreen{button.x, 750 - button.y};
  test::Tap(onScreen);
  EXPECT_FALSE(console->show);

  UtilForMacro::SetOpenLog(true);
  // The button needs a frame drawn with the switch on before a tap can hit it.
  test::StepFrames();
  test::Tap(onScreen);
  EXPECT_TRUE(console->show);
}

TEST(DebugConsole, ItsWindowIsDraggedByItsTitleBar) {
  engine::Screen::Resize(1334, 750);
  UtilForMacro::SetOpenLog(true);
  const Handle<DebugConsole> console = AddConsole();
  console->show = true;
  test::StepFrames();
  const ConsoleLetterbox box = DebugConsole::Letterbox(engine::Screen::Size());
  const auto onScreen = [&](Vector2 point) {
    const Vector2 pixel = box.ToScreen(point);
    return Vector2{pixel.x, 750 - pixel.y};
  };
  // The window starts at (0, 30), so y = 36 lies in its title bar. A drag by (100, 50) moves it to
  // (100, 80) and leaves its width alone.
  test::Drag(onScreen({100, 36}), onScreen({200, 86}));
  test::StepFrames();
  EXPECT_NEAR(console->windowRect.x, 100, 1);
  EXPECT_NEAR(console->windowRect.y, 80, 1);
  EXPECT_FLOAT_EQ(console->windowRect.width, 480);
}

TEST(DebugConsole, ItsWindowKeepsItsSizeWhereItRunsPastTheScreensEdge) {
  engine::Screen::Resize(1024, 768);
  UtilForMacro::SetOpenLog(true);
  const Handle<DebugConsole> console = AddConsole();
  console->show = true;
  test::StepFrames();
  const ConsoleLetterbox box = DebugConsole::Letterbox(engine::Screen::Size());
  const auto drawn = [&](Vector2 point) {
    const Vector2 pixel = box.ToScreen(point);
    // The overlay wants the pointer where the window covers the screen, which serves here as the
    // sign that it is drawn there.
    return engine::GuiOverlay::WantsPointer({pixel.x, 768 - pixel.y});
  };
  // The window's top edge is at y = 30, so 29 and 31 lie on either side of it.
  EXPECT_FALSE(drawn({240, 29}));
  EXPECT_TRUE(drawn({240, 31}));
  // Its 320 units from 30 down reach past the letterbox's 320, to the screen's last pixels.
  EXPECT_TRUE(drawn({240, 335}));
}

TEST(DebugConsole, LetterboxesItsLayoutOnAnyScreen) {
  const ConsoleLetterbox wide = DebugConsole::Letterbox({2400, 1080});
  // The smaller of the two ratios wins, so that the whole layout fits: 2400 / 480 = 5 against 1080
  // / 320 = 3.375. The layout is then 1620 wide, and half of the remaining 780 goes to the left.
  EXPECT_FLOAT_EQ(wide.scale, 3.375f);
  EXPECT_FLOAT_EQ(wide.offset.x, 390);
  EXPECT_FLOAT_EQ(wide.offset.y, 0);

  const ConsoleLetterbox tall = DebugConsole::Letterbox({1024, 768});
  EXPECT_FLOAT_EQ(tall.scale, 1024.0f / 480);
  EXPECT_FLOAT_EQ(tall.offset.x, 0);
  EXPECT_FLOAT_EQ(tall.offset.y, (768 - 320 * 1024.0f / 480) / 2);
}

TEST(DebugConsole, ScrollsItsListToWhereScrollPosIsSet) {
  engine::Screen::Resize(1334, 750);
  UtilForMacro::SetOpenLog(true);
  const Handle<DebugConsole> console = AddConsole();
  console->show = true;
  // Enough lines to overflow the window, so that there is something to scroll, yet below the count
  // at which old entries are dropped.
  for (int i = 0; i < 150; ++i) console->HandleLog(fmt::format("line {}", i), "", LogType::Log);
  test::StepFrames();
  EXPECT_FLOAT_EQ(console->scrollPos.y, 0);
  console->scrollPos = {0, 40};
  // The second frame shows that drawing the list keeps the position that was set and does not put
  // it back to 0.
  test::StepFrames(2);
  EXPECT_FLOAT_EQ(console->scrollPos.y, 40);
}

// Scenes set the captions and the virtual screen under these names.
TEST(DebugConsole, ScenesReachItsCaptionsAndItsVirtualScreen) {
  for (const char* name : {"clearLabel", "collapseLabel", "NativeResolution", "scrollPos"}) {
    EXPECT_TRUE(engine::ClassOf<DebugConsole>().FindField(name)) << name;
  }
  for (const char* name : {"stack", "FTime"}) {
    const engine::Class::Member* field = engine::ClassOf<DebugConsole>().FindField(name);
    // A static address marks these fields as belonging to the class, not to one console.
    EXPECT_TRUE(field && field->field->staticAddress) << name;
  }
}

// A hot-fix of the window's drawing is given the window's id.
TEST(DebugConsole, DrawsItsWindowByTheIdThatItIsGiven) {
  const auto window = engine::ClassOf<DebugConsole>().FindMethods("ConsoleWindow").methods;
  // There must be a single method of this name, so that a lookup by name alone is unambiguous.
  ASSERT_EQ(window.size(), 1u);
  EXPECT_EQ(window[0]->Parameters().size(), 1u);
}

TEST(DebugConsole, FormatsTimesInHoursMinutesAndSeconds) {
  // 3725.5 seconds are 1 hour, 2 minutes and 5 seconds, the fraction being dropped. Hours are
  // padded to two digits but neither cut nor wrapped into days, so 100 stays 100.
  EXPECT_EQ(DebugConsole::FormatTime(3725.5), "[ 01 : 02 : 05 ] \t");
  EXPECT_EQ(DebugConsole::FormatTime(0), "[ 00 : 00 : 00 ] \t");
  EXPECT_EQ(DebugConsole::FormatTime(100 * 3600), "[ 100 : 00 : 00 ] \t");
}

}  // namespace
}  // namespace vorda
