/*
 * Lets the player choose a gem and a slot in either order and sends the request that sets the gem.
 * A tap on a slot narrows the bag to gems that fit it, while a tap on a gem looks for a slot of
 * its type unless a tapped slot already holds the choice. GemPanel keeps the chosen gem in _gem,
 * and GemWeaponInfo reads it through parentPanel and keeps the slot indexes. curWeapon has to be
 * set before the panel is shown. A successful inlay runs refreshAction, which is ResetUI, so both
 * choices are dropped and the weapon is fetched again.
 */
#include "features/crafting/smithy/gem_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/items/item_config.h"
#include "design/items/prop_data.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/crafting/smithy/smithy_display.h"
#include "net/requests/equip_protocols.h"
#include "player/bag/gem.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/displays/goods/c_good_base.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/shop_buying.h"
#include "ui/displays/weapons/slot_info.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kLayout = 6;
constexpr int kCoin = 2;
constexpr float kEffectSeconds = 1.5f;
constexpr int kSlotsOfThreeStars = 3;
constexpr Color kShort{1, 0, 0, 1};

int Coins() { return PlayerResources::Instance()->GetItemCount(kCoin); }

// A gem without a config or item row counts as quality 0, so it passes Fits on a weapon of star
// level 0 or higher.
int QualityOf(const Gem& gem) { return gem.config && gem.config->itemConfig ? gem.config->itemConfig->Quality : 0; }

std::vector<std::shared_ptr<Gem>> SortedGems() {
  std::vector<std::shared_ptr<Gem>> gems;
  for (const auto& [uid, gem] : PlayerResources::Instance()->GetAllGems()) gems.push_back(gem);
  // The sort is stable, so gems that SortAll ranks as equal keep the order in which the player's
  // gem collection yields them.
  std::ranges::stable_sort(gems, [](const auto& x, const auto& y) { return Gem::SortAll(*x, *y) < 0; });
  return gems;
}

}  // namespace

// Equality is enough: a weapon of star level 3 takes a gem of quality 3 and refuses one of quality
// 4. The slot's type is not looked at here, so callers compare it themselves.
bool GemPanel::Fits(const Weapon& weapon, const Gem& gem) { return weapon.config->starsLevel >= QualityOf(gem); }

int GemPanel::GetLayout() const { return kLayout; }

void GemPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, &GemPanel::onBack));
  Bg->AddClickEvent(Bind(this, &GemPanel::ResetUI));
  gridGem->OnClick = Bind(this, &GemPanel::OnClick);
  gridGem->autoSelect = false;
  gemWeaponInfo->onSlotSelect = Bind(this, &GemPanel::ShowType);
  WorldEvent::RegisterEvent(EventConfig::UPDATE_COIN, Bind(this, &GemPanel::FreshGold));
  btnBuyQuick->AddClickEvent([] { UtilGame::ShowBuyItem(kCoin, nullptr, false); });
}

void GemPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  // Names the same object and method as the registration in OnReady, so that coin updates stop
  // reaching a disposed panel.
  WorldEvent::UnRegisterEvent(EventConfig::UPDATE_COIN, Bind(this, &GemPanel::FreshGold));
}

void GemPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // Both this call and FreshWeapon dereference curWeapon, so a null weapon must not get this far.
  ShowGemBagAndWeaponInfo();
  FreshWeapon();
  gemWeaponInfo->refreshAction = Bind(this, &GemPanel::ResetUI);
  FreshGold(CBEvent());
}

void GemPanel::ShowGemBagAndWeaponInfo() {
  // gemList keeps the whole sorted bag. ShowType filters from it, so going from one slot type to
  // another does not start from an already narrowed list.
  gemList = SortedGems();
  gridGem->SetData(gemList, 0);
  gemWeaponInfo->Fresh(curWeapon);
}

void GemPanel::FreshWeapon() {
  const Weapon& weapon = *curWeapon;
  ShowWeaponHead(*weapon.config, txtName, imgQua, weaponPic, weaponPicShadow);
  UtilGame::ShowLevel(weapon.SoulLevel, GlobalDesignConfig::EquipSoulLevelMax, soulbg, soul);
  txtLevel->SetText(weapon.Level >= 1 ? Format("+{0}", weapon.Level) : "");
}

void GemPanel::FreshGold(const CBEvent&) { txtCoinCount->SetText(std::to_string(Coins())); }

void GemPanel::OnClick(Handle<GemView> cell) {
  // Stored before the call below, because OnSelectGemInBag reads the gem from _gem and takes no
  // argument.
  _gem = cell->Data();
  gemWeaponInfo->OnSelectGemInBag();
}

// Runs when a slot is tapped. It rebuilds the grid from gems of that type which the weapon's star
// level takes, in gemList's order, and keeps the gem chosen earlier if it is among them.
void GemPanel::ShowType(Game::WeaponSlotType type) {
  gridGem->ClearSelect();
  gemWeaponInfo->gemInBagDetail->Source()->SetActive(false);
  std::vector<std::shared_ptr<Gem>> fitting;
  for (const std::shared_ptr<Gem>& gem : gemList) {
    if (gem->slotType == type && Fits(*curWeapon, *gem)) fitting.push_back(gem);
  }
  int index = 0;
  if (_gem) {
    const auto found = std::ranges::find(fitting, _gem);
    // If the fitting gems are A, B and C and B was chosen, autoSelect turns on and index becomes
    // 1. If the chosen gem is not among them, autoSelect turns off, _gem is cleared and index
    // stays 0.
    gridGem->autoSelect = found != fitting.end();
    if (found != fitting.end()) {
      index = static_cast<int>(found - fitting.begin());
    } else {
      _gem = nullptr;
    }
  }
  gridGem->SetData(std::move(fitting), index);
}

void GemPanel::ResetUI() {
  // The weapon is looked up again by its id so that the slots drawn below reflect an inlay that
  // just went through. The lookup may give null, hence the second test of curWeapon before
  // drawing.
  if (curWeapon) curWeapon = PlayerResources::Instance()->GetWeapon(curWeapon->InstanceID);
  gridGem->autoSelect = false;
  gridGem->ClearSelect();
  _gem = nullptr;
  gemWeaponInfo->gemEquipedDetail->Source()->SetActive(false);
  gemWeaponInfo->gemInBagDetail->Source()->SetActive(false);
  // Passing -1 clears the tapped slot as well as the marked one, which lets AutoSelect pick a slot
  // again.
  gemWeaponInfo->ShowSelect(-1);
  if (curWeapon) ShowGemBagAndWeaponInfo();
}

void GemPanel::onBack() {
  SetPrePanel(nullptr);
  // Cleared before CloseAction runs, so the opener's callback already finds no current weapon. The
  // callback is then dropped, which keeps it from running again on a later exit.
  curWeapon = nullptr;
  CloseAction();
  CloseAction = nullptr;
  Back();
}

void GemPanel::GemView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelected->GetTransform();
  btnIcon->AddClickEvent(Bind(this, &GemView::Click));
}

void GemPanel::GemView::OnRefresh() {
  const ItemConfig* item = data->config ? data->config->itemConfig : nullptr;
  if (!item) return;
  // The widget found under pos is remembered and reloaded in place on later refreshes. While none
  // has been found, the lookup is repeated and CreateItem fills the cell instead.
  if (!_goodBase) _goodBase = pos->GetComponentInChildren<CGoodBase>(true);
  if (_goodBase) return _goodBase->Load(item, data->Count, {});
  UtilGame::CreateItem(pos, item->ItemID, data->Count, false, {});
}

// The slots

void GemWeaponInfo::OnReady() {
  CBSubPanel::OnReady();
  for (int index = 0; index < gemInfo->Count(); ++index) {
    // index is captured by value, so each button keeps the number of its own cell after the loop
    // has moved on.
    AddView<CBBridgeButton>(gemInfo->At(index)->Source())->AddClickEvent(Bind(this, [this, index] {
      OnClickSlot(index);
    }));
  }
  gemInBagDetail->onClickEquip = Bind(this, &GemWeaponInfo::EquipGem);
}

// Gives null for a missing weapon, an index outside the slot records, or a record of type None.
// The pointer leads into the weapon's own slotDatas, so it must not be kept once the weapon is
// replaced or its slots change.
const Game::SlotData* GemWeaponInfo::SlotOf(int index) const {
  if (!weapon || index < 0 || index >= std::ssize(weapon->slotDatas)) return nullptr;
  const Game::SlotData& slot = weapon->slotDatas[index];
  return slot.SlotType == Game::WeaponSlotType::WeaponSlotType_None ? nullptr : &slot;
}

void GemWeaponInfo::Fresh(const std::shared_ptr<Weapon>& shown) {
  weapon = shown;
  const bool noSlots = weapon->slotDatas.empty();
  txtNoSlot->GetGameObject()->SetActive(noSlots);
  gemInfo->Source()->SetActive(!noSlots);
  if (noSlots) {
    txtNoSlot->SetText(
        ExtentionNorra::ToI18n(weapon->config->starsLevel == kSlotsOfThreeStars ? "WeaponSRNoSlot" : "WeaponNoSlot"));
    return;
  }
  // Runs over the cells, not the slot records. With five cells and three slots, cells 3 and 4 get
  // an empty template instead of keeping a former weapon's slot.
  for (int i = 0; i < gemInfo->Count(); ++i) {
    const Handle<SlotInfo> cell = gemInfo->At(i);
    cell->SetWeapon(weapon);
    const Game::SlotData* slot = SlotOf(i);
    cell->SetTemplate(slot ? std::optional(*slot) : std::nullopt);
  }
}

void GemWeaponInfo::OnClickSlot(int index) {
  const Game::SlotData* slot = SlotOf(index);
  if (!slot) return;
  // Set before onSlotSelect, so that a gem selected while the bag is being narrowed finds
  // clickSelectSlot filled and AutoSelect leaves the tapped slot alone.
  clickSelectSlot = index;
  ShowSelect(index);
  onSlotSelect(slot->SlotType);
}

// Marks one cell and shows the gem set in it. A negative index marks none and also forgets the
// tapped slot; an index from AutoSelect leaves clickSelectSlot untouched, so the next gem may move
// the mark.
void GemWeaponInfo::ShowSelect(int index) {
  curSelectSlot = index;
  for (int i = 0; i < gemInfo->Count(); ++i) {
    if (const Handle<Transform> mark = gemInfo->At(i)->Source()->GetTransform()->Find("selected")) {
      mark->GetGameObject()->SetActive(i == index);
    }
  }
  if (index < 0) {
    clickSelectSlot = index;
    gemEquipedDetail->Source()->SetActive(false);
    return;
  }
  const Game::SlotData* slot = SlotOf(index);
  if (slot && slot->GemID > 0) {
    gemEquipedDetail->Show(*slot);
  } else {
    gemEquipedDetail->Source()->SetActive(false);
  }
}

void GemWeaponInfo::AutoSelect() {
  // A slot that the player chose holds until the choice is reset.
  if (clickSelectSlot >= 0) return;
  // Stays -1 when the weapon's star level is too low or no slot has the gem's type, and
  // OnSelectGemInBag takes that as the sign to hide the equip button.
  curSelectSlot = -1;
  const Gem& gem = *parentPanel->_gem;
  if (!GemPanel::Fits(*weapon, gem)) return;
  for (int i = 0; i < std::ssize(weapon->slotDatas); ++i) {
    // The first slot of the type wins, filled or not: for slot types 1, 2, 2 and a gem of type 2,
    // slot 1 is marked.
    if (weapon->slotDatas[i].SlotType == gem.slotType) return ShowSelect(i);
  }
}

void GemWeaponInfo::OnSelectGemInBag() {
  if (!parentPanel->_gem) return;
  AutoSelect();
  const Gem& gem = *parentPanel->_gem;
  // A negative curSelectSlot is enough to hide the button. Once a slot has been tapped, ShowType
  // has already limited the bag to gems that fit it.
  gemInBagDetail->Show(parentPanel->_gem, curSelectSlot < 0, !GemPanel::Fits(*weapon, gem));
}

// Gives 0 when no slot is chosen, so a caller can test for 1 or more to learn whether a gem would
// be replaced.
int GemWeaponInfo::SelectSlotGemID() const {
  const Game::SlotData* slot = SlotOf(curSelectSlot);
  return slot ? slot->GemID : 0;
}

void GemWeaponInfo::EquipGem() {
  if (curSelectSlot < 0 || !parentPanel->_gem) return;
  if (Coins() < parentPanel->_gem->config->inlayGold) return UtilGame::ShowGainWay(kCoin);
  EnsureEquip();
}

void GemWeaponInfo::EnsureEquip() {
  const std::shared_ptr<Gem> gem = parentPanel->_gem;
  // Tested here too, because EnsureEquip is public and can be called without going through
  // EquipGem.
  if (Coins() < gem->config->inlayGold) return UtilGame::ShowGainWay(kCoin);
  // Copied because curSelectSlot may change before the reply arrives, and ResetUI sets it to -1
  // before the effect is placed.
  const int slot = curSelectSlot;
  // A refused inlay plays nothing: the request runs no callback on a refusal.
  EquipGemProtocol::SendRPC(Bind(this, [this, slot] { OnInlaid(slot); }), weapon->InstanceID, slot, gem->GemUID);
}

void GemWeaponInfo::OnInlaid(int slot) {
  // Redraws the slots first, so the effect plays over the weapon as it now stands.
  refreshAction();
  const auto effect = CBEffectPool::Instance()->PlayUIEffect(effectPath, kEffectSeconds, false);
  if (!effect || slot >= gemInfo->Count()) return;
  EffectGroup::PlaySfx(effect->Effect());
  effect->Effect()->GetTransform()->SetPosition(gemInfo->At(slot)->icon->GetTransform()->Position());
}

void GemWeaponInfo::GemConfigDetail::ShowConfigData(const std::shared_ptr<Gem>& shown) {
  UtilGame::CreateItem(gem, shown->GemID, 1, false, {Any(shown)});
  name->SetText(shown->config ? shown->config->Name() : "");
  ShowProps(shown->props);
}

void GemWeaponInfo::GemConfigDetail::ShowConfigData(const GemConfig& row) {
  UtilGame::CreateItem(gem, row.gemID, 1, false, {});
  name->SetText(row.Name());
}

// Just the first property is shown; further ones are ignored.
void GemWeaponInfo::GemConfigDetail::ShowProps(const std::vector<Game::IntFloatPairWrap>& props) {
  if (props.empty()) return;
  des->SetText(PropData::GetKeyDes(props.front().Key));
  value->SetText("+" + PropData::GetValueDes(props.front().Key, Fix64::FromFloat(props.front().Value)));
}

void GemWeaponInfo::SlotDetail::Show(const Game::SlotData& slot) {
  if (slot.GemID <= 0) return;
  Source()->SetActive(true);
  // A config row brings only the icon and the name, so the properties come from the slot record
  // itself.
  if (const GemConfig* row = GemConfig::_()->GetData(slot.GemID)) ShowConfigData(*row);
  ShowProps(slot.Props);
}

void GemWeaponInfo::GemDetail::OnReady() {
  GemConfigDetail::OnReady();
  btnEquip->AddClickEvent(Bind(this, &GemDetail::OnClickEquip));
}

void GemWeaponInfo::GemDetail::OnClickEquip() { onClickEquip(); }

void GemWeaponInfo::GemDetail::Show(const std::shared_ptr<Gem>& shown, bool hideBtn, bool levelout) {
  // The slot must be settled before this call, since the button's text further down depends on the
  // slot marked at that moment.
  if (shown->GemID < 1) return;
  Source()->SetActive(true);
  ShowConfigData(shown);
  btnEquip->Source()->SetActive(!hideBtn);
  txtCostGold->GetGameObject()->SetActive(!hideBtn);
  tips->GetGameObject()->SetActive(hideBtn);
  if (hideBtn) {
    // A star level that is too low takes precedence over a missing slot type. In the second case
    // the type's number is part of the text key, so type 2 looks up cant_equip_gem_type_2.
    tips->SetText(ExtentionNorra::ToI18n(
        levelout ? "cant_equip_gem_by_level" : Format("cant_equip_gem_type_{0}", static_cast<int>(shown->slotType))));
    return;
  }
  const int price = shown->config ? shown->config->inlayGold : 0;
  txtCostGold->SetText(std::to_string(price));
  // Holding exactly the price is enough: 500 coins against a price of 500 stay white, while 499
  // turn red.
  txtCostGold->SetColor(Coins() < price ? kShort : Color::kWhite);
  const Handle<GemWeaponInfo> slots = GetParent<GemWeaponInfo>();
  const bool replaces = slots && slots->SelectSlotGemID() >= 1;
  txtEquip->SetText(ExtentionNorra::ToI18n(replaces ? "SlotReplace" : "SlotInlay"));
}

}  // namespace vorda
