/*
 * Checks the views that present an item inside a larger layout: plain tips, owned-of-needed
 * counts, short and unknown tips, and the cell of a needed item. The fixture builds the layout by
 * hand under an open window, with child nodes named as the views expect them. A test attaches a
 * view to one of these nodes through View, hands it an item with Fresh, and reads the texts,
 * sprites and active flags that result. Passing null to Fresh hides the view, which is checked for
 * three of the kinds.
 */
#include "ui/displays/goods/item_tips.h"

#include <gmock/gmock.h>

#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/items/need_item.h"
#include "design/weapons/weapon_config.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/displays/goods/c_good_base.h"
#include "ui/displays/goods/c_good_weapon.h"
#include "ui/displays/item_widgets.h"

namespace vorda {
namespace {

constexpr int kEmber = 10008;

class ItemTipsViews : public testing::Test {
 protected:
  // The body runs after the members declared at the bottom are initialised, so the window is open
  // and row exists by the time nodes are added to it.
  ItemTipsViews() {
    // A row of four plain views with a placeholder in the first, and one of every other kind.
    for (const char* name : {"tip0", "tip1", "tip2", "tip3", "count", "short", "unknown", "need"}) Node(row, name);
    Node(row->FindChild("tip0"), "placeholder");
    // Node returns what it made, so the inner call creates itemIcon and the outer one puts the
    // placeholder inside it.
    Node(Node(row->FindChild("count"), "itemIcon"), "placeholder");
    Node(row->FindChild("count"), "itemCount")->AddComponent<engine::Text>();
    Node(row->FindChild("short"), "imgIcon")->AddComponent<engine::Image>();
    Node(row->FindChild("short"), "txtCount")->AddComponent<engine::Text>();
    Node(row->FindChild("unknown"), "imgItem")->AddComponent<engine::Image>();
    Node(row->FindChild("unknown"), "rtfmUnknown");
    Node(row->FindChild("need"), "imgIcon")->AddComponent<engine::Image>();
    Node(row->FindChild("need"), "txtCount")->AddComponent<engine::Text>();
  }

  static Handle<GameObject> Node(Handle<GameObject> parent, const char* name) {
    const auto node = GameObject::Create<RectTransform>(name, parent->GetTransform());
    RectTransform::Of(node)->SetSizeDelta({100, 100});
    return node;
  }

  // Attaches a view of type T to the named child of row. A frame passes before it returns, and the
  // tests look right afterwards for placeholders that should be gone.
  template <class T>
  Handle<T> View(const char* name) {
    const auto view = holder->AddView<T>(row->FindChild(name));
    test::StepFrames();
    return view;
  }

  /// The widget that a view has built, if any.
  Handle<CGoodBase> Widget(Handle<CBView> view) const { return view->Source()->GetComponentInChildren<CGoodBase>(); }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  // This window only lends a place in the UI and a parent for the added views; its own content is
  // not checked.
  Handle<CBView> holder = ui->OpenWindow("SampleLetterPanel").As<CBView>();
  Handle<GameObject> row = Node(holder->Source(), "row");
};

TEST_F(ItemTipsViews, ARowShowsTheItemsItHasAndHidesTheRest) {
  std::vector<Handle<ItemTips>> tips;
  for (const char* name : {"tip0", "tip1", "tip2", "tip3"}) tips.push_back(View<ItemTips>(name));
  EXPECT_FALSE(row->FindChild("tip0/placeholder")) << "the layout's placeholder is cleared";

  // Two items for four views: the first two stay active and the last two are hidden.
  UtilGame::ShowItem(tips, {std::make_shared<Item>(kEmber, 3), std::make_shared<Item>(kEmber, 7)});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tips[i]->Source()->IsActiveSelf(), i < 2) << i;
  ASSERT_TRUE(Widget(tips[1]));

  // The colour has to reach the number inside the widget that the tip built, so the widget is
  // asserted first.
  tips[1]->SetCountColor(Color(0, 1, 0, 1));
  const auto numbers = tips[1]->Source()->FindInTree("txtNum")->GetComponent<engine::Text>();
  EXPECT_EQ(numbers->GetColor(), Color(0, 1, 0, 1));
  // The cast gives the null a type, so the call picks the Fresh that takes an Item.
  tips[1]->Fresh(static_cast<const Item*>(nullptr), false);
  EXPECT_FALSE(tips[1]->Source()->IsActiveSelf());
}

TEST_F(ItemTipsViews, AWeaponComesWithThePlayersOwnWeaponEvenWithoutOwnCounts) {
  const auto& weapons = store->WeaponList();
  // The weapon needs a level of at least 1 so that the widget has a "+N" to show.
  const auto enhanced = std::ranges::find_if(weapons, [](const auto& weapon) { return weapon->Level >= 1; });
  ASSERT_NE(enhanced, weapons.end());
  Item item((*enhanced)->config->WeaponPrototypeId, 1);
  // The instance id ties the item to this one owned weapon; the prototype id alone names only its
  // kind.
  item.ItemUID = (*enhanced)->InstanceID;
  const auto tip = View<ItemTips>("tip0");
  tip->Fresh(&item, false);
  const auto widget = tip->Source()->GetComponentInChildren<CGoodWeapon>();
  ASSERT_TRUE(widget);
  EXPECT_EQ(widget->txtStrong->GetText(), "+" + std::to_string((*enhanced)->Level)) << "the owned weapon's level";
}

TEST_F(ItemTipsViews, ACountTipShowsTheOwnedCountInRedWhileItFallsShort) {
  const auto tip = View<ItemCountTips>("count");
  EXPECT_FALSE(row->FindChild("count/itemIcon/placeholder"));
  const int owned = store->GetItemCount(kEmber);
  ASSERT_GT(owned, 0);

  // With 4 owned, a need of 6 gives a red 4 followed by "/6", and a need of 4 gives a plain "4/4".
  const struct {
    int need;
    std::string text;
  } cases[] = {{owned + 2, Format("<color=#FF0000>{0}</color>/{1}", owned, owned + 2)},
               {owned, Format("{0}/{0}", owned)}};
  for (const auto& c : cases) {
    const Item item(kEmber, c.need);
    tip->Fresh(&item, false);
    EXPECT_EQ(tip->itemCount->GetText(), c.text);
  }
  ASSERT_TRUE(Widget(tip));
  // The tip writes the numbers in its own itemCount, so the icon must not add a second count.
  EXPECT_FALSE(Widget(tip)->GetGameObject()->FindInTree("txtNum")->IsActiveSelf()) << "the icon shows no count";
}

TEST_F(ItemTipsViews, AShortTipAndAnUnknownTip) {
  const Item item(kEmber, 12);
  const auto brief = View<ItemShortTips>("short");
  brief->Fresh(&item);
  EXPECT_EQ(brief->txtCount->GetText(), "X12");
  EXPECT_TRUE(brief->imgIcon->GetSprite());

  const auto unknown = View<ItemUnknown>("unknown");
  // One view goes through both states, so the mark must also disappear again.
  for (const bool isUnknown : {true, false}) {
    unknown->Fresh(&item, isUnknown);
    EXPECT_EQ(unknown->rtfmUnknown->GetGameObject()->IsActiveSelf(), isUnknown);
  }
  EXPECT_TRUE(row->FindChild("unknown/imgItem")->GetComponentInChildren<CGoodBase>());
  // A null item hides the whole view, even with the unknown flag set.
  unknown->Fresh(nullptr, true);
  EXPECT_FALSE(unknown->Source()->IsActiveSelf());
}

TEST_F(ItemTipsViews, ANeededItemShowsItsSmallIconAndWhatIsHeldOfTheNeed) {
  const auto cell = View<NeedSamllItem>("need");
  // One more than the player holds, so the need is just missed.
  const NeedItem need(kEmber, store->GetItemCount(kEmber) + 1);
  cell->Fresh(&need);
  EXPECT_EQ(cell->txtCount->GetText(), need.DesNeedCount());
  ASSERT_TRUE(cell->imgIcon->GetSprite());
  // The sprite is named after the last part of its path. Without a slash, rfind gives npos, adding
  // 1 wraps to 0, and the whole path is compared.
  EXPECT_EQ(cell->imgIcon->GetSprite()->Name(),
            need.config->SmallIcon().substr(need.config->SmallIcon().rfind('/') + 1));
  cell->Fresh(nullptr);
  EXPECT_FALSE(cell->Source()->IsActiveSelf());
}

TEST_F(ItemTipsViews, ANeededItemWithoutItsSmallIconSaysSoInTheLog) {
  const auto cell = View<NeedSamllItem>("need");
  NeedItem need(kEmber, 1);
  // The changed icon goes into a copy, so the shared design row keeps its own. The copy has to
  // outlive the call to Fresh, since need only points to it.
  ItemConfig withoutIcon = *need.config;
  withoutIcon.Icon = "icon/item/nothing";
  need.config = &withoutIcon;
  // Announced before Fresh, which logs the error. The small icon's path is the icon's with "_s"
  // added, so "icon/item/nothing" is reported as "icon/item/nothing_s".
  test::ExpectError(std::to_string(kEmber) + "资源缺失icon = icon/item/nothing_s");
  cell->Fresh(&need);
  EXPECT_FALSE(cell->imgIcon->GetSprite());
}

}  // namespace
}  // namespace vorda
