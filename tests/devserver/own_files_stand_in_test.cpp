// The stand-in's own files: its owner's alone, and none of them, damaged, keeps it from starting.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "devserver/account.h"
#include "devserver/server/account_store.h"
#include "engine/io/file.h"
#include "net/session_fixture.h"
#include "support/isolation.h"

namespace vorda::devserver {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  // The zeroed struct gives mode 0 if stat fails, since EXPECT_EQ does not stop the function. The
  // word struct is needed because stat is also the name of the function.
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  // Drops the file type and keeps the permission bits: a regular file's 0100600 becomes 0600.
  return status.st_mode & 0777;
}

class OwnFiles : public SessionTest {
 protected:
  std::string Accounts() const { return dataFolder + "/accounts"; }
  // Takes the first file listed, so it is meant for a folder with one account. An empty folder
  // throws.
  std::string AccountFile() const { return Accounts() + "/" + engine::Directory::ListFiles(Accounts()).at(0); }
};

TEST_F(OwnFiles, OnlyTheOwnerMayReadThemThoseOfAnEarlierRunToo) {
  LogIn();
  const std::string tokens = dataFolder + "/issued_tokens.json";
  EXPECT_EQ(ModeOf(Accounts()), 0700u);
  EXPECT_EQ(ModeOf(AccountFile()), 0600u);
  EXPECT_EQ(ModeOf(tokens), 0600u);

  // Opens up the folder and the file, as if an earlier run had left them so. The restart must
  // narrow what is already there, not only what it creates.
  fs::permissions(Accounts(), fs::perms(0755));
  fs::permissions(AccountFile(), fs::perms(0644));
  session->Disconnect();
  RestartServer();
  EXPECT_EQ(ModeOf(Accounts()), 0700u);
  EXPECT_EQ(ModeOf(AccountFile()), 0600u);
}

TEST_F(OwnFiles, AWriteCutShortDoesNotMoveTheNextPlayersNumber) {
  const AccountStore store(dataFolder);
  store.Prepare();
  const Account first = store.Create("ada@betapt");
  // Saved so that the folder holds a real account file, whose name the leftover below is built on.
  store.Save(first);
  // As a kill between the write and the rename leaves it.
  engine::File::WriteAllText(AccountFile() + ".4242-0.tmp", "half");
  // The leftover must not count as an account, so the next number is just one higher.
  EXPECT_EQ(store.Create("eve@betapt").player.UID, first.player.UID + 1);
}

TEST_F(OwnFiles, ADamagedFileOfItsOwnIsSetAsideAndTheServerStarts) {
  // Three kinds of damage: JSON cut off in the middle, whole JSON that is a list, and a folder
  // with something in it where the file should be.
  const std::function<void(const std::string&)> damages[] = {
      [](const std::string& file) { engine::File::WriteAllText(file, "{\"ada\": "); },
      [](const std::string& file) { engine::File::WriteAllText(file, "[1, 2]"); },
      [](const std::string& file) { engine::Directory::Create(file + "/inside"); },
  };
  for (const char* name : {"issued_tokens.json", "transfer_tries.json", "account_server.json"}) {
    for (const auto& damage : damages) {
      const std::string file = dataFolder + "/" + name;
      // The round before may have left either a folder or a file under this name, so both kinds
      // are cleared.
      engine::Directory::Delete(file + ".damaged");
      engine::File::Delete(file + ".damaged");
      engine::File::Delete(file);
      damage(file);
      // Set before the restart, because the server reads the file and reports it while starting.
      test::ExpectError(std::string(name) + " cannot be read and is set aside as " + file + ".damaged");
      session->Disconnect();
      RestartServer();
      EXPECT_TRUE(fs::exists(file + ".damaged")) << name;
      // It gives out tokens and certificates as before, and lets their holders in.
      session->UserData().AccessToken.clear();
      // The token was cleared above, so this login has to get a new one from the restarted server.
      LogIn();
      EXPECT_TRUE(host->hasLogin) << name;
    }
  }
}

}  // namespace
}  // namespace vorda::devserver
