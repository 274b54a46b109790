/*
 * Show fills the panel from a pool's config: it writes the texts, stacks the rate block and the
 * card grids below them by the measured height of the help text, and requests the draw records.
 * ShowRecord only stores and sorts the records; SelectTab hands that stored list to the grid when
 * the history tab opens. OnReady wires the two tabs and installs UpdateScrollHints as the
 * per-frame handler. That handler compares each page's scroll position with the state it last
 * showed and touches the hint arrows only on a change.
 */
#include "features/shop/lottery/lottery_info_panel.h"

#include <algorithm>
#include <cmath>

#include "core/text/format.h"
#include "core/text/text.h"
#include "core/time/util_time.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/shop/lottery_configs.h"
#include "engine/object/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "net/requests/shop_protocols.h"
#include "player/player_resources.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"
#include "ui/displays/cards/big_card_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/view/update_handle.h"

namespace vorda {
namespace {

using CardInfo = LotteryExplain::CardInfo;

// The rate block has children named "t1" to "t6"; a seventh line of the explanation would have no
// place and is not shown.
constexpr int kRateLines = 6;
constexpr int kCardsPerRow = 5;
// The step from one card to the next, in local units: x grows to the right, and the negative y
// leads downwards.
constexpr Vector2 kCardPitch{190, -350};
/// `DropShow` of a pool whose history may be seen.
constexpr int kShowsHistory = 2;
/// Below this the page is scrolled to its end.
constexpr float kAtEnd = 0.001f;

Handle<Transform> Child(Handle<Transform> parent, std::string_view path) { return parent->Find(path); }

/// The card widgets' light that only the large cards want stays off.
void QuietIgnoredParticles(Handle<GameObject> widget) {
  // Callers pass on whatever the card builder returned, so an empty handle simply ends here.
  if (!widget) return;
  for (const Handle<engine::ParticleSystem>& particles :
       widget->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // The match is a case-sensitive part of the name, so "ignore" and "ignored" both count. The
    // other systems are switched on explicitly rather than left as they were.
    particles->SetEnabled(particles->GetGameObject()->Name().find("ignor") == std::string::npos);
  }
}

/// The bonus that the script gives the card in this pool, in percent.
float RaisedRate(int poolID, int cardID) {
  // The script function is looked up by its global name on each call, so the script must keep that
  // name and the order of pool id before card id.
  return VordaLua::Globals().GetInPath<LuaFunction>("CanCardLotteryUpPercent").Call<float>(poolID, cardID);
}

}  // namespace

// The history cell

void LotteryInfoPanel::LotteryHistory::OnData(const Game::LotteryRecordData& record) {
  GridViewItem::OnData(record);
  if (!HasData()) return;
  // An item that has no card row gets no card picture, but its name and time are still written
  // below.
  if (const CardConfig* row = CardConfig::_()->GetData(record.ItemID)) {
    QuietIgnoredParticles(UtilGame::CreateMiddleCardLottery(card->GetRectTransform(), row, nullptr, true));
  }
  txtName->SetText(record.UserName);
  const TimeSpan age =
      PlayerResources::Instance()->Now() - UtilGame::ConvertIntDateTime(static_cast<double>(record.Time));
  // The largest unit that fits is used and the rest is dropped: 1 day 5 hours gives 1 "Day", 90
  // minutes give 1 "Hours", and 40 seconds give 0 "Minutes".
  const auto [count, unit] = age.TotalDays() >= 1    ? std::pair(age.Days(), "Day")
                             : age.TotalHours() >= 1 ? std::pair(static_cast<int>(age.TotalHours()), "Hours")
                                                     : std::pair(static_cast<int>(age.TotalMinutes()), "Minutes");
  txtTime->SetText(Format("{0}{1}{2}", count, ExtentionNorra::ToI18n(unit), ExtentionNorra::ToI18n("Ago")));
}

// The panel

void LotteryInfoPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, [this] { Close(); }));
  // Tab 0, the rates, starts as the selected one. Recording it in lastSelected makes a first press
  // on it do nothing in SelectTab.
  for (const int index : {0, 1}) {
    const Handle<Transform> tab = Child(Source()->GetTransform(), index == 0 ? "btnType1" : "btnType2");
    tab->GetGameObject()->GetComponent<engine::Button>()->onClick.Add(Bind(this, [this, index] { SelectTab(index); }));
    ShowTabState(tab, index == 0);
    if (index == 0) lastSelected = tab;
  }
  info->GetGameObject()->SetActive(true);
  history->GetGameObject()->SetActive(false);
  scrollRectCardInfo = historyList->Source()->GetComponent<engine::ScrollView>();
  // An update handle already on the object is reused, so the panel does not end up with two of
  // them.
  Handle<UpdateHandle> update = Source()->GetComponent<UpdateHandle>();
  if (!update) update = Source()->AddComponent<UpdateHandle>();
  update->UpdateDelegete = Bind(this, &LotteryInfoPanel::UpdateScrollHints);
}

void LotteryInfoPanel::ShowTabState(Handle<Transform> tab, bool selected) {
  Child(tab, "select")->GetGameObject()->SetActive(selected);
  Child(tab, "text")->GetGameObject()->GetComponent<engine::Text>()->SetColor(selected ? _TextSelect : _TextUnselect);
}

void LotteryInfoPanel::SelectTab(int index) {
  const Handle<Transform> tab = Child(Source()->GetTransform(), index == 0 ? "btnType1" : "btnType2");
  // A press on the open tab ends here, so it neither toggles the pages nor refills the history.
  if (tab == lastSelected) return;
  ShowTabState(tab, true);
  if (lastSelected) ShowTabState(lastSelected, false);
  lastSelected = tab;
  info->GetGameObject()->SetActive(index == 0);
  history->GetGameObject()->SetActive(index == 1);
  // This is the one place that fills the grid. Records that arrive while the history is open
  // therefore appear after switching away and back.
  if (index == 1) historyList->SetData(list, -1);
}

void LotteryInfoPanel::Show(LotteryConfig* config) {
  // Without an open config nothing is written and no records are requested; the panel stays as it
  // was.
  if (!config || !config->openConfig) return;
  const LotteryOpen& open = *config->openConfig;
  tips0Txt->SetText(ExtentionNorra::ToI18n("gacha-notice-des"));
  tipsTxt->SetText(open.LotteryHelp);
  // The height must be read after the text is set. A help text 100 high gives h = 30, which puts
  // the line at -170, the rates at -210, the first heading at -400 and the first cards at -670;
  // each further unit of text moves them all down by one.
  const float h = 130 - tipsTxt->PreferredHeight();
  tipsLine->SetAnchoredPosition({250, h - 200});
  tips1->SetAnchoredPosition({183, h - 240});
  tips2->SetAnchoredPosition({183, h - 430});
  cardObj->SetAnchoredPosition({183, h - 700});
  engine::Log::Info("txt h : {}, {}", tipsTxt->PreferredWidth(), tipsTxt->PreferredHeight());

  ShowRateLines(LotteryExplain::_()->GetTypeExplain(config->LotteryType));

  std::vector<CardInfo> featured;
  std::vector<CardInfo> plain;
  // A card goes to the featured list when the pool's UpCard names its id. Both lists keep the
  // order of the table, which is the order in which the cards are laid out.
  for (const CardInfo& row : LotteryExplain::_()->GetCardExplain(config->LotteryType)) {
    (std::ranges::count(open.UpCard, row.card->CardId) > 0 ? featured : plain).push_back(row);
  }
  if (featured.empty() && plain.empty()) {
    tips1->GetGameObject()->SetActive(false);
    scrollRectCard->horizontal = false;
    scrollRectCard->vertical = false;
    // This stops UpdateScrollHints, which would otherwise set the hints hidden below by the scroll
    // position.
    canMove = false;
    for (const auto& hint : {bottom, tipsLine, top}) hint->GetGameObject()->SetActive(false);
  } else {
    float d = cardObj->LocalPosition().y;
    // From here on d is the local y of the lowest card placed so far. At least one list has cards
    // in this branch, so one of the two PlaceCards calls sets it.
    if (!featured.empty()) d = PlaceCards(cardObj, featured, open.id, true);
    // With no featured cards the plain ones move up into their place. cardObj1 has to be moved
    // before PlaceCards runs on it, because the copies take their position from the template.
    if (featured.empty()) {
      cardObj1->SetAnchoredPosition(cardObj->AnchoredPosition());
      tips3->SetAnchoredPosition(tips2->AnchoredPosition());
    } else {
      // Six featured cards from -670 end on a second line at -1020, so the next heading goes to
      // -1120 and the plain cards start at -1390.
      tips3->SetAnchoredPosition({183, d - 100});
      cardObj1->SetAnchoredPosition({183, d - 370});
    }
    tips2->GetGameObject()->SetActive(!featured.empty());
    tips3->GetGameObject()->SetActive(!plain.empty());
    if (!plain.empty()) d = PlaceCards(cardObj1, plain, open.id, false);
    // d is negative below the origin, so subtracting it gives a height: a last line at -1390 makes
    // the content 1540 high.
    scrollRectCard->content->SetSizeAlong(engine::kVertical, 150 - d);
  }

  Child(Source()->GetTransform(), "btnType2")->GetGameObject()->SetActive(open.DropShow == kShowsHistory);
  if (config->RecordType >= 1) LotteryRecordProtocol::SendRPC(config->RecordType);
}

void LotteryInfoPanel::ShowRateLines(const std::vector<std::string>& lines) {
  for (int i = 0; i < kRateLines; ++i) {
    const Handle<Transform> line = tips1->Find(Format("t{0}", i + 1));
    // A layout may have fewer than six lines; a missing one is passed over.
    if (!line) continue;
    const bool shown = i < static_cast<int>(lines.size());
    line->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    const std::string& text = lines[i];
    // Only the first semicolon splits: "A;5%" fills the columns with "A" and "5%". Without one,
    // the whole text goes to the first column and the second is emptied.
    const std::size_t split = text.find(';');
    Child(line, "txt1")->GetGameObject()->GetComponent<engine::Text>()->SetText(text.substr(0, split));
    Child(line, "txt2")
        ->GetGameObject()
        ->GetComponent<engine::Text>()
        ->SetText(split == std::string::npos ? "" : text.substr(split + 1));
  }
}

float LotteryInfoPanel::PlaceCards(Handle<RectTransform> cardTemplate, const std::vector<CardInfo>& rows, int poolID,
                                   bool featured) {
  // With no rows the template's own y is returned.
  float d = cardTemplate->LocalPosition().y;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Handle<GameObject> copy = engine::Instantiate(cardTemplate->GetGameObject(), cardTemplate->Parent());
    copy->SetActive(true);
    const Handle<Transform> place = copy->GetTransform();
    place->SetLocalScale(cardTemplate->LocalScale());
    const auto column = static_cast<float>(k % kCardsPerRow);
    const auto line = static_cast<float>(k / kCardsPerRow);
    place->SetLocalPosition(cardTemplate->LocalPosition() + Vector3(kCardPitch.x * column, kCardPitch.y * line, 0));
    const Handle<GameObject> widget = UtilGame::CreateMiddleCardLottery(
        engine::RectTransform::Of(Child(place, "card")->GetGameObject()), rows[k].card, nullptr, true);
    const Handle<engine::Text> percent = Child(place, "txtPercent")->GetGameObject()->GetComponent<engine::Text>();
    if (featured) {
      const float bonus = RaisedRate(poolID, rows[k].card->CardId);
      percent->SetColor(UtilGame::FormatColor(bonus > 0 ? "278502FF" : "5A3703FF"));
      Child(place, "Image")->GetGameObject()->SetActive(bonus > 0);
      // Only the bonus is cut to two decimals, and always downwards: a bonus of 1.239 on a rate of
      // 2 shows as 3.23%.
      percent->SetText(Format("{0}%", std::floor(bonus * 100) / 100 + rows[k].percent));
    } else {
      QuietIgnoredParticles(widget);
      percent->SetText(Format("{0}%", rows[k].percent));
    }
    // Lines fill from the top down, so the last card placed is also on the lowest line.
    d = place->LocalPosition().y;
  }
  return d;
}

void LotteryInfoPanel::ShowRecord(const Game::LotteryRecordListData& data) {
  // The records are copied because sorting reorders them and the message is read-only. Draws with
  // equal times keep the order in which the server sent them.
  list = data.Records;
  // By the times themselves: their difference as a 32-bit number turns around draws more than 68 years apart.
  std::ranges::stable_sort(list, std::ranges::greater{}, &Game::LotteryRecordData::Time);
}

void LotteryInfoPanel::UpdateScrollHints() {
  if (!canMove) return;
  // A hidden page is skipped and keeps its last state until it is shown again.
  if (scrollRectCard && scrollRectCard->GetGameObject()->IsActiveInHierarchy()) {
    showTop = scrollRectCard->NormalizedPosition().y < kAtEnd;
    // The flag forces the first write. A page that opens at its start has showTop equal to the
    // initial lastShowTop, and the hints would otherwise stay as the layout left them.
    if (showTop != lastShowTop || fisrt) {
      top->GetGameObject()->SetActive(showTop);
      bottom->GetGameObject()->SetActive(!showTop);
      lastShowTop = showTop;
      fisrt = false;
    }
  }
  if (scrollRectCardInfo && scrollRectCardInfo->GetGameObject()->IsActiveInHierarchy()) {
    showInfoTop = scrollRectCardInfo->NormalizedPosition().y < kAtEnd;
    if (showInfoTop != lastShowInfoTop || fisrtInfo) {
      bottomInfo->GetGameObject()->SetActive(!showInfoTop);
      lastShowInfoTop = showInfoTop;
      fisrtInfo = false;
    }
  }
}

}  // namespace vorda
