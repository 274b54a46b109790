// The forge, enhancement, soul merge and gem screens against the stand-in: what they predict, and what a refusal
// leaves of them.
#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "core/events/event_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_forging_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/crafting/smithy/equip_enhance_panel.h"
#include "features/crafting/smithy/equip_soul_panel.h"
#include "features/crafting/smithy/gem_panel.h"
#include "features/crafting/smithy/weapon_forging_panel.h"
#include "net/session_fixture.h"
#include "net/transport/request_codes.h"
#include "player/bag/gem.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/displays/goods/c_good_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using namespace ServerCSCmdsCodes;
using testing::ElementsAre;

// Item ids as the player's store counts them. Iron appears in the enhancement's list as an entry
// that is not a weapon, and the tests' sums take one iron as 100 experience.
constexpr int kIron = 10001;
constexpr int kCoin = 2;
// Weapon prototypes that the tests look up among the player's weapons. The plain sword has to be
// there unworn at least twice, since one copy is enhanced or merged and another is its material;
// the fine one has to be worn by a card.
constexpr int kPlainSword = 40021;
constexpr int kFineSword = 40022;

// Gives each test a logged-in player, a running UI and the filled store. The members ui and store
// have initializers, so both exist before the constructor's body logs in and fills the store.
class Smithy : public SessionTest {
 protected:
  Smithy() {
    // The name has to stand in the user data before the login that uses it, and the store is
    // filled from the host's player only after that.
    session->UserData().username = "veteran";
    LogIn();
    store->Init(host->player);
  }

  /// A weapon of the veteran's that no card wears.
  std::shared_ptr<Weapon> Spare(int weaponID, int skip = 0) const {
    // The order of the conditions matters: skip is lowered only for a weapon that already has the
    // right prototype and no card. Spare(id, 1) thus passes over the first match (1 is not 0, then
    // it drops to 0) and returns the second. With too few matches the result is null.
    for (const std::shared_ptr<Weapon>& weapon : store->WeaponList()) {
      if (weapon->config->WeaponPrototypeId == weaponID && weapon->CardUID == 0 && skip-- == 0) return weapon;
    }
    return nullptr;
  }

  // Takes the first match in the store's order, whichever card wears it, and gives null when no
  // card does.
  std::shared_ptr<Weapon> Worn(int weaponID) const {
    for (const std::shared_ptr<Weapon>& weapon : store->WeaponList()) {
      if (weapon->config->WeaponPrototypeId == weaponID && weapon->CardUID != 0) return weapon;
    }
    return nullptr;
  }

  /// The enhancement screen's cell that shows the entry that `shows` picks.
  static Handle<EquipEnhancePanel::EquipView> CellOf(Handle<EquipEnhancePanel> screen,
                                                     const std::function<bool(const WeaponResource&)>& shows) {
    // The loop has no count of its own: it ends at the first index for which the grid gives no
    // cell. Cells without data are passed over, because Data() is read only after HasData(). The
    // null at the end is why callers assert the cell before they tap it.
    for (int i = 0; const Handle<EquipEnhancePanel::EquipView> cell = screen->gridWeapon->GetItem(i); ++i) {
      if (cell->HasData() && shows(cell->Data())) return cell;
    }
    return nullptr;
  }

  // Runs the session until the request with this code has its answer. A refusal counts as an
  // answer too, so this tells nothing of success; the tests read that from the store or the screen
  // afterwards.
  bool Acknowledged(int16_t code) {
    return RunUntil([&] { return !session->IsOpCodeUnAcked(code); });
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = PlayerResources::Instance();
};

TEST_F(Smithy, TheIconsOfTheMaterialListsAndSlotsOpenTheirTips) {
  // The screen takes its weapon from this static field, so it has to be set before the window
  // opens. With null in it the enhancement closes itself again.
  EquipEnhancePanel::weapon = Spare(kPlainSword);
  const Handle<EquipEnhancePanel> enhance = ui->OpenWindow<EquipEnhancePanel>(false);
  test::StepFrames();
  EXPECT_TRUE(test::IconsOpenTheirTips(enhance->gridWeapon->Source())) << "the enhancement's materials";

  EquipSoulPanel::weapon = Spare(kPlainSword);
  const Handle<EquipSoulPanel> soul = ui->OpenWindow<EquipSoulPanel>(false);
  test::StepFrames();
  EXPECT_TRUE(test::IconsOpenTheirTips(soul->gridWeapon->Source())) << "the soul merge's materials";
  EXPECT_TRUE(test::IconsOpenTheirTips(soul->costWeaponView->GetGameObject())) << "the chosen material";
  EXPECT_TRUE(test::IconsOpenTheirTips(soul->costItemView->GetGameObject())) << "the needed item";
}

TEST_F(Smithy, TheEnhancementReachesThePredictedLevelForThePredictedPrice) {
  // Two different copies of one prototype: the first is enhanced, the second is fed to it. As they
  // share the kind, the bonus for the same kind applies.
  const std::shared_ptr<Weapon> sword = Spare(kPlainSword);
  const std::shared_ptr<Weapon> other = Spare(kPlainSword, 1);
  EquipEnhancePanel::weapon = sword;
  const Handle<EquipEnhancePanel> screen = ui->OpenWindow<EquipEnhancePanel>(false);
  test::StepFrames();
  ASSERT_FALSE(screen->IsChecked());
  EXPECT_FALSE(screen->txtLevelNext->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(screen->costNormal->IsActiveSelf()) << "nothing chosen costs nothing, in the plain group";
  ASSERT_TRUE(screen->imgQua->GetSprite());
  EXPECT_EQ(screen->imgQua->GetRectTransform()->SizeDelta(), screen->imgQua->GetSprite()->size)
      << "the frame of rarity at its sprite's own size";

  // Two iron of 100 each and a spare of the same kind, which recycles its levels and brings its star's bonus.
  const auto iron =
      CellOf(screen, [](const WeaponResource& entry) { return !entry.isWeapon && entry.itemID == kIron; });
  const auto spare =
      CellOf(screen, [&](const WeaponResource& entry) { return entry.isWeapon && entry.weapon == other; });
  ASSERT_TRUE(iron && spare);
  // Each tap adds one piece, so the two taps on the iron make the 200 in the sum below.
  screen->onClick(iron);
  screen->onClick(iron);
  screen->onClick(spare);
  // The rate is in ten-thousandths, and the fraction is dropped. As an example, a star worth 150
  // at a rate of 2500 gives 150 * 2500 / 10000 = 37, not 37.5.
  const int sameKindBonus = other->config->StarInfo()->addExp * GlobalDesignConfig::WeaponExtraExp() / 10000;
  EXPECT_EQ(screen->TotalExp(), 200 + other->RecycleExp() + sameKindBonus);
  // Both predictions are copied out before the request is sent, because the answer empties the
  // choice and the screen's own figures go with it.
  const int predicted = screen->levelNext;
  const int price = screen->realCostCoin;
  EXPECT_EQ(predicted, sword->GetLevelNext(screen->TotalExp()));
  // At the full price, one point of experience costs one coin.
  EXPECT_EQ(price, screen->TotalExp());

  // The coins are counted before the request, so that the difference afterwards is what the
  // enhancement really took.
  const int coins = store->GetItemCount(kCoin);
  screen->OnOk();
  ASSERT_TRUE(Acknowledged(WEAPON_ENHANCE));
  // The weapon is looked up again by its id, so the check reads what the store holds after the
  // answer and not merely what the test held before it.
  EXPECT_EQ(store->GetWeapon(sword->InstanceID)->Level, predicted);
  EXPECT_EQ(coins - store->GetItemCount(kCoin), price);
  EXPECT_FALSE(store->GetWeapon(other->InstanceID)) << "the spare is used up";
  EXPECT_FALSE(screen->IsChecked()) << "the choice is emptied";
}

// The delayed call is the screen's own state, which no template fills and no copy of the screen takes.
TEST_F(Smithy, ALevelRisingEnhancementShowsItsDisplayAMomentAfterItsAnswer) {
  // The field is found by its name as text, so a renamed member fails here at run time and not
  // when compiling. The assertion has to stop the test, since the next line follows the pointer.
  const engine::Class::Member* delayed = engine::ClassOf<EquipEnhancePanel>().FindField("levelUpShow");
  ASSERT_NE(delayed, nullptr);
  EXPECT_FALSE(delayed->field->Is(engine::Field::kSerialized));
  const std::shared_ptr<Weapon> sword = Spare(kPlainSword);
  EquipEnhancePanel::weapon = sword;
  const Handle<EquipEnhancePanel> screen = ui->OpenWindow<EquipEnhancePanel>(false);
  test::StepFrames();
  const auto iron =
      CellOf(screen, [](const WeaponResource& entry) { return !entry.isWeapon && entry.itemID == kIron; });
  ASSERT_TRUE(iron);
  // Feeds in all the iron there is, one piece a tap, to be sure of at least one new level. The
  // count is read again on each pass, so this relies on a tap leaving itemCount as it was.
  for (int i = 0; i < iron->Data().itemCount; ++i) screen->onClick(iron);
  // Guards the test's premise: without a rise in level there would be no display to wait for.
  ASSERT_GT(screen->levelNext, sword->Level);
  screen->OnOk();
  ASSERT_TRUE(Acknowledged(WEAPON_ENHANCE));
  // Right after the answer the display is only scheduled. It has to be still hidden here and shown
  // 1.6 seconds later, so the delay lies between the two.
  EXPECT_TRUE(screen->IsLevelUpComing());
  EXPECT_FALSE(screen->upgradeDisplay->Source()->IsActiveSelf());
  test::StepSeconds(1.6);
  EXPECT_TRUE(screen->upgradeDisplay->Source()->IsActiveSelf());
  EXPECT_FALSE(screen->IsLevelUpComing());
}

TEST_F(Smithy, TheLevelUpDisplayShowsANewPropertyInGreenAndARaisedOneInWhite) {
  EquipEnhancePanel::weapon = Spare(kPlainSword);
  const Handle<EquipEnhancePanel> screen = ui->OpenWindow<EquipEnhancePanel>(false);
  test::StepFrames();
  // Any row of the table serves, since only the colours are checked; the table must just not be
  // empty.
  const WeaponSubPropertyConfig* sub = *WeaponSubPropertyConfig::_()->Rows().begin();
  const Handle<EquipEnhanceLevelUpExtraPropItem> row = screen->upgradeDisplay->extraprops->At(0);
  // A new property is marked by add alone and has no earlier level to give.
  row->SetTemplate(EquipEnhanceLevelUpExtraProp{.add = true, .propId = sub->id, .nowLevel = sub->level});
  EXPECT_EQ(row->txtExtraName->GetColor(), Color(0, 1, 0, 1));
  EXPECT_EQ(row->txtExtraCur->GetColor(), Color(0, 1, 0, 1));
  // The level before and the level now are equal on purpose: the white comes from add being false,
  // not from a comparison of the two levels.
  row->SetTemplate(
      EquipEnhanceLevelUpExtraProp{.add = false, .propId = sub->id, .preLevel = sub->level, .nowLevel = sub->level});
  EXPECT_EQ(row->txtExtraName->GetColor(), Color::kWhite);
  EXPECT_EQ(row->txtExtraCur->GetColor(), Color::kWhite);
}

TEST_F(Smithy, TheEnhancementOpenedByNameWithNoWeaponClosesAtOnce) {
  EquipEnhancePanel::weapon = nullptr;
  // Opened by the class name as text, the way open to a caller that does not have the type.
  // Opening must bear the null weapon, and the frame after it must find the screen gone from the
  // active panels.
  ui->OpenWindow("EquipEnhancePanel", false);
  test::StepFrames();
  EXPECT_THAT(ui->GetActivePanels(), testing::Not(testing::Contains(ui->GetPanel<EquipEnhancePanel>())));
}

// The screen's choice changes by the cell that was tapped, which a script hands it as the cell itself.
TEST_F(Smithy, AScriptChangesTheEnhancementChoiceByTheCell) {
  EquipEnhancePanel::weapon = Spare(kPlainSword);
  const Handle<EquipEnhancePanel> screen = ui->OpenWindow<EquipEnhancePanel>(false);
  test::StepFrames();
  const auto iron =
      CellOf(screen, [](const WeaponResource& entry) { return !entry.isWeapon && entry.itemID == kIron; });
  ASSERT_TRUE(iron);
  LuaEnv lua;
  // The cell goes to the script as an object and comes back to onClick as the same cell, so the
  // screen can read its entry just as after a real tap.
  lua.Global().Set("screen", screen);
  lua.Global().Set("cell", iron);
  lua.DoString("screen:onClick(cell) screen:onClick(cell)", "test");
  // The choice keeps one entry for each item id with its count: two taps make a single pair with
  // 2, and a reducing tap brings it to 1.
  EXPECT_THAT(screen->items, ElementsAre(std::pair(kIron, 2)));
  lua.DoString("screen:onClickReduce(cell)", "test");
  EXPECT_THAT(screen->items, ElementsAre(std::pair(kIron, 1)));
}

// The opener's weapon and close action are static fields, which a script reads and sets by name.
TEST_F(Smithy, ScriptsHandTheWeaponScreensTheirWeaponAndCloseActionByName) {
  const std::shared_ptr<Weapon> sword = Spare(kPlainSword);
  // The same weapon goes into all three fields, so one id answers for each value that the script
  // returns.
  EquipEnhancePanel::weapon = sword;
  EquipSoulPanel::weapon = sword;
  GemPanel::curWeapon = sword;
  LuaEnv lua;
  // The script both writes and reads the static fields. Each function appends its word to the Lua
  // global closed, so the final text shows which actions ran and in what order.
  const std::vector<Any> read = lua.DoString(
      "closed = ''\n"
      "vorda.EquipEnhancePanel.CloseAction = function() closed = closed .. 'enhance ' end\n"
      "vorda.EquipSoulPanel.CloseAction = function() closed = closed .. 'soul ' end\n"
      "vorda.GemPanel.CloseAction = function() closed = closed .. 'gem' end\n"
      "return vorda.EquipEnhancePanel.weapon.InstanceID, vorda.EquipSoulPanel.weapon.InstanceID,\n"
      "    vorda.GemPanel.curWeapon.InstanceID",
      "test");
  for (const Any& id : read) EXPECT_EQ(id.As<int64_t>(), sword->InstanceID);
  // The Lua functions are called from C++ through the fields, as the screens call them. The first
  // two words bring their own trailing space, which gives the single spaces in the expected text.
  EquipEnhancePanel::CloseAction();
  EquipSoulPanel::CloseAction();
  GemPanel::CloseAction();
  EXPECT_EQ(lua.DoString("return closed", "test").at(0).As<std::string>(), "enhance soul gem");

  const Handle<EquipEnhancePanel> screen = ui->OpenWindow<EquipEnhancePanel>(false);
  test::StepFrames();
  // Leaving by a tap on the blank area goes through the screen's own way of closing; the frames
  // after it give the disposal time to happen.
  screen->onBlank();
  test::StepFrames(2);
  EXPECT_FALSE(EquipEnhancePanel::weapon) << "cleared when the screen is disposed";
  // This differs from the gem screen, which drops its close action once it has run.
  EXPECT_TRUE(EquipEnhancePanel::CloseAction) << "kept for the next time the screen closes";
}

// The close actions are the openers', which scripts set by name: a return to start-up lets go of them with the script.
TEST_F(Smithy, AResetForgetsTheCloseActionsThatTheScriptSet) {
  // The functions are made in the program's shared script environment and not in a LuaEnv of the
  // test's own, since that is the one whose functions the reset has to let go of.
  VordaLua::DoString(
      "vorda.EquipEnhancePanel.CloseAction = function() end\n"
      "vorda.EquipSoulPanel.CloseAction = function() end\n"
      "vorda.GemPanel.CloseAction = function() end");
  // Without this check the test would also pass if the script had never set the fields.
  ASSERT_TRUE(EquipEnhancePanel::CloseAction && EquipSoulPanel::CloseAction && GemPanel::CloseAction);
  engine::ResetGlobals();
  EXPECT_FALSE(EquipEnhancePanel::CloseAction);
  EXPECT_FALSE(EquipSoulPanel::CloseAction);
  EXPECT_FALSE(GemPanel::CloseAction);
}

// Leaving runs the opener's action, which still finds itself in the field, and only then clears it.
TEST_F(Smithy, LeavingTheGemScreenRunsItsCloseActionOnceAndThenClearsIt) {
  GemPanel::curWeapon = Worn(kFineSword);
  const Handle<GemPanel> screen = ui->OpenWindow<GemPanel>(false);
  test::StepFrames();
  LuaEnv lua;
  // Names assigned without local are Lua globals, also inside the function, so the later script
  // can read both. Before the action has run, heldWhileRunning is nil.
  lua.DoString(
      "runs = 0\n"
      "vorda.GemPanel.CloseAction = function()\n"
      "  runs = runs + 1\n"
      "  heldWhileRunning = vorda.GemPanel.CloseAction ~= nil\n"
      "end",
      "test");
  // The first call runs the action and empties the field; the second finds it empty and must bear
  // that.
  screen->onBack();
  screen->onBack();
  const std::vector<Any> seen = lua.DoString("return runs, heldWhileRunning", "test");
  EXPECT_EQ(seen.at(0).As<int>(), 1) << "leaving again without opening anew runs nothing";
  EXPECT_EQ(seen.at(1).As<bool>(), true) << "cleared after it ran";
  EXPECT_FALSE(GemPanel::CloseAction);
  EXPECT_FALSE(GemPanel::curWeapon);
}

TEST_F(Smithy, ADiscountedPriceRoundsItsHalvesToEven) {
  EquipEnhancePanel::weapon = Spare(kPlainSword);
  const Handle<EquipEnhancePanel> screen = ui->OpenWindow<EquipEnhancePanel>(false);
  test::StepFrames();
  // One iron, worth 100 coins, at an eighth of the price: 12.5, which goes to the even 12.
  store->EquipEnhanceGoldReduce = 0.875f;
  // The rate is 1 - 0.875. Both numbers are exact in binary, so 100 * 0.125 is exactly 12.5 and
  // the rounding really meets a tie. A running sale would change the rate and spoil the example.
  ASSERT_FLOAT_EQ(store->WeaponEnhanceCostRate(), 0.125f) << "no enhancement sale runs";
  // Writing into items goes round onClick, so nothing is worked out until Fresh is called.
  screen->items[kIron] = 1;
  screen->Fresh();
  // The reduced price uses the group that also shows the price before the reduction, here 100.
  EXPECT_TRUE(screen->costActivity->IsActiveSelf());
  EXPECT_EQ(screen->txtcostbefore->GetText(), "100");
  // Rounding halves up would give 13.
  EXPECT_EQ(screen->realCostCoin, 12);
}

TEST_F(Smithy, AClassForgingWithNoRateUpOpenTodayChoosesTheRandomEntry) {
  // The rows are opened or closed relative to the current day, so the test holds on every weekday.
  // (today + 1) % 7 is another day and stays in range: 6 becomes 0.
  const int today = store->DayOfWeek();
  // GetData hands out the table's own row, so this changes what the screen reads. The rows are set
  // before the window opens.
  WeaponForgingConfig::_()->GetData(3301)->Weekday = {(today + 1) % 7};
  WeaponForgingConfig::_()->GetData(101)->Weekday = {today};
  WeaponForgingConfig::_()->GetData(102)->Weekday = {(today + 1) % 7};
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  // The spear's rate-up is closed today.
  forge->m_ClassData = WeaponForgingConfig::_()->GetData(33);
  // With the only rate-up of this class closed, no row is chosen, and 0 in m_DataID stands for the
  // random entry.
  forge->LoadChoseSecretProData(33);
  EXPECT_FALSE(forge->m_UpProbabilityWeaponForgingData);
  EXPECT_EQ(forge->m_DataID, 0) << "the random entry is the one chosen";
  // The closed rate-up is the one remembered, so that it is chosen on a day on which it opens.
  WeaponForgingConfig::_()->GetData(3301)->Weekday = {today};
  forge->LoadChoseSecretProData(33);
  ASSERT_TRUE(forge->m_UpProbabilityWeaponForgingData) << "chosen once it opens";
  EXPECT_EQ(forge->m_UpProbabilityWeaponForgingData->ID, 3301);

  // The forging of any class remembers the random entry; without it, the first rate-up open today is chosen.
  forge->m_ClassData = WeaponForgingConfig::_()->GetData(1);
  // Of the two rows set above only 101 is open today, so it is the one found while nothing is
  // remembered.
  forge->LoadChoseNormalProData(1);
  ASSERT_TRUE(forge->m_UpProbabilityWeaponForgingData);
  EXPECT_EQ(forge->m_UpProbabilityWeaponForgingData->ID, 101);
  // Choosing 0 is a choice of its own and is remembered. Loading again must therefore keep the
  // random entry and not fall back to 101, which is still open.
  forge->LoadUpProbabilityWeaponForgingData(0);
  forge->LoadChoseNormalProData(1);
  EXPECT_FALSE(forge->m_UpProbabilityWeaponForgingData) << "the random entry, remembered";
}

TEST_F(Smithy, TheResultsBackgroundIsNamedByTheRowsStarBeyondTheRaritiesToo) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  const auto background = [&](int star) {
    // A copy of the row, so that the changed star does not reach the table. The screen holds a
    // pointer to this local copy, which is good only until the lambda returns.
    WeaponForgingConfig row = *WeaponForgingConfig::_()->GetData(32);
    row.Star = star;
    forge->m_ClassData = &row;
    forge->SendRPCCallback({Spare(kPlainSword)->InstanceID});
    // The result appears in timed steps; the wait lets the entrance get as far as the background.
    test::StepSeconds(3.2f);
    const Handle<Sprite> shown = forge->ResultWeaponIcon->GetSprite();
    // Points the screen back at the table's row before the local copy goes out of scope, as later
    // frames could still read it.
    forge->m_ClassData = WeaponForgingConfig::_()->GetData(32);
    return shown ? shown->Name() : std::string("none");
  };
  EXPECT_EQ(background(4), "weaponforging_Result_img_ssrbg");
  // The background of the fourth star is still there from the call before, so this also shows that
  // an unknown star takes the old picture away.
  EXPECT_EQ(background(6), "none") << "a sixth star has no background of its own";
}

TEST_F(Smithy, TheResultsBigPictureIsLoadedByItsNameAndAnEmptyOneIsReported) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  forge->m_ClassData = WeaponForgingConfig::_()->GetData(32);
  const std::shared_ptr<Weapon> weapon = Spare(kPlainSword);
  const WeaponConfig* design = weapon->config;
  forge->showitem_equip(weapon->InstanceID);
  const Handle<Sprite> shown = forge->ImageWeaponIconResult->GetSprite();
  ASSERT_TRUE(shown);
  // The sprite's name is the last part of its path: 'a/b/c' gives 'c'. For a path without a slash,
  // rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
  EXPECT_EQ(shown->Name(), design->bigIcon.substr(design->bigIcon.rfind('/') + 1));

  WeaponConfig withoutPicture = *design;
  // The picture is cleared in a copy of the design, so the other weapons that share the row are
  // not touched.
  withoutPicture.bigIcon.clear();
  weapon->config = &withoutPicture;
  // The expected error has to be announced before the call that reports it.
  test::ExpectError("asset path []");
  forge->showitem_equip(weapon->InstanceID);
  // The weapon stays in the store, while the copy ends with this test, so its pointer must be put
  // back.
  weapon->config = design;
  // The picture that the first call loaded must not stay on when the second has none.
  EXPECT_FALSE(forge->ImageWeaponIconResult->GetSprite());
}

TEST_F(Smithy, TheEnhancementOfAForgedWeaponClosesTheOtherScreenOfItsLayer) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  EquipSoulPanel::weapon = Spare(kPlainSword);
  ui->OpenWindow<EquipSoulPanel>();
  test::StepFrames();
  ASSERT_TRUE(ui->GetPanel<EquipSoulPanel>());
  // Shows a weapon as the forging's result first, so that OnGo has one to hand on. The enhancement
  // is still open a frame later, which it would not be with no weapon.
  forge->showitem_equip(Spare(kPlainSword)->InstanceID);
  forge->OnGo();
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel<EquipEnhancePanel>());
  // Of the two other screens only the soul merge is closed; the forge, from which the step was
  // taken, stays open under the enhancement.
  EXPECT_FALSE(ui->GetPanel<EquipSoulPanel>());
  EXPECT_TRUE(ui->GetPanel<WeaponForgingPanel>());
}

// Each step of the entrance can be played alone, and starts the steps after it.
TEST_F(Smithy, TheWeaponBlockSlidesInAndTheButtonsGrowAfterIt) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  // The end of the slide is set by hand so that the expected positions are known: from 500 to 20,
  // with the middle at (500 + 20) / 2 = 260.
  forge->endPostionObjwuqi = Vector3(20, 0, 0);
  forge->PlayObjwuqi();
  // Checked before any frame has passed: playing the step puts the block at its start at once.
  EXPECT_EQ(forge->objwuqi->LocalPosition(), Vector3(500, 0, 0));
  EXPECT_EQ(forge->objBtn->LocalScale(), Vector3(1)) << "the buttons wait for the block";
  test::StepSeconds(forge->movePostionTime / 2);
  // Time moves on in whole frames, so the block may be somewhat off the exact middle; the
  // tolerance of 40 allows for that.
  EXPECT_NEAR(forge->objwuqi->LocalPosition().x, 260, 40) << "at an even pace";
  // The extra 0.05 seconds carry the time past the end of the slide, into the step of the buttons
  // that it starts.
  test::StepSeconds(forge->movePostionTime / 2 + 0.05f);
  EXPECT_EQ(forge->objwuqi->LocalPosition(), Vector3(20, 0, 0));
  EXPECT_LT(forge->objBtn->LocalScale().x, 1);
  // The buttons have already grown for about 0.05 seconds, so this much less brings them to half
  // of their time. Halfway between a start of 0.1 and 1 is 0.55.
  test::StepSeconds(forge->movePostionTime / 2 - 0.05f);
  EXPECT_NEAR(forge->objBtn->LocalScale().x, 0.55f, 0.1f) << "at an even pace";
  test::StepSeconds(forge->movePostionTime / 2 + 0.05f);
  EXPECT_EQ(forge->objBtn->LocalScale(), Vector3(1));
  EXPECT_TRUE(forge->objBtn->GetGameObject()->IsActiveSelf());
}

TEST_F(Smithy, TheForgesCostIsRedWhenShortAndWhiteWhenNot) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  forge->m_ClassData = WeaponForgingConfig::_()->GetData(1);
  forge->ResetBatchCount();
  // The premise for white: the player can pay for one forging.
  ASSERT_TRUE(forge->m_ClassData->CostItem->IsMeetTimes(1));
  EXPECT_EQ(forge->txtCostNum->GetColor(), Color::kWhite);
  // Setting the count directly does not repaint the price, so RefreshCostItem has to follow. A
  // thousand forgings are more than the player can pay for. ResetBatchCount, by contrast, repaints
  // by itself.
  forge->batchCount = 1000;
  forge->RefreshCostItem();
  EXPECT_EQ(forge->txtCostNum->GetColor(), Color(1, 0, 0, 1));
  forge->ResetBatchCount();
  EXPECT_EQ(forge->txtCostNum->GetColor(), Color::kWhite);
}

// These tests ask only for the class's reflection data, so they need neither a session nor an open
// screen.
TEST(WeaponForgingPanelMembers, ScriptsFindTheFieldsThatTheScreenLeavesAlone) {
  const engine::Class& forge = engine::ClassOf<WeaponForgingPanel>();
  for (const std::string_view field : {"scaleObj", "classHeight", "taskHeight", "m_imageCostItem"}) {
    EXPECT_NE(forge.FindField(field), nullptr) << field;
  }
}

// Scripts list the screen's fields in their order, and a hot-fix replaces its own hide hook.
TEST(WeaponForgingPanelMembers, TheFieldsStandInTheirOrderAndTheHideHookIsTheScreensOwn) {
  const engine::Class& forge = engine::ClassOf<WeaponForgingPanel>();
  std::vector<std::string> names;
  // The class also lists inherited members; comparing the owner keeps those that the screen itself
  // declares.
  for (const engine::Class::Member& member : forge.fields) {
    if (member.owner == &forge) names.emplace_back(member.field->name);
  }
  // This member is no part of the order that is checked, so it may stand anywhere. Erasing does
  // nothing if it is not in the list.
  std::erase(names, "randomEntry");
  // ElementsAre compares order and number, so a member that is added, moved or renamed fails here.
  // A new one that scripts should see has to be entered at its place.
  EXPECT_THAT(
      names,
      ElementsAre("BtnClose", "BtnCloseProb", "BtnStartForging", "btnProbability", "ImageQualityClass",
                  "txtQualityClass", "ImageCost", "txtCostNum", "ImageClassBigIcon", "bottomImageback", "TopImage",
                  "ProbabilityDetail", "uieffect_duanzao", "scaleObj", "WeaponEffect", "ObjDisplay", "btnreplaceProp",
                  "chosenormalProbPanel", "normalProb", "eventlProb", "mystiqueProb", "ListNormalProbIcon", "busuiji",
                  "mystiqueProbList", "busuijiMystique", "btnreplaceMystique", "secret_chose", "btnNormalProbOK",
                  "btnNormalProbNo", "btnSecretProbOK", "btnSecretProbNo", "BtnConfim", "btnGO", "Result", "wuqi",
                  "rtfmExtraProp", "propList", "rtfmTrait", "txtTraitName", "txtTraitLevel", "txtTraitDes",
                  "rtfmTraitLock", "txtTraitNameLock", "txtTraitDesLock", "ImageWeaponIconResult", "gemInfo",
                  "gemInfoImage", "objSuccessTips", "objWeapIcon", "objwuqi", "objBtn", "ResultWeaponIcon",
                  "rtfmNormal", "rtfmBatch", "btnMinus", "btnPlus", "btnMax", "txtBatchCount", "rtfmBatchResult",
                  "btnBatchOk", "anyClickBatchOK", "itemList", "startPostionObjSuccessTips", "startPostionObjWeapIcon",
                  "startPostionObjwuqi", "endPostionObjSuccessTips", "endPostionObjWeapIcon", "endPostionObjwuqi",
                  "endPostionObjBtn", "movePostionTime", "stayTime", "classHeight", "taskHeight", "m_equipUID",
                  "m_selectWeapon", "m_ClassData", "m_imageCostItem", "m_DataID", "colorBright", "colorGray",
                  "colorGrayWeaponName", "llEffect", "_StepCoroutine", "GridWeaponStar", "GridWeaponClass",
                  "m_listClassData", "m_UpProbabilityWeaponForgingData", "batchCount", "MaxCount", "listClass",
                  "listClassDataHeight", "GridChoseNormalProb", "GridChoseSecretProb"));
  // The hook must be declared by this class. If it were only inherited, the owner would be a base,
  // and replacing the hook would reach that base's other screens too.
  EXPECT_EQ(forge.FindMethods("OnHide").owner, &forge);
}

TEST_F(Smithy, ScriptsReadTheForgesColoursAsTexts) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  LuaEnv lua;
  lua.Global().Set("forge", forge);
  // In Lua a string never equals a value of another type, so the comparison fails if a colour
  // arrives as an object instead of text.
  lua.DoString(
      "assert(forge.colorBright == 'FFE78AFF' and forge.colorGray == 'E5E3DCFF' and "
      "forge.colorGrayWeaponName == '908F8CFF')",
      "test");
}

TEST_F(Smithy, ARateUpSplitsTheRatesIntoWhatItRaisesAndTheRest) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  WeaponForgingConfig& variant = *WeaponForgingConfig::_()->GetData(101);
  forge->m_UpProbabilityWeaponForgingData = &variant;
  // Collects the id and order of each line that the screen would show for one group. The order of
  // a raised weapon is one above its percentage: 30% comes out as 31.
  const auto chances = [&](const WeaponForgingConfig& group) {
    std::vector<std::pair<int, int>> shown;
    for (const auto& entry : forge->Probabilities(group)) shown.emplace_back(entry.ItemID, entry.GetOrder());
    return shown;
  };
  // Weights 1, 3, 1, 3, 1, 1: the swords and the bows that it raises have 30% each, the rest 10%.
  EXPECT_THAT(chances(variant), ElementsAre(std::pair(40021, 31), std::pair(40041, 31)));
  // The row of the random forging shows the rest, the four weapons that the variant does not
  // raise.
  EXPECT_EQ(chances(*WeaponForgingConfig::_()->GetData(1)).size(), 4u);
  // The two raised weapons together: 3 + 3 of a total weight of 10.
  EXPECT_FLOAT_EQ(WeaponForgingPanel::RaisedShare(variant, true), 0.6f);
}

TEST_F(Smithy, EachGroupOfTheRatesTestsWhatIsRaisedByTheClassOfItsOwnRow) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  // A rate-up of single weapons shown beside a random forging: its own group holds the weapon that it raises, and the
  // random forging's group the weapons of the classes that it does not raise.
  WeaponForgingConfig& variant = *WeaponForgingConfig::_()->GetData(101);
  // Changing the class and the raised weapon turns the table's own row into a rate-up of a single
  // weapon.
  variant.Class = 2;
  variant.UpWeapon = {40011};
  forge->m_UpProbabilityWeaponForgingData = &variant;
  const auto ids = [&](const WeaponForgingConfig& group) {
    std::vector<int> shown;
    for (const auto& entry : forge->Probabilities(group)) shown.push_back(entry.ItemID);
    // Sorted because only the membership of each group matters here, not the order in which it is
    // shown.
    std::ranges::sort(shown);
    return shown;
  };
  EXPECT_THAT(ids(variant), ElementsAre(40011));
  // 40011 stands in both groups. Its own group tests by weapon and finds it raised; the random
  // forging's group tests by class and leaves out only 40021 and 40041, whose classes the variant
  // raises.
  EXPECT_THAT(ids(*WeaponForgingConfig::_()->GetData(1)), ElementsAre(40011, 40031, 40051, 40061));
}

TEST_F(Smithy, ARandomForgingsRateUpIsShownByItsClassesAndAClassForgingsByItsWeapons) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  // A rate-up of single weapons beside a random forging still shows as the classes that it raises.
  WeaponForgingConfig& variant = *WeaponForgingConfig::_()->GetData(101);
  variant.Class = 2;
  variant.UpWeapon = {40011};
  forge->m_ClassData = WeaponForgingConfig::_()->GetData(1);
  const std::vector<Handle<Transform>> weapons = forge->mystiqueProbList->GetTransform()->Children();
  ASSERT_FALSE(weapons.empty());
  // All the weapon entries are switched on first, so that an entry still on afterwards proves that
  // the display by classes left them alone.
  for (const Handle<Transform> entry : weapons) entry->GetGameObject()->SetActive(true);
  forge->LoadUpProbabilityWeaponForgingData(101);
  EXPECT_TRUE(forge->ListNormalProbIcon->GetGameObject()->IsActiveSelf());
  for (const Handle<Transform> entry : weapons) EXPECT_TRUE(entry->GetGameObject()->IsActiveSelf());
  forge->m_ClassData = WeaponForgingConfig::_()->GetData(33);
  // The same row beside a class forging is shown by its weapons: it raises one, so the first entry
  // stays on and the others are switched off.
  forge->LoadSecretUpProbability(101);
  EXPECT_TRUE(weapons[0]->GetGameObject()->IsActiveSelf());
  for (size_t i = 1; i < weapons.size(); ++i) EXPECT_FALSE(weapons[i]->GetGameObject()->IsActiveSelf());
}

TEST_F(Smithy, WeightsWhoseSumPassesTheLargestNumberStillShareTheRates) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  WeaponForgingConfig& row = *WeaponForgingConfig::_()->GetData(101);
  // Two weights of the largest int add up to 4294967294, which an int cannot hold. The sum has to
  // be taken in a wider type for each to come out as a half.
  constexpr int kMost = std::numeric_limits<int>::max();
  // The rewards and their weights belong together by position, so both lists are replaced with the
  // same length.
  row.rewardList = {40021, 40041};
  row.RewardWeight = {kMost, kMost};
  std::vector<std::pair<int, int>> shown;
  for (const auto& entry : forge->Probabilities(row)) shown.emplace_back(entry.ItemID, entry.GetOrder());
  // Each has 50%, shown as 51 by the same step of one as in the other test of the rates.
  EXPECT_THAT(shown, ElementsAre(std::pair(40021, 51), std::pair(40041, 51)));
  EXPECT_FLOAT_EQ(WeaponForgingPanel::RaisedShare(row, true), 1.0f);
}

TEST_F(Smithy, TheRatesSizeEachGroupByItsLinesAndTheGroupsByTheirSum) {
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  forge->m_ClassData = WeaponForgingConfig::_()->GetData(1);
  // A single class in the list keeps the sum down to the two groups that are measured.
  forge->m_listClassData = {forge->m_ClassData};
  forge->m_UpProbabilityWeaponForgingData = WeaponForgingConfig::_()->GetData(101);
  forge->OnProbability();
  // The rate-up's group holds its two raised weapons, one line; the other group the four others, one line.
  const float height = forge->listClass->GetRectTransform()->Size().y;
  // One group with one line is 190 + 46 = 236 high, so the two make 472.
  EXPECT_FLOAT_EQ(height, 2 * (190 + 46));
  EXPECT_EQ(forge->listClassDataHeight, 0) << "the next opening sums afresh";
  // The list is closed and opened again to see that nothing adds up across openings; a kept sum
  // would give 944 the second time.
  forge->OnCloseProb();
  forge->OnProbability();
  EXPECT_FLOAT_EQ(forge->listClass->GetRectTransform()->Size().y, height);
}

TEST_F(Smithy, AChoosersTapRecordsItsRateUpAndItsNoButtonClosesWithoutApplyingIt) {
  const int today = store->DayOfWeek();
  // Opens rate-up 101 today, so that the chooser starts from a real row and the later tap on the
  // random entry is a change.
  WeaponForgingConfig::_()->GetData(101)->Weekday = {today};
  const Handle<WeaponForgingPanel> forge = ui->OpenWindow<WeaponForgingPanel>(false);
  test::StepFrames();
  forge->m_ClassData = WeaponForgingConfig::_()->GetData(1);
  forge->OnReplaceProp();
  ASSERT_EQ(forge->m_DataID, 101);
  // The random entry stands last in the chooser, behind the rate-ups.
  const Handle<WeaponForgingPanel::ChoseNormalProbView> random =
      forge->GridChoseNormalProb->GetItem(forge->GridChoseNormalProb->dataList.Count() - 1);
  ASSERT_TRUE(random);
  forge->OnSelectNormalProbClick(random);
  // The tap changes only the remembered id. The row that is in force stays 101 until the choice is
  // confirmed, which is what the no button relies on below.
  EXPECT_EQ(forge->m_DataID, 0);
  forge->OnNormalProbNo();
  EXPECT_FALSE(forge->chosenormalProbPanel->GetGameObject()->IsActiveSelf());
  ASSERT_TRUE(forge->m_UpProbabilityWeaponForgingData) << "no applies nothing";
  EXPECT_EQ(forge->m_UpProbabilityWeaponForgingData->ID, 101);
  forge->OnReplaceMystique();
  forge->OnSecretProbNo();
  EXPECT_FALSE(forge->secret_chose->GetGameObject()->IsActiveSelf());

  // A star without class forgings leaves no forging chosen; the weapons' chooser opens all the same.
  forge->m_ClassData = nullptr;
  forge->OnReplaceMystique();
  EXPECT_TRUE(forge->secret_chose->GetGameObject()->IsActiveSelf());
  forge->OnSecretProbNo();
}

TEST_F(Smithy, ASoulMergeForgetsItsMaterialOnceSentSoARefusalAsksForAnother) {
  const std::shared_ptr<Weapon> sword = Spare(kPlainSword);
  EquipSoulPanel::weapon = sword;
  const Handle<EquipSoulPanel> screen = ui->OpenWindow<EquipSoulPanel>(false);
  test::StepFrames();
  ASSERT_TRUE(screen->selectCostWeapon) << "the first material";
  server->faults.refuseRequests[EQUIP_SOUL] = static_cast<int>(ErrCode::ERR_ITEM_NOT_ENOUGH);
  screen->OnOk();
  // Checked before the answer is awaited: the material is let go as the request leaves, not when
  // the refusal comes back.
  EXPECT_FALSE(screen->selectCostWeapon);
  ASSERT_TRUE(Acknowledged(EQUIP_SOUL));
  // Unlike a refused inlay of a gem, this refusal is shown to the player.
  EXPECT_THAT(host->shown, ElementsAre("toast ERR_ITEM_NOT_ENOUGH"));

  // The server would accept again from here on. If a request did go out, the soul level would rise
  // and the last check would notice it.
  server->faults.refuseRequests.clear();
  screen->OnOk();
  EXPECT_FALSE(session->IsOpCodeUnAcked(EQUIP_SOUL)) << "nothing is sent without a material";
  // Leaves time for an answer that should not come.
  RunFor(1);
  EXPECT_EQ(store->GetWeapon(sword->InstanceID)->SoulLevel, 0);
}

// Without a next soul level the merge has no counts, and sends nothing; a level that names no counts asks for nothing.
TEST_F(Smithy, ASoulMergeSendsNothingWithoutCountsAndAsksForNothingOfALevelThatNamesNone) {
  const std::shared_ptr<Weapon> sword = Spare(kPlainSword);
  EquipSoulPanel::weapon = sword;
  const Handle<EquipSoulPanel> screen = ui->OpenWindow<EquipSoulPanel>(false);
  test::StepFrames();
  ASSERT_TRUE(screen->selectCostWeapon) << "the first material";
  // No value and an empty list are different states: without a value the merge is impossible, with
  // an empty list it costs nothing beyond the material.
  screen->needCounts = std::nullopt;
  screen->OnOk();
  EXPECT_FALSE(session->IsOpCodeUnAcked(EQUIP_SOUL)) << "no counts, no merge";

  screen->needCounts = std::vector<int>{};
  // That this goes out also shows that the attempt before it, which sent nothing, left the chosen
  // material in place.
  screen->OnOk();
  EXPECT_TRUE(session->IsOpCodeUnAcked(EQUIP_SOUL)) << "nothing asked, nothing short";
  screen->needCounts = std::nullopt;
  LuaEnv lua;
  lua.Global().Set("screen", screen);
  // A missing value reaches the script as nil and not as an empty table.
  lua.DoString("assert(screen.needCounts == nil, 'scripts read no counts')", "test");
}

// The screen's hand-over of its weapon is let go as the screen is disposed, which the sequence may outlive.
TEST_F(Smithy, ASoulMergesSequenceShowsTheLevelThatTheMergeBroughtOnceTheWeaponIsLetGo) {
  const std::shared_ptr<Weapon> sword = Spare(kPlainSword);
  EquipSoulPanel::weapon = sword;
  const Handle<EquipSoulPanel> screen = ui->OpenWindow<EquipSoulPanel>(false);
  test::StepFrames();
  ASSERT_TRUE(screen->selectCostWeapon) << "the first material";
  screen->OnOk();
  // Long enough for the answer to raise the soul level, short enough that the sequence is still
  // running.
  RunFor(0.5);
  ASSERT_EQ(store->GetWeapon(sword->InstanceID)->SoulLevel, 1);
  // Does by hand what the disposal of the screen does, in the middle of the sequence. The steps
  // that are left must not read the weapon through this field.
  EquipSoulPanel::weapon = nullptr;
  RunFor(4);
  // The bar is one deltaWidth wide for each soul level, so level 1 gives exactly one.
  EXPECT_FLOAT_EQ(screen->soul->GetRectTransform()->SizeDelta().x, screen->deltaWidth) << "one pip";
}

// The glows that close the sequence start past the soul level that the weapon has by then.
TEST_F(Smithy, ASoulMergesSequenceGlowsFromTheWeaponsSoulLevelAsItEnds) {
  const std::shared_ptr<Weapon> sword = Spare(kPlainSword);
  Spare(kPlainSword);
  Spare(kPlainSword);
  EquipSoulPanel::weapon = sword;
  const Handle<EquipSoulPanel> screen = ui->OpenWindow<EquipSoulPanel>(false);
  test::StepFrames();
  screen->OnOk();
  RunFor(0.5);
  ASSERT_EQ(EquipSoulPanel::weapon->SoulLevel, 1);
  ASSERT_TRUE(screen->selectCostWeapon) << "the next material";
  ASSERT_TRUE(screen->_soulConfig);
  // The next merge aims at a level of at least 2. The glows go up to it, so there have to be at
  // least that many of them.
  const int target = screen->_soulConfig->level;
  ASSERT_GE(target, 2);
  // Set back by hand so that the two possible starts differ. Read at the end, level 0 starts the
  // glows at pip 1; a level 1 kept from earlier would start them at pip 2 and leave the first one
  // dark.
  EquipSoulPanel::weapon->SoulLevel = 0;
  RunFor(2);
  const std::vector<Handle<Transform>> glows = screen->soul->GetTransform()->Children();
  // ssize gives a signed count, which can be compared with the int target.
  ASSERT_GE(std::ssize(glows), target);
  EXPECT_TRUE(glows[0]->GetGameObject()->IsActiveSelf()) << "from pip 1";
}

// A soul level from the server below the table's first row: the price counts the rows there are, and the screen
// opens whole, its pips drawn.
TEST_F(Smithy, ASoulLevelBelowTheTablesRowsPricesTheRowsThereAreAndTheScreenOpensWhole) {
  const std::shared_ptr<Weapon> sword = Spare(kPlainSword);
  sword->SoulLevel = -1;
  // Gives every other spare copy soul level 1. Counting starts at 1 because the first match is the
  // sword itself, and the loop ends when Spare runs out and returns null.
  for (int skip = 1; const std::shared_ptr<Weapon> material = Spare(kPlainSword, skip); ++skip) material->SoulLevel = 1;
  EquipSoulPanel::weapon = sword;
  const Handle<EquipSoulPanel> screen = ui->OpenWindow<EquipSoulPanel>(false);
  test::StepFrames();
  ASSERT_TRUE(screen->selectCostWeapon) << "the first material";
  ASSERT_TRUE(screen->_soulConfig);
  // The merge aims at level 1, so no row other than that one is there to be priced on the way up
  // from -1.
  ASSERT_EQ(screen->_soulConfig->level, 1);
  // The rows are found by the weapon's star and the soul level together.
  const WeaponSoulConfig* first = WeaponSoulConfig::_()->GetData(sword->config->starsLevel, 1);
  EXPECT_EQ(screen->needCounts, first->needCount);
  const std::vector<Handle<Transform>> glows = screen->soul->GetTransform()->Children();
  ASSERT_FALSE(glows.empty());
  EXPECT_TRUE(glows[0]->GetGameObject()->IsActiveSelf()) << "the pip the merge brings";
}

TEST_F(Smithy, TheSoulGlowsShowThePipsOfTheirRangeBothEndsIncluded) {
  EquipSoulPanel::weapon = Spare(kPlainSword);
  const Handle<EquipSoulPanel> screen = ui->OpenWindow<EquipSoulPanel>(false);
  test::StepFrames();
  // Draws the pips as text, a star for a glowing one and a dot for a dark one, so that a whole
  // range can be compared at once.
  const auto shown = [&] {
    std::string pips;
    for (const Handle<Transform> glow : screen->soul->GetTransform()->Children())
      pips += glow->GetGameObject()->IsActiveSelf() ? '*' : '.';
    return pips;
  };
  // The comparisons below take the first four pips, so there must be that many.
  ASSERT_GE(shown().size(), 4);
  // Pips are counted from 1: 2 to 3 lights the second and the third.
  screen->ShowSoulEffect(2, 3);
  EXPECT_EQ(shown().substr(0, 4), ".**.");
  // There is no pip 0, so the range starts at the first. The third pip, lit by the call before,
  // has to go dark again.
  screen->ShowSoulEffect(0, 2);
  EXPECT_EQ(shown().substr(0, 4), "**..");
  // A range that ends at 0 holds no pip and so puts all of them out.
  screen->ShowSoulEffect(0, 0);
  EXPECT_EQ(shown().find('*'), std::string::npos);
}

TEST_F(Smithy, ARefusedInlayShowsNothingAndSetsNothing) {
  const std::shared_ptr<Weapon> fine = Worn(kFineSword);
  GemPanel::curWeapon = fine;
  const Handle<GemPanel> screen = ui->OpenWindow<GemPanel>(false);
  test::StepFrames();
  const Handle<GemWeaponInfo> slots = screen->gemWeaponInfo;
  // The gem is put in place as if it had been picked in the bag; OnSelectGemInBag then reads it
  // from the screen and looks for the slot.
  screen->_gem = store->GetGem(1);
  slots->OnSelectGemInBag();
  ASSERT_EQ(slots->curSelectSlot, 0) << "the first slot of the ruby's type";
  EXPECT_EQ(slots->gemInBagDetail->txtEquip->GetText(), "Set");
  // The chosen gem's icon carries the gem itself, as the bag's own icons do not.
  const Handle<CGoodBase> icon = slots->gemInBagDetail->gem->GetComponentInChildren<CGoodBase>(true);
  ASSERT_TRUE(icon);
  // The field is reached by reflection. AddressIn gives an untyped address, so the cast has to
  // name exactly the type with which the field is declared.
  const engine::Class::Member* carried = engine::ClassOf<CGoodBase>().FindField("_objects");
  ASSERT_TRUE(carried);
  const auto& objects = *static_cast<const std::vector<Any>*>(carried->field->AddressIn(icon.Get()));
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].As<std::shared_ptr<Gem>>(), store->GetGem(1));
  // The premise for the white price: the player has the coins for the inlay. The 2 is the same
  // item id as kCoin.
  ASSERT_GE(store->GetItemCount(2), store->GetGem(1)->config->inlayGold);
  EXPECT_EQ(slots->gemInBagDetail->txtCostGold->GetColor(), Color::kWhite) << "a price that the player can pay";

  server->faults.refuseRequests[EQUIP_EMBED_GEM] = static_cast<int>(ErrCode::ERR_ITEM_NOT_ENOUGH);
  slots->EquipGem();
  ASSERT_TRUE(Acknowledged(EQUIP_EMBED_GEM));
  // The refusal brings no toast, so the player sees the screen exactly as it was before.
  EXPECT_THAT(host->shown, testing::IsEmpty());
  // A GemID of 0 marks an empty slot.
  EXPECT_EQ(store->GetWeapon(fine->InstanceID)->slotDatas[0].GemID, 0);
  // The slot stays chosen, so the same inlay can be sent again below without selecting the gem
  // anew.
  EXPECT_EQ(slots->curSelectSlot, 0) << "nothing was reset, since nothing changed";

  server->faults.refuseRequests.clear();
  slots->EquipGem();
  ASSERT_TRUE(Acknowledged(EQUIP_EMBED_GEM));
  EXPECT_EQ(store->GetWeapon(fine->InstanceID)->slotDatas[0].GemID, 60001);
  // -1 stands for no chosen slot; 0 cannot, since it is the index of the first.
  EXPECT_EQ(slots->curSelectSlot, -1) << "back to the unchosen state";
  // One gem of the stack is used up, and the one that is left serves for the replacement below.
  EXPECT_EQ(store->GetGem(1)->Count, 1);

  // The successful inlay has reset the choice, so gem and slot have to be chosen anew. No slot of
  // the type is free now, which turns the button from setting into replacing.
  screen->_gem = store->GetGem(1);
  slots->OnSelectGemInBag();
  ASSERT_EQ(slots->curSelectSlot, 0) << "the first slot of its type, though it holds a gem";
  EXPECT_EQ(slots->gemInBagDetail->txtEquip->GetText(), ExtentionNorra::ToI18n("SlotReplace"));
}

TEST_F(Smithy, AGemAboveTheWeaponsStarsOrWithoutASlotOfItsTypeSaysWhy) {
  GemPanel::curWeapon = Worn(kFineSword);
  const Handle<GemPanel> screen = ui->OpenWindow<GemPanel>(false);
  test::StepFrames();
  const Handle<GemWeaponInfo::GemDetail> detail = screen->gemWeaponInfo->gemInBagDetail;
  // This gem is made only for the display and is not in the player's store; its UID just has to be
  // filled.
  const auto topaz = std::make_shared<Gem>(Game::GemData{.GemID = 60003, .GemUID = 9, .Count = 1});
  detail->Show(topaz, true, false);
  EXPECT_FALSE(detail->btnEquip->Source()->IsActiveSelf());
  EXPECT_EQ(detail->tips->GetText(), ExtentionNorra::ToI18n("cant_equip_gem_type_3"));
  // The same gem with only the last argument changed, so that argument alone decides which of the
  // two reasons is shown.
  detail->Show(topaz, true, true);
  EXPECT_EQ(detail->tips->GetText(), ExtentionNorra::ToI18n("cant_equip_gem_by_level"));
}

TEST_F(Smithy, ARefusedChangeOfWeaponIsUndoneInSilenceAndTheWeaponScreensShowItUndone) {
  // The log has to exist before the change, so that it records each refresh from then on.
  test::EventLog refreshes({EventConfig::REFRESH_WEAPON_VIEW});
  const std::shared_ptr<Card> card = store->GetCardByCardID(20012);
  const std::shared_ptr<Weapon> worn = card->Weapon;
  server->faults.refuseRequests[CARD_EQUIP_OP] = static_cast<int>(ErrCode::ERR_EQUIP_SLOT_WRONG);
  card->Equip(Spare(kPlainSword));
  ASSERT_TRUE(Acknowledged(CARD_EQUIP_OP));
  // The card is back at the very weapon object that it wore before, not at an equal copy.
  EXPECT_EQ(card->Weapon, worn);
  EXPECT_THAT(host->shown, testing::IsEmpty());
  // Exactly one refresh from the attempt to the undoing; a second one would fail here as much as
  // none.
  EXPECT_THAT(refreshes.Take(), ElementsAre(EventConfig::REFRESH_WEAPON_VIEW));
}

}  // namespace
}  // namespace vorda
