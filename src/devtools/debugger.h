// The developer's performance overlay: the frame rate, the memory, and buttons that try the panel manager.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/object/global.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace engine {
class GuiOverlay;
}

namespace vorda {

class TestA;

/// Draws over the game in screen pixels while `OnMemoryGUI` is on, which only the scene or the developer's start sets.
/// Memory is the allocator's; the scripts' heap stands where a managed heap would.
class Debugger : public Component {
 public:
  Debugger();
  ~Debugger() override;

  /// The overlay, from when it starts.
  static inline Handle<Debugger> _ = engine::FirstValue<_>();

  void UpdateUsed();
  /// One sample of the frame rate a pass; a reading every `updateInterval` of game time.
  void UpdateFPS();
  /// Starts the UI manager's action pool on three to seven sequences, of up to nine steps each, that do nothing.
  void LoadTest();
  /// Unloads unused bundles and collects the scripts' garbage.
  static void CollectGarbage();
  /// Makes a `TestA` by its name, and shows its template under the UI root, first of its children.
  void CreateTestObject();
  void DestroyTestObjects();
  std::size_t TestObjectCount() const { return dic.size(); }

  bool OnMemoryGUI = false;
  float updateInterval = 0.5f;
  Handle<engine::Texture> tex;
  std::string loadStr = "0,  1,  0";
  std::string load;

  TRANSIENT std::string sUserMemory;
  /// Finer, in kilobytes; not drawn.
  TRANSIENT std::string s;
  TRANSIENT std::int64_t MonoUsedM = 0;
  TRANSIENT std::int64_t AllMemory = 0;
  TRANSIENT float fps = 0;
  TRANSIENT std::string FPSAAA;

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGui();
  void DrawButtons();

  float accum = 0;
  float frames = 0;
  float timeleft = 0;
  std::vector<std::pair<Owned<TestA>, Handle<GameObject>>> dic;
  Handle<engine::GuiOverlay> overlay;
};

}  // namespace vorda
