/*
 * Checks that the started sample bundles hold a text under the name of each enumerator of ErrCode
 * and LoginErrCode, and prints the name that has none.
 */
#include <gtest/gtest.h>

#include "design/framework/locale/i18n.h"
#include "engine/object/enum_names.h"
#include "net/records/result_codes.h"
#include "support/bundles.h"

namespace vorda {
namespace {

TEST(ResultTexts, TheSampleContentHasOneForEveryCode) {
  test::StartBundles();
  for (const engine::Enum* codes : {&engine::EnumOf<ErrCode>(), &engine::EnumOf<LoginErrCode>()}) {
    for (const engine::Enumerator& code : codes->enumerators) {
      EXPECT_TRUE(I18n::Instance()->Find(code.name)) << code.name;
    }
  }
}

}  // namespace
}  // namespace vorda
