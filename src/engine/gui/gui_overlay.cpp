#include "engine/gui/gui_overlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <limits>

#include "engine/input/input.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace detail {

struct GuiState {
  GuiState() : context(ImGui::CreateContext()) {}
  ~GuiState() { ImGui::DestroyContext(context); }
  GuiState(const GuiState&) = delete;
  GuiState& operator=(const GuiState&) = delete;

  ImGuiContext* context;
  /// Whether a pass has ended since the context was made, so that there is something to draw.
  bool rendered = false;
  /// Whether the pointer held now was pressed where no window drew, so that it is the game's until it is lifted and
  /// the windows never hear of it.
  bool pressedThrough = false;
};

}  // namespace detail

namespace {

struct TheOverlay {
  Handle<GuiOverlay> overlay;
};

// The keys that the GUI library's text fields and windows use, by its own index.
constexpr std::pair<ImGuiKey_, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key{'a'}},
    {ImGuiKey_C, Key{'c'}},
    {ImGuiKey_V, Key{'v'}},
    {ImGuiKey_X, Key{'x'}},
    {ImGuiKey_Y, Key{'y'}},
    {ImGuiKey_Z, Key{'z'}},
};

Color32 ToColor(ImU32 abgr) {
  return {static_cast<std::uint8_t>(abgr), static_cast<std::uint8_t>(abgr >> 8), static_cast<std::uint8_t>(abgr >> 16),
          static_cast<std::uint8_t>(abgr >> 24)};
}

/// The GUI library counts pixels and texture rows from the top; screen points and texture coordinates count from the
/// bottom.
Vertex ToVertex(const ImDrawVert& vertex, float screenHeight) {
  return {.position = {vertex.pos.x, screenHeight - vertex.pos.y, 0},
          .uv = {vertex.uv.x, 1 - vertex.uv.y},
          .color = ToColor(vertex.col)};
}

void AppendCommand(DrawList& list, const ImDrawList& commands, const ImDrawCmd& command, float screenHeight,
                   Mesh& mesh) {
  mesh.Clear();
  for (unsigned i = 0; i < command.ElemCount; ++i) {
    const ImDrawIdx index = commands.IdxBuffer[command.IdxOffset + i];
    mesh.vertices.push_back(ToVertex(commands.VtxBuffer[command.VtxOffset + index], screenHeight));
    mesh.indices.push_back(i);
  }
  const ImVec4& clip = command.ClipRect;
  list.PushClip({clip.x, screenHeight - clip.w, 0}, {clip.z, screenHeight - clip.y, 0});
  list.Add(Brush{.texture = static_cast<const Texture*>(command.TextureId)}, mesh);
  list.PopClip();
}

/// Whether the triangle is drawn at all: the library edges its shapes with fringes that fade to nothing.
bool IsSeen(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c) {
  constexpr ImU32 kAlpha = 0xFFu << IM_COL32_A_SHIFT;
  return ((a.col | b.col | c.col) & kAlpha) != 0;
}

/// Whether the window drew anything at the point, in the library's pixels, in the last pass: a window without a
/// background leaves the gaps between its items to what lies below it.
bool DrewAt(const ImGuiWindow& window, ImVec2 point) {
  const ImDrawList& list = *window.DrawList;
  for (const ImDrawCmd& command : list.CmdBuffer) {
    const ImVec4& clip = command.ClipRect;
    if (point.x < clip.x || point.y < clip.y || point.x >= clip.z || point.y >= clip.w) continue;
    const ImDrawVert* vertices = list.VtxBuffer.Data + command.VtxOffset;
    const ImDrawIdx* indices = list.IdxBuffer.Data + command.IdxOffset;
    for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
      const ImDrawVert& a = vertices[indices[i]];
      const ImDrawVert& b = vertices[indices[i + 1]];
      const ImDrawVert& c = vertices[indices[i + 2]];
      if (IsSeen(a, b, c) && ImTriangleContainsPoint(a.pos, b.pos, c.pos, point)) return true;
    }
  }
  return false;
}

/// Whether one of the windows of the last pass that take the pointer drew at the screen point.
bool AnyWindowDrewAt(const ImGuiContext& gui, Vector2 screenPoint) {
  const ImVec2 point{screenPoint.x, Screen::Height() - screenPoint.y};
  for (const ImGuiWindow* window : gui.Windows) {
    const bool takesPointer = window->Active && !window->Hidden && !window->IsFallbackWindow &&
                              !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
    if (takesPointer && window->Rect().Contains(point) && DrewAt(*window, point)) return true;
  }
  return false;
}

}  // namespace

GuiOverlay::GuiOverlay() = default;
GuiOverlay::~GuiOverlay() = default;

Handle<GuiOverlay> GuiOverlay::Instance() {
  Handle<GuiOverlay>& overlay = Global<TheOverlay>().overlay;
  if (!overlay) {
    const Handle<GameObject> object = GameObject::Create("GuiOverlay");
    object->MakePersistent();
    overlay = object->AddComponent<GuiOverlay>();
  }
  return overlay;
}

bool GuiOverlay::WantsPointer(Vector2 screenPoint) {
  const Handle<GuiOverlay> overlay = Global<TheOverlay>().overlay;
  if (!overlay || !overlay->IsActiveAndEnabled() || !overlay->state->rendered) return false;
  if (overlay->state->pressedThrough) return false;
  ImGui::SetCurrentContext(overlay->state->context);
  const ImGuiContext& gui = *ImGui::GetCurrentContext();
  if (gui.IO.WantCaptureMouse && gui.IO.MouseDown[0]) return true;
  return AnyWindowDrewAt(gui, screenPoint);
}

bool GuiOverlay::IsSeenBy(const Camera* camera) const { return !camera && IsEnabled(); }

void GuiOverlay::OnCreate() {
  sortingLayer = SortingLayer::GuideButton;
  sortingOrder = std::numeric_limits<int>::max();
  state = std::make_unique<detail::GuiState>();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  for (const auto& [index, key] : kKeys) io.KeyMap[index] = static_cast<int>(key);
  BuildFontTexture();
}

void GuiOverlay::BuildFontTexture() {
  ImGui::SetCurrentContext(state->context);
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* pixel = pixels + 4 * (y * width + x);
      bitmap.At(x, y) = {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
  }
  fontTexture = MakeOwned<Texture>(std::move(bitmap));
  io.Fonts->SetTexID(fontTexture.get());
}

void GuiOverlay::TakeInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // The library refuses a step of nothing, which a paused or a first frame has.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
  const Vector2 pointer = Input::PointerPosition();
  const bool held = Input::PointerHeld() && !Input::PointerUp();
  if (Input::PointerDown()) state->pressedThrough = !AnyWindowDrewAt(*state->context, pointer);
  if (!held) state->pressedThrough = false;
  // A press that the game has is kept from the windows altogether, so that none takes it up as its own.
  const bool ours = !state->pressedThrough;
  io.MousePos = ours ? ImVec2{pointer.x, Screen::Height() - pointer.y} : ImVec2{-FLT_MAX, -FLT_MAX};
  io.MouseDown[0] = held && ours;
  io.MouseWheel = Input::WheelDelta().y;
  io.MouseWheelH = Input::WheelDelta().x;
  for (const auto& [index, key] : kKeys) io.KeysDown[static_cast<int>(key)] = Input::KeyHeld(key);
  io.KeyShift = Input::KeyHeld(Key::Shift);
  io.KeyCtrl = Input::KeyHeld(Key::Control);
  io.KeyAlt = Input::KeyHeld(Key::Alt);
  for (const InputEvent& event : Input::Events()) {
    if (const auto* text = std::get_if<TextEvent>(&event)) io.AddInputCharactersUTF8(text->text.c_str());
  }
}

void GuiOverlay::OnLateFrame() {
  ImGui::SetCurrentContext(state->context);
  TakeInput();
  ImGui::NewFrame();
  try {
    onGui();
  } catch (...) {
    ImGui::EndFrame();
    throw;
  }
  ImGui::Render();
  state->rendered = true;
}

void GuiOverlay::Draw(DrawList& list, const Camera* camera) {
  if (!state->rendered) return;
  ImGui::SetCurrentContext(state->context);
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data) return;
  const float screenHeight = static_cast<float>(Screen::Height());
  Mesh mesh;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList& commands = *data->CmdLists[n];
    for (const ImDrawCmd& command : commands.CmdBuffer) {
      if (!command.UserCallback) AppendCommand(list, commands, command, screenHeight, mesh);
    }
  }
}

}  // namespace engine
