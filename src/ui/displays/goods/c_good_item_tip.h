#pragma once

#include <string>
#include <vector>

#include "engine/object/any.h"
#include "script/binding/lua_table.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class ItemConfig;
class Weapon;

/// The popup that describes one item: its header, its description, what a gem, a dish or a weapon does, and where to
/// get it. Every fill sets each section, shown or hidden, so a tip that is kept shows only the item it was given.
class CGoodItemTip : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Opens the tip over whatever is shown and fills it.
  static void Open(const ItemConfig* config, std::vector<Any> objects);

  /// `objects` holding the player's own weapon alone has a weapon's tip show that weapon's values.
  void Refresh(const ItemConfig* config, std::vector<Any> objects);
  /// Sets the "title" and "value" of a row, when there is one.
  static void ShowItem(Handle<Transform> root, const std::string& title, const std::string& value);

  /// The last index of the rows of a dish and of a weapon.
  static constexpr int MAX_FOOD = 5;
  static constexpr int MAX_Weapon = 5;

  BIND Handle<engine::Text> txtName;
  BIND Handle<engine::Text> txtType;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Image> Item_bgg;
  BIND Handle<engine::Text> txtHoldCount;
  BIND_INACTIVE Handle<GameObject> Des;
  BIND Handle<engine::Text> txtDes;
  BIND Handle<engine::Text> txtGemEffect;
  BIND_INACTIVE Handle<GameObject> Food;
  BIND_INACTIVE Handle<GameObject> TWeapon;
  BIND_INACTIVE Handle<GameObject> Getway;
  BIND Handle<engine::Text> txtGetway;
  BIND Handle<CBBridgeButton> btnBlank;
  // Left for the override script.
  BIND Handle<engine::Text> txtTrainingValue;
  BIND Handle<engine::Image> Icon_property_1;
  BIND Handle<engine::Image> Icon_property_2;
  BIND_INACTIVE Handle<GameObject> Book;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;
  void OnDispose() override;

 private:
  void Up();
  void MidDes();
  void MidGem();
  void MidFood();
  void MidWeapon();
  void Down();
  void RunOverride();
  void BlankClick();

  void ShowWeaponTrait(Handle<GameObject> row, const Weapon* weapon);
  void ShowGemSlots(Handle<GameObject> row, const Weapon* weapon);

  const ItemConfig* _ItemConfig = nullptr;
  std::vector<Any> _objects;
  /// The override script's table of the last fill.
  LuaTable m_luaTable;
};

}  // namespace vorda
