/*
 * Fills one heroine's page with her unlockable entries by cloning two template rows into a
 * scrolling list. showFavorDetail is the way in: it collects the entries and the voice lines,
 * clears the rows of the heroine before, then adds a header, a title row and the voice rows for
 * each entry. The rows come from AddLine and CopyInto, and a Lua function gets the finished page
 * last.
 */
#include "features/collection/handbook/illustrated_favor_panel.h"

#include <algorithm>
#include <map>

#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

Handle<GameObject> CopyInto(Handle<GameObject> original, Handle<RectTransform> list) {
  const Handle<GameObject> copy = engine::Instantiate(original, list, false);
  copy->SetActive(true);
  return copy;
}

void SetText(Handle<GameObject> parent, std::string_view path, const std::string& text) {
  parent->FindChild(path)->GetComponent<engine::Text>()->SetText(text);
}

}  // namespace

void IllustratedFavorPanel::OnReady() { closeFavorPanel->AddClickEvent(Bind(this, &IllustratedFavorPanel::Close)); }

Handle<GameObject> IllustratedFavorPanel::AddLine(bool isTitle, const std::string& text) {
  const Handle<GameObject> line = CopyInto(favorInfoLine, favorItemList);
  line->FindChild("image2")->SetActive(isTitle);
  line->FindChild("image1")->SetActive(!isTitle);
  SetText(line, "txtDesc", text);
  return line;
}

void IllustratedFavorPanel::showFavorDetail(int heroID) {
  this->heroID = heroID;
  // A heroine not met yet has no cap to show, and not the one of the heroine shown before.
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroID);
  SetText(Source(), "favorInfo/favorMaxLev", hero ? std::to_string(hero->FavorLevelMax) : "");
  std::vector<HeroInfoConfig*> groups = HeroInfoConfig::_()->GetLockItems(heroID);
  // Entries with the same sortID keep the order in which GetLockItems returned them.
  std::ranges::stable_sort(groups, {}, &HeroInfoConfig::sortID);
  std::map<int, std::vector<const DialogConfig*>> voicesByLevel;
  for (const DialogConfig* dialog : DialogConfig::_()->GetItems(heroID)) {
    // For lines unlocked this way param1 is the favor level, and an entry's own param1 finds them
    // again below.
    if (dialog->UnlockType == Game::HeroInfoUnlockType::HeroInfoUnlockType_FavorLevel)
      voicesByLevel[dialog->param1].push_back(dialog);
  }
  const Handle<engine::LayoutGroup> layout = favorItemList->GetComponent<engine::LayoutGroup>();
  // Off while rows come and go, so the list is laid out once by the rebuild at the end.
  if (layout) layout->SetEnabled(false);
  for (const Handle<Transform> child : favorItemList->Children()) {
    // Hidden first, so a row whose removal is still pending takes no room in the rebuild.
    child->GetGameObject()->SetActive(false);
    engine::Destroy(child->GetGameObject());
  }
  for (const HeroInfoConfig* group : groups) {
    const Handle<GameObject> header = CopyInto(favorInfoItem, favorItemList);
    header->SetName(std::to_string(group->param1));
    SetText(header, "title", ExtentionNorra::ToI18n(group->unlockTips));
    AddLine(true, ExtentionNorra::ToI18n(group->title));
    // A level without voices gives an empty list here, and the entry then shows just its header
    // and title.
    for (const DialogConfig* voice : voicesByLevel[group->param1])
      AddLine(false, ExtentionNorra::ToI18n(voice->sounddes));
  }
  if (layout) {
    layout->SetEnabled(true);
    engine::Layout::Rebuild(favorItemList);
  }
  // Scrolls back to the top for the new heroine; x stays as it was.
  Vector2 top = favorItemList->AnchoredPosition();
  top.y = 0;
  favorItemList->SetAnchoredPosition(top);
  if (const LuaFunction script = VordaLua::Globals().GetInPath<LuaFunction>("IllustratedFavorPanelLua.start"))
    script.Call(Handle<IllustratedFavorPanel>(this), heroID);
}

}  // namespace vorda
