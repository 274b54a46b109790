/*
 * Draws a small query form on the GUI overlay and asks the home base's route finder for a path
 * between the two numbers typed into it. The fields edit the two strings in place, and the button
 * parses and checks them before it asks. An answer lands in `lastPath`. Drawing is tied to the
 * overlay only while the component is enabled.
 */
#include "devtools/lost_temple_mono.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <charconv>

#include "design/game_design.h"
#include "design/home/sd_way_point_config.h"
#include "engine/gui/gui_overlay.h"
#include "home/hub/hon_jin_god.h"
#include "home/walk/wow.h"

namespace vorda {
namespace {

// Both tests are needed: an empty text or a number beyond `int` sets the error, while "12a" parses
// as 12 and is refused only because the parse stops short of the end. A leading minus is accepted,
// a leading space or plus is not.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int LimitLength(ImGuiInputTextCallbackData* data) {
  return data->EventChar && static_cast<std::size_t>(data->BufTextLen) >= LostTempleMono::kMaxDigits;
}

void Field(const char* id, float y, std::string& text) {
  ImGui::SetCursorScreenPos({460, y});
  ImGui::SetNextItemWidth(200);
  ImGui::InputText(id, &text, ImGuiInputTextFlags_CallbackCharFilter, LimitLength);
}

bool IsWayPoint(int number) {
  std::string error;
  return SDWayPointConfig::LoadSDWayPointCSV(number, error) != nullptr;
}

}  // namespace

void LostTempleMono::OnFirstFrame() {
  GameDesign::Init();
  HonJinGod::Instance()->LoadInstance();
  WoW::RealLoadAllMahatten();
}

void LostTempleMono::OnEnable() {
  overlay = engine::GuiOverlay::Instance();
  overlay->onGui.Add(Bind(this, &LostTempleMono::OnGui));
}

void LostTempleMono::OnDisable() {
  if (overlay) overlay->onGui.Remove(Bind(this, &LostTempleMono::OnGui));
}

std::optional<std::pair<int, int>> LostTempleMono::ReadQuery(const std::string& source, const std::string& target) {
  const std::optional<int> from = WholeNumber(source);
  const std::optional<int> to = WholeNumber(target);
  if (!from || !to) return std::nullopt;
  return std::pair{*from, *to};
}

// A refused query leaves `lastPath` as it was, so an earlier answer can still stand there.
void LostTempleMono::QueryPath() {
  const std::optional<std::pair<int, int>> query = ReadQuery(editUsername, editPassword);
  LostTemple* routes = WoW::GetLostTemple();
  // The route finder throws for a way point without a row, which would end the GUI pass of the whole overlay.
  if (!query || !routes || !IsWayPoint(query->first) || !IsWayPoint(query->second)) return;
  lastPath = routes->GetPath(query->first, query->second);
}

void LostTempleMono::OnGui() {
  constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
  // The fields and the button use screen coordinates of their own, so a change here must be made
  // there too: the button starts at 120 and is 30 high, ending at 150, the window's lower edge (40
  // + 110).
  ImGui::SetNextWindowPos({460, 40});
  ImGui::SetNextWindowSize({200, 110});
  ImGui::Begin("##LostTempleMono", nullptr, kBare);
  Field("##source", 40, editUsername);
  Field("##target", 80, editPassword);
  ImGui::SetCursorScreenPos({460, 120});
  if (ImGui::Button("Path", {200, 30})) QueryPath();
  ImGui::End();
}

}  // namespace vorda
