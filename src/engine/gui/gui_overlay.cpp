#include "engine/gui/gui_overlay.h"

#include <imgui.h>
#include <imgui_internal.h>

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
  ImGui::SetCurrentContext(overlay->state->context);
  const ImGuiContext& gui = *ImGui::GetCurrentContext();
  if (gui.IO.WantCaptureMouse && gui.IO.MouseDown[0]) return true;
  const ImVec2 point{screenPoint.x, Screen::Height() - screenPoint.y};
  for (const ImGuiWindow* window : gui.Windows) {
    const bool takesPointer = window->Active && !window->Hidden && !window->IsFallbackWindow &&
                              !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
    if (takesPointer && window->Rect().Contains(point)) return true;
  }
  return false;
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
  io.MousePos = {pointer.x, Screen::Height() - pointer.y};
  io.MouseDown[0] = Input::PointerHeld() && !Input::PointerUp();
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
