/*
 * Measures frame rate and memory and draws them with a set of test buttons at fixed screen
 * positions. All of it runs from the GUI pass, and only while `OnMemoryGUI` is on: the figures are
 * refreshed first, then drawn, then the buttons act at once when pressed. The test objects made by
 * one button stay in `dic` until another removes them.
 */
#include "devtools/debugger.h"

#include <fmt/format.h>
#include <imgui.h>

#include <random>

#include "assets/action_pool.h"
#include "assets/asset_bundle_manager.h"
#include "core/objects/c_game_object_tool.h"
#include "devtools/test_a.h"
#include "engine/gui/gui_overlay.h"
#include "engine/io/memory.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "script/vorda_lua.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Decimal units: 5,500,000 bytes read as 5M, since the division drops the rest.
constexpr std::int64_t kMega = 1'000'000;
constexpr std::int64_t kKilo = 1000;
const ImVec2 kButton{100, 90};

// The scripts' memory is counted in units of 1024 bytes; widening before the multiplication keeps
// a large heap from overflowing an int.
std::int64_t ScriptBytes() { return std::int64_t{VordaLua::GetLuaMemory()} * 1024; }

void Open(const std::string& panel) { CBGameUIManager::Instance()->OpenWindow(panel, false, -1); }
void Close(const std::string& panel) { CBGameUIManager::Instance()->CloseWindow(panel, false); }

bool ButtonAt(const char* caption, float x, float y) {
  // Sets an absolute place on the screen, not one relative to the window, so moving the window
  // does not move the buttons.
  ImGui::SetCursorScreenPos({x, y});
  return ImGui::Button(caption, kButton);
}

void LabelAt(const std::string& text, float x, float y) {
  ImGui::SetCursorScreenPos({x, y});
  ImGui::TextUnformatted(text.c_str());
}

}  // namespace

Debugger::Debugger() = default;
Debugger::~Debugger() = default;

void Debugger::OnFirstFrame() {
  timeleft = updateInterval;
  _ = this;
}

void Debugger::OnEnable() {
  overlay = engine::GuiOverlay::Instance();
  overlay->onGui.Add(Bind(this, &Debugger::OnGui));
}

void Debugger::OnDisable() {
  if (overlay) overlay->onGui.Remove(Bind(this, &Debugger::OnGui));
}

void Debugger::UpdateUsed() {
  const engine::MemoryCounters memory = engine::Memory::Counters();
  MonoUsedM = ScriptBytes() / kMega;
  AllMemory = memory.allocated / kMega;
  sUserMemory = fmt::format("MonoUsed:{}M\nAllMemory:{}M\nUnUsedReserved:{}M\n", MonoUsedM, AllMemory,
                            memory.unusedReserved / kMega);
  s = fmt::format(" MonoHeap:{}k MonoUsed:{}k Allocated:{}k Reserved:{}k UnusedReserved:{}k UsedHeap:{}k",
                  ScriptBytes() / kKilo, ScriptBytes() / kKilo, memory.allocated / kKilo, memory.reserved / kKilo,
                  memory.unusedReserved / kKilo, memory.heapUsed / kKilo);
}

// A frame of no game time, as a time scale of 0 makes, gives no sample rather than 0 / 0.
void Debugger::UpdateFPS() {
  const float step = engine::Time::Delta();
  if (step <= 0) return;
  timeleft -= step;
  // The step is game time, so dividing the time scale by it gives the real rate: at half speed and
  // 60 frames a second the step is 0.5 / 60, and the sample is still 60.
  accum += engine::Time::Scale() / step;
  ++frames;
  if (timeleft <= 0) {
    // The mean of the samples since the last reading; the three counters are then reset together,
    // or the next mean would mix two intervals.
    fps = accum / frames;
    FPSAAA = fmt::format("FPS: {:.2f}", fps);
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
  }
}

void Debugger::LoadTest() {
  std::mt19937 random{std::random_device{}()};
  const Handle<ActionPool> pool = CBGameUIManager::Instance()->GetActionPool();
  // The limit is drawn again before every iteration, as it always was.
  for (int i = 0; i < std::uniform_int_distribution(3, 7)(random); ++i) {
    const int totalTimes = std::uniform_int_distribution(0, 9)(random);
    pool->StartSequenceAction([](int) {}, totalTimes);
  }
}

void Debugger::CollectGarbage() {
  if (const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance()) bundles->UnloadUnusedBundle(false);
  VordaLua::FullGC();
}

void Debugger::CreateTestObject() {
  // Held by a local owner until it moves into `dic`, so nothing is recorded when there is no
  // template to show.
  Owned<TestA> test = engine::CreateByName<TestA>("TestA");
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  const Handle<GameObject> source = manager->GetUISource("TestA", -1);
  if (!source) return;
  source->SetActive(true);
  source->SetName("TestA");
  CGameObjectTool::InsertGamejectToParent(source, manager->Root(), 0);
  dic.emplace_back(std::move(test), source);
}

void Debugger::DestroyTestObjects() {
  // `dic` holds mere handles to the scene objects, so they are destroyed one by one; clearing the
  // list then lets go of the `TestA` instances that it owns.
  for (const auto& [test, object] : dic) engine::Destroy(object);
  dic.clear();
}

void Debugger::OnGui() {
  // Nothing is measured while the overlay is off, so the texts keep their last values.
  if (!OnMemoryGUI) return;
  UpdateUsed();
  UpdateFPS();
  constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_NoBringToFrontOnFocus;
  ImGui::SetNextWindowPos({100, 0});
  // Just large enough for the buttons: the rightmost ends at 710 + 100 = 810 and the lowest at 320
  // + 90 = 410. One placed further out would be clipped, so enlarge this too.
  ImGui::SetNextWindowSize({710, 410});
  ImGui::Begin("##Debugger", nullptr, kBare);
  if (tex) {
    ImGui::SetCursorScreenPos({100, 0});
    ImGui::Image(const_cast<engine::Texture*>(tex.Get()), {400, 120});
  }
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{0, 1, 0, 1});
  LabelAt(sUserMemory, 110, 10);
  LabelAt(FPSAAA, 110, 60);
  LabelAt(loadStr, 110, 90);
  DrawButtons();
  ImGui::PopStyleColor();
  ImGui::End();
}

void Debugger::DrawButtons() {
  // ImGui hides what follows "##" but counts it towards the identity, so the button has one
  // whatever `load` holds.
  if (ButtonAt(fmt::format("{}##load", load).c_str(), 110, 120)) LoadTest();
  if (ButtonAt("gc", 410, 120)) CollectGarbage();
  // Hides the overlay, this button included; it cannot be switched on again from here.
  if (ButtonAt("clearCache", 510, 120)) OnMemoryGUI = !OnMemoryGUI;
  if (ButtonAt("herolist", 110, 220)) Open("HeroListPanel");
  if (ButtonAt("task", 210, 220)) Open("DailyTaskPanel");
  if (ButtonAt("TestB", 310, 320)) CreateTestObject();
  if (ButtonAt("TestB Close", 410, 320)) DestroyTestObjects();
  if (ButtonAt("TestA", 410, 220)) Open("TestA");
  if (ButtonAt("CloseTestA", 510, 220)) Close("TestA");
  if (ButtonAt("CloseStore", 610, 220)) Close("StorePanel");
  if (ButtonAt("OpenStore", 710, 220)) Open("StorePanel");
}

}  // namespace vorda
