#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <set>

#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/object/time.h"
#include "net/session_fixture.h"
#include "support/isolation.h"

namespace vorda::devserver {
namespace {

/// The game port and the account server, which a login must agree with.
class Credentials : public SessionTest {
 protected:
  /// The account server's answer to a signed operation; the sample server signs with an empty key.
  engine::Data Post(const std::string& path, const httplib::Params& fields, const std::vector<std::string>& order) {
    std::string signedText;
    for (const std::string& name : order) signedText += fields.find(name)->second;
    httplib::Params form = fields;
    form.emplace("sign", engine::Encoding::ToHex(engine::Crypto::Md5(engine::ToBytes(signedText))));
    httplib::Client client("127.0.0.1", server->HttpPort());
    const httplib::Result answer = client.Post(path, form);
    return answer ? engine::Json::Parse(answer->body) : engine::Data();
  }

  /// The answer's code to a wrong transfer password for the code, from that address of the machine.
  std::string GuessFrom(const std::string& address, const std::string& code) {
    httplib::Params form{{"code", code}, {"pwd", "guess"}};
    form.emplace("sign", engine::Encoding::ToHex(engine::Crypto::Md5(engine::ToBytes(code + "guess"))));
    httplib::Client client("127.0.0.1", server->HttpPort());
    client.set_interface(address);
    const httplib::Result answer = client.Post("/account/inherit", form);
    return answer ? engine::Json::Parse(answer->body)["retcode"].AsString() : "unanswered";
  }

  /// The files that the call writes or deletes, by their names in the data folder.
  std::set<std::string> Changes(const std::function<void()>& call) {
    std::mutex guard;
    std::set<std::string> changed;
    engine::File::detail::SetBeforeChange([&](const std::string& path) {
      const std::lock_guard hold(guard);
      changed.insert(std::filesystem::path(path).lexically_relative(dataFolder).string());
    });
    call();
    engine::File::detail::SetBeforeChange(nullptr);
    return changed;
  }

  /// A new account of the account server, and its certificate.
  std::string NewAccount(const std::string& id) {
    return Post("/account/info", {{"account", id}, {"cert", ""}}, {"account", "cert"})["cert"].AsString();
  }

  /// A new account's transfer code, with the password set.
  std::string CodeOf(const std::string& id, const std::string& password) {
    const engine::Data account = Post("/account/info", {{"account", id}, {"cert", ""}}, {"account", "cert"});
    Post("/account/reset", {{"account", id}, {"pwd", password}, {"cert", account["cert"].AsString()}},
         {"account", "pwd", "cert"});
    return account["showaccount"].AsString();
  }

  /// The answer's code to a transfer of that account here.
  std::string Transfer(const std::string& code, const std::string& password) {
    return Post("/account/inherit", {{"code", code}, {"pwd", password}}, {"code", "pwd"})["retcode"].AsString();
  }

  /// The answers to so many transfers of the code with a wrong password.
  std::vector<std::string> WrongTransfers(const std::string& code, int times) {
    std::vector<std::string> answers;
    for (int i = 0; i < times; ++i) answers.push_back(Transfer(code, "guess" + std::to_string(i)));
    return answers;
  }

  static void Wait(std::chrono::seconds time) { engine::Time::SetWallClock(engine::Time::WallClock() + time); }

  std::string Bind(const std::string& id, const std::string& certificate) {
    return Post("/account/bind", {{"account", id}, {"token", "mallory"}, {"plat", "google"}, {"cert", certificate}},
                {"account", "token", "plat"})["retcode"]
        .AsString();
  }

  /// How the game port answers a login to the account with the token.
  std::string LogInWith(const std::string& account, const std::string& platform, const std::string& token) {
    session->Disconnect();
    outcome.clear();
    session->UserData().username = account;
    session->UserData().SetAccountPID(platform);
    session->UserData().AccessToken = token;
    session->LoginByUserData(
        false, [this] { outcome += "success "; },
        [this](int16_t code) { outcome += "refused " + std::to_string(code); }, [this] { outcome += "unreachable "; });
    (void)RunUntil([this] { return !outcome.empty(); }, 5);
    return outcome;
  }
};

TEST_F(Credentials, TheGamePortLetsAnAccountInOnlyWithTheTokenThatWasGivenOutForIt) {
  const std::string certificate = NewAccount("device_2026");
  const std::string adasToken = server->IssueToken("ada");
  const std::string evesToken = server->IssueToken("eve");
  struct Case {
    std::string account, platform, token, outcome;
  };
  for (const Case& login : std::vector<Case>{
           {"device_2026", "jp", certificate, "success "},
           {"device_2026", "jp", "", "refused 4"},
           {"device_2026", "jp", adasToken, "refused 4"},
           {"stranger_2026", "jp", certificate, "refused 4"},
           {"ada", "quarbel", adasToken, "success "},
           {"ada", "quarbel", evesToken, "refused 4"},
           {"ada", "quarbel", "", "refused 4"},
           {"device_2026", "quarbel", certificate, "refused 4"},
       }) {
    if (login.outcome != "success ") test::ExpectError("LoginFailed, errorCode=4");
    EXPECT_EQ(LogInWith(login.account, login.platform, login.token), login.outcome)
        << login.account << "@" << login.platform << " with " << login.token;
  }
}

TEST_F(Credentials, OnlyTheHolderOfTheCertificateLinksOrUnlinksAPlatform) {
  const std::string certificate = NewAccount("device_2026");
  EXPECT_EQ(Bind("device_2026", ""), "ACCOUNT_ERROR_CERT_INVALID");
  EXPECT_EQ(Bind("device_2026", NewAccount("other_2026")), "ACCOUNT_ERROR_CERT_INVALID");
  // Without a link, a sign-in to the platform does not reach the account, nor replace its certificate.
  EXPECT_EQ(Post("/account/id", {{"token", "mallory"}, {"plat", "google"}}, {"token", "plat"})["retcode"].AsString(),
            "ACCOUNT_ERROR_NOT_BIND");
  EXPECT_EQ(LogInWith("device_2026", "jp", certificate), "success ");

  EXPECT_EQ(Bind("device_2026", certificate), "ACCOUNT_ERROR_OK");
  const engine::Data unlinked = Post(
      "/account/unbind", {{"account", "device_2026"}, {"token", "mallory"}, {"plat", "google"}, {"cert", "forged"}},
      {"account", "token", "plat"});
  EXPECT_EQ(unlinked["retcode"].AsString(), "ACCOUNT_ERROR_CERT_INVALID");
}

// A device asks again with the same id when the answer to its first sign-in was lost.
TEST_F(Credentials, AFirstSignInAskedAgainCertifiesTheSameAccountAnewUntilItsCertificateIsShown) {
  const std::string lost = NewAccount("device_2026");
  const engine::Data again = Post("/account/info", {{"account", "device_2026"}, {"cert", ""}}, {"account", "cert"});
  ASSERT_EQ(again["retcode"].AsString(), "ACCOUNT_ERROR_OK");
  const std::string certificate = again["cert"].AsString();
  EXPECT_NE(certificate, lost);
  const auto info = [&](const std::string& shown, const std::string& id = "device_2026") {
    return Post("/account/info", {{"account", id}, {"cert", shown}}, {"account", "cert"})["retcode"].AsString();
  };
  EXPECT_EQ(info(lost), "ACCOUNT_ERROR_CERT_INVALID");
  EXPECT_EQ(info(certificate), "ACCOUNT_ERROR_OK");
  // Once shown, the certificate is the account's, and no one is given another for the asking.
  EXPECT_EQ(info(""), "ACCOUNT_ERROR_CERT_INVALID");
  EXPECT_EQ(info(certificate), "ACCOUNT_ERROR_OK");
  EXPECT_EQ(engine::Directory::ListFiles(dataFolder + "/account_server").size(), 1u);

  // A sign-in to the game shows it as well.
  const std::string signedIn = NewAccount("device_2027");
  EXPECT_EQ(LogInWith("device_2027", "jp", signedIn), "success ");
  EXPECT_EQ(info("", "device_2027"), "ACCOUNT_ERROR_CERT_INVALID");
}

TEST_F(Credentials, TransferCodesAreRandomAndEachAccountsOwn) {
  std::vector<int64_t> codes;
  for (int i = 1; i <= 20; ++i) {
    const std::string code = CodeOf("device_" + std::to_string(i), "secret");
    EXPECT_THAT(code, testing::MatchesRegex("[0-9]{8}"));
    codes.push_back(std::stoll(code));
  }
  EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), codes.size());
  // Nothing about an account, such as its place among the others, leads to its code.
  std::set<int64_t> steps;
  for (std::size_t i = 1; i < codes.size(); ++i) steps.insert(codes[i] - codes[i - 1]);
  EXPECT_GT(steps.size(), 1u);
}

TEST_F(Credentials, WrongTransferPasswordsPauseTheCodeAndNoOther) {
  const std::string code = CodeOf("device_2026", "secret");
  const std::string other = CodeOf("device_2027", "secret");
  // A right password ends a run of wrong ones.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Transfer(code, "guess"), "ACCOUNT_ERROR_PWD");
  EXPECT_EQ(Transfer(code, "secret"), "ACCOUNT_ERROR_OK");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Transfer(code, "guess"), "ACCOUNT_ERROR_PWD");
  for (int i = 0; i < 300; ++i) ASSERT_EQ(Transfer(code, "guess" + std::to_string(i)), "ACCOUNT_ERROR_INHERIT_PAUSED");
  EXPECT_EQ(Transfer(code, "secret"), "ACCOUNT_ERROR_INHERIT_PAUSED");
  EXPECT_EQ(Transfer(other, "secret"), "ACCOUNT_ERROR_OK");
}

TEST_F(Credentials, AnUnknownCodeIsRefusedAndPausedAsATakenOneIs) {
  const std::string taken = CodeOf("device_2026", "secret");
  const std::string unknown = taken == "12345678" ? "87654321" : "12345678";
  const std::vector<std::string> refusals = WrongTransfers(taken, 6);
  EXPECT_THAT(refusals, testing::ElementsAre("ACCOUNT_ERROR_PWD", "ACCOUNT_ERROR_PWD", "ACCOUNT_ERROR_PWD",
                                             "ACCOUNT_ERROR_PWD", "ACCOUNT_ERROR_PWD", "ACCOUNT_ERROR_INHERIT_PAUSED"));
  Wait(std::chrono::minutes(1));  // The address may guess again.
  EXPECT_EQ(WrongTransfers(unknown, 6), refusals);
}

TEST_F(Credentials, AnAddressGuessesTransfersOnlySoOftenWhateverTheCodes) {
  const std::string code = CodeOf("device_2026", "secret");
  const auto unknown = [&](int i) { return fmt::format("{:08}", fmt::format("{:08}", i) == code ? 99'999'999 : i); };
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Transfer(unknown(i), "guess"), "ACCOUNT_ERROR_PWD") << i;
  // Every code is held back now, the right one too, with a word to wait, and the refusals spend nothing more.
  for (int i = 10; i < 60; ++i) ASSERT_EQ(Transfer(unknown(i), "guess"), "ACCOUNT_ERROR_INHERIT_BUSY") << i;
  EXPECT_EQ(Transfer(code, "secret"), "ACCOUNT_ERROR_INHERIT_BUSY");
  Wait(std::chrono::seconds(6));
  EXPECT_EQ(Transfer(code, "secret"), "ACCOUNT_ERROR_OK");
  EXPECT_EQ(Transfer(unknown(60), "guess"), "ACCOUNT_ERROR_PWD");
  EXPECT_EQ(Transfer(unknown(61), "guess"), "ACCOUNT_ERROR_INHERIT_BUSY");
  Wait(std::chrono::minutes(1));
  EXPECT_THAT(WrongTransfers(unknown(62), 4), testing::Each("ACCOUNT_ERROR_PWD"));
}

// Every address of the machine reaches the stand-in, so that a budget for each would hold no one back.
TEST_F(Credentials, TransfersAreGuessedOnlySoOftenFromAllAddressesTogether) {
  const std::string code = CodeOf("device_2026", "secret");
  const auto address = [](int i) { return fmt::format("127.0.{}.{}", i / 200 + 1, i % 200 + 2); };
  const auto unknown = [&](int i) { return fmt::format("{:08}", fmt::format("{:08}", i) == code ? 99'999'999 : i); };
  for (int i = 0; i < 10; ++i) ASSERT_EQ(GuessFrom(address(i), unknown(i)), "ACCOUNT_ERROR_PWD") << address(i);
  for (int i = 10; i < 40; ++i) {
    ASSERT_EQ(GuessFrom(address(i), unknown(i)), "ACCOUNT_ERROR_INHERIT_BUSY") << address(i);
  }
  EXPECT_EQ(Transfer(code, "secret"), "ACCOUNT_ERROR_INHERIT_BUSY");
  Wait(std::chrono::seconds(6));
  EXPECT_EQ(GuessFrom(address(40), unknown(40)), "ACCOUNT_ERROR_PWD");
  EXPECT_EQ(GuessFrom(address(41), unknown(41)), "ACCOUNT_ERROR_INHERIT_BUSY");
}

TEST_F(Credentials, ABudgetKeepsWhatIsLeftOfItWhenTheClockIsSetBack) {
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Transfer(fmt::format("{:08}", i), "guess"), "ACCOUNT_ERROR_PWD");
  Wait(-std::chrono::hours(24 * 365));
  for (int i = 5; i < 10; ++i) EXPECT_EQ(Transfer(fmt::format("{:08}", i), "guess"), "ACCOUNT_ERROR_PWD") << i;
  EXPECT_EQ(Transfer("00000010", "guess"), "ACCOUNT_ERROR_INHERIT_BUSY");
  Wait(std::chrono::seconds(6));
  EXPECT_EQ(Transfer("00000011", "guess"), "ACCOUNT_ERROR_PWD");
}

// What a wrong password writes is what took a taken code's answer longer than an unknown code's.
TEST_F(Credentials, AWrongPasswordOnATakenCodeIsAnsweredAsOnAnUnknownOne) {
  const std::string taken = CodeOf("device_2026", "secret");
  const std::string unknown = taken == "12345678" ? "87654321" : "12345678";
  std::string answer;
  const std::set<std::string> takenChanges = Changes([&] { answer = Transfer(taken, "guess"); });
  EXPECT_EQ(answer, "ACCOUNT_ERROR_PWD");
  EXPECT_EQ(Changes([&] { answer = Transfer(unknown, "guess"); }), takenChanges);
  EXPECT_EQ(answer, "ACCOUNT_ERROR_PWD");
}

TEST_F(Credentials, AGuessOfALongCodeKeepsNoMoreThanAnyOther) {
  EXPECT_EQ(Transfer(std::string(4'000, '7'), "guess"), "ACCOUNT_ERROR_PWD");
  EXPECT_LT(engine::File::ReadAllText(dataFolder + "/transfer_tries.json").size(), 200u);
}

TEST_F(Credentials, NewAccountsAreMadeOnlySoOftenAndTheirOwnersStillSignIn) {
  const std::string certificate = NewAccount("device_2026");
  std::vector<std::string> answers;
  for (int i = 0; i < 60; ++i) {
    answers.push_back(
        Post("/account/info", {{"account", "flood_" + std::to_string(i)}, {"cert", ""}}, {"account", "cert"})["retcode"]
            .AsString());
  }
  EXPECT_EQ(std::ranges::count(answers, "ACCOUNT_ERROR_OK"), 29);
  EXPECT_THAT(std::vector(answers.begin() + 29, answers.end()), testing::Each("ACCOUNT_ERROR_BUSY"));
  EXPECT_EQ(engine::Directory::ListFiles(dataFolder + "/account_server").size(), 30u);
  const auto signIn = [&] {
    return Post("/account/info", {{"account", "device_2026"}, {"cert", certificate}}, {"account", "cert"})["retcode"]
        .AsString();
  };
  EXPECT_EQ(signIn(), "ACCOUNT_ERROR_OK");
  EXPECT_EQ(LogInWith("device_2026", "jp", certificate), "success ");
  Wait(std::chrono::seconds(2));
  EXPECT_FALSE(NewAccount("device_2027").empty());
  EXPECT_EQ(Post("/account/info", {{"account", "flood_61"}, {"cert", ""}}, {"account", "cert"})["retcode"].AsString(),
            "ACCOUNT_ERROR_BUSY");
}

TEST_F(Credentials, DeviceSignInsOnTheGamePortMakeNewAccountsFromTheSameBudget) {
  const auto firstSignIn = [&](const std::string& id) {
    return Post("/account/info", {{"account", id}, {"cert", ""}}, {"account", "cert"})["retcode"].AsString();
  };
  const std::string certificate = NewAccount("device_2026");
  for (int i = 1; i < 30; ++i) ASSERT_EQ(firstSignIn("device_" + std::to_string(i)), "ACCOUNT_ERROR_OK") << i;
  test::ExpectError("LoginFailed, errorCode=9");
  EXPECT_EQ(LogInWith("flood_0", "device", ""), "refused 9");
  EXPECT_EQ(LogInWith("device_2026", "jp", certificate), "success ");

  Wait(std::chrono::minutes(1));
  std::vector<std::string> outcomes;
  for (int i = 1; i <= 40; ++i) outcomes.push_back(LogInWith("flood_" + std::to_string(i), "device", ""));
  // A login takes a few of the tests' frames, and one comes back every 2 seconds of them.
  EXPECT_THAT(std::vector(outcomes.begin(), outcomes.begin() + 30), testing::Each("success "));
  EXPECT_THAT(std::ranges::count(outcomes, "refused 9"), testing::Ge(5));
  // The account server answers at once, while the clock stands, so that one at most has come back since.
  int made = 0;
  for (int i = 0; i < 5; ++i) made += firstSignIn("device_" + std::to_string(100 + i)) == "ACCOUNT_ERROR_OK";
  EXPECT_LE(made, 1);
  // Those that have accounts still come in.
  EXPECT_EQ(LogInWith("flood_1", "device", ""), "success ");
  EXPECT_EQ(LogInWith("device_2026", "jp", certificate), "success ");
}

// A token of the phone sign-in names its account alone: each other platform named beside it would make another.
TEST_F(Credentials, LoginsWithATokenUnderManyPlatformsMakeNewAccountsFromTheSameBudget) {
  const std::string token = server->IssueToken("09012345678");
  test::ExpectError("LoginFailed, errorCode=9");
  std::vector<std::string> outcomes;
  for (int i = 0; i < 40; ++i) outcomes.push_back(LogInWith("09012345678", "plat_" + std::to_string(i), token));
  EXPECT_THAT(std::vector(outcomes.begin(), outcomes.begin() + 30), testing::Each("success "));
  // One comes back every 2 seconds of the logins' frames.
  EXPECT_THAT(std::ranges::count(outcomes, "refused 9"), testing::Ge(5));
  // Those that have accounts still come in.
  EXPECT_EQ(LogInWith("09012345678", "plat_0", token), "success ");
}

// Each id would be written as "n" and U+FFFD, and read back as one account.
TEST_F(Credentials, AnAccountIdThatIsNotUtf8IsRefusedAndWritesNothing) {
  for (const std::string id : {"n\xff", "n\xfe", "n\xc0", "\xe2\x82"}) {
    const std::set<std::string> changed = Changes([&] {
      EXPECT_EQ(Post("/account/info", {{"account", id}, {"cert", ""}}, {"account", "cert"})["retcode"].AsString(),
                "ACCOUNT_ERROR_ID_INVALID");
      EXPECT_EQ(Post("/account/reset", {{"account", id}, {"pwd", "secret"}, {"cert", "forged"}},
                     {"account", "pwd", "cert"})["retcode"]
                    .AsString(),
                "ACCOUNT_ERROR_ID_INVALID");
    });
    EXPECT_THAT(changed, testing::IsEmpty());
  }
  const std::string certificate = NewAccount("n\u00ff");
  RestartServer();
  EXPECT_EQ(LogInWith("n\u00ff", "jp", certificate), "success ");
}

// Files of two ids that were not UTF-8, "n\xff" and "n\xfe", each named after its id as it came, hold one id.
TEST_F(Credentials, AccountsThatWereStoredUnderOneIdAreNotTakenForEachOther) {
  const std::vector<std::string> codes = {"11111111", "22222222"};
  for (const auto& [asked, code] : {std::pair{"n\xff", codes[0]}, std::pair{"n\xfe", codes[1]}}) {
    const engine::Data account = engine::Data::Map{
        {"code", code}, {"pwd", engine::Encoding::ToHex(engine::Crypto::Md5(engine::ToBytes("secret")))}};
    const engine::Data kept = engine::Data::Map{{"id", "n\uFFFD"}, {"account", account}};
    const std::string name = engine::Encoding::ToHex(engine::Crypto::Sha256(engine::ToBytes(asked))) + ".json";
    engine::File::WriteAllBytes(dataFolder + "/account_server/" + name, engine::ToBytes(engine::Json::Write(kept)),
                                engine::File::Access::OwnerOnly);
  }
  RestartServer();
  std::vector<std::string> answers;
  for (const std::string& code : codes) answers.push_back(Transfer(code, "secret"));
  EXPECT_THAT(answers, testing::UnorderedElementsAre("ACCOUNT_ERROR_OK", "ACCOUNT_ERROR_PWD"));
  // The one moved is kept where its id leads, and taken from there after a restart; the other stays in its file.
  EXPECT_EQ(engine::Directory::ListFiles(dataFolder + "/account_server").size(), 3u);
  RestartServer();
  const std::string moved = answers[0] == "ACCOUNT_ERROR_OK" ? codes[0] : codes[1];
  EXPECT_EQ(Transfer(moved, "secret"), "ACCOUNT_ERROR_OK");
}

TEST_F(Credentials, OnlyThePlatformsThatTheServiceKnowsAreLinked) {
  const std::string certificate = NewAccount("device_2026");
  const auto bind = [&](const std::string& platform) {
    return Post("/account/bind",
                {{"account", "device_2026"}, {"token", "ada"}, {"plat", platform}, {"cert", certificate}},
                {"account", "token", "plat"})["retcode"]
        .AsString();
  };
  std::set<std::string> changed = Changes([&] {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(bind("plat_" + std::to_string(i)), "ACCOUNT_ERROR_PLAT_UNKNOWN");
    EXPECT_EQ(bind(""), "ACCOUNT_ERROR_PLAT_UNKNOWN");
  });
  EXPECT_THAT(changed, testing::IsEmpty());
  for (const std::string platform : {"google", "gamecenter"}) EXPECT_EQ(bind(platform), "ACCOUNT_ERROR_OK") << platform;
  const engine::Data info =
      Post("/account/info", {{"account", "device_2026"}, {"cert", certificate}}, {"account", "cert"});
  EXPECT_EQ(info["google"].AsString(), "1");
  EXPECT_EQ(info["gamecenter"].AsString(), "1");
}

// The cost of a first sign-in stays the same however many accounts there are.
TEST_F(Credentials, AFirstSignInWritesItsOwnAccountAlone) {
  for (int i = 0; i < 5; ++i) NewAccount("device_" + std::to_string(i));
  const std::set<std::string> changed = Changes([&] { NewAccount("device_2026"); });
  ASSERT_EQ(changed.size(), 1u);
  const engine::Data kept = engine::Json::Parse(engine::File::ReadAllText(dataFolder + "/" + *changed.begin()));
  EXPECT_EQ(kept["id"].AsString(), "device_2026");
}

TEST_F(Credentials, TheAccountsOfTheSingleFileOfBeforeAreTakenOver) {
  const std::string certificate = NewAccount("device_2026");
  const std::string code = CodeOf("device_2027", "secret");
  WrongTransfers(code, 5);
  // The file as the stand-in kept every account before, with the pause on the code's account.
  engine::Data before = engine::Data::Map{};
  for (const std::string& name : engine::Directory::ListFiles(dataFolder + "/account_server")) {
    const engine::Data kept = engine::Json::Parse(engine::File::ReadAllText(dataFolder + "/account_server/" + name));
    before.Set(kept["id"].AsString(), kept["account"]);
  }
  const engine::Data tries = engine::Json::Parse(engine::File::ReadAllText(dataFolder + "/transfer_tries.json"));
  ASSERT_EQ(tries.AsMap().size(), 1u);
  const int64_t paused = tries.AsMap().front().second["pausedUntil"].AsInteger();
  before.Edit("device_2027").Set("pausedUntil", paused);
  engine::Directory::Delete(dataFolder + "/account_server");
  engine::File::Delete(dataFolder + "/transfer_tries.json");
  engine::File::WriteAllText(dataFolder + "/account_server.json", engine::Json::Write(before));
  RestartServer();
  EXPECT_FALSE(engine::File::Exists(dataFolder + "/account_server.json"));
  EXPECT_EQ(LogInWith("device_2026", "jp", certificate), "success ");
  EXPECT_EQ(Transfer(code, "secret"), "ACCOUNT_ERROR_INHERIT_PAUSED");
  Wait(std::chrono::minutes(15));
  EXPECT_EQ(Transfer(code, "secret"), "ACCOUNT_ERROR_OK");
}

TEST_F(Credentials, APausedCodeStaysPausedAfterARestart) {
  const std::string code = CodeOf("device_2026", "secret");
  WrongTransfers(code, 5);
  RestartServer();
  EXPECT_EQ(Transfer(code, "secret"), "ACCOUNT_ERROR_INHERIT_PAUSED");
  Wait(std::chrono::minutes(15));
  EXPECT_EQ(Transfer(code, "secret"), "ACCOUNT_ERROR_OK");
}

TEST_F(Credentials, AStartClearsTheTemporaryFilesThatAKillLeftAndKeepsTheRest) {
  const std::string certificate = NewAccount("device_2026");
  const std::vector<std::string> cut = {dataFolder + "/accounts/0a1b.account.4242-7.tmp",
                                        dataFolder + "/account_server.json.4242-8.tmp"};
  for (const std::string& path : cut) engine::File::WriteAllText(path, "{\"half");
  engine::File::WriteAllText(dataFolder + "/notes.tmp", "kept");
  RestartServer();
  for (const std::string& path : cut) EXPECT_FALSE(engine::File::Exists(path)) << path;
  EXPECT_TRUE(engine::File::Exists(dataFolder + "/notes.tmp"));
  EXPECT_EQ(LogInWith("device_2026", "jp", certificate), "success ");
}

}  // namespace
}  // namespace vorda::devserver
