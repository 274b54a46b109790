/*
 * Drives the screen that feeds one chosen material into a weapon to raise its soul level. Choosing
 * a grid cell stores the material, redraws its slot and runs Fresh, which looks up the level the
 * merge would reach and leaves its costs in needItems, needCounts and realCostCoin. OnOk checks
 * against those stored values, so Fresh has to run after a change of weapon, choice or held
 * currency. The reply to the request goes to OnMerged, which fetches the weapon again, refreshes
 * the lists and starts a timed chain of effects before the result display opens. The static weapon
 * must be set before the screen is shown, since OnShow dereferences it.
 */
#include "features/crafting/smithy/equip_soul_panel.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/time/timer_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "design/weapons/weapon_trait_config.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/crafting/smithy/card_weapon_change.h"
#include "features/crafting/smithy/smithy_display.h"
#include "net/requests/equip_protocols.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/goods/currency_item.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/shop_buying.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 5;
constexpr int kCoin = 2;
// The delays are seconds counted from the server's reply: sparks start at 1.0, fires and the wider
// pip row come at 2.0, and the result opens at 3.5.
constexpr float kEffectSeconds = 1.5f;
constexpr float kSparkDelay = 1.0f;
constexpr float kFireDelay = 2.0f;
constexpr float kPipsDelay = 2.0f;
constexpr float kResultDelay = 3.5f;
constexpr float kSparkStep = 0.05f;
// Twenty steps of 0.05 s make a flight of about one second, so a spark that starts at 1.0 arrives
// as the fires begin at 2.0.
constexpr int kSparkSteps = 20;

int Held(int itemID) { return PlayerResources::Instance()->GetItemCount(itemID); }

// The caller decides the colour; it is not derived from the numbers. With false, 3 and 5 the text
// reads 3/5, the 3 in red and the rest uncoloured.
std::string Count(bool enough, int have, int need) {
  return Format(EquipSoulPanel::countstr, enough ? EquipSoulPanel::enoughColorStr : EquipSoulPanel::notEnoughColorStr,
                have, need);
}

// Switches the parent object, so whatever surrounds the label is shown or hidden together with it.
void ShowParent(Handle<Component> part, bool shown) {
  part->GetTransform()->Parent()->GetGameObject()->SetActive(shown);
}

}  // namespace

int EquipSoulPanel::GetLayout() const { return kLayout; }

void EquipSoulPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnClose->AddClickEvent(Bind(this, &EquipSoulPanel::OnClose));
  btnOk->AddClickEvent(Bind(this, &EquipSoulPanel::OnOk));
  gridWeapon->OnClick = Bind(this, &EquipSoulPanel::onClick);
  costWeaponBtn->AddClickEvent(Bind(this, &EquipSoulPanel::ShowMaterialDetails));
  const Handle<engine::Sprite> pip = soul->GetSprite();
  // The width of one pip: the image's height times the sprite's aspect ratio. A 30 by 40 sprite in
  // an image 20 high gives 15. Pip positions and row widths are multiples of this value, so it is
  // measured once here, before OnShow draws anything.
  deltaWidth = pip ? soul->GetRectTransform()->Size().y * (pip->size.x / pip->size.y) : 0;
  // Kept as the label's own colour, to be handed to ShowCoinPrice with each price.
  realNormalColor = txtcostreal->GetColor();
  // Coins bought or spent while the screen is open change what is affordable, so costs and pips
  // are drawn again.
  currency->OnItemChange = Bind(this, [this] { Fresh(true); });
  btnBuyQuick->AddClickEvent([] { UtilGame::ShowBuyItem(kCoin, nullptr, false); });
}

void EquipSoulPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  weapon = nullptr;
}

void EquipSoulPanel::OnClose() {
  CloseAction();
  Close();
}

void EquipSoulPanel::onActive() {
  CBBridgePanelBase::onActive();
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  for (const Handle<Transform> glow : soul->GetTransform()->Children())
    ui->ResetEffectLayer(glow->GetGameObject(), 1, true);
  ui->ResetEffectLayer(upgradeDisplay->Source(), 1, true);
}

void EquipSoulPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // The panel may be shown again for another weapon; a material left from the previous showing
  // must not carry over.
  selectCostWeapon = nullptr;
  RefreshWeaponList();
  FreshWeapon();
  Fresh(true);
}

void EquipSoulPanel::RefreshWeaponList() {
  equipList = PlayerResources::Instance()->GetSoupWeapons(*weapon);
  // The soul item is wrapped as a weapon entry and placed last, so the grid can treat it like a
  // spare.
  if (std::shared_ptr<Weapon> soulItem = weapon->GetSoulItem()) equipList.push_back(std::move(soulItem));
  gridWeapon->SetData(equipList, 0);
  // Without entries there is no cell to click, so the empty material slot has to be drawn from
  // here.
  if (equipList.empty()) UpdateSelectData();
}

void EquipSoulPanel::FreshWeapon() { ShowWeaponHead(*weapon->config, txtName, imgQua, weaponPic, weaponPicShadow); }

void EquipSoulPanel::onClick(Handle<EquipView> cell) {
  selectCostWeapon = cell->Data();
  UpdateSelectData();
  Fresh(true);
}

// Draws the material slot for three cases: the soul item with the number held out of 1, a spare
// weapon as 1 out of 1, or an empty slot as a red 0 out of 1.
void EquipSoulPanel::UpdateSelectData() {
  const WeaponConfig& row = *weapon->config;
  if (selectCostWeapon && selectCostWeapon->SoulItem) {
    const int soulItem = selectCostWeapon->SoulItem->ItemID;
    costWeaponNum->SetText(Count(true, Held(soulItem), 1));
    UtilGame::CreateItem(costWeaponView, soulItem, 1);
  } else if (selectCostWeapon) {
    costWeaponNum->SetText(Count(true, 1, 1));
    UtilGame::CreateItem(costWeaponView, row.WeaponPrototypeId, 1, {Any(selectCostWeapon)});
  } else {
    costWeaponNum->SetText(Count(false, 0, 1));
    // The weapon's own icon, faded: the slot waits for a material.
    UtilGame::CreateItem(costWeaponView, row.WeaponPrototypeId, 1, {Any(), Any(0.5f)});
  }
}

// A soul item entry has no weapon to describe, so it opens the item's tip, while a spare opens the
// weapon card.
void EquipSoulPanel::ShowMaterialDetails() {
  if (!selectCostWeapon) return;
  if (selectCostWeapon->SoulItem) return CGoodItemTip::Open(selectCostWeapon->SoulItem->Config, {});
  CardWeaponChange::Open(selectCostWeapon, nullptr, true);
}

// A spare brings its own soul levels plus one for itself: a spare at level 2 adds 3. The soul item
// adds 1, and so does an empty choice, which lets the costs of the next level show before anything
// is picked.
int EquipSoulPanel::Gain() const {
  return selectCostWeapon && !selectCostWeapon->SoulItem ? selectCostWeapon->SoulLevel + 1 : 1;
}

void EquipSoulPanel::Fresh(bool showSoul) {
  // OnMerged raises this flag while it refills the grid, so a selection made by the refill cannot
  // redraw pips and glows ahead of the animation.
  if (waitForAnimationOver) return;
  const Weapon& target = *weapon;
  const int maxLevel = GlobalDesignConfig::EquipSoulLevelMax;
  const int gain = Gain();
  ShowTrait(gain);
  // Cleared first, so that a weapon at its maximum, or a level without a config row, leaves
  // needCounts empty and costEnough refuses the merge.
  needItems = std::nullopt;
  needCounts = std::nullopt;
  int first = 0;
  int last = 0;
  if (target.SoulLevel == maxLevel) {
    cost->SetActive(false);
    alreadyMax->SetActive(true);
    btnOk->Source()->SetActive(false);
    traitLevelNext->GetGameObject()->SetActive(false);
    currency->SetData(kCoin, 0, 0);
  } else {
    // The row is that of the level reached, not of the next one: a weapon at 1 fed a spare at 2
    // looks up level 1 + 3 = 4.
    _soulConfig = WeaponSoulConfig::_()->GetData(target.config->starsLevel, target.SoulLevel + gain);
    if (_soulConfig) {
      ShowCosts();
      // Only a real choice previews glows. In the example above, pips 2 to 4 light up; otherwise
      // the range stays (0, 0), which matches no pip because they count from 1.
      if (selectCostWeapon) {
        first = target.SoulLevel + 1;
        last = _soulConfig->level;
      }
    }
    // At soul level 0 the trait is still locked and ShowTrait gives the preview instead, so the
    // next trait level stays hidden.
    const bool showsNext = target.SoulLevel > 0 && selectCostWeapon;
    traitLevelNext->GetGameObject()->SetActive(showsNext);
    const int traitNow = target.weaponTrait ? target.weaponTrait->level : 0;
    if (showsNext) traitLevelNext->SetText(std::to_string(std::min(gain + traitNow, maxLevel)));
  }
  if (!showSoul) return;
  ShowSoul(target.SoulLevel, maxLevel);
  ShowSoulEffect(first, last);
}

void EquipSoulPanel::ShowTrait(int gain) {
  const Weapon& target = *weapon;
  const bool locked = target.SoulLevel < 1;
  ShowParent(traitDes, !locked);
  ShowParent(traitDesLock, locked);
  if (locked) {
    txtTraitNameLock->SetText(target.config->TraitLockName());
    traitDesLock->SetText(target.config->TraitLockDes());
    // A locked weapon starts from level 0, so the gain alone is the level it would reach, capped
    // at the maximum.
    const int preview = std::min(gain, GlobalDesignConfig::EquipSoulLevelMax);
    txtPreview->GetGameObject()->SetActive(preview >= 1);
    txtPreview->SetText(std::to_string(preview));
    return;
  }
  const WeaponTraitConfig* trait = target.weaponTrait ? target.weaponTrait->config : nullptr;
  txtTraitName->SetText(trait ? trait->Name() : "");
  traitLevel->SetText(trait ? trait->TraitLevel() : "");
  traitDes->SetText(trait ? trait->desc() : "");
}

// Needs a non-null _soulConfig, which Fresh checks before calling.
void EquipSoulPanel::ShowCosts() {
  const Weapon& target = *weapon;
  cost->SetActive(true);
  btnOk->Source()->SetActive(true);
  alreadyMax->SetActive(false);
  // emplace returns a reference to the stored vector, so these names read the members themselves
  // and hold until Fresh resets them.
  const std::vector<int>& items = needItems.emplace(_soulConfig->needItem);
  // The counts depend on the current level as well as on the row, because one merge can span
  // several levels.
  const std::vector<int>& counts = needCounts.emplace(_soulConfig->GetNeedCounts(target.SoulLevel));
  if (!items.empty()) currency->SetData(items[0], 0, 0);
  // Entry 0 of both lists is the coin price and entry 1 the material; the material slot is redrawn
  // only when both lists have one.
  if (items.size() > 1 && counts.size() > 1) {
    UtilGame::CreateItem(costItemView, items[1], 1);
    const int held = Held(items[1]);
    costItemNum->SetText(Count(held >= counts[1], held, counts[1]));
  }
  const int price = counts.empty() ? 0 : counts[0];
  const CoinPriceParts parts{rtfmCostNormal, txtCostCoin, rtfmCostDiscount,
                             txtcostbefore,  txtcostreal, realNormalColor};
  // The last argument is the share still to pay: a reduction of 0.2 passes 0.8. The returned price
  // is the one OnOk compares with the coins held.
  realCostCoin = ShowCoinPrice(parts, price, 1 - PlayerResources::Instance()->EquipSoulGoldReduce);
}

void EquipSoulPanel::OnOk() {
  // Coins are tested first, against the reduced price, then the choice, then the other materials;
  // the first shortage ends the attempt.
  if (Held(kCoin) < realCostCoin) return UtilGame::ShowGainWay(kCoin);
  if (!costEnough()) return;
  const Weapon& target = *weapon;
  // A ConsumeUID of 0 stands for paying with the soul item; a spare is named by its instance id.
  // The request must be built before the choice is cleared below.
  const Game::EquipSoulReq request{.EquipUID = target.InstanceID,
                                   .ConsumeUID = selectCostWeapon->SoulItem ? 0 : selectCostWeapon->InstanceID};
  selectCostWeapon = nullptr;
  // Captured by value, because by the time of the reply the weapon may already carry the new
  // level.
  const int before = target.SoulLevel;
  EquipSoulProtocol::SendRPC(Bind(this, [this, before] { OnMerged(before); }), request);
}

bool EquipSoulPanel::costEnough() {
  if (!selectCostWeapon) {
    UtilGame::ShowGainWay(weapon->config->StarInfo()->SoulItemID);
    return false;
  }
  return needCounts && IsResourcesEnough();
}

bool EquipSoulPanel::IsResourcesEnough() {
  const std::vector<int> items = needItems.value_or(std::vector<int>{});
  const std::vector<int> counts = needCounts.value_or(std::vector<int>{});
  for (size_t k = 0; k < items.size() && k < counts.size(); ++k) {
    // Coins are skipped because needCounts holds the full price, and OnOk has already tested the
    // reduced one. Comparing here would turn away a player who can pay the discount.
    if (items[k] == kCoin || Held(items[k]) >= counts[k]) continue;
    UtilGame::ShowGainWay(items[k]);
    return false;
  }
  return true;
}

// What follows a merge

void EquipSoulPanel::OnMerged(int before) {
  // Looked up again by id, so the levels below come from what the store holds after the merge.
  weapon = PlayerResources::Instance()->GetWeapon(weapon->InstanceID);
  // A weapon that the store no longer holds has nothing to show: the screen closes rather than read it.
  if (!weapon) return Close();
  waitForAnimationOver = true;
  RefreshWeaponList();
  waitForAnimationOver = false;
  // Texts and costs update at once, but the pips keep their old width until the timer below, so
  // the sparks fly to places not yet filled.
  Fresh(false);
  const int after = weapon->SoulLevel;
  const Handle<Transform> origin = weaponPic->GetTransform()->Parent();
  LoadEffect(origin, uieffect_wuqihehun_path, kEffectSeconds, nullptr, nullptr);
  // One spark and one fire for each level gained: going from 1 to 3 plays them for pips 2 and 3.
  for (int pip = before + 1; pip <= after; ++pip) {
    const Vector3 target = PipPosition(pip);
    LoadEffectDelay(origin, uieffect_fly_path, kSparkDelay, kEffectSeconds,
                    Bind(this,
                         [this, target](Handle<GameObject> spark) {
                           // Each spark has its own counter, shared through the pointer so that it
                           // survives from one timer call to the next.
                           auto step = std::make_shared<int>(0);
                           TimerMgr::Instance()->AddTimeTask(
                               Bind(this,
                                    [this, spark, target, step] {
                                      // The effect can be gone before its last step.
                                      if (!spark) return;
                                      const float along = static_cast<float>((*step)++) * kSparkStep;
                                      const Handle<Transform> row = soul->GetTransform()->Parent();
                                      // Moves in a straight line from the row's local origin
                                      // towards the pip; the steps run from 0 to 0.95 of the way.
                                      // The point is converted on each call, so the flight follows
                                      // the row if it moves.
                                      spark->GetTransform()->SetPosition(row->TransformPoint(target * along));
                                    }),
                               kSparkStep, kSparkSteps);
                         }),
                    nullptr);
    LoadEffectDelay(soul->GetTransform(), uieffect_fire_path, kFireDelay, kEffectSeconds,
                    Bind(this,
                         [this, pip](Handle<GameObject> fire) {
                           // Measured in the soul image's own space, unlike PipPosition, which
                           // adds the image's offset within its parent.
                           const Vector3 place{-deltaWidth * (static_cast<float>(pip) - 0.5f), 0, 0};
                           fire->GetTransform()->SetPosition(soul->GetTransform()->TransformPoint(place));
                         }),
                    nullptr);
  }
  // The pips show the soul level that the merge brought; the glows start past the weapon's level by then. The
  // weapon may be gone from the screen by then, and its level is then the one that the merge brought.
  TimerMgr::Instance()->AddTimeTask(
      Bind(this,
           [this, after] {
             ShowSoul(after, GlobalDesignConfig::EquipSoulLevelMax);
             const int level = weapon ? weapon->SoulLevel : after;
             // Glows preview the next merge if a material is chosen by then: a weapon now at 3
             // with a gain of 1 lights pip 4 alone.
             selectCostWeapon&& _soulConfig ? ShowSoulEffect(level + 1, _soulConfig->level) : ShowSoulEffect(0, 0);
           }),
      kPipsDelay);
  TimerMgr::Instance()->AddTimeTask(Bind(this, [this, before, after] { upgradeDisplay->Show(before, after); }),
                                    kResultDelay);
}

Vector3 EquipSoulPanel::PipPosition(int pip) const {
  return soul->GetRectTransform()->AnchoredPosition3D() +
         Vector3(-1, 0, 0) * (deltaWidth * (static_cast<float>(pip) - 0.5f));
}

// Rows are sized by width alone, keeping their height: level 3 at a pip width of 15 makes the
// filled row 45 wide.
void EquipSoulPanel::ShowSoul(int current, int max) {
  const auto setWidth = [](Handle<engine::Image> image, float width) {
    image->GetRectTransform()->SetSizeDelta({width, image->GetRectTransform()->SizeDelta().y});
  };
  setWidth(soul, static_cast<float>(current) * deltaWidth);
  setWidth(soulbg, static_cast<float>(max) * deltaWidth);
}

// Relies on the child order under the soul image: the first child is pip 1, the next pip 2.
void EquipSoulPanel::ShowSoulEffect(int first, int last) {
  int pip = 1;
  for (const Handle<Transform> glow : soul->GetTransform()->Children()) {
    glow->GetGameObject()->SetActive(pip >= first && pip <= last);
    ++pip;
  }
}

void EquipSoulPanel::LoadEffect(Handle<Transform> parent, const std::string& path, float hideDelay,
                                Action<Handle<GameObject>> onLoad, Action<> onHide) {
  const auto effect = CBEffectPool::Instance()->PlayUIEffect(path, hideDelay, true);
  if (!effect) return;
  const Handle<GameObject> object = effect->Effect();
  // The parent lends its position only; the effect is not attached to it and will not follow it.
  object->GetTransform()->SetPosition(parent->Position());
  EffectGroup::PlaySfx(object);
  for (const Handle<engine::TrailRenderer> trail : object->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    // A pooled effect has just jumped from its last place, and its trails would otherwise draw a
    // streak across the screen.
    trail->Clear();
  }
  onLoad(object);
  if (onHide) TimerMgr::Instance()->AddTimeTask(Bind(this, [onHide] { onHide(); }), hideDelay);
}

// The parent's position is read when the delay ends, not when the call is made.
void EquipSoulPanel::LoadEffectDelay(Handle<Transform> parent, const std::string& path, float delay, float hideDelay,
                                     Action<Handle<GameObject>> onLoad, Action<> onHide) {
  TimerMgr::Instance()->AddTimeTask(Bind(this, [this, parent, path, hideDelay, onLoad,
                                                onHide] { LoadEffect(parent, path, hideDelay, onLoad, onHide); }),
                                    delay);
}

// Cells and the result

void EquipSoulPanel::EquipView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelected->GetTransform();
  btnIcon->AddClickEvent(Bind(this, &EquipView::Click));
}

void EquipSoulPanel::EquipView::OnRefresh() {
  // Tested first, because an entry for the soul item has no weapon data to draw from.
  if (data->SoulItem) {
    UtilGame::CreateItem(itemView, data->SoulItem->ItemID, data->SoulItem->Count);
  } else {
    UtilGame::CreateItem(itemView, data->config->WeaponPrototypeId, 1, {Any(data)});
  }
}

void EquipSoulDiaplay::OnReady() {
  CBSubPanel::OnReady();
  btnbg->AddClickEvent(Bind(this, [this] { UnActive(); }));
}

// Both levels are passed in as captured at the merge, so the display does not depend on the weapon
// still being there when it opens.
void EquipSoulDiaplay::Show(int before, int after) {
  Active();
  txtLevelCur->SetText(std::to_string(before));
  txtLevelNext->SetText(std::to_string(after));
}

}  // namespace vorda
