/*
 * Checks preferences whose keys carry a prefix for the account and server, and secrets that are
 * kept apart from the plain ones. Tests set the login through the global player port, write
 * through the account layer and then look at the engine's preferences or the files beneath it. The
 * account part of the prefix is remembered until Init, while the server part follows the port.
 */
#include "core/util/preferences.h"

#include <gmock/gmock.h>

#include "core/ports.h"
#include "core/text/format.h"
#include "core/util/player_prefs.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"

namespace vorda {
namespace {

using namespace UtilNorra;

void SignIn(std::string userName, int serverId) {
  // The callbacks capture copies, so they stay valid after this function returns.
  engine::Global<PlayerPort>().userName = [userName] { return userName; };
  engine::Global<PlayerPort>().serverId = [serverId] { return serverId; };
}

TEST(AccountPreferences, ThePrefixGrowsWithTheLogin) {
  WritePlayerPrefs("key", 1);
  // Server 0 adds no part of its own, so this key gets the account prefix alone.
  SignIn("abc", 0);
  WritePlayerPrefs("key", 2);
  SignIn("someone else", 12);  // The account part holds until Init.
  WritePlayerPrefs("key", 3);

  EXPECT_EQ(engine::Preferences::GetInt("key"), 1);
  EXPECT_EQ(engine::Preferences::GetInt("900150983CD24FB0D6963F7D28E17F72_key"), 2);
  EXPECT_EQ(engine::Preferences::GetInt("900150983CD24FB0D6963F7D28E17F72_12_key"), 3);
  Init();
  // After Init the prefix is built from the other user name, under which nothing was written.
  EXPECT_FALSE(HasKey("key"));
}

TEST(AccountPreferences, SurviveARestartForThatAccountAndServerOnly) {
  const std::string profile = engine::Folders::Persistent();
  SignIn("abc", 7);
  WritePlayerPrefs(PlayerPrefs::AutoCombat, true);

  // This drops the state in memory and the login callbacks, so later reads come from disk and need
  // a new SignIn. The folder must be the same, or the reads would find nothing for the wrong
  // reason.
  engine::ResetGlobals();
  ASSERT_EQ(engine::Folders::Persistent(), profile);
  SignIn("abc", 8);
  EXPECT_FALSE(ReadPlayerPrefs<bool>(PlayerPrefs::AutoCombat));
  SignIn("abc", 7);
  EXPECT_TRUE(ReadPlayerPrefs<bool>(PlayerPrefs::AutoCombat));
}

TEST(AccountPreferences, EachKindHasItsEncoding) {
  WritePlayerPrefs("two", 2);
  // A stored 2 does not read as true, so a bool is not simply any nonzero number.
  EXPECT_FALSE(ReadPlayerPrefs<bool>("two"));
  WritePlayerPrefs("long", int64_t{-5});
  // 64-bit values are kept as text, which is why the string read works and why text that is no
  // number throws below.
  EXPECT_EQ(ReadPlayerPrefs<std::string>("long"), "-5");
  EXPECT_EQ(ReadPlayerPrefs<int64_t>("long"), -5);
  EXPECT_EQ(ReadPlayerPrefs<uint64_t>("missing"), 0u);
  WritePlayerPrefs("text", "x");
  EXPECT_THROW(ReadPlayerPrefs<int64_t>("text"), FormatError);
}

TEST(AccountPreferences, SecretsNeverReachTheDiskInTheClear) {
  WritePlayerPrefs(PlayerPrefs::Password, "open sesame");
  // Reading the value back first shows that it was really stored, so finding no trace of it in the
  // files means something.
  EXPECT_EQ(ReadPlayerPrefs<std::string>(PlayerPrefs::Password), "open sesame");
  const std::string profile = engine::Folders::Persistent();
  for (const std::string& file : engine::Directory::ListFiles(profile)) {
    EXPECT_THAT(engine::File::ReadAllText(profile + "/" + file), testing::Not(testing::HasSubstr("sesame")));
  }
  DeleteAll();
  EXPECT_FALSE(HasKey(PlayerPrefs::Password));
}

TEST(AccountPreferences, ASecretThatAnEarlierVersionKeptInTheClearIsReadAndSealed) {
  // Nobody is signed in, so the key has no prefix and this direct write lands where the account
  // layer looks.
  engine::Preferences::SetString(PlayerPrefs::Password, "open sesame");
  engine::Preferences::Save();
  EXPECT_TRUE(HasKey(PlayerPrefs::Password));
  EXPECT_EQ(ReadPlayerPrefs<std::string>(PlayerPrefs::Password), "open sesame");
  EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefs::Password)) << "moved out of the preferences";
  // The plain copy is gone by now, so this read has to come from the sealed one.
  EXPECT_EQ(ReadPlayerPrefs<std::string>(PlayerPrefs::Password), "open sesame");

  // A new one takes the place of one left in the clear, and both go with the key.
  engine::Preferences::SetString(PlayerPrefs::LogToken, "old token");
  WritePlayerPrefs(PlayerPrefs::LogToken, "new token");
  EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefs::LogToken));
  EXPECT_EQ(ReadPlayerPrefs<std::string>(PlayerPrefs::LogToken), "new token");
  // A plain and a sealed copy now exist side by side. Deleting just one would leave HasKey true.
  engine::Preferences::SetString(PlayerPrefs::LogToken, "old token");
  DeleteKey(PlayerPrefs::LogToken);
  EXPECT_FALSE(HasKey(PlayerPrefs::LogToken));
  EXPECT_EQ(ReadPlayerPrefs<std::string>(PlayerPrefs::LogToken), "");
}

}  // namespace
}  // namespace vorda
