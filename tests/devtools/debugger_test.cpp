/*
 * Drives the frame-rate overlay and the test panels with simulated frames of 0.125 seconds, then
 * reads what they left in their public fields or in the console. AddDebugger builds the overlay
 * and sets its switch before the first frame runs, so a test decides from the start whether it
 * samples.
 */
#include "devtools/debugger.h"

#include "devtools/debug_console.h"
#include "devtools/test_a.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "support/frames.h"

namespace vorda {
namespace {

Handle<Debugger> AddDebugger(bool on) {
  const Handle<Debugger> debugger = GameObject::Create("Debugger")->AddComponent<Debugger>();
  debugger->OnMemoryGUI = on;
  return debugger;
}

TEST(Debugger, ReadsTheFrameRateEveryHalfSecond) {
  const Handle<Debugger> debugger = AddDebugger(true);
  // Three frames make 0.375 seconds, short of the half second. The fourth completes it, and 4
  // frames / 0.5 s gives 8.00.
  test::StepFrames(3, 0.125);
  EXPECT_EQ(debugger->FPSAAA, "");
  test::StepFrames(1, 0.125);
  EXPECT_EQ(debugger->FPSAAA, "FPS: 8.00");
  EXPECT_NE(debugger->sUserMemory.find("AllMemory:"), std::string::npos);
}

// Scripts find the overlay, once it has started, as a static field of its class.
TEST(Debugger, ScriptsFindTheStartedOverlayAsAStaticField) {
  const Handle<Debugger> debugger = AddDebugger(false);
  test::StepFrames();
  const engine::Class::Member* field = engine::ClassOf<Debugger>().FindField("_");
  ASSERT_TRUE(field && field->field->staticAddress);
  EXPECT_EQ(*static_cast<const Handle<Debugger>*>(field->field->staticAddress), debugger);
}

TEST(Debugger, APausedGameGivesNoReading) {
  const Handle<Debugger> debugger = AddDebugger(true);
  engine::Time::SetScale(0);
  // 40 frames would be 5 seconds at normal scale, enough for ten readings, but at scale 0 no game
  // time passes.
  test::StepFrames(40, 0.125);
  EXPECT_EQ(debugger->FPSAAA, "");
  EXPECT_EQ(debugger->fps, 0);
}

TEST(Debugger, SamplesNothingWhileSwitchedOff) {
  const Handle<Debugger> debugger = AddDebugger(false);
  test::StepFrames(8, 0.125);
  EXPECT_EQ(debugger->FPSAAA, "");
  EXPECT_EQ(debugger->sUserMemory, "");
}

TEST(TestPanels, LogWhenTheyAreMadeAndWhenTheyAreFinallyDestroyed) {
  const Handle<DebugConsole> console = GameObject::Create("Console")->AddComponent<DebugConsole>();
  {
    Owned<TestA> panel = engine::CreateByName<TestA>("TestB");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->p.Get(), panel.get()) << "it refers to itself";
  }
  test::StepFrames();
  std::vector<std::string> lines;
  // Keeps the 14 signs and the 5 letters of the name; the text after them varies with the
  // instance. The base class is constructed first and destroyed last, hence A, B, B, A.
  for (const DebugConsole::ConsoleMessage& entry : console->Entries()) lines.push_back(entry.message.substr(0, 19));
  EXPECT_EQ(lines, (std::vector<std::string>{"++++++++++++++TestA", "++++++++++++++TestB", "--------------TestB",
                                             "--------------TestA"}));
}

}  // namespace
}  // namespace vorda
