#include "features/stage/hon_jin_zone_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/text/text.h"
#include "design/home/hon_jin_zone_config.h"
#include "engine/scene/scene.h"
#include "home/hub/hon_jin_god.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kLayout = 100;

/// Whether the scene of that name, in lower case, is the zone: it bears the zone's name, or it is the zone's scene by
/// day or by night, which are named otherwise. The hub loads only those two scenes, so a test of the name alone would
/// ring no zone at all, the player's own included.
bool IsZoneScene(const HonJinZoneConfig& zone, const std::string& scene) {
  return zone.name == scene || ToLower(zone.dayscenename) == scene || ToLower(zone.nightscenename) == scene;
}

}  // namespace

int HonJinZonePanel::GetLayout() const { return kLayout; }

void HonJinZonePanel::OnReady() { btnClose->AddClickEvent(Bind(this, &HonJinZonePanel::Close)); }

void HonJinZonePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  std::vector<HonJinZoneConfig*> zones = HonJinZoneConfig::_()->GetZoneList();
  std::ranges::stable_sort(zones, {}, &HonJinZoneConfig::sort);
  const std::string here = ToLower(engine::Scenes::Active()->Name());
  const auto current =
      std::ranges::find_if(zones, [&](const HonJinZoneConfig* zone) { return IsZoneScene(*zone, here); });
  gridZone->SetData(zones, current == zones.end() ? -1 : static_cast<int>(current - zones.begin()));
}

void HonJinZonePanel::HonJinZoneView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btn->AddClickEvent(Bind(this, &HonJinZoneView::OnTap));
}

void HonJinZonePanel::HonJinZoneView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  UtilGame::ShowImage(imgIcon, Data()->icon);
}

void HonJinZonePanel::HonJinZoneView::OnTap() {
  Click();
  // The hub says when it cannot go; the list has nothing to add.
  HonJinGod::Instance()->GotoHonJin(static_cast<HonJinTopology>(Data()->id), nullptr, nullptr, true);
  if (const Handle<HonJinZonePanel> panel = GetParent<HonJinZonePanel>()) panel->Close();
}

}  // namespace vorda
