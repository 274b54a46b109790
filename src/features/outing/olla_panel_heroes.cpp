// The heroine choice, and the heroine's name, favor and fatigue over the tea table.
#include <algorithm>

#include "assets/pictures.h"
#include "core/time/util_time.h"
#include "core/util/ordering.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/hero_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/outing/olla_panel.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using enum Game::HeroState;

// Lists the heroines the player can take along and applies the one that is tapped. freshlist
// builds a sorted cell for each eligible heroine and hands the cells to the grid, whose views draw
// them and report taps to onClickHero. That stores the cell and the heroine, and DoneSelectHero
// passes them through ShowHead to the labels and the seated figure. Cells and views share RatioOf
// and BusyReason, so the order, the colours and the blocked state follow the same rules. While an
// outing is running on the stage, the list does not open.
constexpr char kTired[] = "uimain/Common/neizhi_icon_pilaodu04";
constexpr char kWeary[] = "uimain/Common/neizhi_icon_pilaodu03";
constexpr char kFresh[] = "uimain/Common/neizhi_icon_pilaodu02";

// Reads red, green and blue from the top three bytes and ignores the lowest: 0xFF800040 becomes 1,
// about 0.5, 0 and is fully opaque.
Color ColorOf(uint32_t rgba) {
  return Color(static_cast<float>((rgba >> 24) & 0xFF) / 255, static_cast<float>((rgba >> 16) & 0xFF) / 255,
               static_cast<float>((rgba >> 8) & 0xFF) / 255, 1);
}

/// Without a cap on her fatigue, she is worn out as soon as she has any; 0 of 0 is no ratio, and a bar shows it empty.
float RatioOf(const Hero& hero) { return static_cast<float>(hero.Fatigue) / static_cast<float>(hero.FatigueMax); }

/// The bar's fill and colour and the icon, by how tired she is.
void ShowFatigue(float ratio, Handle<engine::Image> bar, Handle<engine::Image> icon) {
  bar->SetFillAmount(ratio);
  // The bands start at their lower bound: 45 of 90 is already weary, 90 of 90 is tired. For 0 of 0
  // both comparisons are false, so the bar is green.
  const bool tired = ratio >= 1;
  const bool weary = !tired && ratio >= 0.5f;
  bar->SetColor(ColorOf(tired ? OllaPanel::redcolor : weary ? OllaPanel::yellowcolor : OllaPanel::greencolor));
  UtilGame::ShowImage(icon, tired ? kTired : weary ? kWeary : kFresh);
}

/// The reason that keeps her from going, if any.
const char* BusyReason(const Hero& hero) {
  // Fatigue counts only for a heroine in no other activity; the others report the activity itself.
  // The strings are names of child objects that the cell view looks up.
  switch (hero.HeroState) {
    case HeroState_None: return RatioOf(hero) >= 1 ? "txtTryst" : nullptr;
    case HeroState_Hang: return "txtSpa";
    case HeroState_Gaiden: return "txtGaiden";
    case HeroState_Travel: return "txtTravel";
    default: return nullptr;
  }
}

}  // namespace

OllaPanel::HeroCell::HeroCell(const CardConfig* config, int fatigue) : config(config), fatigue(fatigue) { redata(); }

// Reads the config without a check, so a cell needs a non-null one, which freshlist ensures.
// Without a hero the cell is not busy and its other values stay as they were.
void OllaPanel::HeroCell::redata() {
  isbusying = false;
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(config->HeroId);
  if (!hero) return;
  favorlevel = hero->FavorLevel;
  fatigueratio = RatioOf(*hero);
  isbusying = BusyReason(*hero) != nullptr;
}

int OllaPanel::HeroCell::GetOrder() const { return config->HeroId; }

int OllaPanel::HeroCell::CompareTo(const HeroCell& other) const {
  // A negative result puts this cell first. The selected cell leads whatever its state, which
  // freshlist relies on, and busy ones go to the end.
  if (isselect != other.isselect) return isselect ? -1 : 1;
  if (isbusying != other.isbusying) return isbusying ? 1 : -1;
  // Only the side of one half matters: 0.4 goes before 0.6, but 0.2 and 0.4 tie here and the favor
  // level decides.
  if (fatigueratio != other.fatigueratio && (fatigueratio < 0.5f) != (other.fatigueratio < 0.5f)) {
    return fatigueratio < other.fatigueratio ? -1 : 1;
  }
  if (favorlevel != other.favorlevel) return favorlevel > other.favorlevel ? -1 : 1;
  return GetOrder() - other.GetOrder();
}

void OllaPanel::HeroCellView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  // The panel's handler closes the choice, so the cell's own Click runs first.
  btn->AddClickEvent(Bind(this, [this] {
    Click();
    if (parentPanel) parentPanel->onClickHero(Handle<HeroCellView>(this));
  }));
}

void OllaPanel::HeroCellView::OnData() {
  GridItem::OnData();
  if (!HasData() || !data.config) return;
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(data.config->HeroId);
  if (!hero) return;
  if (const CardSeriesDesign* series = data.config->defaultSeriesConfig())
    UtilGame::ShowImage(imgHero, series->IconHead);
  favorLevel->SetText(std::to_string(hero->FavorLevel));
  value->SetText(std::to_string(hero->Fatigue) + "/" + std::to_string(hero->FatigueMax));
  const float ratio = RatioOf(*hero);
  // Both marks are cleared, then at most one returns: none below half, pilao01 from half, pilao02
  // from a full ratio.
  pilao01->SetActive(false);
  pilao02->SetActive(false);
  ShowFatigue(ratio, process, head);
  (ratio >= 1 ? pilao02 : pilao01)->SetActive(ratio >= 0.5f);
  NoYaoYue->SetActive(false);
  // Every label is hidden first, so that one left by earlier data does not show beside the current
  // reason.
  for (const char* label : {"txtGaiden", "txtSpa", "txtTryst", "txtTravel"}) {
    if (const Handle<Transform> reason = NoYaoYue->GetTransform()->Find(label))
      reason->GetGameObject()->SetActive(false);
  }
  // A state of no known kind leaves the cell as it was.
  if (hero->HeroState > HeroState_Travel) return;
  const char* reason = BusyReason(*hero);
  data.isbusying = reason != nullptr;
  // The button is hidden for a busy heroine, so she stays in the list but cannot be tapped.
  btn->SetActive(!data.isbusying);
  if (!reason) return;
  NoYaoYue->SetActive(true);
  if (const Handle<Transform> label = NoYaoYue->GetTransform()->Find(reason)) label->GetGameObject()->SetActive(true);
}

void OllaPanel::OpenHeroChoice() {
  const Game::OllaData* data = StageData();
  if (data && data->HeroID > 0) {
    // Her outing is under way: the heroine cannot change. Each tap shows the warning for its full second, so the hide
    // of an earlier tap, which cannot be called off, leaves a later one standing.
    warning->SetActive(true);
    // With taps at 0 and 0.6 seconds, the first timer ends at 1.0 holding 1 while the counter is 2
    // and does nothing; the second hides the warning at 1.6.
    const int shown = ++warningsShown;
    UtilGame::DOTimer(1.0f, Bind(this, [this, shown] {
                        if (shown == warningsShown) warning->SetActive(false);
                      }));
    return;
  }
  LoadCardSelect();
  xuanwushi->SetActive(true);
}

// The argument only satisfies the signature: freshlist ignores it and reads the player's heroines
// itself.
void OllaPanel::LoadCardSelect() { freshlist(PlayerResources::Instance()->GetAllCard()); }

void OllaPanel::freshlist(const std::vector<std::shared_ptr<Card>>& /*cs*/) {
  const Game::OllaData* data = StageData();
  // Without a running outing this is -1, which matches nobody because negative ids are skipped
  // below.
  const int running = data && data->HeroID >= 1 ? data->HeroID : -1;
  const Handle<PlayerResources> player = PlayerResources::Instance();
  std::vector<HeroCell> cells;
  for (const auto& [id, hero] : player->HonjinHeros()) {
    if (id < 0 || !hero->Config || hero->Config->Type != HeroType::Normal) continue;
    const std::shared_ptr<Card> card = player->GetCardByHeroID(id);
    if (!card || !card->config) continue;
    HeroCell& cell = cells.emplace_back(card->config, hero->Fatigue);
    // Nothing is marked while no heroine is chosen, even if an outing is running.
    cell.isselect = _selectHero && (id == _selectHero->HeroID || id == running);
  }
  SortSafely(cells, [](const HeroCell& a, const HeroCell& b) { return a.CompareTo(b) < 0; });
  const bool marked = std::ranges::any_of(cells, &HeroCell::isselect);
  // A selected cell sorts first, so the front one is the target. It is copied here because the
  // next call moves the cells away.
  targetselectHeroCell = marked ? std::optional(cells.front()) : std::nullopt;
  gridHero->SetData(std::move(cells), marked ? 0 : -1);
  UpdatebtnGo();
}

void OllaPanel::onClickHero(Handle<HeroCellView> target) {
  if (!target || !target->HasData()) return;
  // The cell is copied out of the view, so the choice does not depend on what the view shows
  // later.
  targetselectHeroCell = target->Data();
  _selectHero = targetselectHeroCell->config->HeroConf();
  DoneSelectHero();
}

void OllaPanel::DoneSelectHero() {
  // Must run before UpdatebtnGo, because ShowHead can replace or clear _selectHero.
  ShowHead(targetselectHeroCell ? targetselectHeroCell->config : nullptr);
  xuanwushi->SetActive(false);
  UpdatebtnGo();
}

void OllaPanel::ShowHead(const CardConfig* card) {
  const Handle<Transform> info = stageinfo->GetTransform()->Find("Heroinfo");
  // Missing parts come back as null, and each use below checks for that, so an incomplete layout
  // leaves only that label unset.
  const auto part = [&](std::string_view path) { return info ? info->Find(path) : nullptr; };
  const auto text = [&](std::string_view path) {
    const Handle<Transform> found = part(path);
    return found ? found->GetComponent<engine::Text>() : nullptr;
  };
  const Handle<Transform> bar = part("fatigue/track/bar");
  const Handle<Transform> icon = part("fatigue/icon");
  const std::shared_ptr<Hero> hero = card ? PlayerResources::Instance()->GetHero(card->HeroId) : nullptr;
  if (!hero) {
    // A card whose heroine the player does not have clears the choice too, and ShowSD with null
    // empties the seat.
    _selectHero = nullptr;
    if (const auto name = text("txtHeroName")) name->SetText("");
    if (const auto favor = text("favorIcon/favorLevel")) favor->SetText("");
    if (bar) bar->GetComponent<engine::Image>()->SetFillAmount(0);
    return ShowSD(nullptr);
  }
  // Set before ShowSD, which opens the bubble and there looks up the lines by this heroine.
  _selectHero = hero->Config;
  const CardConfig* look = hero->Config && hero->Config->DefaultCard() ? hero->Config->DefaultCard() : card;
  if (const auto name = text("txtHeroName")) name->SetText(look->HeroName());
  if (const auto favor = text("favorIcon/favorLevel")) favor->SetText(std::to_string(hero->FavorLevel));
  if (bar && icon) ShowFatigue(RatioOf(*hero), bar->GetComponent<engine::Image>(), icon->GetComponent<engine::Image>());
  ShowSD(card);
}

}  // namespace vorda
