// The developer's console: every message of the log, kept in a bounded list and shown in a window over the game.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/math.h"
#include "engine/scene/game_object.h"

namespace engine {
class GuiOverlay;
}

namespace vorda {

/// Where the console's own layout lands on a screen: scaled to fit, and centred along the side
/// that it does not fill.
struct ConsoleLetterbox {
  float scale = 1;
  Vector2 offset{0};

  /// From the console's coordinates, y down from the top, to the GUI's pixels.
  Vector2 ToScreen(Vector2 point) const { return offset + point * scale; }
  Vector2 FromScreen(Vector2 point) const { return (point - offset) / scale; }
};

/// Captures every log message from its waking on, and shows them while the log switch is on: the back-quote key or
/// the "Debug" button opens and closes the window.
class DebugConsole : public Component {
 public:
  struct ConsoleMessage {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
  };

  /// A control's caption and the tip shown while the pointer is over it.
  struct GuiContent {
    std::string text;
    std::string tooltip;
  };

  /// The virtual screen that the window is laid out on, unless a scene sets `NativeResolution`.
  static constexpr float kNativeWidth = 480;
  static constexpr float kNativeHeight = 320;
  /// Past this many messages, the oldest `kTrimmed` go.
  static constexpr std::size_t kMaxEntries = 200;
  static constexpr std::size_t kTrimmed = 100;

  void HandleLog(std::string_view message, std::string_view stackTrace, LogType type);
  void AutoClear();
  /// A copy, so that a message logged while it is read waits for nobody.
  std::vector<ConsoleMessage> Entries() const;
  /// The entries that the window lists: with `collapse`, one of each run of equal messages.
  std::vector<ConsoleMessage> VisibleEntries() const;
  void Clear();

  static ConsoleLetterbox Letterbox(Vector2 screenSize, Vector2 nativeSize = {kNativeWidth, kNativeHeight});
  /// "[ hh : mm : ss ] \t", the hours not cut to two digits.
  static std::string FormatTime(double seconds);
  /// The time since start-up as the last frame took it, and the local date and time.
  static std::string STime();
  /// Takes the time since start-up, in real time.
  void UpdateHelper();

  engine::Key toggleKey = engine::Key{'`'};
  /// Where the message list is scrolled to; setting it scrolls the list.
  Vector2 scrollPos{0};
  bool show = false;
  bool collapse = false;
  /// Nothing reads it; scenes may set it.
  bool outputlog = true;
  GuiContent clearLabel{"Clear", "Clear the contents of the console."};
  GuiContent collapseLabel{"Collapse", "Hide repeated messages."};
  /// In the console's coordinates.
  Rect windowRect{0, 30, 480, 320};
  /// The virtual screen that the window is laid out on.
  Vector2 NativeResolution{kNativeWidth, kNativeHeight};
  /// What the text field holds. Nothing runs it.
  TRANSIENT std::string command;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void OnLog(engine::LogLevel level, std::string_view message);
  void OnGui();
  void BeginUIResizing();
  void EndUIResizing();
  void DrawDebugButton();
  /// The window of that id and what it lists.
  void ConsoleWindow(int windowID);
  void Listen(bool on);

  /// A message may be logged while the window draws, from the drawing itself.
  mutable std::recursive_mutex m_MsgLock;
  std::vector<ConsoleMessage> entries;
  bool listening = false;
  Handle<engine::GuiOverlay> overlay;
  float _guiScaleFactor = -1;
  bool _didResizeUI = false;
  ConsoleLetterbox letterbox;
  /// The transform that the console's drawing goes through: the letterbox while its pass runs.
  engine::Matrix4 guiMatrix{1};
  /// The scroll that the list had at the end of the last pass.
  Vector2 scrolledPos{0};
  /// Where the window stood after the last pass, and at what scale.
  Rect placedRect{0, 0, 0, 0};
  float placedScale = -1;
  /// Seconds since start-up, in real time, as the last frame took it.
  static inline float FTime = engine::FirstValue<FTime>(0);
  /// The GUI transforms saved by the passes that resize, restored last first.
  static inline std::vector<engine::Matrix4> stack = engine::FirstValue<stack>();
};

}  // namespace vorda
