/*
 * Runs the screen where a card is chosen, given a training item and trained from a stored pool of
 * experience. A choice takes two steps: a tap marks a cell and is remembered here, then the
 * frame's confirm button passes it to the ExpPool model, and RefreshAll redraws. A chosen card or
 * training item also goes to the stage. targetselect, targetselecttraingood and targetselectequip
 * hold the picks between the steps; LastItemid holds the training item in use. onGotrainClick asks
 * the model for a training, Dis blocks the screen and starts the stage's routine, and DisDOne
 * resets, unblocks and redraws.
 */
#include "features/dojo/exppool_panel.h"

#include <algorithm>
#include <cmath>

#include "battle/numeric/unit.h"
#include "core/objects/hierarchy.h"
#include "core/objects/search.h"
#include "core/util/ordering.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hang_configs.h"
#include "design/home/hon_jin_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "engine/scene/transform.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/dojo/exp_pool.h"
#include "features/dojo/exp_pool_time_line.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/card_filter.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/cards/card_widget.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/portraits.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/effects/ui_masks.h"

namespace vorda {
namespace {

// Shared by the bar of the present experience and the bar of the preview, so that both, started in
// the same RefreshAll, end together.
constexpr float kBarSeconds = 0.5f;
// Used when the coins held are below the price; coins equal to the price count as enough.
constexpr char kCoinShort[] = "#C93838FF";
constexpr char kCoinEnough[] = "#422C15FF";
/// The attributes of the card area's rows, from the first.
constexpr const char* kRows[] = {"hp_max", "atk", "res_physic", "res_magic"};

Handle<ExpPool> Pool() { return ExpPool::Instance(); }

/// A share over a whole of 0 fills its bar, and none of none leaves it empty: the bar holds its fill to 0 to 1.
float Ratio(double part, double whole) { return static_cast<float>(part / whole); }

// Reads through CardUnit, so the card must have one.
Fix64 Basic(const Card& card, const char* attribute) { return card.CardUnit->LookupBasic(attribute); }

/// An item cell's button: a tap marks the cell and goes to the screen's handler of its kind.
template <class Cell>
void PassTaps(Cell* cell, void (ExppoolPanel::*handler)(Handle<Cell>)) {
  // Both item cells wire this from OnReady and not from OnData, so giving a cell new data adds no
  // second handler.
  cell->btnView->AddClickEvent(Bind(cell, [cell, handler] {
    cell->Click();
    // The handler is a pointer to a member of the screen, which is how one template serves both
    // frames.
    if (cell->parentPanel) (cell->parentPanel.Get()->*handler)(cell);
  }));
}

/// An item cell's icon and the count held, as they serve the heroine being trained.
void ShowItem(const Handle<RectTransform>& frame, const gcardData& entry, const Handle<ExppoolPanel>& screen) {
  // The conditional makes a temporary shared pointer, and the reference extends its life, so the
  // entry stays held through the next line. It is the pick, confirmed or not; with no pick the
  // heroine's number passed is 0.
  const auto& picked = screen ? screen->targetselect : nullptr;
  UtilGame::CreateItem(frame, entry.item->ItemID, entry.Count(), false, {Any(picked ? picked->config->HeroId : 0)});
}

}  // namespace

// The entries.

int ExppoolHeroFan::GetOrder() const {
  // Heroine 12 with a rarity value of 3 gets 3012, and 103012 once picked. Rarity outranks the
  // heroine's number only while such numbers differ by less than 1000, and the pick leads only
  // while its 100000 exceeds the gap between the other parts of the keys.
  return config->HeroId + static_cast<int>(config->Rarity) * 1000 + (isselect ? 100000 : 0);
}

// The operands are swapped to sort downwards: 3012 compared with 2050 gives 2050 - 3012 = -962, so
// the larger key goes first.
int ExppoolHeroFan::CompareTo(const ExppoolHeroFan& other) const { return other.GetOrder() - GetOrder(); }

const ItemConfig* gcardData::ItemConfig() const { return item->Config; }

// Read from the shared item at each call; the entry keeps no count of its own.
int gcardData::Count() const { return item->Count; }

// Two marked or two unmarked entries compare as equal, so the mark is the only thing this order
// looks at.
int gcardData::CompareTo(const gcardData& other) const { return selected == other.selected ? 0 : selected ? -1 : 1; }

// The cells.

void RepresentViewExppool::OnReady() {
  // The mark is handed to the grid item's own selectComponent, whereas the two item cells switch
  // imgSelected themselves from their entry's flag.
  GridItem::OnReady();
  selectComponent = imgSelect;
}

void RepresentViewExppool::OnData() {
  GridItem::OnData();
  // A cell can be told of its data while it has none, and Data() must not be followed then.
  if (!HasData()) return;
  if (parentPanel && parentPanel->uiClipMask) parentPanel->uiClipMask->updateMask = true;
  UtilGame::CreateCard(imgBg, Data()->card.get(), Bind(this, &RepresentViewExppool::click));
}

// Choosing a card here only records it on the screen; the model and the stage learn of it in
// DOnbe.
void RepresentViewExppool::click() {
  Click();
  if (parentPanel) parentPanel->onClick(this);
}

void gcardView::OnReady() {
  GridItem::OnReady();
  PassTaps(this, &ExppoolPanel::onTrainItemClick);
}

void gcardView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  // Draws the marks without flipping them. For the entry of the item in use, this is also how the
  // screen regains its picked cell after the frame is filled.
  notselect(false);
  ShowItem(framebbbbbb, *Data(), parentPanel);
}

// The flag lives in the entry, not in the cell, so a redraw with false shows the same state again.
// The entry is used without a check: callers must make sure that the cell has data.
void gcardView::notselect(bool revese) {
  gcardData& entry = *Data();
  if (revese) entry.selected = !entry.selected;
  had->GetGameObject()->SetActive(false);
  imgSelected->GetGameObject()->SetActive(entry.selected);
  if (!entry.selected) {
    cancel->GetGameObject()->SetActive(false);
    return;
  }
  const int inUse = parentPanel ? parentPanel->LastItemid : -1;
  // The cancel sign needs both the mark and the item in use. With 5 in use, marking 5 shows it and
  // marking 7 does not.
  cancel->GetGameObject()->SetActive(inUse != -1 && entry.item->ItemID == inUse);
  // A flip leaves the screen's pick alone, because onTrainItemClick sets it itself and also flips
  // the former cell.
  if (!revese && parentPanel) parentPanel->targetselecttraingood = this;
}

void equipView::OnReady() {
  GridItem::OnReady();
  PassTaps(this, &ExppoolPanel::onEquipSelectClick);
}

void equipView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  notselect(false);
  ShowItem(framebbbbbb, *Data(), parentPanel);
}

// Flips first and draws after, so the image follows the new flag. The caller must make sure that
// the cell has data.
void equipView::notselect(bool reset) {
  if (reset) Data()->selected = !Data()->selected;
  imgSelected->GetGameObject()->SetActive(Data()->selected);
}

// The screen.

int ExppoolPanel::GetLayout() const { return 1600; }

// Finds a node of the template by a path such as "left/trainpoints": "left" is searched for by
// name below the root, and the rest is then followed from it. A name without a slash is only
// searched for. It never returns null, so callers chain on the result without a check.
Handle<Transform> ExppoolPanel::At(const Handle<Transform>& root, std::string_view path) const {
  // The path's first name may lie deeper, under the frame's dialog.
  const size_t slash = path.find('/');
  const Handle<Transform> first = ExtentionNorra::FindTransform(root->GetGameObject(), path.substr(0, slash));
  const Handle<Transform> found =
      !first || slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
  // A template that lacks the node fails here with the path in the message, instead of at a later
  // use of an empty handle.
  if (!found) throw std::logic_error("ExppoolPanel lacks " + std::string(path));
  return found;
}

// The Text must sit on the node that the path names, not on a child of it.
void ExppoolPanel::SetText(const Handle<Transform>& root, std::string_view path, const std::string& text) const {
  At(root, path)->GetGameObject()->GetComponent<engine::Text>()->SetText(text);
}

void ExppoolPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  MarkFullScreen();
  // Must come before Resetttt, which readies the stage through this handle. The handle may be
  // empty, and each use of it in this class checks for that.
  _ExpPoolTimeLine = Source()->GetComponent<ExpPoolTimeLine>();
  // No training item is picked yet, so CheckTC returns at once and just the stage and the model
  // are made ready.
  Resetttt();
  const auto wire = [this](const Handle<Transform>& root, std::string_view path, void (ExppoolPanel::*handler)()) {
    AddView<CBBridgeButton>(At(root, path)->GetGameObject())->AddClickEvent(Bind(this, handler));
  };
  // Each frame closes by its blank surround and by its dialog's close button, which the back key presses.
  wire(SelectPanel, "btnBlank", &ExppoolPanel::onTrainitemClose);
  wire(SelectPanel, "dialog/btnClose", &ExppoolPanel::onTrainitemClose);
  wire(traindata, "trainitem/templatesel", &ExppoolPanel::onAddTrainitemClick);
  wire(traindata, "left/add", &ExppoolPanel::onAddEquipClick);
  wire(goodsframe, "allInfo/condimentInfo/btnOk", &ExppoolPanel::TrainitemClickDone);
  wire(goodsframe, "btnBlank", &ExppoolPanel::goodsClickClose);
  wire(goodsframe, "dialog/btnClose", &ExppoolPanel::goodsClickClose);
  wire(equipframe, "allInfo/condimentInfo/btnOk", &ExppoolPanel::equipClickDone);
  wire(equipframe, "btnBlank", &ExppoolPanel::equipframeClickClose);
  wire(equipframe, "dialog/btnClose", &ExppoolPanel::equipframeClickClose);
  wire(charator, "templatesel", &ExppoolPanel::onSpaClick);
  // The lock has no frame to open: a tap on it only shows a tip.
  AddView<CBBridgeButton>(At(traindata, "trainitem/lock")->GetGameObject())->AddClickEvent([] {
    PopTipsPanel::Show(ToI18n("SparringPartnerIsNotAvailable"), nullptr);
  });
  Gotrain->AddClickEvent(Bind(this, &ExppoolPanel::onGotrainClick));
  // The training display writes this label by its path, and a template names a localised label after its key: its
  // first text is given here, as the display gives it back at its end.
  SetText(charator, "Gotrain/Text", ToI18n("Exppool_Start"));
  btnFilter->AddClickEvent(Bind(this, &ExppoolPanel::OnFilter));
  selectdone->AddClickEvent(Bind(this, &ExppoolPanel::DOnbe));
  quitButton->AddClickEvent(Bind(this, [this] { Back(); }));
  // The cells use this in their OnData to ask for a new clip whenever they take a card.
  uiClipMask = gridCard->Source()->GetComponent<UIClipMask>();
}

void ExppoolPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  Showtraindata();
  RefreshAll();
}

void ExppoolPanel::OnHide() {
  Pool()->Dispose();
  CBBridgePanelBase::OnHide();
}

std::shared_ptr<Card> ExppoolPanel::Confirmed() const {
  // The card area stands empty while nothing is picked, and otherwise shows the card last confirmed: a card picked but
  // not yet confirmed leaves it as the model has it, empty at first.
  return targetselect ? Pool()->_C : nullptr;
}

// Redraws the screen from the model and from the picks. Every confirmed change ends here, so a new
// part of the screen that depends on them belongs in this list.
void ExppoolPanel::RefreshAll() {
  Showtraindata();
  ShowTrainGood();
  ShwoHEad();
  ShowChar();
  ShowNextCard();
}

void ExppoolPanel::Showtraindata() {
  const ExpPool& pool = *Pool();
  SetText(traindata, "left/trainpoints", std::to_string(pool.OnwerExp()) + "/" + std::to_string(pool.OnwerExpMax()));
  At(traindata, "left/processcur")
      ->GetGameObject()
      ->GetComponent<engine::Image>()
      ->SetFillAmount(Ratio(pool.OnwerExp(), pool.OnwerExpMax()));
  // The second bar shows what is left after UseTrain is taken off: with 500 of 1000 held and 200
  // to use, the bars stand at 0.5 and 0.3.
  At(traindata, "left/processend")
      ->GetGameObject()
      ->GetComponent<engine::Image>()
      ->SetFillAmount(Ratio(pool.OnwerExp() - pool.UseTrain, pool.OnwerExpMax()));
}

void ExppoolPanel::ShowTrainGood() {
  // Stands for no item in use; the code itself stores -1 for that.
  const bool none = LastItemid < 1;
  At(goodsframe, "allInfo/condimentInfo")->GetGameObject()->SetActive(!none);
  At(goodsframe, "allInfo/unselected")->GetGameObject()->SetActive(none);
  templateitemshow->GetGameObject()->SetActive(!none);
  if (none) {
    SetText(traindata, "trainitem/trainpoints", "");
    return;
  }
  // Not a button of its own: a tap on the slot opens the partner's frame again.
  UtilGame::CreateItem(templateitemshow, LastItemid, 1, false, {Any(targetselect ? targetselect->config->HeroId : -1)});
  const TrainConfig* row = TrainConfig::_()->GetData(LastItemid);
  // An item without a training row shows "+0".
  SetText(traindata, "trainitem/trainpoints", "+" + std::to_string(row ? row->Exp : 0));
}

void ExppoolPanel::ShwoHEad() {
  const std::shared_ptr<Card> card = Confirmed();
  // The template is switched off rather than emptied when there is no card, so an earlier portrait
  // cannot show.
  templateshow->GetGameObject()->SetActive(card != nullptr);
  if (card) UtilGame::CreateCard(At(templateshow, "imgRarity").As<RectTransform>(), card.get());
}

void ExppoolPanel::ShowChar() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const std::shared_ptr<Card> card = Confirmed();
  const Handle<engine::Image> bar = At(charator, "levelbg/processcur")->GetGameObject()->GetComponent<engine::Image>();
  if (!card) {
    SetText(charator, "Image/trainpoints", "");
    SetText(charator, "coin/txtCoinCount", std::to_string(player->Coin) + "/0");
    SetText(charator, "levelbg/levelcur", "");
    for (int row = 1; row <= 4; ++row) SetText(charator, "shuxingbg/" + std::to_string(row) + "/value", "");
    bar->SetFillAmount(0);
    return;
  }
  ExpPool& pool = *Pool();
  int left = 0, level = 0, cap = 0, need = 0;
  int64_t after = 0;
  // The preview fills all five variables, but this method uses only `need`; ShowNextCard draws the
  // others.
  pool.PreviewTrain(left, level, cap, after, need);
  // The pool may hold less than the training needs, and then only what it holds is shown and
  // priced: a need of 300 with 120 held gives 120.
  const int points = std::min(need, pool.OnwerExp());
  SetText(charator, "Image/trainpoints", std::to_string(points));
  // TrainCost is a price in ten-thousandths of a coin per point, and a part of a coin is rounded
  // up: at 15000, 101 points cost 1.5 * 101 = 151.5, so 152.
  const int cost = static_cast<int>(std::ceil(GlobalDesignConfig::TrainCost / 10000.0f * points));
  SetText(charator, "coin/txtCoinCount", std::to_string(player->Coin) + "/" + std::to_string(cost));
  At(charator, "coin/txtCoinCount")
      ->GetGameObject()
      ->GetComponent<engine::Text>()
      ->SetColor(Color::FromHex(player->Coin < cost ? kCoinShort : kCoinEnough).value_or(Color{}));
  SetText(charator, "levelbg/levelcur", std::to_string(card->Level) + "/" + std::to_string(card->LevelMax()));
  for (int row = 1; row <= 4; ++row) {
    // The rows are numbered from 1 in the template and kRows from 0, hence the shift.
    SetText(charator, "shuxingbg/" + std::to_string(row) + "/value", Basic(*card, kRows[row - 1]).ToString());
  }
  // Without a training result the start equals the end, and the bar stands still.
  float start = Ratio(static_cast<double>(card->Exp), static_cast<double>(card->ExpMax()));
  // The last training's result, kept until the screen hides, is where the bar starts on every redraw.
  if (pool._TrainCardResult) {
    const Game::TrainCardResult& result = *pool._TrainCardResult;
    start = Ratio(result.OldExp, static_cast<double>(pool.GetLevelNeedExp(*card, result.OldLevel)));
  }
  const float end = Ratio(static_cast<double>(card->Exp), static_cast<double>(card->ExpMax()));
  // A fill that would run backwards means that a level was passed, so the bar starts from empty:
  // from 80 of 100 to 30 of 150 is 0.8 to 0.2, and it runs from 0 to 0.2. From 0.2 to 0.5 it runs
  // straight on.
  bar->SetFillAmount(start > end ? 0 : start);
  engine::Tweens::FillAmount(bar, end, kBarSeconds);
}

void ExppoolPanel::ShowNextCard() {
  const std::shared_ptr<Card> card = Confirmed();
  const Handle<engine::Image> bar = At(charator, "levelbg/processend")->GetGameObject()->GetComponent<engine::Image>();
  const Handle<Transform> levelUp = At(charator, "levelbg/levelup");
  if (!card) {
    SetText(charator, "levelbg/explast", "");
    SetText(charator, "levelbg/levelend", "");
    for (int row = 1; row <= 4; ++row) SetText(charator, "shuxingbg/" + std::to_string(row) + "/add", "+0");
    bar->SetFillAmount(0);
    levelUp->GetGameObject()->SetActive(false);
    return;
  }
  int left = 0, level = 0, cap = 0, need = 0;
  int64_t after = 0;
  // When the model has no preview to give, the labels and the bar keep what was last drawn.
  if (!Pool()->PreviewTrain(left, level, cap, after, need)) return;
  SetText(charator, "levelbg/explast", std::to_string(left));
  SetText(charator, "levelbg/levelend", std::to_string(level) + "/" + std::to_string(cap));
  // Both sides are cards of design data, without the weapon that the owned card wears, so that the gain is the
  // level's alone: against the owned card, her weapon's values would come off the gain and could show it below 0.
  const std::shared_ptr<Card> then = Pool()->GetCard(*card, level);
  const std::shared_ptr<Card> now = Pool()->GetCard(*card, card->Level);
  for (int row = 1; row <= 4; ++row) {
    const Fix64 gain = Basic(*then, kRows[row - 1]) - Basic(*now, kRows[row - 1]);
    SetText(charator, "shuxingbg/" + std::to_string(row) + "/add", "+" + gain.ToString());
  }
  bar->SetFillAmount(Ratio(static_cast<double>(card->Exp), static_cast<double>(card->ExpMax())));
  // Both ends are measured against the present level's ExpMax, so an `after` of 130 over 100 gives
  // 1.3 and ends as a full bar.
  engine::Tweens::FillAmount(bar, Ratio(static_cast<double>(after), static_cast<double>(card->ExpMax())), kBarSeconds);
  // A preview that raises no level hides the mark, so that it never tells of a level that will not come.
  levelUp->GetGameObject()->SetActive(then->Level != card->Level);
}

// Only asks. Nothing on the screen changes until the model answers, and the display starts in Dis.
void ExppoolPanel::onGotrainClick() { Pool()->RequestTrain(); }

void ExppoolPanel::Dis() {
  // The blocker goes up before the routine starts, so no tap can change the card or the item while
  // it plays.
  Block->Source()->SetActive(true);
  if (_ExpPoolTimeLine) _ExpPoolTimeLine->StartRoutine(ExpPoolTimeLine::_Dis(_ExpPoolTimeLine, this));
}

// The reset comes first because it may take a used-up item out of use. The redraw comes last
// because it must show the model after NewTrain, which a redraw from within CheckTC would not.
void ExppoolPanel::DisDOne() {
  Resetttt();
  Block->Source()->SetActive(false);
  RefreshAll();
}

void ExppoolPanel::Resetttt() {
  // Goes first: a used-up item has to leave the model and the stage before both are made ready for
  // the next training.
  CheckTC();
  if (_ExpPoolTimeLine) _ExpPoolTimeLine->Ready();
  Pool()->NewTrain();
}

void ExppoolPanel::CheckTC() {
  if (!targetselecttraingood || !targetselecttraingood->HasData()) return;
  if (PlayerResources::Instance()->GetItemCount(targetselecttraingood->Data()->item->ItemID) >= 1) return;
  // Both must be cleared before the call below. With the cell still picked, TrainitemClickDone
  // would see an item that differs from -1 and put the used-up one back in use.
  targetselecttraingood = nullptr;
  LastItemid = -1;
  TrainitemClickDone();
}

// The card chooser.

void ExppoolPanel::onSpaClick() {
  SelectPanel->GetGameObject()->SetActive(true);
  // Opens with all the cards, whatever filter was applied the last time.
  freshlist(PlayerResources::Instance()->GetAllCard());
}

void ExppoolPanel::freshlist(const std::vector<std::shared_ptr<Card>>& cs) {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  std::vector<std::shared_ptr<ExppoolHeroFan>> entries;
  bool found = false;
  for (const std::shared_ptr<Card>& card : cs) {
    const std::shared_ptr<Hero> hero = player->GetHero(card->config->HeroId);
    // Leaves out cards whose heroine the player lacks or whose OpenHonjin is not set.
    if (!hero || !hero->OpenHonjin) continue;
    // Compares the cards and not the entries, since each call builds new entries and the pick may
    // come from an earlier list.
    const bool picked = targetselect && targetselect->card == card;
    found = found || picked;
    entries.push_back(std::make_shared<ExppoolHeroFan>(ExppoolHeroFan{card->config, card, picked}));
  }
  // Equal keys keep the order of the list they came in.
  SortNaturally(entries);
  // The picked entry sorts to the front, so its index is 0; -1 stands for no pick.
  gridCard->SetData(std::move(entries), found ? 0 : -1);
  if (!found) {
    // The pick is dropped; the card confirmed last stays the model's and the stage's until the next confirmation.
    targetselect = nullptr;
    RefreshAll();
  }
}

void ExppoolPanel::OnFilter() {
  // The chosen cards come back through freshlist, so a filter that leaves out the picked card also
  // drops the pick.
  CardFilter::Show(Bind(this, [this](const std::vector<std::shared_ptr<Card>>& cards) { freshlist(cards); }), nullptr);
}

void ExppoolPanel::onClick(Handle<RepresentViewExppool> target) {
  if (target && target->HasData()) targetselect = target->Data();
}

void ExppoolPanel::DOnbe() {
  // The model takes the card first, because the next line reads it back from there for the stage.
  // With no pick it is given null.
  Pool()->UseCard(targetselect.get());
  if (_ExpPoolTimeLine) _ExpPoolTimeLine->SetCard(targetselect ? Pool()->_C : nullptr);
  RefreshAll();
  SelectPanel->GetGameObject()->SetActive(false);
}

// Confirms nothing, yet the pick stays in targetselect, so opening the chooser again shows that
// card first.
void ExppoolPanel::onTrainitemClose() { SelectPanel->GetGameObject()->SetActive(false); }

// The training-item frame.

void ExppoolPanel::onAddTrainitemClick() {
  // Asks the model and not targetselect, so a card that was picked but never confirmed does not
  // count.
  if (!Pool()->_C) {
    PopTipsPanel::Show(ToI18n("Exppool_noselectcard"), nullptr);
    return;
  }
  onAddequipitemClick();
}

void ExppoolPanel::onAddequipitemClick() {
  goodsframe->GetGameObject()->SetActive(true);
  trainsframeShow();
}

void ExppoolPanel::trainsframeShow() {
  clearSelectTrainGood();
  std::vector<std::shared_ptr<gcardData>> entries;
  for (const std::shared_ptr<Item>& item : PlayerResources::Instance()->GetItems(ItemType::GOODS_TYPE_TRAIN)) {
    // Marks the item in use, so the frame opens on it.
    entries.push_back(std::make_shared<gcardData>(gcardData{item, item->ItemID == LastItemid}));
  }
  if (entries.empty()) LastItemid = -1;
  if (!entries.empty()) allInfo->GetGameObject()->SetActive(true);
  SortNaturally(entries);
  // Must come before SetData: the cell that draws the marked entry records itself as the pick, and
  // clearing it later would lose that.
  targetselecttraingood = nullptr;
  gridgcard->SetData(std::move(entries), 0);
}

void ExppoolPanel::onTrainItemClick(Handle<gcardView> target) {
  if (!target || !target->HasData()) return;
  // The former cell is flipped off and the new one on. A tap on the cell already picked flips it
  // twice and leaves it marked.
  if (targetselecttraingood && targetselecttraingood->HasData()) targetselecttraingood->notselect(true);
  targetselecttraingood = target;
  target->notselect(true);
  At(goodsframe, "allInfo/condimentInfo")->GetGameObject()->SetActive(true);
  At(goodsframe, "allInfo/unselected")->GetGameObject()->SetActive(false);
  const TrainConfig* row = TrainConfig::_()->GetData(target->Data()->item->ItemID);
  if (!row) return;
  SetText(goodsframe, "allInfo/condimentInfo/Image/exp", std::to_string(row->Exp));
  // The row names the partner by card, and the card's row leads to the heroine whose number the
  // portrait needs.
  const CardConfig* partner = CardConfig::_()->GetData(row->herocard);
  if (!partner) return;
  // The portrait and its placing are the heroine's own, numbered as she is.
  const int heroid = partner->HeroId;
  const HonjinAssConfig* placing = HonjinAssConfig::_()->GetData(heroid);
  // A heroine without a placing row is drawn with 1 for both scales.
  UtilGame::SetCharater(At(goodsframe, "allInfo/condimentInfo/lihui"), heroid, placing ? placing->Common_Scale : 1,
                        placing ? placing->ScreenRatio : 1, "", SceneType::Battle);
}

void ExppoolPanel::goodsClickClose() {
  At(goodsframe, "allInfo/condimentInfo")->GetGameObject()->SetActive(false);
  At(goodsframe, "allInfo/unselected")->GetGameObject()->SetActive(true);
  // Removes the portrait that onTrainItemClick put there, so the frame does not open on the former
  // partner.
  ExtentionNorra::ClearChild(Handle<Component>(At(goodsframe, "allInfo/condimentInfo/lihui")));
  goodsframe->GetGameObject()->SetActive(false);
}

void ExppoolPanel::TrainitemClickDone() {
  if (targetselecttraingood && targetselecttraingood->HasData()) {
    const int chosen = targetselecttraingood->Data()->item->ItemID;
    // Confirming the item in use takes it off: with -1 in use, confirming 5 gives 5, and
    // confirming 5 again gives -1. With no pick, LastItemid passes on as it stands.
    LastItemid = chosen == LastItemid ? -1 : chosen;
  }
  goodsClickClose();
  // The model and the stage are told before the redraw, which takes its preview from the model.
  // The stage gets null when no item is in use.
  Pool()->UseTrainConfig(LastItemid);
  if (_ExpPoolTimeLine) _ExpPoolTimeLine->SetTrain(LastItemid < 1 ? nullptr : TrainConfig::_()->GetData(LastItemid));
  RefreshAll();
}

// Empties the details as goodsClickClose does but leaves the frame open, for trainsframeShow to
// fill.
void ExppoolPanel::clearSelectTrainGood() {
  At(goodsframe, "allInfo/condimentInfo")->GetGameObject()->SetActive(false);
  At(goodsframe, "allInfo/unselected")->GetGameObject()->SetActive(true);
  ExtentionNorra::ClearChild(Handle<Component>(At(goodsframe, "allInfo/condimentInfo/lihui")));
}

// The card-experience item frame.

void ExppoolPanel::onAddEquipClick() {
  equipframe->GetGameObject()->SetActive(true);
  equipframeShow();
}

void ExppoolPanel::equipframeShow() {
  clearLastSelectEquip();
  std::vector<std::shared_ptr<equipData>> entries;
  for (const std::shared_ptr<Item>& item : PlayerResources::Instance()->GetItems(ItemType::GOODS_TYPE_CARDEXP)) {
    // No entry starts marked: these items are used once on confirming, and none stays in use as a
    // training item does.
    entries.push_back(std::make_shared<equipData>(equipData{item, false}));
  }
  SortNaturally(entries);
  gridequip->SetData(std::move(entries), -1);
  // A pick left from an earlier opening is dropped here, since closing the frame does not clear
  // it.
  targetselectequip = nullptr;
}

void ExppoolPanel::onEquipSelectClick(Handle<equipView> target) {
  if (!target || !target->HasData()) return;
  // The same double flip as for training items: one cell stays marked, even when it is tapped
  // again.
  if (targetselectequip && targetselectequip->HasData()) targetselectequip->notselect(true);
  targetselectequip = target;
  target->notselect(true);
  const vorda::ItemConfig* row = target->Data()->ItemConfig();
  if (!row) return;
  if (!row->Params.empty()) SetText(equipframe, "allInfo/selected/value", "+" + std::to_string(row->Params.front()));
  SetText(equipframe, "allInfo/selected/name", row->Name());
  At(equipframe, "allInfo/unselected")->GetGameObject()->SetActive(false);
  At(equipframe, "allInfo/selected")->GetGameObject()->SetActive(true);
}

void ExppoolPanel::equipClickDone() {
  equipframe->GetGameObject()->SetActive(false);
  // The frame is already closed when the callback runs. The pick is kept until then and dropped
  // after the redraw; if nothing was tapped, the model is given an empty handle.
  Pool()->UserEquipConfig(targetselectequip, Bind(this, [this] {
                            RefreshAll();
                            targetselectequip = nullptr;
                          }));
}

void ExppoolPanel::equipframeClickClose() { equipframe->GetGameObject()->SetActive(false); }

// Shows the empty side of the details; the cells' marks are not touched, as equipframeShow builds
// new entries.
void ExppoolPanel::clearLastSelectEquip() {
  At(equipframe, "allInfo/unselected")->GetGameObject()->SetActive(true);
  At(equipframe, "allInfo/selected")->GetGameObject()->SetActive(false);
}

}  // namespace vorda
