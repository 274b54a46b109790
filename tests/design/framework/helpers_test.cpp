/*
 * Checks three small helpers: the decoding of hexadecimal text, the file logger, and the table
 * cache that scripts reach. The logger and cache checks make assertions inside a Lua environment,
 * so they also pin the names that scripts use.
 */
#include <gmock/gmock.h>

#include "core/text/format.h"
#include "design/framework/simple_logger.h"
#include "design/framework/stuff.h"
#include "engine/io/file.h"
#include "script/binding/lua_env.h"
#include "support/isolation.h"

namespace vorda {
namespace {

TEST(DesignHelpers, HexadecimalTextsDecodeWholeOrNotAtAll) {
  EXPECT_THAT(Stuff::StringToByteArray("0aFF"), testing::ElementsAre(10, 255));
  // "ab" forms a pair, then "c" has no second digit to read.
  EXPECT_THROW(Stuff::StringToByteArray("abc"), std::out_of_range);
  EXPECT_THROW(Stuff::StringToByteArray("0g"), FormatError);
  EXPECT_THROW(Stuff::StringToByteArray("0g1"), FormatError);  // The pair fails before the odd digit is reached.
}

TEST(DesignHelpers, ALoggerStartsItsFileAfresh) {
  engine::Directory::Create(test::ScratchFolder());
  const std::string prefix = test::ScratchFolder() + "/";
  SimpleLogger(prefix).Info("old");
  // A second logger on the same prefix empties the file, so "old" is gone, and writes its "is
  // created" line first.
  const SimpleLogger logger(prefix);
  logger.Info("");
  logger.Info("new");
  EXPECT_EQ(engine::File::ReadAllText(prefix + "vorda_client.log"), "vorda_client.log is created.\nnew\n");
  EXPECT_THROW(SimpleLogger(prefix + "missing/"), engine::IoError);

  // Scripts see the parts of the name, and the prefix as it was given.
  LuaEnv lua;
  // Lua gets a pointer, so the logger has to outlive the environment; lua is declared later and is
  // therefore destroyed first.
  lua.Global().Set("logger", &logger);
  lua.Global().Set("prefix", prefix);
  lua.DoString(R"(
    assert(vorda.SimpleLogger.PLATFORM == "_client" and vorda.SimpleLogger.FILE_EXT == ".log")
    assert(logger.logFilename == "vorda_client.log" and logger.logPath == prefix)
  )",
               "test");
}

TEST(DesignHelpers, ScriptsReachTheTableCacheThroughItsInstance) {
  LuaEnv lua;
  // The nil check matters: without it, the comparisons would also hold if each form gave nil.
  lua.DoString(R"(
    local cache = vorda.CSVMgr.Instance()
    assert(cache ~= nil and vorda.CSVMgr._() == cache)
    assert(vorda.CSVMgr._instance == cache, "the instance is kept in a static field")
    assert(vorda.CSVMgr.PathOf("Card") == "global/config/db/Card")
  )",
               "test");
}

}  // namespace
}  // namespace vorda
