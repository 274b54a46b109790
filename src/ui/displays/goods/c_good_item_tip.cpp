/*
 * Shows the details of one item in a window. Open gets the window and passes the item to Refresh,
 * which stores the item and the extra values and then fills the header, the description, the gem,
 * dish and weapon sections and the footer from those two fields. MidWeapon must run after Up
 * because it hides header texts that Up shows. The script override comes last, so that it finds
 * the tip filled.
 */
#include "ui/displays/goods/c_good_item_tip.h"

#include <memory>

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "design/food/food_config.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_trait_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/records/constants.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "script/vorda_lua.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kOverrideScript[] = "UIMain/CGoodItemTipOverride";
/// Ids up to this are the game's own currencies and counters.
constexpr int kLastCustomItem = 9;
/// The premium stones, shown with the diamonds.
constexpr int kStoneItem = 101;

bool Is(const ItemConfig& item, ItemType type) { return item.ItemType == type; }

// Turns a zero-based index into the one-based name, so 0 finds "item1". Null when the group has no
// such child.
Handle<GameObject> Row(Handle<GameObject> group, int index) {
  return group->FindChild("item" + std::to_string(index + 1));
}

void SetText(Handle<GameObject> row, std::string_view child, const std::string& text) {
  // A row without the child is skipped silently, but a child that exists must carry a Text.
  if (const Handle<GameObject> part = row->FindInTree(child)) part->GetComponent<engine::Text>()->SetText(text);
}

}  // namespace

void CGoodItemTip::Open(const ItemConfig* config, std::vector<Any> objects) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (!ui || !config) return;
  if (const Handle<CGoodItemTip> tip = ui->OpenWindow<CGoodItemTip>(-1)) tip->Refresh(config, std::move(objects));
}

int CGoodItemTip::GetLayout() const { return 999; }

bool CGoodItemTip::IgnoreLayerCount() const { return true; }

void CGoodItemTip::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBlank->AddClickEvent(Bind(this, &CGoodItemTip::BlankClick));
}

void CGoodItemTip::OnDispose() {
  CBBridgePanelBase::OnDispose();
  // Lets go of the override script's table when the tip goes away.
  m_luaTable = LuaTable();
}

void CGoodItemTip::BlankClick() { CBGameUIManager::Instance()->CloseWindow<CGoodItemTip>(); }

void CGoodItemTip::Refresh(const ItemConfig* config, std::vector<Any> objects) {
  // Each section also switches off what does not apply to this item, and the header shows again what a weapon hid: a
  // tip filled again while open would otherwise keep the sections of the item before, a dish's rows under a gem.
  _ItemConfig = config;
  _objects = std::move(objects);
  Up();
  MidDes();
  MidGem();
  MidFood();
  MidWeapon();
  Down();
  RunOverride();
}

void CGoodItemTip::ShowItem(Handle<Transform> root, const std::string& title, const std::string& value) {
  if (!root) return;
  SetText(root->GetGameObject(), "title", title);
  SetText(root->GetGameObject(), "value", value);
}

void CGoodItemTip::Up() {
  const ItemConfig& item = *_ItemConfig;
  // These three kinds bring a whole widget of their own, created inside the frame, so the plain
  // icon is hidden for them.
  const bool hasWidget = Is(item, ItemType::GOODS_TYPE_WEAPON) || Is(item, ItemType::GOODS_TYPE_GEM) ||
                         Is(item, ItemType::GOODS_TYPE_CARD);
  imgIcon->GetGameObject()->SetActive(!hasWidget);
  if (hasWidget) {
    UtilGame::CreateItem(Item_bgg->GetRectTransform(), item.ItemID, 1, false);
  } else {
    ExtentionNorra::ClearChild(Item_bgg);  // the widget of an earlier item
    UtilGame::ShowImage(imgIcon, item.Icon);
    UtilGame::ShowImage(Item_bgg, item.QualityResBgg());
  }
  txtName->SetText(item.Name());
  // Id 9 still gets the common label, while id 10 gets the name of its own type.
  txtType->SetText(item.ItemID <= kLastCustomItem ? ToI18n("GOODS_TYPE_CUSTOM_1") : item.ItemTypeName());
  if (Is(item, ItemType::GOODS_TYPE_RECIPE)) {
    if (const RecipeConfig* recipe = RecipeConfig::_()->GetData(item.ItemID)) {
      txtType->SetText(txtType->GetText() + ":" + recipe->FoodTypeName());
    }
  }
  txtType->GetGameObject()->SetActive(true);

  const Handle<PlayerResources> player = PlayerResources::Instance();
  txtHoldCount->GetGameObject()->SetActive(true);
  // This item's text takes both balances, the diamonds' own item takes one, and the rest are
  // counted among the player's items.
  if (item.ItemID == kStoneItem) {
    txtHoldCount->SetText(_ToI18nFormate("HoldItemCountSp", player->Penglaishi, player->Diamond));
  } else if (item.ItemID == Game::GOODS_ID::GOODS_ID_RMB) {
    txtHoldCount->SetText(_ToI18nFormate("HoldItemCount", player->Diamond));
  } else {
    txtHoldCount->SetText(_ToI18nFormate("HoldItemCount", player->GetItemCount(item.ItemID)));
  }
}

void CGoodItemTip::MidDes() {
  const std::string des = _ItemConfig->Des();
  txtDes->SetText(des);
  // Weapons and dishes are told in their own sections, so their description stays hidden even when
  // there is one.
  const bool ownSection = Is(*_ItemConfig, ItemType::GOODS_TYPE_WEAPON) || Is(*_ItemConfig, ItemType::GOODS_TYPE_FOOD);
  Des->SetActive(!des.empty() && !ownSection);
}

void CGoodItemTip::MidGem() {
  const GemConfig* gem =
      Is(*_ItemConfig, ItemType::GOODS_TYPE_GEM) ? GemConfig::_()->GetData(_ItemConfig->ItemID) : nullptr;
  // The parent is switched rather than the text, so whatever sits beside the text hides with it.
  txtGemEffect->GetGameObject()->Parent()->SetActive(gem != nullptr);
  if (gem) txtGemEffect->SetText(gem->PropEffectDes());
}

void CGoodItemTip::MidFood() {
  const bool isDish = Is(*_ItemConfig, ItemType::GOODS_TYPE_FOOD);
  Food->SetActive(isDish);
  if (!isDish) return;
  const FoodConfig* dish = FoodConfig::_()->GetData(_ItemConfig->ItemID);
  // A named empty list lets props refer to either choice without a copy; a dish without a config
  // then hides its rows.
  const std::vector<PropData> none;
  const std::vector<PropData>& props = dish ? dish->PropList : none;
  for (int i = 0; i <= MAX_FOOD; ++i) {
    const Handle<GameObject> row = Row(Food, i);
    if (!row) continue;
    // With two properties, item1 and item2 show and the later rows hide, even if an earlier dish
    // had filled them.
    const bool shown = i < static_cast<int>(props.size());
    row->SetActive(shown);
    if (shown) ShowItem(row->GetTransform(), props[i].KeyDes(), "+" + props[i].ValueDes());
  }
}

void CGoodItemTip::MidWeapon() {
  const bool isWeapon = Is(*_ItemConfig, ItemType::GOODS_TYPE_WEAPON);
  TWeapon->SetActive(isWeapon);
  if (!isWeapon) return;
  txtHoldCount->GetGameObject()->SetActive(false);
  txtType->GetGameObject()->SetActive(false);

  // Only a single extra value that holds a weapon counts as owned; otherwise the tip describes the
  // design alone.
  const std::shared_ptr<Weapon>* owned =
      _objects.size() == 1 ? _objects.front().Find<std::shared_ptr<Weapon>>() : nullptr;
  const Weapon* weapon = owned ? owned->get() : nullptr;
  const WeaponConfig* design = WeaponConfig::_()->GetData(_ItemConfig->ItemID);
  if (design) {
    UtilGame::ShowImage(TWeapon->FindInTree("imgWeaponClass")->GetComponent<engine::Image>(), design->ImgClassRes());
    SetText(TWeapon, "txtWeaponClassName", design->ClassName());
  }

  const Handle<GameObject> attack = Row(TWeapon, 0);
  if (weapon) attack->SetActive(true);
  // Without the weapon's own values or its row there is no attack to tell.
  if (weapon || design) {
    ShowItem(attack->GetTransform(), ToI18n("PropName-atk"), weapon ? weapon->AttackText() : design->attack.ToString());
  }

  const Handle<GameObject> base = Row(TWeapon, 1);
  // The random property belongs to an owned weapon, so a mere design has none to show.
  base->SetActive(weapon != nullptr);
  if (weapon) ShowItem(base->GetTransform(), weapon->BasePropertyRandomName(), weapon->BasePropertyRandomValue());

  // ShowWeaponTrait reads the design without testing it, so it must exist here.
  if (design) ShowWeaponTrait(Row(TWeapon, 2), weapon);
  ShowGemSlots(Row(TWeapon, 3), weapon);
}

void CGoodItemTip::ShowWeaponTrait(Handle<GameObject> row, const Weapon* weapon) {
  const WeaponConfig* design = WeaponConfig::_()->GetData(_ItemConfig->ItemID);
  row->SetActive(design->CanSoul());
  if (!design->CanSoul()) return;
  // The owned weapon's trait goes first; a mere design, or a weapon without a trait, falls back on
  // the one that belongs to the design's skill.
  const std::optional<Xeno> trait =
      weapon && weapon->weaponTrait ? weapon->weaponTrait : Xeno::GetWeaponTrait(design->SkillID, 1);
  if (!trait || !trait->config) return;
  // At SoulLevel 0, or without a weapon, the name is wrapped in the not-unlocked text; the
  // description shows either way.
  const bool unlocked = weapon && weapon->SoulLevel > 0;
  const std::string name = trait->config->Name();
  SetText(row, "txtName", unlocked ? name : _ToI18nFormate("TraidNotUnlock", name));
  SetText(row, "txtDes", trait->config->desc());
}

void CGoodItemTip::ShowGemSlots(Handle<GameObject> row, const Weapon* weapon) {
  if (!weapon || weapon->slotDatas.empty()) return ExtentionNorra::ClearChild(row);
  // A tip that is kept has no row left to fill once a weapon without slots has emptied it.
  const Handle<GameObject> slots = row->FindChild("gemInfo");
  if (!slots) return;
  SetText(row, "txtTitle", ToI18n("tips_demcount"));
  // One picture a slot: the picture of each of the slots' own objects that has one.
  std::vector<Handle<engine::Image>> images;
  // Only direct children count, in their order, so the first picture belongs to the first slot.
  for (const Handle<Transform> slot : slots->GetTransform()->Children()) {
    if (const Handle<engine::Image> image = slot->GetComponent<engine::Image>()) images.push_back(image);
  }
  // With four pictures and two slots, the second of type None, only the first picture shows: the
  // second is unused and the others lie past the end of the slots.
  for (std::size_t i = 0; i < images.size(); ++i) {
    const bool used =
        i < weapon->slotDatas.size() && weapon->slotDatas[i].SlotType != Game::WeaponSlotType::WeaponSlotType_None;
    images[i]->GetGameObject()->SetActive(used);
    if (used) UtilGame::ShowImage(images[i], GemConfig::GetBg(static_cast<int>(weapon->slotDatas[i].SlotType)));
  }
}

void CGoodItemTip::Down() {
  // getway holds a text key rather than the text itself; an empty one hides the footer.
  const bool known = !_ItemConfig->getway.empty();
  Getway->SetActive(known);
  if (known) txtGetway->SetText(ToI18n(_ItemConfig->getway));
}

void CGoodItemTip::RunOverride() {
  // Dropped first, so that without an override script the tip does not hold on to the table of an
  // earlier refresh.
  m_luaTable = LuaTable();
  if (!VordaLua::ReadFile(kOverrideScript)) return;
  m_luaTable = VordaLua::Load(kOverrideScript);
  // The script has to define Setup, which gets this tip and may change what the sections filled.
  m_luaTable.Get<LuaFunction>("Setup").Call(Handle<CGoodItemTip>(this));
}

}  // namespace vorda
