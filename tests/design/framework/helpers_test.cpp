#include <gmock/gmock.h>

#include "core/text/format.h"
#include "design/framework/simple_logger.h"
#include "design/framework/stuff.h"
#include "engine/io/file.h"
#include "support/isolation.h"

namespace vorda {
namespace {

TEST(DesignHelpers, HexadecimalTextsDecodeWholeOrNotAtAll) {
  EXPECT_THAT(Stuff::StringToByteArray("0aFF"), testing::ElementsAre(10, 255));
  EXPECT_THROW(Stuff::StringToByteArray("abc"), std::out_of_range);
  EXPECT_THROW(Stuff::StringToByteArray("0g"), FormatError);
  EXPECT_THROW(Stuff::StringToByteArray("0g1"), FormatError);  // The pair fails before the odd digit is reached.
}

TEST(DesignHelpers, ALoggerStartsItsFileAfresh) {
  engine::Directory::Create(test::ScratchFolder());
  const std::string prefix = test::ScratchFolder() + "/";
  SimpleLogger(prefix).Info("old");
  const SimpleLogger logger(prefix);
  logger.Info("");
  logger.Info("new");
  EXPECT_EQ(engine::File::ReadAllText(prefix + "vorda_client.log"), "vorda_client.log is created.\nnew\n");
  EXPECT_THROW(SimpleLogger(prefix + "missing/"), engine::IoError);
}

}  // namespace
}  // namespace vorda
