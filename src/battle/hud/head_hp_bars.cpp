/*
 * Keeps a health bar for each living hero and enemy, floating over the unit, or in a fixed column
 * for bosses. HeadHpBars does its work in onLateUpdate: it first adds bars for units that have
 * none, then updates the boss column and the floating bars, retiring those whose unit is gone.
 * BarBase::Update projects the unit's head into UI space as Org and calls the bar's own onUpdate,
 * which reads health, trail, shields and modifiers from the unit. The layer, not the bar, then
 * decides the final position, so that overlapping bars can be stacked. Enemy and boss bars are
 * cached for reuse, while hero bars are removed.
 */
#include "battle/hud/head_hp_bars.h"

#include <algorithm>
#include <cmath>

#include "assets/pictures.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/effect_components.h"
#include "battle/hud/skill_action_cell.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/units/modifier.h"
#include "core/objects/c_game_object_tool.h"
#include "core/objects/hierarchy.h"
#include "design/battle/unit_configs.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/time.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "player/card.h"
#include "ui/displays/cards/util_hero.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

namespace {
// Decides whether a unit may get a new bar. Gone decides when a bar ends, and looks at isDead
// instead of health, so a unit at zero health keeps its bar until isDead is set.
bool Alive(const Handle<Zaku>& unit) { return unit && unit->unit() && unit->unit()->hp.CurrentHP() > Fix64::Zero; }

bool Gone(const BarBase& bar) { return !bar.Template() || bar.Template()->isDead; }

void SetFill(const Handle<engine::Image>& image, float fill) {
  if (image) image->SetFillAmount(fill);
}

// A missing image reads as 0, so callers need no check of their own.
float Fill(const Handle<engine::Image>& image) { return image ? image->FillAmount() : 0; }

void SetColour(const Handle<engine::Image>& image, engine::Color colour) {
  if (image && image->GetColor() != colour) image->SetColor(colour);
}
}  // namespace

// One bar.

Vector3 BarBase::TargetPosition() const { return Source()->GetTransform()->Position(); }

void BarBase::SetTargetPosition(Vector3 position) { Source()->GetTransform()->SetPosition(position); }

// The point at the unit's height goes from the battle camera to the screen and from there into the
// UI camera's world, with z flattened to 0. Without a unit or one of the cameras, _org keeps its
// last value and onUpdate still runs.
void BarBase::Update() {
  const Handle<Zaku> unit = Template();
  const Handle<CameraController2D> controller = CameraController2D::Instance();
  const Handle<engine::Camera> battle = controller ? controller->GameCamera() : nullptr;
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  const Handle<engine::Camera> ui = manager ? manager->UICamera() : nullptr;
  if (unit && battle && ui) {
    const Vector3 feet = unit->GetTransform()->Position();
    const float height = unit->thisInfo ? unit->thisInfo->height : 0;
    const Vector3 screen = battle->WorldToScreenPoint({feet.x, feet.y + height, 0});
    const Vector3 world = ui->ScreenToWorldPoint(screen);
    _org = {world.x, world.y, 0};
  }
  onUpdate();
}

// Call this after the new fill is set, with the old one in `before`; equal values mean no change
// and leave a running trail alone. Older routines are stopped first, since two of them would pull
// the same image. A drop from 0.8 to 0.7 starts the trail at 0.8 and lets it sink to 0.7.
void BarBase::RestartTrail(const Handle<engine::Image>& hp, const Handle<engine::Image>& hpeffect, float before,
                           float start) {
  if (!hpeffect || Fill(hp) == before) return;
  hpeffect->StopAllRoutines();
  hpeffect->StartRoutine(YieldUpdateHpBoss(hpeffect, start, Fill(hp)));
}

// Both run on the trail image, which can outlive the bar's view: they hold the look, not the bar.

engine::Routine BarBase::YieldUpdateHpBoss(Handle<engine::Image> hpeffect, float preAmout, float toAmount) {
  const Handle<HpInfoConfig> look = _infoConfig;
  hpeffect->SetFillAmount(preAmout);
  // The handles are tested again after every wait, because the image or the look may be gone by
  // then. When health rises, the start lies below the goal and the loop does not run. The last
  // step may pass the goal by up to one frame's movement.
  while (hpeffect && look && hpeffect->FillAmount() > toAmount) {
    hpeffect->SetFillAmount(hpeffect->FillAmount() - look->bossHpSpeed * engine::Time::Delta());
    co_await engine::NextFrame();
  }
}

engine::Routine BarBase::YieldUpdateHp(Handle<engine::Image> hpeffect, float preAmout, float toAmount) {
  // The delay is read before the wait, so nothing of the bar is needed afterwards.
  const float delay = _infoConfig->hpDelay;
  hpeffect->SetFillAmount(preAmout);
  co_await engine::Seconds(delay);
  if (hpeffect) hpeffect->SetFillAmount(toAmount);
}

void BarBase::ShowShields(const Handle<CBView>& shield, const Handle<engine::Image> (&layers)[3],
                          const Handle<engine::RawImage>& scale) const {
  const Handle<Zaku> unit = Template();
  const std::vector<Handle<Modifier>> shields =
      unit && unit->unit() ? unit->unit()->GetShieldModifiers() : std::vector<Handle<Modifier>>{};
  if (shield) shield->SetActive(!shields.empty());
  if (shields.empty()) return;
  float values[3] = {0, 0, 0};
  float total = 0;
  for (const Handle<Modifier>& modifier : shields) {
    if (!modifier) continue;
    const int kind = modifier->shieldType == ShieldType::Physic ? 0 : modifier->shieldType == ShieldType::Magic ? 1 : 2;
    values[kind] += static_cast<float>(Fix64::Floor(modifier->ShieldValue()).GetIntValue());
    total += static_cast<float>(Fix64::Floor(modifier->ShieldMax()).GetIntValue());
  }
  // Shields without a maximum show as empty rather than as a division by zero.
  float stacked = 0;
  for (int i = 0; i < 3; ++i) {
    stacked += values[i];
    SetFill(layers[i], total > 0 ? stacked / total : 0);
  }
  // Above 1000 points the texture rectangle widens with the summed maximum, 2500 giving 2.5; up to
  // 1000 it stays at 0.9.
  if (scale) scale->SetUvRect({0, 0, total > 1000 ? total / 1000 : 0.9f, 1});
}

// Fills at most the first three cells. Cells without a modifier get null, so that an expired one
// does not linger.
void BarBase::ShowModifiers(const Handle<ModifierList>& modList) {
  if (!modList || !Template()) return;
  const std::vector<Handle<Modifier>>& shown = Template()->GetWillShowModifiers();
  for (int i = 0; i < std::min(modList->Count(), 3); ++i) {
    modList->At(i)->SetTemplate(i < static_cast<int>(shown.size()) ? shown[i] : nullptr);
  }
}

void BarBase::HideWhenTinted() {
  const Handle<Zaku> unit = Template();
  if (unit && unit->GetGameObject()->GetComponentInChildren<HeroColorController>()) SetActive(false);
}

// The hero's bar.

void CBHeroBar::SetIsCaptain(bool captain) {
  if (CaptainMark) CaptainMark->SetActive(captain);
  if (HeadInfoCaptain) HeadInfoCaptain->SetActive(captain);
}

void CBHeroBar::onActive() {
  BarBase::onActive();
  if (shield) shield->SetActive(false);
}

void CBHeroBar::onTemplate(const Handle<Zaku>& v) {
  BarBase::onTemplate(v);
  if (!v) return;
  // A hero without a card or special skill has no use for the energy bar.
  if (_mp && (!v->card || v->card->SpSkillID == 0)) _mp->GetGameObject()->SetActive(false);
  const std::vector<Handle<Zaku>>& heroes = FestraEngine::heroList;
  const auto first = heroes.begin();
  // Only the first three heroes have a position, and the range is cut short when there are fewer.
  // The second hero gets 2; a unit not found gets 0, which keeps headInfo hidden in
  // SetHeadInfoActive.
  const auto last = first + std::min<std::ptrdiff_t>(3, std::ssize(heroes));
  const auto found = std::find(first, last, v);
  positionId = found == last ? 0 : static_cast<int>(found - first) + 1;
  if (positionId > 0 && v->card)
    UtilHero::SetHeroSkillImage(positionId, *v->card, skillBg, skillIcon, spSkillBg, spSkillIcon);
}

void CBHeroBar::onUpdate() {
  const Handle<Zaku> unit = Template();
  if (!unit || !unit->unit()) return;
  // Taken before the new fill is written, as the trail starts from the old one.
  const float before = Fill(_hp);
  SetFill(_hp, unit->unit()->hp.FillRate());
  SetFill(_mp, unit->unit()->mp.FillRate());
  RestartTrail(_hp, hpeffect, before, before);
  if (mpeffect) mpeffect->SetActive(Fill(_mp) == 1);
  SetHeadInfoActive(FestraEngine::showHeadInfo);
  ColourHp(Fill(_hp));
  HideWhenTinted();
}

// The upper limit belongs to the middle colour: a fill equal to heroHpColor2Rate already shows
// heroHpColor2, and one equal to heroHpColor3Rate still does.
void CBHeroBar::ColourHp(float fill) {
  if (!_infoConfig) return;
  const HpInfoConfig& look = *_infoConfig;
  const engine::Color colour = fill > look.heroHpColor2Rate    ? look.heroHpColor1
                               : fill >= look.heroHpColor3Rate ? look.heroHpColor2
                                                               : look.heroHpColor3;
  SetColour(_hp, colour);
}

// Modifiers and shields are refreshed even when the head info is to be hidden.
void CBHeroBar::SetHeadInfoActive(bool active) {
  UpdateShowModifiers();
  if (headInfo) headInfo->SetActive(positionId >= 1 && positionId <= 3 && active);
}

void CBHeroBar::UpdateShowModifiers() {
  ShowModifiers(modList);
  updateShieldBar();
}

void CBHeroBar::updateShieldBar() { ShowShields(shield, {sh_1, sh_2, sh_3}, sh_scale); }

// An enemy's bar.

void CBEnemyBar::onUpdate() {
  const Handle<Zaku> unit = Template();
  if (!unit || !unit->unit()) return;
  const float before = Fill(_hp);
  SetFill(_hp, unit->unit()->hp.FillRate());
  RestartTrail(_hp, hpeffect, before, before);
  updateShieldBar();
}

void CBEnemyBar::updateShieldBar() { ShowShields(shield, {sh_1, sh_2, sh_3}, sh_scale); }

// A boss's bar.

void CBBossBar::onTemplate(const Handle<Zaku>& v) {
  BarBase::onTemplate(v);
  if (!v || !v->unit()) return;
  const int monster = v->unit()->CardOrMonsterId;
  if (const MonsterConfig* row = MonsterConfig::Instance()->GetData(monster); row && bossIcon) {
    bossIcon->SetSprite(UtilGame::LoadAtlasSprite(Source(), row->icon));
  }
  hpCount = curCount = Zion::GetMonsterHealthBar(monster, v->unit()->Level());
  // The bar may come from the cache with the trail of an earlier boss.
  SetFill(hpeffect, 0);
  showHp();
}

// Layers are counted from 0, so the label shows one more. The background takes the colour that the
// next layer down will have: layer 3 shows bossBeforecolor2 over bossBeforecolor1, layer 2 the
// reverse, layer 1 bossBeforecolor2 over bossLastColor, and layer 0 lies over black.
void CBBossBar::showHp() {
  if (num) num->SetText(std::to_string(curCount + 1));
  if (!_infoConfig) return;
  const HpInfoConfig& look = *_infoConfig;
  const int c = curCount;
  if (c == 0) {
    SetColour(hpbg, {0, 0, 0, 1});
    SetColour(_hp, look.bossLastColor);
  } else if (c % 2 == 1) {
    SetColour(_hp, look.bossBeforecolor2);
    SetColour(hpbg, c == 1 ? look.bossLastColor : look.bossBeforecolor1);
  } else {
    SetColour(_hp, look.bossBeforecolor1);
    SetColour(hpbg, look.bossBeforecolor2);
  }
}

// Splits the total health into hpCount layers and shows the fill of the current one. With 4
// layers, a rate of 0.6 gives 2.4: layer 2, filled to 0.4.
void CBBossBar::onUpdate() {
  const Handle<Zaku> unit = Template();
  if (!unit || !unit->unit()) return;
  const float layers = unit->unit()->hp.FillRate() * static_cast<float>(hpCount);
  const int whole = static_cast<int>(std::floor(layers));
  const float part = layers - static_cast<float>(whole);
  // An exact boundary counts as the layer below, full, rather than the one above, empty: 4 layers
  // at a rate of 0.5 give 2.0, shown as layer 1 with fill 1. At zero health the bar stays on layer
  // 0 with fill 0.
  const bool onBoundary = whole > 0 && part == 0;
  const float fill = onBoundary ? 1 : part;
  const int layer = onBoundary ? whole - 1 : whole;
  const bool layerChanged = layer != curCount;
  if (layerChanged) {
    curCount = layer;
    showHp();
  }
  const float before = Fill(_hp);
  SetFill(_hp, fill);
  // On a new layer the old fill belongs to another layer, so the trail sinks from the full bar
  // instead.
  RestartTrail(_hp, hpeffect, before, layerChanged ? 1 : before);
  SetHeadInfoActive(FestraEngine::showHeadInfo);
  HideWhenTinted();
  updateShieldBar();
}

void CBBossBar::SetHeadInfoActive(bool) { UpdateShowModifiers(); }

void CBBossBar::UpdateShowModifiers() { ShowModifiers(modList); }

void CBBossBar::updateShieldBar() { ShowShields(shield, {sh_1, sh_2, sh_3}, sh_scale); }

// The layer.

void HeadHpBars::OnReady() {
  CBView::OnReady();
  // An index into the hero list; AddHeroBars compares it with each hero's place.
  captain = FestraEngine::captain;
  _infoConfig = Source()->GetComponent<HpInfoConfig>();
}

void HeadHpBars::onActive() {
  CBView::onActive();
  SetActiveLateUpdate(true);
  // Only the handles are dropped here; the lists then fill again from the units in onLateUpdate.
  _barList.clear();
  _bossList.clear();
  _barCaches.clear();
  _bossBarCaches.clear();
}

// Makes a view over a copy of the template's object and returns a handle to it. The handle is
// taken before the move, since AddView receives the ownership. The look is set here, ahead of the
// caller's SetTemplate, because a boss bar already needs its colours in onTemplate.
template <class Bar>
Handle<Bar> HeadHpBars::CloneBar(const Handle<Bar>& original, int index) {
  const Handle<GameObject> copy = engine::Instantiate(original->Source());
  CGameObjectTool::AddGamejectToParent(copy, Source());
  Owned<Bar> bar = MakeOwned<Bar>();
  bar->SetIsAutoActive(true);
  const Handle<Bar> handle = bar;
  AddView(std::move(bar), copy);
  handle->SetActive(true);
  // The unit's place in its list when the bar was made; it orders overlapping bars in
  // UpdateFloatingBars.
  handle->Index = index;
  handle->SetInfoConfig(_infoConfig);
  return handle;
}

bool HeadHpBars::HasBar(const std::vector<Handle<BarBase>>& bars, const Handle<Zaku>& unit) const {
  return std::ranges::any_of(bars, [&](const Handle<BarBase>& bar) { return bar && bar->Template() == unit; });
}

// Bars are added before the updates, so a new one is filled and positioned in the same frame.
void HeadHpBars::onLateUpdate() {
  CBView::onLateUpdate();
  AddHeroBars();
  AddEnemyBars();
  UpdateBossColumn();
  UpdateFloatingBars();
}

void HeadHpBars::AddHeroBars() {
  const std::vector<Handle<Zaku>> heroes = FestraEngine::heroList;
  for (int i = 0; i < std::ssize(heroes); ++i) {
    // This runs every frame, so the check for an existing bar is what keeps it to one per hero.
    if (!Alive(heroes[i]) || HasBar(_barList, heroes[i])) continue;
    const Handle<CBHeroBar> bar = CloneBar(heroBar, i);
    bar->SetTemplate(heroes[i]);
    bar->SetIsCaptain(i == captain);
    _barList.push_back(bar);
  }
}

// Bosses and other enemies use separate lists and caches, since their bars differ in class and in
// placement. A cached bar is taken before a new one is cloned, and SetTemplate binds it to the new
// unit.
void HeadHpBars::AddEnemyBars() {
  const std::vector<Handle<Zaku>> enemies = FestraEngine::aiList;
  for (int i = 0; i < std::ssize(enemies); ++i) {
    const Handle<Zaku>& enemy = enemies[i];
    if (!Alive(enemy) || HasBar(_barList, enemy) || enemy->isDead) continue;
    if (enemy->isBoss) {
      if (HasBar(_bossList, enemy)) continue;
      Handle<BarBase> bar;
      if (!_bossBarCaches.empty()) {
        bar = _bossBarCaches.front();
        _bossBarCaches.pop_front();
      } else {
        bar = CloneBar(bossBar, i);
      }
      // The size before the push is the first free slot, so the first boss gets 0.
      PlaceInColumn(*bar, static_cast<int>(_bossList.size()));
      bar->SetTemplate(enemy);
      _bossList.push_back(bar);
      continue;
    }
    Handle<BarBase> bar;
    if (!_barCaches.empty()) {
      bar = _barCaches.front();
      _barCaches.pop_front();
    } else {
      bar = CloneBar(enemyBar, i);
    }
    bar->SetTemplate(enemy);
    _barList.push_back(bar);
  }
}

// Slot 0 is the position of the template bar; every further slot lies kBossSpacing lower in y.
void HeadHpBars::PlaceInColumn(BarBase& bar, int slot) const {
  bar.SetPosition(bossBar->Position() + Vector2(0, -kBossSpacing * static_cast<float>(slot)));
}

void HeadHpBars::UpdateBossColumn() {
  bool closing = false;
  for (int i = 0; i < std::ssize(_bossList);) {
    BarBase& bar = *_bossList[i];
    // After an erase the next bar moves into index i, so i must not advance.
    if (Gone(bar)) {
      bar.SetTargetPosition(kParkedBoss);
      _bossBarCaches.push_back(_bossList[i]);
      _bossList.erase(_bossList.begin() + i);
      closing = true;
      continue;
    }
    // Once a bar has left, those after it close the gap: when the first of three goes, the other
    // two move to slots 0 and 1. A boss added earlier this frame is moved along with them.
    if (closing) PlaceInColumn(bar, i);
    bar.Update();
    ++i;
  }
}

// Finds overlaps by walking the bars from left to right, then stacks each overlapping group
// upwards. The walk goes over a sorted copy, which allows dead bars to be erased from _barList on
// the way.
void HeadHpBars::UpdateFloatingBars() {
  std::vector<Handle<BarBase>> byX = _barList;
  std::ranges::stable_sort(byX, {}, [](const Handle<BarBase>& bar) {
    return bar->Template() ? bar->Template()->GetTransform()->Position().x : 0.0f;
  });
  std::vector<std::vector<Handle<BarBase>>> groups;
  Handle<BarBase> previous;
  for (const Handle<BarBase>& bar : byX) {
    if (Gone(*bar)) {
      std::erase(_barList, bar);
      // Enemy bars are parked and kept for reuse. Hero bars leave the panel, as AddHeroBars always
      // clones.
      if (bar.As<CBEnemyBar>()) {
        bar->SetTargetPosition(kParkedFloating);
        _barCaches.push_back(bar);
      } else {
        bar->RemoveFromPanel();
      }
      continue;
    }
    bar->Update();
    // Each bar is compared with its left neighbour only, and the neighbour's width is converted
    // from pixels to world units. Dead bars never become `previous`, so both templates exist here.
    const bool overlaps = previous && std::abs(bar->Template()->GetTransform()->Position().x -
                                               previous->Template()->GetTransform()->Position().x) <
                                          previous->AbsWidth() / kPixelsPerUnit;
    if (overlaps) {
      // Joining the neighbour's group makes overlap carry on: if A touches B and B touches C, all
      // three share one stack even when A and C are apart.
      const auto group =
          std::ranges::find_if(groups, [&](const auto& g) { return std::ranges::count(g, previous) > 0; });
      if (group != groups.end()) {
        group->push_back(bar);
      } else {
        groups.push_back({previous, bar});
      }
    } else {
      bar->SetTargetPosition(bar->Org());
    }
    previous = bar;
  }
  for (std::vector<Handle<BarBase>>& group : groups) {
    // Sorting by Index rather than x keeps the stacking order steady while units pass each other.
    // The lowest index stays at its own height, and every other bar sits one bar height above the
    // one before, keeping its own x.
    std::ranges::stable_sort(group, {}, [](const Handle<BarBase>& bar) { return bar->Index; });
    group[0]->SetTargetPosition(group[0]->Org());
    for (size_t i = 1; i < group.size(); ++i) {
      const BarBase& below = *group[i - 1];
      const Vector3 org = group[i]->Org();
      group[i]->SetTargetPosition({org.x, below.TargetPosition().y + below.AbsHeight() / kPixelsPerUnit, org.z});
    }
  }
}

void AttInfoLabel::Update() {
  LifeTime -= engine::Time::Delta();
  // Completion needs a value below zero, so a label at exactly 0 lasts one more update.
  if (LifeTime < 0) _isComplete = true;
}

}  // namespace vorda
