/*
 * Gives UI tests a started UI over templates and scripts held in memory. A test fills `sources`,
 * by `AddPanel` or directly, and then calls `Start`, which hands them to `StartUi` and sets `ui`;
 * what is added later does not reach that call.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/events/world_event.h"
#include "engine/object/global.h"
#include "fixtures/probe_views.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/framework/ports.h"

namespace test {

// The inner canvas lies 10 above the root's (15 to 5), a distance that the tests of sorting count
// on.
inline constexpr char kProbeTemplate[] = R"(
anchor: stretch
components: {Canvas: {overrideSorting: true, sortingOrder: 5}, GraphicRaycaster: {}}
children:
  - {name: btnGo, size: [200, 80], color: "#f00", components: {Button: {}}}
  - {name: detail, size: 10}
  - {name: _txt_probe, size: 10, components: {Text: {}}}
  - {name: icon, size: 10, active: false, color: "#0f0"}
  - name: inner
    size: 10
    components: {Canvas: {sortingOrder: 15}}
    children: [{name: icon, size: 10, color: "#00f"}]
)";

/// The UI root with the template of ProbePanel, and whatever else a test adds before it calls `Start`.
class PanelFixture : public testing::Test {
 protected:
  void AddPanel(const std::string& name, const std::string& script = "", const std::string& yaml = kProbeTemplate) {
    sources["templates/UIMain/Panels/" + name + ".yaml"] = yaml;
    sources["scripts/UIMain/" + name + ".lua"] = script;
  }

  void Start() { ui = StartUi(sources); }

  /// Has the event and its body written down among the hooks.
  static void Overhear(const std::string& event) {
    // An event with no text in its body is noted as its name and a trailing space, as in `hub `.
    vorda::WorldEvent::RegisterEvent(
        event, [](const vorda::CBEvent& e) { NoteHook(e.ID + " " + e.Body.As<std::string>().value_or("")); });
  }

  std::map<std::string, std::string> sources = {{"templates/UIMain/Panels/ProbePanel.yaml", kProbeTemplate},
                                                {"locale/UI/probe.yaml", R"(_txt_probe: 'Two\nlines')"}};
  Handle<vorda::CBGameUIManager> ui;
  vorda::UiFrameworkPorts& ports = engine::Global<vorda::UiFrameworkPorts>();
};

}  // namespace test
