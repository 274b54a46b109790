/*
 * Checks what the program keeps on disk: files, preferences, credentials and the device's
 * identifier, all below the folder that Folders::Persistent names. ResetGlobals stands for a
 * restart, since it drops the state in memory and makes the next read go to the files. Errors that
 * a test provokes are announced with ExpectError before the call that logs them. Many tests put a
 * file or a link where the program expects something of its own, and then check both what it
 * answers and what is left on disk.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/io/credential_store.h"
#include "engine/io/device.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "support/isolation.h"

namespace engine {
namespace {

TEST(File, WritesIntoNewFoldersAndLeavesNothingElse) {
  const std::string folder = test::ScratchFolder();
  File::WriteAllText(folder + "/a/b.txt", "old");
  File::WriteAllText(folder + "/a/b.txt", "\xEF\xBB\xBFnew");
  // The target is a folder, so the write fails at its end. The listing below shows that no
  // half-written file stays behind.
  EXPECT_THROW(File::WriteAllText(folder + "/a", "a folder is in the way"), IoError);
  EXPECT_THAT(Directory::ListFiles(folder), testing::ElementsAre("a/b.txt"));
  EXPECT_EQ(File::ReadAllText(folder + "/a/b.txt"), "new");
  EXPECT_THROW(File::ReadAllBytes(folder + "/a"), IoError);
  EXPECT_EQ(File::FromUrl("jar:file:///opt/package!/assets/Saved"), "/opt/package/assets/Saved");
}

TEST(Preferences, SurviveARestartWithTheirKinds) {
  Preferences::SetInt("count", -3);
  Preferences::SetFloat("volume", 1);
  Preferences::SetString("name", "12");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  // No Save comes before this, so the values have to reach the file by the reset at the latest.
  ResetGlobals();

  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetString("name"), "12");
  // The kinds are kept strictly: the text "12" is not read as a number, nor the floating 1 as a
  // whole one, and the caller's default comes back.
  EXPECT_EQ(Preferences::GetInt("name", 5), 5);
  EXPECT_EQ(Preferences::GetInt("volume", 5), 5);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ADamagedFileOrOneFarTooLongIsSetAside) {
  const std::string path = Folders::Persistent() + "/preferences.json";
  // Valid, but longer than preferences ever grow: it is not read whole, nor written back.
  const std::string grown = R"({"count": 3, "name": ")" + std::string(std::size_t{2} << 20, 'a') + R"("})";
  // The first is cut off in the middle of a key, the second is whole but over 2 MiB.
  for (const std::string& content : {std::string(R"({"count": 3, "na)"), grown}) {
    File::WriteAllText(path, content);
    test::ExpectError("set aside");
    // The first read loads the file and sets it aside, and then answers as if there were none.
    EXPECT_EQ(Preferences::GetInt("count", 0), 0);
    Preferences::SetInt("fresh", 1);
    Preferences::Save();
    // The old content is kept unchanged under another name, so nothing the user had is destroyed
    // by the new save.
    EXPECT_EQ(File::ReadAllText(path + ".damaged"), content);
    EXPECT_THAT(File::ReadAllText(path), testing::HasSubstr("fresh"));
    File::Delete(path + ".damaged");
    // Forgets what was loaded, so that the second content is read from disk as on a fresh start.
    ResetGlobals();
  }
}

TEST(Preferences, AValueOfAnotherTypeIsIgnoredWithOneWarningThatNamesItsKindAlone) {
  // The value itself is not told: it may be a secret that an earlier version kept in the clear.
  File::WriteAllText(Folders::Persistent() + "/preferences.json",
                     R"({"count": "three", "name": [1], "LogToken": 80461239})");
  std::vector<std::string> warnings;
  struct Listener : Object {
    std::vector<std::string>* lines;
    void OnLog(LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) lines->emplace_back(line);
    }
  };
  const Owned<Listener> listener = MakeOwned<Listener>();
  listener->lines = &warnings;
  Log::Listeners().Add(Bind(listener.get(), &Listener::OnLog));
  EXPECT_EQ(Preferences::GetInt("count", 7), 7);
  // The second read of the same key gives the default again but no second warning, and neither
  // does the missing key below.
  EXPECT_EQ(Preferences::GetInt("count", 7), 7);
  EXPECT_EQ(Preferences::GetString("name", "Hana"), "Hana");
  EXPECT_EQ(Preferences::GetInt("missing", 2), 2);
  EXPECT_EQ(Preferences::GetString("LogToken"), "");
  // Exactly these three, in the order of the reads. Each names the key, the kind found and the
  // kind wanted.
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("count holds a text where a whole number is read"),
                                             testing::HasSubstr("name holds a list where a text is read"),
                                             testing::HasSubstr("LogToken holds a whole number where a text is read")));
}

TEST(Preferences, ALinkToAnotherPlaceIsSetAsideUnread) {
  const std::string elsewhere = test::ScratchFolder() + "/another_users_preferences.json";
  File::WriteAllText(elsewhere, R"({"count": 3})");
  // The folder has to exist before a link can be put into it.
  Directory::Create(Folders::Persistent());
  std::filesystem::create_symlink(elsewhere, Folders::Persistent() + "/preferences.json");
  test::ExpectError("a link to another place");
  EXPECT_EQ(Preferences::GetInt("count", 0), 0);
  // The save must put a file of its own in the link's place. Writing through the link would change
  // the other file's 3 to 4.
  Preferences::SetInt("count", 4);
  Preferences::Save();
  EXPECT_EQ(File::ReadAllText(elsewhere), R"({"count": 3})") << "wrote through the link";
}

TEST(Preferences, WorkInMemoryWhenTheProfileIsUnwritable) {
  // A plain file takes the folder's place, which stops even a user whom permissions would not hold
  // back.
  File::WriteAllText(Folders::Persistent(), "a file where the folder should be");
  test::ExpectError("not writable");
  test::ExpectError("not saved");
  EXPECT_FALSE(Folders::PrepareProfile());
  int told = 0;
  Preferences::SaveFailed().Add([&told] { ++told; });
  Preferences::SetInt("count", 3);
  Preferences::Save();
  // The value stays readable in memory although no save has succeeded.
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  // Told once of a failure that goes on, and again of one that comes after a save that succeeded.
  Preferences::SetInt("count", 4);
  Preferences::Save();
  EXPECT_EQ(told, 1);
  // With the obstacle gone, the save can create the folder. Its success is what makes the next
  // failure news again.
  std::filesystem::remove(Folders::Persistent());
  Preferences::Save();
  EXPECT_EQ(told, 1);
  std::filesystem::remove_all(Folders::Persistent());
  File::WriteAllText(Folders::Persistent(), "a file again");
  Preferences::SetInt("count", 5);
  Preferences::Save();
  EXPECT_EQ(told, 2);
}

TEST(Folders, TheProfileIsOpenToItsOwnerOnly) {
  using std::filesystem::perms;
  std::filesystem::create_directories(Folders::Persistent());
  // Opens the folder to everyone for reading first, so that PrepareProfile has to narrow an
  // existing folder and not just create a private one.
  std::filesystem::permissions(Folders::Persistent(), perms::owner_all | perms::group_read | perms::others_read |
                                                          perms::group_exec | perms::others_exec);
  EXPECT_TRUE(Folders::PrepareProfile());
  EXPECT_EQ(std::filesystem::status(Folders::Persistent()).permissions(), perms::owner_all);
}

TEST(CredentialStore, KeepsSecretsSealedAndPrivate) {
  // The name tries to climb out of the folder. The listing below finds both the key and the entry
  // inside it.
  CredentialStore::Write("../Cert.bytes", "open sesame");
  EXPECT_EQ(CredentialStore::Read("../Cert.bytes"), "open sesame");

  const std::string folder = Folders::Persistent() + "/credentials/";
  const auto files = Directory::ListFiles(folder);
  EXPECT_EQ(files.size(), 2u);
  for (const std::string& file : files) {
    using std::filesystem::perms;
    EXPECT_THAT(File::ReadAllText(folder + file), Not(testing::HasSubstr("sesame")));
    EXPECT_EQ(std::filesystem::status(folder + file).permissions(), perms::owner_read | perms::owner_write);
  }

  // With the key damaged, old entries cannot be opened and read as absent. The next Write has to
  // make a new key, or the store would stay useless for good.
  File::WriteAllText(folder + "key", "damaged");
  EXPECT_FALSE(CredentialStore::Read("../Cert.bytes"));
  CredentialStore::Write("Cert.bytes", "again");
  EXPECT_EQ(CredentialStore::Read("Cert.bytes"), "again");
  CredentialStore::Delete("Cert.bytes");
  EXPECT_FALSE(CredentialStore::Read("Cert.bytes"));
}

TEST(CredentialStore, FollowsNoLinkOutOfTheProfile) {
  CredentialStore::Write("Cert.bytes", "open sesame");
  const std::string folder = Folders::Persistent() + "/credentials/";
  const std::string elsewhere = test::ScratchFolder() + "/elsewhere/";
  for (const char* file : {"key", "Cert.bytes.sealed"}) {
    // The copy behind the link has the very same bytes, so it would open correctly. Only the link
    // itself can be the reason for the refusal.
    File::WriteAllBytes(elsewhere + file, File::ReadAllBytes(folder + file));
    File::Delete(folder + file);
    std::filesystem::create_symlink(elsewhere + file, folder + file);
    EXPECT_FALSE(CredentialStore::Read("Cert.bytes")) << "read " << file << " through the link";
    // Puts the real file back, so that the second round tests its link alone.
    std::filesystem::remove(folder + file);
    File::WriteAllBytes(folder + file, File::ReadAllBytes(elsewhere + file));
  }

  const Bytes outsideKey = File::ReadAllBytes(elsewhere + "key");
  std::filesystem::remove(folder + "key");
  std::filesystem::create_symlink(elsewhere + "key", folder + "key");
  // Write has to replace the linked key with a new one of its own, neither sealing with the
  // outside key nor writing over it.
  CredentialStore::Write("Cert.bytes", "again");
  EXPECT_EQ(CredentialStore::Read("Cert.bytes"), "again");
  EXPECT_FALSE(File::IsLink(folder + "key"));
  EXPECT_EQ(File::ReadAllBytes(elsewhere + "key"), outsideKey) << "wrote through the link";

  // The whole folder a link to another store: nothing of it is read, deleted or written.
  for (const char* file : {"key", "Cert.bytes.sealed"}) {
    // The key has changed since the first copies, so both files are copied anew. The outside
    // folder is then a complete store that would open if it were followed.
    File::WriteAllBytes(elsewhere + file, File::ReadAllBytes(folder + file));
  }
  std::filesystem::remove_all(folder);
  // The path is spelled out here because folder ends in a slash, and a link needs a name without
  // one.
  std::filesystem::create_symlink(elsewhere, Folders::Persistent() + "/credentials");
  EXPECT_FALSE(CredentialStore::Read("Cert.bytes")) << "read through the folder's link";
  CredentialStore::Delete("Cert.bytes");
  EXPECT_TRUE(File::Exists(elsewhere + "Cert.bytes.sealed")) << "deleted through the folder's link";
  const Bytes outsideEntry = File::ReadAllBytes(elsewhere + "Cert.bytes.sealed");
  CredentialStore::Write("Cert.bytes", "anew");
  // The write has put a real folder in the link's place, and the outside entry compared below is
  // untouched.
  EXPECT_FALSE(File::IsLink(Folders::Persistent() + "/credentials"));
  EXPECT_EQ(CredentialStore::Read("Cert.bytes"), "anew");
  EXPECT_EQ(File::ReadAllBytes(elsewhere + "Cert.bytes.sealed"), outsideEntry) << "wrote through the folder's link";
}

TEST(Device, TheIdentifierIsThatOfTheProfileInUse) {
  const std::string own = Device::UniqueIdentifier();
  EXPECT_THAT(own, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Device::UniqueIdentifier(), own);

  const std::string profile = Folders::Persistent();
  Folders::UseProfile(test::ScratchFolder() + "/other");
  const std::string other = Device::UniqueIdentifier();
  EXPECT_THAT(other, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(other, own);
  // UseProfile takes the folder above the one that Persistent names, so the last part of the path
  // is cut off.
  Folders::UseProfile(profile.substr(0, profile.rfind('/')));
  EXPECT_EQ(Folders::Persistent(), profile);
  // Coming back gives the first identifier again, so it belongs to the profile and does not linger
  // from the one used in between.
  EXPECT_EQ(Device::UniqueIdentifier(), own);
  ResetGlobals();
  EXPECT_EQ(Device::UniqueIdentifier(), own) << "not kept for the next start";
  EXPECT_NE(own, Device::MachineIdentifier()) << "anyone on the machine can work it out";
}

TEST(Device, AProfileThatCannotKeepItsIdentifierKeepsOneForTheRun) {
  // The store cannot create its folder over this file, so a new identifier has nowhere to be kept.
  File::WriteAllText(Folders::Persistent() + "/credentials", "a file where the credentials' folder would be");
  const std::string once = Device::UniqueIdentifier();
  EXPECT_THAT(once, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Device::UniqueIdentifier(), once);
  ResetGlobals();
  // After a restart it differs, so it is drawn afresh and not worked out from something fixed
  // about the machine or the profile.
  EXPECT_NE(Device::UniqueIdentifier(), once);
}

}  // namespace
}  // namespace engine
