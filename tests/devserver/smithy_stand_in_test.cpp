// How the stand-in's smithy makes weapons.
#include <gmock/gmock.h>

#include <set>

#include "design/weapons/weapon_config.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/equip_records.h"

namespace vorda::devserver {
namespace {

using testing::AnyOf;
using testing::Field;
using testing::FloatEq;

// Forges weapons for the veteran and compares the random base property of each with the attributes
// that its table row offers. The forging goes through a request and its pushes, while the case
// without attributes adds a weapon directly to the player.
class StandInSmithy : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }
};

TEST_F(StandInSmithy, AForgedWeaponIsBornWithOneOfTheAttributesOfItsRowAsItsRandomBaseProperty) {
  constexpr int kAnyClass = 1, kBatch = 10;
  // Plenty of both materials, so that a batch of ten isn't refused for its cost.
  for (const int itemID : {2, 10001}) SetItemCount(context.Player(), itemID, 1'000'000);
  ASSERT_EQ(RefusalOf(ServerCSCmdsCodes::WEAPON_FORGING, Game::ForgingData{.ForgID = kAnyClass, .Count = kBatch}),
            ErrCode::SUCCESS);
  std::set<int> rolled;
  for (const auto& [weapon] : AllPushed<Game::EquipData>(ClientCmdsCodes::EQUIP_DATA_NTF)) {
    const WeaponConfig& row = *WeaponConfig::_()->GetData(weapon.EquipID);
    // Key and value must match within one attribute; a key from one with the value of the other
    // doesn't pass.
    const auto offered = [](const WeaponAttr& attribute) {
      return AllOf(Field(&Game::IntFloatPairWrap::Key, attribute.key),
                   Field(&Game::IntFloatPairWrap::Value, FloatEq(attribute.value.ToFloat())));
    };
    EXPECT_THAT(weapon.InitProp, AnyOf(offered(row.attr1), offered(row.attr2))) << "weapon " << weapon.EquipID;
    rolled.insert(weapon.InitProp.Key);
  }
  EXPECT_GT(rolled.size(), 2u) << "the draws fall on different attributes";
}

TEST_F(StandInSmithy, AWeaponWhoseRowOffersNoAttributeHasNoRandomBaseProperty) {
  // Changes the row in the table itself, not a copy, so that AddWeapon finds no attribute to draw.
  WeaponConfig& row = *WeaponConfig::_()->GetData(40021);
  row.attr1.valid = row.attr2.valid = row.attr3.valid = false;
  EXPECT_EQ(AddWeapon(context.Player(), 40021).InitProp.Key, 0);
}

}  // namespace
}  // namespace vorda::devserver
