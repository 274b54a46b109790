/*
 * Collects log messages under a lock and draws them with ImGui in a window laid out on a small
 * virtual screen. Messages arrive through the log listener, whether or not anything is drawn; the
 * GUI pass then works out the letterbox, draws the button and, if opened, the window from a copy
 * of the list. Window position and scroll live both here and in ImGui: each pass hands over values
 * changed from outside, then reads back what the user did.
 */
#include "devtools/debug_console.h"

#include <fmt/chrono.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <glm/gtc/matrix_transform.hpp>

#include "core/util/platform.h"
#include "engine/gui/gui_overlay.h"
#include "engine/object/time.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace {

constexpr int kWindowId = 123456;
constexpr Rect kDebugButton{150, 0, 60, 30};
/// The window's title bar, by which it is dragged.
constexpr float kTitleHeight = 20;

ImVec4 ColorOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception: return {1, 0, 0, 1};
    case LogType::Warning: return {1, 0.92f, 0.016f, 1};
    default: return {1, 1, 1, 1};
  }
}

bool ShowsStackTrace(LogType type) {
  return type == LogType::Error || type == LogType::Exception || type == LogType::Warning;
}

ImVec2 ToImVec(Vector2 point) { return {point.x, point.y}; }

}  // namespace

// Trims before it appends, so the list can reach 201 entries; the next message then cuts it to 101
// and makes it 102.
void DebugConsole::HandleLog(std::string_view message, std::string_view stackTrace, LogType type) {
  AutoClear();
  const std::lock_guard lock(m_MsgLock);
  entries.push_back({std::string(message), std::string(stackTrace), type});
}

void DebugConsole::AutoClear() {
  const std::lock_guard lock(m_MsgLock);
  if (entries.size() > kMaxEntries) entries.erase(entries.begin(), entries.begin() + kTrimmed);
}

std::vector<DebugConsole::ConsoleMessage> DebugConsole::Entries() const {
  const std::lock_guard lock(m_MsgLock);
  return entries;
}

std::vector<DebugConsole::ConsoleMessage> DebugConsole::VisibleEntries() const {
  const std::lock_guard lock(m_MsgLock);
  std::vector<ConsoleMessage> visible;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Compares with the direct neighbour in the full list, so A, A, B, A is shown as A, B, A. Only
    // the text counts: type and stack trace may differ.
    if (collapse && i > 0 && entries[i].message == entries[i - 1].message) continue;
    visible.push_back(entries[i]);
  }
  return visible;
}

void DebugConsole::Clear() {
  const std::lock_guard lock(m_MsgLock);
  entries.clear();
}

ConsoleLetterbox DebugConsole::Letterbox(Vector2 screen, Vector2 native) {
  // The side that is relatively shorter sets the scale. A 960 by 800 screen for 480 by 320 is
  // narrower (1.2 against 1.5), so the scale is 2 and the 160 pixels left over give an offset of
  // 80 at the top.
  if (screen.x / screen.y < native.x / native.y) {
    const float scale = screen.x / native.x;
    return {scale, {0, (screen.y - native.y * scale) / 2}};
  }
  const float scale = screen.y / native.y;
  return {scale, {(screen.x - native.x * scale) / 2, 0}};
}

std::string DebugConsole::FormatTime(double seconds) {
  // Fractions are cut, not rounded: 3725.9 seconds give 01, 02 and 05.
  const auto whole = static_cast<long long>(seconds);
  return fmt::format("[ {:02} : {:02} : {:02} ] \t", whole / 3600, whole % 3600 / 60, whole % 60);
}

std::string DebugConsole::STime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::WallClock());
  return fmt::format("{}[ {:%c} ] \t", FormatTime(FTime), fmt::localtime(now));
}

void DebugConsole::OnCreate() { Listen(true); }

// Only waking registers for the log: a console that was switched off stays deaf once switched back on.
void DebugConsole::OnEnable() {
  overlay = engine::GuiOverlay::Instance();
  overlay->onGui.Add(Bind(this, &DebugConsole::OnGui));
}

void DebugConsole::OnFirstFrame() { GetGameObject()->MakePersistent(); }

void DebugConsole::OnFrame() {
  if (engine::Input::KeyDown(toggleKey)) show = !show;
  UpdateHelper();
}

// Kept in a static because `STime` has no console to ask; its time is thus as old as the last
// frame.
void DebugConsole::UpdateHelper() { FTime = static_cast<float>(engine::Time::RealNow()); }

void DebugConsole::OnDisable() {
  Listen(false);
  if (overlay) overlay->onGui.Remove(Bind(this, &DebugConsole::OnGui));
}

void DebugConsole::Listen(bool on) {
  // Keeps the listener registered at most once, and makes a repeated switch-off harmless.
  if (on == listening) return;
  listening = on;
  if (on) {
    engine::Log::Listeners().Add(Bind(this, &DebugConsole::OnLog));
  } else {
    engine::Log::Listeners().Remove(Bind(this, &DebugConsole::OnLog));
  }
}

// The log gives no stack traces.
void DebugConsole::OnLog(engine::LogLevel level, std::string_view message) {
  HandleLog(message, {}, engine::LogTypeOf(level));
}

void DebugConsole::OnGui() {
  // The switch stops the drawing only; messages are still recorded, and the key still flips
  // `show`.
  if (!UtilForMacro::IsOpenLog()) return;
  BeginUIResizing();
  DrawDebugButton();
  if (show) ConsoleWindow(kWindowId);
  EndUIResizing();
}

void DebugConsole::BeginUIResizing() {
  // The outer transform is saved here and put back by `EndUIResizing`, so the two must be called
  // in pairs. The letterbox is worked out anew on each pass and so follows a resized screen.
  stack.push_back(guiMatrix);
  _didResizeUI = true;
  letterbox = Letterbox(engine::Screen::Size(), NativeResolution);
  _guiScaleFactor = letterbox.scale;
  // A point is scaled first and then moved, the same order as in `ConsoleLetterbox::ToScreen`; the
  // offset is already in pixels and must not be scaled.
  guiMatrix = glm::scale(glm::translate(stack.back(), glm::vec3(letterbox.offset, 0)), glm::vec3(letterbox.scale));
}

void DebugConsole::EndUIResizing() {
  guiMatrix = stack.back();
  stack.pop_back();
  _didResizeUI = false;
}

void DebugConsole::DrawDebugButton() {
  constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
  ImGui::SetNextWindowPos(ToImVec(letterbox.ToScreen(kDebugButton.Min())));
  ImGui::SetNextWindowSize(ToImVec(kDebugButton.Size() * letterbox.scale));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::Begin("##DebugButton", nullptr, kBare);
  ImGui::SetWindowFontScale(letterbox.scale);
  if (ImGui::Button("Debug", ImGui::GetContentRegionAvail())) show = !show;
  ImGui::End();
  ImGui::PopStyleVar();
}

void DebugConsole::ConsoleWindow(int windowID) {
  // Placed only when `windowRect` or the screen changed since the last pass: a window placed on every pass could not
  // be dragged.
  if (windowRect != placedRect || letterbox.scale != placedScale) {
    ImGui::SetNextWindowPos(ToImVec(letterbox.ToScreen(windowRect.Min())));
  }
  ImGui::SetNextWindowSize(ToImVec(windowRect.Size() * letterbox.scale));
  // ImGui derives the title bar's height from the frame padding when the window begins, so the
  // padding is pushed before that and popped right after, leaving the controls inside with their
  // usual size.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {4 * letterbox.scale, kTitleHeight * letterbox.scale / 4});
  // ImGui takes the window's identity only from the part from "###" on, so the caption can change
  // without making a new window.
  const std::string title = fmt::format("Console###{}", windowID);
  ImGui::Begin(title.c_str(), nullptr,
               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings);
  ImGui::PopStyleVar();
  ImGui::SetWindowFontScale(letterbox.scale);
  {
    // What of the window lies below the screen's edge is taken from the list, so that the buttons and the field
    // under it stay on the screen.
    const float below = ImGui::GetWindowPos().y + ImGui::GetWindowHeight() - engine::Screen::Size().y;
    // Leaves two rows free, one for the buttons and one for the text field; a negative child
    // height means that much space up to the window's bottom.
    const float footer = 2 * ImGui::GetFrameHeightWithSpacing() + std::max(0.0f, below);
    ImGui::BeginChild("entries", {0, -footer});
    // Scrolled from `scrollPos` only where something set it since the last pass: the wheel scrolls it otherwise.
    if (scrollPos != scrolledPos) {
      ImGui::SetScrollX(scrollPos.x);
      ImGui::SetScrollY(scrollPos.y);
    }
    // Loops over a copy, so a message logged by the drawing itself cannot upset the iteration.
    for (const ConsoleMessage& entry : VisibleEntries()) {
      ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(entry.type));
      if (ShowsStackTrace(entry.type)) ImGui::TextWrapped("%s", entry.stackTrace.c_str());
      // Passed as an argument and not as the format, since a message may contain percent signs.
      ImGui::TextWrapped("%s", entry.message.c_str());
      ImGui::PopStyleColor();
    }
    // Must be read before `EndChild`, while the list is still the current window. With both values
    // equal, only a change from outside makes the next pass set the scroll.
    scrollPos = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    scrolledPos = scrollPos;
    ImGui::EndChild();
  }
  if (ImGui::Button(clearLabel.text.c_str())) Clear();
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", clearLabel.tooltip.c_str());
  ImGui::SameLine();
  ImGui::Checkbox(collapseLabel.text.c_str(), &collapse);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", collapseLabel.tooltip.c_str());
  ImGui::SetNextItemWidth(-1);
  ImGui::InputText("##MyTextField", &command);
  // Its place as dragged, back in the console's coordinates.
  const Vector2 place = letterbox.FromScreen({ImGui::GetWindowPos().x, ImGui::GetWindowPos().y});
  windowRect.x = place.x;
  windowRect.y = place.y;
  // Records the dragged place as the placed one, so a drag does not count as a change. Before the
  // first pass the recorded scale is -1, which matches no letterbox and so forces the first
  // placing.
  placedRect = windowRect;
  placedScale = letterbox.scale;
  ImGui::End();
}

}  // namespace vorda
