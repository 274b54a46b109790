/*
 * Strengthens a weapon by feeding it spare weapons and materials. Clicks on the cells change the
 * two choice lists, and Fresh then works out the experience, the level to be reached and the price
 * from them; the confirm button sends the lists as they stand. The reply clears the choice, draws
 * the weapon again and, if it rose a level, opens the level-up display after the effect. That
 * display compares figures stored before the request with those after it, so the order matters.
 * The weapon is static, set before opening, and read by the display too.
 */
#include "features/crafting/smithy/equip_enhance_panel.h"

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/items/item_config.h"
#include "design/items/prop_data.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/crafting/smithy/smithy_display.h"
#include "net/requests/equip_protocols.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_weapon.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/shop_buying.h"
#include "ui/displays/weapons/slot_info.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/pointer/pointer.h"

namespace vorda {
namespace {

constexpr int kLayout = 5;
constexpr int kCoin = 2;
// Used for both the effect's life and the wait before the level-up display, so the display appears
// as the effect ends.
constexpr float kEffectSeconds = 1.5f;
/// A property slot opens at every fifth enhance level.
constexpr int kLevelsPerProperty = 5;
constexpr Color kAdded{0, 1, 0, 1};

int Coins() { return PlayerResources::Instance()->GetItemCount(kCoin); }

void Toast(const char* key) { TipsToolPanel::Show(ExtentionNorra::ToI18n(key), -1); }

}  // namespace

int EquipEnhancePanel::GetLayout() const { return kLayout; }

void EquipEnhancePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnClose->AddClickEvent(Bind(this, &EquipEnhancePanel::onBlank));
  btnOk->AddClickEvent(Bind(this, &EquipEnhancePanel::OnOk));
  // ShowCoins is handed over as the callback of the purchase, so the balance is drawn again after
  // buying.
  btnBuyQuick->AddClickEvent(
      Bind(this, [this] { UtilGame::ShowBuyItem(kCoin, Bind(this, &EquipEnhancePanel::ShowCoins), false); }));
  // Remembers the colour set in the scene, which ShowPrice passes on as the normal one for the
  // real price.
  realNormalColor = txtcostreal->GetColor();
  // Coins can change while the screen is open, for example by buying some here; OnDispose takes
  // the listener off.
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &EquipEnhancePanel::OnCoinChanged));
}

void EquipEnhancePanel::OnDispose() {
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &EquipEnhancePanel::OnCoinChanged));
  CBBridgePanelBase::OnDispose();
  // Last, after the listener is gone; the static weapon would otherwise stay alive past the
  // screen.
  weapon = nullptr;
}

void EquipEnhancePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // Opened by name with nothing to enhance, as a script or a jump can: there is nothing to show.
  if (!weapon) return Close();
  // The list comes before Fresh, and both need the weapon, which is why the test above comes
  // first.
  ShowCoins();
  ShowList();
  FreshWeapon();
  Fresh();
}

void EquipEnhancePanel::onUnActive() {
  CBBridgePanelBase::onUnActive();
  // Drops the choice whenever the screen is hidden, so that it opens with nothing chosen.
  eatEquipList.clear();
  items.clear();
}

void EquipEnhancePanel::ShowCoins() { txtCoinCount->SetText(std::to_string(Coins())); }

void EquipEnhancePanel::OnCoinChanged(const CBEvent&) {
  ShowCoins();
  Fresh();
}

void EquipEnhancePanel::ShowList() {
  equipList = PlayerResources::Instance()->GetEnhanceResources(*weapon);
  gridWeapon->SetData(equipList, 0);
}

void EquipEnhancePanel::FreshWeapon() { ShowWeaponHead(*weapon->config, txtName, imgQua, weaponPic, weaponPicShadow); }

// Adds up the experience of everything chosen. Fresh calls it after each change, so no running
// total has to be kept in step with the lists.
int EquipEnhancePanel::TotalExp() const {
  const int extra = GlobalDesignConfig::WeaponExtraExp();
  int total = 0;
  for (const std::shared_ptr<Weapon>& spare : eatEquipList) {
    const WeaponStarConfig* star = spare->config->StarInfo();
    const int bonus = star ? star->addExp : 0;
    const bool sameKind = spare->config->WeaponPrototypeId == weapon->config->WeaponPrototypeId;
    // A spare of the same prototype has its star bonus scaled by `extra`, counted in
    // ten-thousandths: with a bonus of 200 and 15000 it adds 300. The recycled experience is never
    // scaled, and fractions are cut off.
    total += spare->RecycleExp() + (sameKind ? bonus * extra / 10000 : bonus);
  }
  for (const auto& [itemID, chosen] : items) {
    const ItemConfig* item = ItemConfig::_()->GetData(itemID);
    // The item's first parameter is the experience of one piece, so 3 chosen at 100 add 300. An
    // item without a config or parameters adds nothing.
    if (item && !item->Params.empty()) total += chosen * item->Params.front();
  }
  return total;
}

// Redraws the weapon as it is and as it would become with the current choice. It also sets
// `levelNext` and, through ShowPrice, `realCostCoin`; IsMax and OnOk use these, so it must run
// after every change of the choice.
void EquipEnhancePanel::Fresh() {
  const Weapon& target = *weapon;
  const int totalExp = TotalExp();
  levelNext = target.GetLevelNext(totalExp);

  txtLevelCur->SetText(UtilGame::GetLvDes(target.Level));
  txtAtk->SetText(target.AttackText());
  txtRandomPropName->SetText(target.BasePropertyRandomName());
  txtRandomPropValue->SetText(target.BasePropertyRandomValue());
  txtLevelNext->GetGameObject()->SetActive(IsChecked());
  if (IsChecked()) txtLevelNext->SetText(UtilGame::GetLvDes(levelNext));

  const int expMax = target.expMax();
  // No experience is needed at the highest level, and the division below has to be avoided.
  if (expMax < 1) {
    txtExp->SetText(ExtentionNorra::ToI18n("MaxLevel"));
    sliExp->SetValue(1);
  } else {
    txtExp->SetText(UtilGame::GetDivdeDes(target.exp + totalExp, expMax));
    // One bar shows what the weapon has and the other what it would have: 40 of 100 with 30 chosen
    // gives 0.4 and 0.7.
    sliExp->SetValue(static_cast<float>(target.exp) / static_cast<float>(expMax));
    sliExpNext->SetValue(static_cast<float>(target.exp + totalExp) / static_cast<float>(expMax));
  }
  levelwithmax->SetText(UtilGame::GetDivdeDes(target.Level, target.LevelMax()));

  const int slots = target.config->MaxPropCount();
  for (int i = 0; i < propList->Count(); ++i) {
    const Handle<PropertieInfo> cell = propList->At(i);
    const bool open = i < slots;
    cell->Source()->SetActive(open);
    if (!open) continue;
    // A slot within the weapon's limit but without a property yet is shown empty.
    cell->SetTemplate(i < std::ssize(target.Property) ? std::optional(target.Property[i]) : std::nullopt);
    // Judged by the level to be reached, so a slot opens in the preview. At 12 the slots 0, 1 and
    // 2 are open (0, 5, 10) and slot 3 waits for 15.
    cell->Refresh(levelNext >= kLevelsPerProperty * i);
  }
  UtilGame::ShowLevel(target.SoulLevel, GlobalDesignConfig::EquipSoulLevelMax, soulbg, soul);
  ShowPrice(totalExp);
}

void EquipEnhancePanel::ShowPrice(int totalExp) {
  const WeaponStarConfig* star = weapon->config->StarInfo();
  // The ratio is in ten-thousandths: 2500 makes 0.25, so 1200 experience costs 300. Without a star
  // config the price is 0.
  const float ratio = static_cast<float>(star ? star->enhanceGoldRatio : 0) / 10000.0f;
  const int price = static_cast<int>(static_cast<float>(totalExp) * ratio);
  const CoinPriceParts parts{costNormal, txtcost, costActivity, txtcostbefore, txtcostreal, realNormalColor};
  // The returned price has the cost rate applied; OnOk tests the purse against this one, not the
  // plain price.
  realCostCoin = ShowCoinPrice(parts, price, PlayerResources::Instance()->WeaponEnhanceCostRate());
}

bool EquipEnhancePanel::IsSelected(const Weapon& spare) const {
  // Compares the object itself, so two spare weapons of one kind are told apart.
  return std::ranges::any_of(eatEquipList, [&](const auto& chosen) { return chosen.get() == &spare; });
}

bool EquipEnhancePanel::IsChecked() const { return !eatEquipList.empty() || !items.empty(); }

// True as well when the choice alone would reach the limit, which stops overfeeding before
// anything is sent.
bool EquipEnhancePanel::IsMax() const { return weapon->IsMax() || levelNext >= weapon->LevelMax(); }

void EquipEnhancePanel::onClick(Handle<EquipView> cell) {
  const WeaponResource entry = cell->Data();
  if (entry.isWeapon) {
    const auto found = std::ranges::find(eatEquipList, entry.weapon);
    // A weapon is one piece, so a second click takes it out again.
    found != eatEquipList.end() ? void(eatEquipList.erase(found)) : eatEquipList.push_back(entry.weapon);
  } else {
    // The entry is made at 0 on the first click, then raised up to what the player owns; further
    // clicks change nothing.
    int& chosen = items[entry.itemID];
    if (chosen < entry.itemCount) ++chosen;
  }
  Fresh();
}

void EquipEnhancePanel::onClickReduce(Handle<EquipView> cell) {
  auto found = items.find(cell->Data().itemID);
  if (found == items.end()) return;
  if (found.value() <= 1) {
    // The entry goes with its last piece. A count of 0 left behind would make IsChecked report a
    // choice.
    items.erase(found);
  } else {
    --found.value();
  }
  Fresh();
}

void EquipEnhancePanel::OnOk() {
  const std::shared_ptr<Weapon> target = weapon;
  if (target->IsMax()) return Toast("reachEnhanceMax");
  if (Coins() < realCostCoin) return UtilGame::ShowGainWay(kCoin);
  if (!IsChecked()) return Toast("noSelectEnhancheEquip");
  // Worked out before sending, because the reply clears the choice and Fresh then sets `levelNext`
  // anew.
  const bool levelUp = target->Level < levelNext;
  // Stores the old figures while the weapon still has them.
  if (levelUp) upgradeDisplay->SetPreData(target->Property);
  Game::EquipEnhanceReq request{.EquipUID = target->InstanceID};
  for (const std::shared_ptr<Weapon>& spare : eatEquipList) request.ConsumeUID.push_back(spare->InstanceID);
  for (const auto& [itemID, chosen] : items) request.ItemDatas.push_back({.ItemID = itemID, .Count = chosen});
  EquipEnhanceProtocol::SendRPC(Bind(this, [this, levelUp] { OnEnhanced(levelUp); }), request);
}

void EquipEnhancePanel::OnEnhanced(bool levelUp) {
  // Cleared before the redraw, so that spent pieces are neither marked in the new list nor counted
  // again in experience and price.
  eatEquipList.clear();
  items.clear();
  ShowList();
  Fresh();
  if (const auto effect = CBEffectPool::Instance()->PlayUIEffect(effectPath, kEffectSeconds, false)) {
    // Placed at the picture's parent, so the effect sits over the weapon.
    effect->Effect()->GetTransform()->SetPosition(weaponPic->GetTransform()->Parent()->Position());
  }
  if (!levelUp) return;
  levelUpShow = Tweens::DelayedCall(kEffectSeconds, Bind(this, [this] {
                                      // Tested again because the call comes later than the reply.
                                      if (upgradeDisplay) upgradeDisplay->Show();
                                    }));
}

bool EquipEnhancePanel::IsLevelUpComing() const { return bool(levelUpShow); }

void EquipEnhancePanel::onBlank() {
  CloseAction();
  Close();
}

// A material or a spare weapon

void EquipEnhancePanel::EquipView::OnReady() {
  GridItem::OnReady();
  // Removes what the scene put there, so that OnRefresh finds only items it made itself.
  ExtentionNorra::ClearChild(itemView->GetGameObject());
  btnIcon->onClick.Add(Bind(this, &EquipView::OnClick));
  btnIcon->onLongPress.Add(Bind(this, &EquipView::OnLongPress));
  btnReduce->onClick.Add(Bind(this, &EquipView::OnClickReduce));
  btnReduce->onLongPress.Add(Bind(this, &EquipView::OnLongPressReduce));
}

void EquipEnhancePanel::EquipView::OnRefresh() {
  btnReduce->ResetState();
  // A cell is reused for weapons and materials alike. It keeps one widget of each kind and
  // switches between them; until both are known it searches its children, the inactive ones
  // included.
  if (!_goodWeapon || !_goodBase) {
    for (const Handle<CGoodBase> good : itemView->GetGameObject()->GetComponentsInChildren<CGoodBase>(true)) {
      if (const Handle<CGoodWeapon> asWeapon = good.As<CGoodWeapon>()) {
        _goodWeapon = asWeapon;
      } else {
        _goodBase = good;
      }
    }
  }
  if (data.isWeapon) {
    const WeaponConfig& row = *data.weapon->config;
    if (_goodWeapon) {
      _goodWeapon->GetGameObject()->SetActive(true);
      _goodWeapon->Load(row.ItemConfig(), 1, {Any(data.weapon)});
    } else {
      UtilGame::CreateItem(itemView, row.WeaponPrototypeId, 1, {Any(data.weapon)});
      // Forgetting the other widget skips the hiding below and makes the next refresh search the
      // children again.
      _goodBase = nullptr;
    }
    if (_goodBase) _goodBase->GetGameObject()->SetActive(false);
  } else {
    if (_goodBase) {
      _goodBase->GetGameObject()->SetActive(true);
      _goodBase->Load(ItemConfig::_()->GetData(data.itemID), 1, {});
    } else {
      UtilGame::CreateItem(itemView, data.itemID, 1);
      _goodWeapon = nullptr;
    }
    if (_goodWeapon) _goodWeapon->GetGameObject()->SetActive(false);
  }
  ShowChoice();
}

// Draws only the marks and the count, from the screen's lists. The click handlers call it to
// update the cell without loading its icon again.
void EquipEnhancePanel::EquipView::ShowChoice() {
  const EquipEnhancePanel& screen = *parentPanel;
  if (data.isWeapon) {
    imgSelected->SetActive(screen.IsSelected(*data.weapon));
    btnReduce->GetGameObject()->SetActive(false);
    count->SetText("");
    return;
  }
  const auto found = screen.items.find(data.itemID);
  const bool chosen = found != screen.items.end();
  imgSelected->SetActive(chosen);
  btnReduce->GetGameObject()->SetActive(chosen);
  count->SetText(chosen ? UtilGame::GetDivdeDes(found->second, data.itemCount) : std::to_string(data.itemCount));
}

void EquipEnhancePanel::EquipView::OnClick() {
  EquipEnhancePanel& screen = *parentPanel;
  // At the cap nothing more goes in, though a chosen weapon can be taken back.
  if (screen.IsMax() && (!data.isWeapon || !screen.IsSelected(*data.weapon))) return Toast("reachEnhanceMax");
  screen.onClick(this);
  ShowChoice();
}

void EquipEnhancePanel::EquipView::OnLongPress() {
  // A click toggles a weapon, so a hold is passed on only for materials, where it adds one more.
  if (!data.isWeapon) OnClick();
}

void EquipEnhancePanel::EquipView::OnClickReduce() {
  if (data.isWeapon) return;
  parentPanel->onClickReduce(this);
  // The button is about to be hidden with the last piece, so its press state is reset first.
  if (!parentPanel->items.contains(data.itemID)) btnReduce->ResetState();
  ShowChoice();
}

void EquipEnhancePanel::EquipView::OnLongPressReduce() { OnClickReduce(); }

// The level-up display

void EquipEnhanceDiaplay::OnReady() {
  CBSubPanel::OnReady();
  btnbg->AddClickEvent(Bind(this, [this] { UnActive(); }));
}

// Takes the "before" half of the comparison. It must be called before the request goes out, since
// it reads attack and random property from the weapon itself.
void EquipEnhanceDiaplay::SetPreData(const std::vector<Game::EquipProperty>& property) {
  preProperty = property;
  const Weapon& weapon = *EquipEnhancePanel::weapon;
  txtAtkCur->SetText(weapon.AttackText());
  txtRandomName->SetText(weapon.BasePropertyRandomName());
  txtRandomCur->SetText(weapon.BasePropertyRandomValue());
}

// Fills the "after" half from the weapon as it now stands, with a row for each property that is
// new or has changed level. With levels 2, 1 before and 2, 2, 1 after, the first is passed over,
// the second shows a rise and the third is added.
void EquipEnhanceDiaplay::Show() {
  Active();
  const Weapon& weapon = *EquipEnhancePanel::weapon;
  txtAtkNext->SetText(weapon.AttackText());
  txtRandomNext->SetText(weapon.BasePropertyRandomValue());
  int rows = 0;
  for (size_t k = 0; k < weapon.Property.size() && rows < extraprops->Count(); ++k) {
    const Game::EquipProperty& now = weapon.Property[k];
    // Compared by place alone.
    if (k < preProperty.size() && preProperty[k].Level == now.Level) continue;
    const bool added = k >= preProperty.size();
    // `rows` advances only for shown properties, so the list has no gaps.
    extraprops->At(rows++)->SetTemplate(EquipEnhanceLevelUpExtraProp{
        .add = added, .propId = now.SubPID, .preLevel = added ? 0 : preProperty[k].Level, .nowLevel = now.Level});
  }
  // The background grows with the rows: two make 36 * 2 + 116 = 188 high.
  imgbg->SetSize({imgbg->Size().x, 36.0f * rows + 116});
  // Hides rows left from an earlier level-up.
  for (int i = rows; i < extraprops->Count(); ++i) extraprops->At(i)->SetTemplate(std::nullopt);
}

void EquipEnhanceLevelUpExtraPropItem::onTemplate(const std::optional<EquipEnhanceLevelUpExtraProp>& row) {
  Source()->SetActive(row.has_value());
  if (!row) return;
  // An added property has no earlier value, so it shows one figure in green, without arrow or
  // second value.
  txtExtraNext->GetGameObject()->SetActive(!row->add);
  arrow->SetActive(!row->add);
  const WeaponSubPropertyConfig* now = WeaponSubPropertyConfig::_()->GetConfig(row->propId, row->nowLevel);
  if (!now) return;
  txtExtraName->SetText(PropData::GetKeyDes(now->typeID));
  const Color color = row->add ? kAdded : Color::kWhite;
  txtExtraName->SetColor(color);
  txtExtraCur->SetColor(color);
  if (row->add) return txtExtraCur->SetText(PropData::GetValueDes(now->typeID, now->value));
  // The old value is looked up under the same property at its earlier level, and formatted by the
  // same type as the new one.
  const WeaponSubPropertyConfig* before = WeaponSubPropertyConfig::_()->GetConfig(row->propId, row->preLevel);
  txtExtraCur->SetText(before ? PropData::GetValueDes(now->typeID, before->value) : "");
  txtExtraNext->SetText(PropData::GetValueDes(now->typeID, now->value));
}

}  // namespace vorda
