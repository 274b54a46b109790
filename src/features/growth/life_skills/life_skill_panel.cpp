#include "features/growth/life_skills/life_skill_panel.h"

#include <cmath>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/collections.h"
#include "core/util/ordering.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/life_skills/life_skill_layout.h"
#include "features/growth/tree/grow_road_tree.h"
#include "features/growth/tree/grow_tree_cells.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using GrowTreeCells::Part;
using enum Game::WarriorRoadAwardType;

constexpr char kPicturePath[] = "UIMain/Img/Bg/growroad/";
constexpr float kArrowHidesBelow = 0.01f;

std::vector<int> LifeSkillNodes(int heroId) {
  return WarriorRoadConfig::_()->GetGridIdsByAwardType(heroId, WarriorRoadAwardType_LifeSkill);
}

int StudiedCount(int heroId) {
  return std::ranges::count_if(LifeSkillNodes(heroId),
                               [&](int grid) { return GrowRoadMgr::Instance()->IsStudyed(heroId, grid); });
}

/// The talent that a node gives; 0 when its parameter is no number.
int SkillOf(int heroId, int gridId) {
  const WarriorRoadConfig* node = WarriorRoadConfig::_()->GetItemByGridid(gridId, heroId);
  return node ? TryParse<int>(ExtentionBase::GetAt(node->awardParam, 0)).value_or(0) : 0;
}

/// A talent without its row shows nothing, rather than the talent of the heroine selected before.
void ShowSkill(Handle<engine::Text> name, Handle<engine::Text> des, int skillId) {
  const LifeAbilityConfig* skill = LifeAbilityConfig::_()->GetData(skillId);
  name->SetText(skill ? skill->Name() : "");
  des->SetText(skill ? skill->Des() : "");
}

/// The picture of her road: that of her current card series when she has one, of her hero row's when she is not
/// the player's; an owned heroine without a current series has none.
std::string PictureOf(const HeroConfig& row) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(row.HeroID);
  const CardSeriesDesign* series = hero ? hero->CurrentSeriesConf : row.seriesConfig;
  return series ? kPicturePath + series->name : "";
}

/// A description of several lines takes the height of its lines, and its world y becomes half the difference between
/// its grandparent's height and that height. The talents' texts are kept to one line in the tips, where none of this
/// moves them: the world holds a hundred of the UI's units in one of its own, and that y lies far above the screen.
void FitText(Handle<engine::Text> text) {
  const engine::TextLayout& layout = text->GetLayout();
  if (layout.lines.size() < 2) return;
  const engine::TextLine& first = layout.lines.front();
  const float height = std::ssize(layout.lines) * (first.bottom - first.top);
  const Handle<RectTransform> rect = text->GetRectTransform();
  rect->SetSizeAlong(engine::kVertical, height);
  const Handle<Transform> place = rect->Parent()->Parent();
  const float around = place->GetGameObject()->GetComponent<RectTransform>()->GetRect().height;
  Vector3 at = rect->Position();
  at.y = (around - height) / 2;
  rect->SetPosition(at);
}

}  // namespace

namespace LifeSkillLayout {

float BlockHeight(float gridWidth, Vector2 cellSize, Vector2 spacing, int heroes) {
  // A grid too narrow for one cell would have no columns, and its rows would divide by zero.
  const int columns = std::max(1, static_cast<int>(gridWidth / (cellSize.x + spacing.x)));
  const int rows = (heroes + columns - 1) / columns;
  return (cellSize.y + spacing.y) * rows + kBlockMargin;
}

std::vector<Vector2> BlockPositions(const std::vector<float>& heights, float& contentHeight) {
  contentHeight = kBlockMargin;
  for (const float height : heights) contentHeight += height;
  std::vector<Vector2> places;
  float above = 0;
  for (const float height : heights) {
    places.push_back({kBlockX, contentHeight / 2 - above - kBlockDrop});
    above += height;
  }
  return places;
}

std::vector<std::vector<const HeroConfig*>> GroupByType(const std::vector<const HeroConfig*>& heroes) {
  std::vector<std::vector<const HeroConfig*>> groups;
  for (const HeroConfig* hero : heroes) {
    const auto same = std::ranges::find_if(
        groups, [&](const auto& group) { return group.front()->LifeSkillType() == hero->LifeSkillType(); });
    same == groups.end() ? groups.push_back({hero}) : same->push_back(hero);
  }
  return groups;
}

}  // namespace LifeSkillLayout

void LifeSkillPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  WorldEvent::RegisterEvent(EventConfig::HERO_DATA_EVENT, Bind(this, &LifeSkillPanel::RefreshHeroDate));
  svSkills->onValueChanged.Add(Bind(this, [this](Vector2 at) { arrow->SetActive(at.y >= kArrowHidesBelow); }));
  // The window's back button: the screen has no other way out.
  btnBack->AddClickEvent(Bind(this, [this] { Back(); }));
}

void LifeSkillPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  Fresh();
}

void LifeSkillPanel::OnDispose() {
  WorldEvent::UnRegisterEvent(EventConfig::HERO_DATA_EVENT, Bind(this, &LifeSkillPanel::RefreshHeroDate));
  CBBridgePanelBase::OnDispose();
}

Handle<GameObject> LifeSkillPanel::ItemOf(const HeroConfig* hero) const {
  const auto found = _SkillItemDic.find(hero);
  return found == _SkillItemDic.end() ? nullptr : found->second;
}

void LifeSkillPanel::Fresh() {
  list.clear();
  for (const HeroConfig* row : HeroConfig::_()->GetAllItem()) {
    if (row->IsOpen && !GrowRoadMgr::IsPlayer(row->HeroID)) list.push_back(row);
  }
  SortSafely(list, [](const HeroConfig* a, const HeroConfig* b) { return a->CompareTo(b) < 0; });
  std::vector<const HeroConfig*> skilled = list;
  std::erase_if(skilled, [](const HeroConfig* hero) { return hero->LifeSkillType() == 0; });
  AddHeroList(skilled);
  if (skilled.empty()) return;
  Select(skilled.front(), ItemOf(skilled.front()));
}

void LifeSkillPanel::ShowStudied(const HeroConfig& hero, Handle<GameObject> item) {
  const int studied = StudiedCount(hero.HeroID);
  GrowTreeCells::SetPartText(item, "imgSkillDes/txtSkill",
                             Format("{0}/{1}", studied, std::ssize(LifeSkillNodes(hero.HeroID))));
  Part(item, "imgBlack")->SetActive(studied == 0);
}

void LifeSkillPanel::Select(const HeroConfig* hero, Handle<GameObject> item) {
  FreshLifeSkillTips(hero->HeroID);
  // Also on a new show, whose blocks come below those of the show before: one heroine is selected, so one mark shows.
  if (_CurrenSelect) Part(_CurrenSelect, "select")->SetActive(false);
  _CurrenSelect = item;
  if (item) Part(item, "select")->SetActive(true);
  _CurrentConfig = hero;
}

void LifeSkillPanel::AddHeroList(const std::vector<const HeroConfig*>& heroes) {
  // A new show groups its heroines apart from the groups of the shows before, whose blocks it keeps: joined to those,
  // every heroine of a block would stand in it once for each show.
  const std::vector<std::vector<const HeroConfig*>> groups = LifeSkillLayout::GroupByType(heroes);
  std::vector<Handle<RectTransform>> blocks;
  for (const std::vector<const HeroConfig*>& group : groups) {
    const Handle<GameObject> block = engine::Instantiate(listTemplate->GetGameObject(), Content);
    block->SetActive(true);
    block->GetTransform()->SetPosition(Vector3(0));
    block->GetTransform()->SetLocalScale(Vector3(1));
    GrowTreeCells::SetPartText(block, "txtSkillType",
                               ExtentionNorra::ToI18n(Format("life_skill_type_{0}", group.front()->LifeSkillType())));
    const Handle<Transform> grid = Part(block, "grid")->GetTransform();
    for (const HeroConfig* hero : group) {
      const Handle<GameObject> item = engine::Instantiate(itemTemplate->GetGameObject(), grid);
      item->SetActive(true);
      item->GetTransform()->SetPosition(Vector3(0));
      item->GetTransform()->SetLocalScale(Vector3(1));
      const bool owned = GrowRoadMgr::Instance()->IsOwn(hero->HeroID);
      Part(item, "imgSkillDes")->SetActive(owned);
      Part(item, "imgGet")->SetActive(!owned);
      ShowStudied(*hero, item);
      const Handle<engine::Button> button = item->GetOrAddComponent<engine::Button>();
      button->onClick.Add(Bind(this, [this, hero, item] { Select(hero, item); }));
      UtilGame::ShowImage(Part(item, "mask/imgHero")->GetComponent<engine::Image>(), PictureOf(*hero));
      _SkillItemDic[hero] = item;
    }
    blocks.push_back(block->GetComponent<RectTransform>());
  }
  _PartList.insert(_PartList.end(), groups.begin(), groups.end());
  LayOut(blocks);
}

void LifeSkillPanel::LayOut(const std::vector<Handle<RectTransform>>& blocks) {
  std::vector<float> heights;
  for (int k = 0; k < std::ssize(blocks); ++k) {
    const Handle<GameObject> grid = Part(blocks[k]->GetGameObject(), "grid");
    const Handle<engine::GridLayout> layout = grid->GetComponent<engine::GridLayout>();
    const float width = grid->GetComponent<RectTransform>()->Size().x;
    heights.push_back(
        LifeSkillLayout::BlockHeight(width, layout->CellSize(), layout->Spacing(), grid->GetTransform()->ChildCount()));
    blocks[k]->SetSizeAlong(engine::kVertical, heights.back());
  }
  float contentHeight = 0;
  const std::vector<Vector2> places = LifeSkillLayout::BlockPositions(heights, contentHeight);
  Content->SetSizeAlong(engine::kVertical, contentHeight);
  for (int k = 0; k < std::ssize(blocks); ++k) blocks[k]->SetAnchoredPosition(places[k]);
}

void LifeSkillPanel::ClearTips() {
  for (const Handle<engine::Text> text : {txtLifeSkillName1, txtLifeSkillDes1, txtLifeSkillName2, txtLifeSkillDes2}) {
    text->SetText("");
  }
}

void LifeSkillPanel::FreshLifeSkillTips(int heroId) {
  const std::vector<int> grids = LifeSkillNodes(heroId);
  const HeroConfig* row = HeroConfig::_()->GetData(heroId);
  // The tips follow the heroine selected, also one with a single talent: kept from the one before, they would name that
  // one, show her talents and open her tree.
  if (row) {
    const bool owned = GrowRoadMgr::Instance()->IsOwn(heroId);
    imgNotGet->SetActive(!owned);
    btnGotoTree->SetVisible(owned);
    txtHeroName->SetText(row->HeroName);
    btnGotoTree->GetButton()->onClick.Clear();
    btnGotoTree->GetButton()->onClick.Add([heroId] {
      const auto tree = CBGameUIManager::Instance()->OpenWindow(GrowRoadTree::kName, -1).As<GrowRoadTree>();
      if (tree) tree->ReLoad(heroId);
    });
    ClearTips();
    if (!grids.empty()) ShowSkill(txtLifeSkillName1, txtLifeSkillDes1, SkillOf(heroId, grids[0]));
    if (grids.size() >= 2) ShowSkill(txtLifeSkillName2, txtLifeSkillDes2, SkillOf(heroId, grids[1]));
  }
  CoroutineMgr::Instance()->MyStartCoroutine(FreshTextInfo(this));
}

Routine LifeSkillPanel::FreshTextInfo(Handle<LifeSkillPanel> self) {
  co_await engine::NextFrame();
  if (!self) co_return;
  FitText(self->txtLifeSkillDes1);
  FitText(self->txtLifeSkillDes2);
}

void LifeSkillPanel::FreshSkillLifeData() {
  for (const std::vector<const HeroConfig*>& group : _PartList) {
    for (const HeroConfig* hero : group) {
      if (const Handle<GameObject> item = ItemOf(hero)) ShowStudied(*hero, item);
      FreshLifeSkillTips(hero->HeroID);
    }
  }
  if (_CurrentConfig) FreshLifeSkillTips(_CurrentConfig->HeroID);
}

void LifeSkillPanel::RefreshHeroDate(const CBEvent&) { FreshSkillLifeData(); }

void LifeSkillPanel::FreshSelect() {}

}  // namespace vorda
