#include "startup/login/account_logic.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/utsname.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <span>
#include <thread>

#include "core/deployment/login_info.h"
#include "core/deployment/platform_settings.h"
#include "core/text/format.h"
#include "core/util/digests.h"
#include "core/util/local_files.h"
#include "core/util/preferences.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "devserver/dev_server.h"
#include "engine/io/credential_store.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/io/pending_io.h"
#include "engine/object/log.h"
#include "engine/object/reflection.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "net/session/player_net_work.h"
#include "net/session/server_info.h"
#include "platform/native/desktop_native.h"
#include "platform/sdk/sdk_manager.h"
#include "startup/login/i_will_be_back.h"
#include "startup/login/login_panel.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/tables.h"
#include "support/ui.h"
#include "support/warnings.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"

namespace vorda {
namespace {

using Operation = AccountLogic::EBindAccountType;

/// Every line of the log, of every level, to look for a secret in.
struct LogRecorder : engine::Object {
  void OnLog(engine::LogLevel, std::string_view line) { (all += line) += '\n'; }
  std::string all;
};

class Accounts : public testing::Test {
 protected:
  Accounts() {
    engine::Log::Listeners().Add(Bind(log.get(), &LogRecorder::OnLog));
    server = std::make_unique<devserver::DevServer>(devserver::ServerOptions{
        .dataFolder = test::ScratchFolder(), .accountSignKey = PlatformSettings::Instance().accountSignKey});
    PointAt(fmt::format("http://127.0.0.1:{}/", server->HttpPort()));
    LoginInfo::Instance().serverConfig.IP = fmt::format("http://127.0.0.1:{}", server->HttpPort());
  }

  static void PointAt(const std::string& service) {
    SetAddresses({{"Japan_GetAccountInfo", service + "account/info?account={0}&cert={1}&sign={2}"},
                  {"Japan_ReSetAccountInfo", service + "account/reset?account={0}&pwd={1}&cert={2}&sign={3}"},
                  {"Japan_InheritAccount", service + "account/inherit?code={0}&pwd={1}&sign={2}"}});
  }

  /// The account server's addresses come with the script configuration, as the constants load.
  static void SetAddresses(const std::map<std::string, std::string>& addresses) {
    test::ProvideTable("Items", test::kNoItems);
    test::LoadConstants("", addresses);
  }

  /// Runs frames until the requests in flight have been answered and handled.
  static void Settle() {
    test::StepFrames(1, 0);
    while (engine::PendingIo::Exists()) test::StepFrames(1, 0);
    test::StepFrames(2, 0);
  }

  /// As a fresh start of the game on the same profile.
  static Handle<AccountLogic> Restarted() {
    AccountLogic::Destroy();
    test::StepFrames();
    return AccountLogic::Instance();
  }

  std::string Toast() const {
    const Handle<TipsToolPanel> toast = ui->GetPanel<TipsToolPanel>();
    return toast ? toast->message->Text() : "";
  }

  static LoginUserData& User() { return PlayerNetWork::Instance()->UserData(); }

  /// Every byte of the profile, to look for a secret in.
  static std::string Profile() {
    std::string all;
    const std::string folder = engine::Folders::Persistent();
    for (const std::string& name : engine::Directory::ListFiles(folder)) {
      const engine::Bytes bytes = engine::File::ReadAllBytes(folder + "/" + name);
      all.append(bytes.begin(), bytes.end());
    }
    return all;
  }

  /// Whether the profile or the log holds the text.
  bool Reveals(const std::string& secret) const {
    return Profile().find(secret) != std::string::npos || log->all.find(secret) != std::string::npos;
  }

  engine::Owned<LogRecorder> log = engine::MakeOwned<LogRecorder>();
  Handle<CBGameUIManager> ui = test::StartUi();
  std::unique_ptr<devserver::DevServer> server;
};

TEST_F(Accounts, AFirstStartMakesAnAccountThatARestartSignsInWithAgain) {
  const test::WarningLog info(engine::LogLevel::Info);
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string id = accounts->AccountID();
  const std::string certificate = User().AccessToken;
  EXPECT_THAT(id, testing::HasSubstr("_"));
  EXPECT_EQ(User().username, id);
  EXPECT_EQ(User().AccountInfo(), id + "@jp");
  EXPECT_EQ(certificate.size(), 32u);
  EXPECT_FALSE(accounts->Showaccount().empty());
  EXPECT_FALSE(Reveals(certificate)) << "the certificate lies in the clear";
  EXPECT_EQ(log->all.find(id), std::string::npos) << "the log names the account";
  EXPECT_EQ(log->all.find(accounts->Showaccount()), std::string::npos) << "the log names the transfer code";
  EXPECT_EQ(std::filesystem::status(engine::Folders::Persistent() + "/" + AccountLogic::kAccountFileName).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  accounts = Restarted();
  User().AccessToken.clear();
  accounts->TouchStartGame();
  Settle();
  EXPECT_EQ(accounts->AccountID(), id);
  EXPECT_EQ(User().AccessToken, certificate);
  EXPECT_EQ(Toast(), "");
  EXPECT_THAT(info.messages, testing::IsEmpty());
}

TEST_F(Accounts, TheOperationInProgressReadsAsTheFirstKindBeforeAnyIsStarted) {
  const engine::Class::Member* operation = engine::ClassOf<AccountLogic>().FindField("m_bindType");
  ASSERT_TRUE(operation);
  const char* manager = reinterpret_cast<const char*>(&*AccountLogic::Instance());
  EXPECT_EQ(*reinterpret_cast<const Operation*>(manager + operation->field->offset), Operation::Bind);
}

TEST_F(Accounts, AStoredPasswordTimeThatIsNoNumberCountsAsNone) {
  UtilNorra::WritePlayerPrefs("JAPANRESETPASSWORDTIME", std::string("soon"));
  const Handle<AccountLogic> accounts = Restarted();
  ASSERT_TRUE(accounts);
  EXPECT_EQ(accounts->SetPwdTime(), 0);
  accounts->BindingAccount();
  test::StepFrames();
  accounts->BindingAccount();
  EXPECT_EQ(accounts->SetPwdTime(), 0);
}

TEST_F(Accounts, ALinkIsSignedAsEverAndCarriesTheCertificateAfterItsSignature) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string id = engine::Encoding::EscapeUrl(accounts->AccountID());
  accounts->RequestAccount(SDKManager::ESDKLoginType::google, Operation::Bind);
  const std::string service = fmt::format("http://127.0.0.1:{}/", server->HttpPort());
  const std::string signature = engine::Encoding::ToHex(engine::Crypto::Md5(
      engine::ToBytes(accounts->AccountID() + "mallory" + "google" + PlatformSettings::Instance().accountSignKey)));
  const auto link = [](const std::string& address) { SetAddresses({{"Japan_AccountBindUrl", address}}); };

  // An account server that takes no certificate gets the request that it always did.
  link(service + "link?account={0}&token={1}&plat={2}&sign={3}");
  EXPECT_EQ(accounts->AccountBindUrl("mallory"),
            fmt::format("{}link?account={}&token=mallory&plat=google&sign={}", service, id, signature));

  link(service + "account/bind?account={0}&token={1}&plat={2}&sign={3}&cert={4}");
  const std::string address = accounts->AccountBindUrl("mallory");
  httplib::Client client("127.0.0.1", server->HttpPort());
  const httplib::Result answer = client.Post(address.substr(service.size() - 1), "", "text/plain");
  ASSERT_TRUE(answer);
  EXPECT_EQ(engine::Json::Parse(answer->body)["retcode"].AsString(), "ACCOUNT_ERROR_OK");
}

TEST_F(Accounts, ARefusedCertificateKeepsTheAccountAndATransferBringsItBack) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string id = accounts->AccountID();
  const std::string code = accounts->Showaccount();
  accounts->RequestAccount(SDKManager::ESDKLoginType::None, Operation::ReSetAccountInfo);
  accounts->CallBackActionAccount("moss42");
  Settle();

  const std::string sealed = engine::Folders::Persistent() + "/credentials/Cert.bytes.sealed";
  const std::pair<const char*, std::string> damages[] = {
      {"flipped", "The sign-in that this device keeps for its account is missing or damaged"},
      {"lost", "The sign-in that this device keeps for its account is missing or damaged"},
  };
  for (const auto& [damage, told] : damages) {
    if (std::string_view(damage) == "flipped") {
      engine::Bytes bytes = engine::File::ReadAllBytes(sealed);
      for (const size_t at : {size_t{3}, bytes.size() / 2, bytes.size() - 1}) bytes[at] ^= 0x10;
      engine::File::WriteAllBytes(sealed, bytes);
    } else {
      engine::CredentialStore::Delete(AccountLogic::kCertName);
    }
    test::AllowError("certificate");
    accounts = Restarted();
    accounts->TouchStartGame();
    Settle();
    const Handle<DialogPanel> dialog = ui->GetPanel<DialogPanel>();
    ASSERT_TRUE(dialog) << damage;
    EXPECT_THAT(dialog->txtContent->GetText(), testing::StartsWith(told)) << damage;
    EXPECT_EQ(accounts->GetLocalAccount(), id) << damage << ": the account's id is gone";
    test::StepFrames(20);
    test::TapOn(dialog->btnOk->GetButton());  // The transfer form.
    test::StepFrames(20);
  }

  accounts->SetInheritCode(code);
  accounts->RequestAccount(SDKManager::ESDKLoginType::None, Operation::InheritAccount);
  accounts->CallBackActionAccount("moss42");
  Settle();
  EXPECT_EQ(accounts->AccountID(), id);
  ASSERT_TRUE(ui->GetPanel<DialogPanel>());
  ui->GetPanel<DialogPanel>()->Close();  // "The account has moved to this device."
  test::StepFrames(2);
  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  EXPECT_EQ(User().username, id) << "signed in again without a word";
  EXPECT_FALSE(ui->GetPanel<DialogPanel>());
}

TEST_F(Accounts, ANewAccountIsMadeOnlyWhenAskedForAndSetsTheOldOneAside) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string oldId = accounts->AccountID();
  // Shown at the next start, the certificate is the account's: one that this device loses is not given anew.
  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  engine::CredentialStore::Delete(AccountLogic::kCertName);
  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  Handle<DialogPanel> dialog = ui->GetPanel<DialogPanel>();
  ASSERT_TRUE(dialog);
  test::StepFrames(20);
  // Its ways out are its two answers, as on every such dialog: the template's close mark stays hidden.
  const Handle<Transform> closeMark = dialog->btnOk->GetRectTransform()->Parent()->Find("btnClose");
  EXPECT_TRUE(closeMark && !closeMark->GetGameObject()->IsActiveInHierarchy());
  // A new account is asked for once more, and keeping the present one puts the question away.
  test::TapOn(dialog->btnCancel->GetButton());
  test::StepFrames(20);
  dialog = ui->GetPanel<DialogPanel>();
  ASSERT_TRUE(dialog);
  test::TapOn(dialog->btnCancel->GetButton());
  test::StepFrames(20);
  EXPECT_FALSE(ui->GetPanel<DialogPanel>());
  EXPECT_EQ(accounts->GetLocalAccount(), oldId);
  accounts->TouchStartGame();
  Settle();
  dialog = ui->GetPanel<DialogPanel>();
  ASSERT_TRUE(dialog);
  test::StepFrames(20);
  test::TapOn(dialog->btnCancel->GetButton());  // A new account, asked once more.
  test::StepFrames(20);
  dialog = ui->GetPanel<DialogPanel>();
  ASSERT_TRUE(dialog);
  EXPECT_THAT(dialog->txtContent->GetText(), testing::StartsWith("Start a new account on this device?"));
  test::TapOn(dialog->btnOk->GetButton());
  Settle();
  EXPECT_NE(accounts->AccountID(), oldId);
  EXPECT_EQ(User().username, accounts->AccountID());
  EXPECT_EQ(User().AccessToken.size(), 32u);
  const std::vector<std::string> files = engine::Directory::ListFiles(engine::Folders::Persistent());
  const auto aside = std::ranges::find_if(files, [](const std::string& name) { return name.ends_with(".old"); });
  ASSERT_NE(aside, files.end());
  std::optional<engine::Bytes> kept;
  ASSERT_TRUE(UtilGame::ReadFromFile(kept, engine::Folders::Persistent() + "/" + *aside));
  EXPECT_EQ(UtilGame::readByte(*kept), oldId);
}

/// The accounts that the stand-in's account server keeps, each in a file of its own.
std::vector<std::string> AccountsOnServer() {
  return engine::Directory::ListFiles(test::ScratchFolder() + "/account_server");
}

/// All that the stand-in's account server keeps of its accounts.
std::string ServerRecords() {
  std::string records;
  for (const std::string& name : AccountsOnServer()) {
    records += engine::File::ReadAllText(test::ScratchFolder() + "/account_server/" + name) + "|";
  }
  return records;
}

/// What a device keeps of its account: the account file and the sealed certificate, byte for byte.
std::string KeptAccount() {
  const std::string folder = engine::Folders::Persistent();
  std::string kept;
  for (const std::string& file :
       {folder + "/" + AccountLogic::kAccountFileName, folder + "/credentials/Cert.bytes.sealed"}) {
    const engine::Bytes bytes = engine::File::ReadAllBytes(file);
    kept.append(bytes.begin(), bytes.end()).append("|");
  }
  return kept;
}

TEST_F(Accounts, ADeviceThatCannotKeepACertificateAsksTheServerForNoneAndKeepsWhatItHas) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string id = accounts->AccountID();
  const std::string kept = KeptAccount();
  User().username.clear();
  const size_t before = AccountsOnServer().size();

  // The store's key replaced by a folder: the certificate can be neither read nor written.
  const std::string key = engine::Folders::Persistent() + "/credentials/key";
  std::filesystem::remove(key);
  engine::Directory::Create(key);
  test::AllowError("account");
  const auto told = [&] {
    Settle();
    const Handle<DialogPanel> dialog = ui->GetPanel<DialogPanel>();
    const std::string text = dialog ? dialog->txtContent->GetText() : "";
    if (dialog) dialog->Close();
    test::StepFrames(2);
    return text;
  };
  const std::string cannotKeep = "The game cannot keep the sign-in of an account on this device";
  accounts = Restarted();
  accounts->TouchStartGame();
  EXPECT_THAT(told(), testing::StartsWith(cannotKeep)) << "signing in";
  for (int tries = 0; tries < 2; ++tries) {
    accounts->StartAnew();
    EXPECT_THAT(told(), testing::StartsWith(cannotKeep)) << "a new account";
  }
  accounts->SetInheritCode("00007919");
  accounts->RequestAccount(SDKManager::ESDKLoginType::None, Operation::InheritAccount);
  accounts->CallBackActionAccount("moss42");
  EXPECT_THAT(told(), testing::StartsWith(cannotKeep)) << "a transfer";
  EXPECT_EQ(AccountsOnServer().size(), before) << "an account that this device cannot keep";
  EXPECT_EQ(KeptAccount(), kept);
  EXPECT_EQ(accounts->GetLocalAccount(), id);
  EXPECT_TRUE(User().username.empty()) << "signed in as " << User().username;
}

TEST_F(Accounts, ALostAccountFileSaysSoAndKeepsTheCertificateThatItLeaves) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string sealed = engine::Folders::Persistent() + "/credentials/Cert.bytes.sealed";
  const engine::Bytes certificate = engine::File::ReadAllBytes(sealed);
  const std::string records = ServerRecords();
  User().username.clear();
  engine::File::Delete(engine::Folders::Persistent() + "/" + AccountLogic::kAccountFileName);

  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  // The certificate may yet sign in with the account file that was lost: the player is asked, not given another.
  const Handle<DialogPanel> dialog = ui->GetPanel<DialogPanel>();
  ASSERT_TRUE(dialog) << "signed in as " << User().username;
  EXPECT_THAT(dialog->txtContent->GetText(), testing::StartsWith("The server no longer accepts the sign-in"));
  EXPECT_EQ(engine::File::ReadAllBytes(sealed), certificate);
  EXPECT_EQ(ServerRecords(), records) << "an account made unasked";
  EXPECT_TRUE(User().username.empty()) << "signed in as " << User().username;
}

TEST_F(Accounts, ACertificateLeftInTheClearMovesIntoTheStoreButALinkInItsPlaceIsNotFollowed) {
  const std::string plain = engine::Folders::Persistent() + "/" + AccountLogic::kCertName;
  engine::CredentialStore::Delete(AccountLogic::kCertName);
  UtilGame::WriteToFile("an_earlier_certificate", plain);
  const Handle<AccountLogic> accounts = AccountLogic::Instance();
  EXPECT_EQ(accounts->GetLocalCert(), "an_earlier_certificate");
  EXPECT_FALSE(engine::File::Exists(plain));
  EXPECT_EQ(accounts->GetLocalCert(), "an_earlier_certificate") << "not kept in the store";

  // Another file of the machine, which would go to the account server as the certificate.
  const std::string elsewhere = test::ScratchFolder() + "/another_users_file";
  UtilGame::WriteToFile("not_this_profiles", elsewhere);
  engine::CredentialStore::Delete(AccountLogic::kCertName);
  std::filesystem::create_symlink(elsewhere, plain);
  test::AllowError("certificate");
  EXPECT_EQ(accounts->GetLocalCert(), "");
  EXPECT_FALSE(engine::CredentialStore::Read(AccountLogic::kCertName));
  EXPECT_TRUE(engine::File::Exists(elsewhere));
  EXPECT_EQ(log->all.find("not_this_profiles"), std::string::npos);
}

// Whatever the link leads to, or if it leads nowhere, nothing is read through it, nothing is kept, and the error
// names no place.
TEST_F(Accounts, ACertificateLeftAsALinkIsNeverFollowedWhereverItLeads) {
  const std::string plain = engine::Folders::Persistent() + "/" + AccountLogic::kCertName;
  const std::string scratch = test::ScratchFolder();
  const std::string beside = engine::Folders::Persistent() + "/" + AccountLogic::kAccountFileName;
  std::filesystem::create_directory(scratch + "/a_folder");
  UtilGame::WriteToFile("this_profiles_account", beside);
  const Handle<AccountLogic> accounts = AccountLogic::Instance();
  for (const std::string& target : {scratch + "/a_folder", scratch + "/nothing_there", beside}) {
    SCOPED_TRACE(target);
    engine::CredentialStore::Delete(AccountLogic::kCertName);
    std::filesystem::create_symlink(target, plain);
    test::ExpectError("The certificate of an earlier installation is a link to another place, so it is not followed");
    EXPECT_EQ(accounts->GetLocalCert(), "");
    EXPECT_FALSE(engine::CredentialStore::Read(AccountLogic::kCertName));
    EXPECT_TRUE(engine::File::IsLink(plain)) << "the link was taken away";
    EXPECT_EQ(log->all.find(target), std::string::npos) << "the log names where it leads";
    EXPECT_EQ(log->all.find(plain), std::string::npos) << "the log names the profile's folder";
    std::filesystem::remove(plain);
  }
  std::optional<engine::Bytes> kept;
  ASSERT_TRUE(UtilGame::ReadFromFile(kept, beside));
  EXPECT_EQ(UtilGame::readByte(*kept), "this_profiles_account");
  EXPECT_TRUE(std::filesystem::is_directory(scratch + "/a_folder"));
}

TEST_F(Accounts, ANewAccountThatCannotBeKeptLeavesTheAccountFileAsItWas) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string id = accounts->AccountID();
  User().username.clear();
  // The store takes new entries, but not the certificate's, whose place a folder holds.
  const std::string sealed = engine::Folders::Persistent() + "/credentials/Cert.bytes.sealed";
  std::filesystem::remove(sealed);
  engine::Directory::Create(sealed);
  test::AllowError("account");
  test::AllowError("certificate");
  accounts = Restarted();
  accounts->StartAnew();
  Settle();
  const Handle<DialogPanel> dialog = ui->GetPanel<DialogPanel>();
  ASSERT_TRUE(dialog);
  EXPECT_THAT(dialog->txtContent->GetText(), testing::StartsWith("The account could not be kept on this device"));
  EXPECT_EQ(accounts->GetLocalAccount(), id);
  const std::vector<std::string> files = engine::Directory::ListFiles(engine::Folders::Persistent());
  EXPECT_TRUE(std::ranges::none_of(files, [](const std::string& name) { return name.ends_with(".old"); }));
  EXPECT_TRUE(User().username.empty()) << "signed in as " << User().username;
}

/// Passes the account server's sign-ins on and, while `losing`, answers them with an error of its own, as a connection
/// lost after the server has done its part leaves the device.
class LossyRelay {
 public:
  explicit LossyRelay(int serverPort) {
    relay.Post("/account/info", [serverPort, this](const httplib::Request& request, httplib::Response& response) {
      const httplib::Result answer = httplib::Client("127.0.0.1", serverPort).Post("/account/info", request.params);
      if (losing || !answer) {
        response.status = 502;
        return;
      }
      response.set_content(answer->body, "application/json");
    });
    port = relay.bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { relay.listen_after_bind(); });
  }
  ~LossyRelay() {
    relay.stop();
    serving.join();
  }

  int port = 0;
  std::atomic<bool> losing = false;

 private:
  httplib::Server relay;
  std::thread serving;
};

TEST_F(Accounts, AFirstSignInTriedAgainAfterALostAnswerOrAnUnkeptCertificateMakesOneAccount) {
  LossyRelay relay(server->HttpPort());
  PointAt(fmt::format("http://127.0.0.1:{}/", relay.port));
  const std::string folder = engine::Folders::Persistent();
  const std::string sealed = folder + "/credentials/Cert.bytes.sealed";
  test::AllowError("The account operation");
  test::AllowError("could not be kept");
  const std::pair<const char*, Func<void(bool)>> roads[] = {
      {"an answer lost", [&](bool failing) { relay.losing = failing; }},
      // The store takes new entries, but not the certificate's, whose place a folder holds.
      {"a certificate that cannot be kept", [&](bool failing) {
         std::filesystem::remove_all(sealed);
         if (failing) engine::Directory::Create(sealed);
       }}};
  for (const auto& [road, fail] : roads) {
    std::filesystem::remove(folder + "/" + AccountLogic::kAccountFileName);
    User() = {};
    const size_t before = AccountsOnServer().size();
    fail(true);
    Handle<AccountLogic> accounts = Restarted();
    accounts->TouchStartGame();
    Settle();
    const std::string tried = accounts->AccountID();
    ASSERT_TRUE(User().username.empty()) << road << ": signed in as " << User().username;
    if (const Handle<DialogPanel> dialog = ui->GetPanel<DialogPanel>()) dialog->Close();
    test::StepFrames(2);

    fail(false);
    accounts = Restarted();
    accounts->TouchStartGame();
    Settle();
    EXPECT_EQ(accounts->AccountID(), tried) << road;
    EXPECT_EQ(User().username, tried) << road;
    EXPECT_EQ(User().AccessToken.size(), 32u) << road;
    EXPECT_EQ(AccountsOnServer().size(), before + 1) << road;
  }
}

TEST_F(Accounts, ATransferPasswordMovesTheAccountAndAWrongOneKeepsThisOne) {
  const test::WarningLog info(engine::LogLevel::Info);
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string movedId = accounts->AccountID();
  const std::string code = accounts->Showaccount();
  accounts->RequestAccount(SDKManager::ESDKLoginType::None, Operation::ReSetAccountInfo);
  accounts->CallBackActionAccount("pa+ss&word");
  Settle();
  EXPECT_EQ(Toast(), "");

  // Another device: its own account first.
  accounts->ClearLocalAccount();
  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  const std::string ownId = accounts->AccountID();
  ASSERT_NE(ownId, movedId);

  accounts->SetInheritCode(code);
  accounts->RequestAccount(SDKManager::ESDKLoginType::None, Operation::InheritAccount);
  accounts->CallBackActionAccount("pa ss&word");
  Settle();
  EXPECT_EQ(Toast(), "The transfer code or its password is not right.");
  EXPECT_EQ(accounts->AccountID(), ownId);

  accounts->CallBackActionAccount("pa+ss&word");
  Settle();
  EXPECT_EQ(accounts->AccountID(), movedId);
  EXPECT_TRUE(ui->GetPanel<DialogPanel>());
  for (const std::string& secret : {std::string("pa+ss&word"), std::string("pa ss&word"), User().AccessToken}) {
    EXPECT_FALSE(Reveals(secret)) << secret;
  }
  EXPECT_EQ(Restarted()->GetLocalAccount(), movedId);
  EXPECT_THAT(info.messages, testing::IsEmpty());
}

TEST_F(Accounts, ATransferHeldBackByAFloodOfGuessesTellsThePlayerToWait) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string movedId = accounts->AccountID();
  const std::string code = accounts->Showaccount();
  accounts->RequestAccount(SDKManager::ESDKLoginType::None, Operation::ReSetAccountInfo);
  accounts->CallBackActionAccount("secret");
  Settle();
  accounts->ClearLocalAccount();
  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  const std::string ownId = accounts->AccountID();

  // Someone guesses the codes of others until every transfer is held back.
  httplib::Client guesser("127.0.0.1", server->HttpPort());
  const std::string& key = PlatformSettings::Instance().accountSignKey;
  for (int i = 0; i < 12; ++i) {
    const std::string guessed = fmt::format("{:08}", i), password = "guess";
    guesser.Post("/account/inherit",
                 httplib::Params{{"code", guessed},
                                 {"pwd", password},
                                 {"sign", MD5HashGenerator::GenerateKeyFromString(guessed + password + key)}});
  }
  accounts->SetInheritCode(code);
  accounts->RequestAccount(SDKManager::ESDKLoginType::None, Operation::InheritAccount);
  accounts->CallBackActionAccount("secret");
  Settle();
  EXPECT_EQ(Toast(), "The account server is taking many transfers just now. Please wait a minute and try again.");
  EXPECT_EQ(accounts->AccountID(), ownId);
}

TEST_F(Accounts, AReplyIsHandledAsTheOperationThatWasSent) {
  const Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  // A platform sign-in begins before the answer is in.
  accounts->RequestAccount(SDKManager::ESDKLoginType::google, Operation::Bind);
  Settle();
  EXPECT_EQ(User().username, accounts->AccountID());
  EXPECT_FALSE(accounts->IsBound(SDKManager::ESDKLoginType::google));
}

TEST_F(Accounts, TheLoginScreenShowsTheTransferCodeOnlyAsTheServerNamesIt) {
  const Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  ASSERT_FALSE(accounts->Showaccount().empty());
  // A login screen shown again shows its controls, and the code once the next answer names it.
  if (const Handle<LoginPanel> shown = ui->GetPanel<LoginPanel>()) shown->Close();
  test::StepFrames();
  const Handle<LoginPanel> login = ui->OpenWindow<LoginPanel>();
  test::StepFrames();
  accounts->InheritloginLogic();
  EXPECT_EQ(login->txtAccountID->Text(), "");
}

TEST(AccountMembers, TheSetPasswordLockIsRefreshedByAStepOfItsOwn) {
  const auto countDown = engine::ClassOf<AccountLogic>().FindMethods("CountDown").methods;
  ASSERT_EQ(countDown.size(), 1u);
  EXPECT_TRUE(countDown[0]->Parameters().empty());
}

TEST(AccountMembers, ScriptsFindThePanelsAndTheFilesTheAccountWorksWith) {
  for (const char* name : {"fileName", "certPath", "recordPanelPanel", "loginPanel"}) {
    EXPECT_TRUE(engine::ClassOf<AccountLogic>().FindField(name)) << name;
  }
}

// Scripts read the account's fields in their order, and a hot-fix may change the password lock of an account.
TEST(AccountMembers, TheFieldsStandInTheirOrderAndTheLockIsTheAccountsOwn) {
  const engine::Class& accounts = engine::ClassOf<AccountLogic>();
  const std::vector<std::string_view> listed = {
      "m_bindType", "m_SdkLoginType", "fileName",         "certPath",   "showaccount",
      "accountID",  "cert",           "recordPanelPanel", "loginPanel", "m_LoginTypeIsBindDic",
      "m_init",     "setPwdTime",     "fixedTime"};
  std::vector<std::string_view> declared;
  for (const engine::Class::Member& member : accounts.fields) {
    if (std::ranges::find(listed, member.field->name) != listed.end()) declared.push_back(member.field->name);
  }
  EXPECT_EQ(declared, listed);
  const engine::Class::Member* lock = accounts.FindField("fixedTime");
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->field->Is(engine::Field::kConst));
  const Handle<AccountLogic> instance = AccountLogic::Instance();
  EXPECT_EQ(*static_cast<int*>(lock->AddressIn({&accounts, instance.Get()})), 3600);
}

TEST_F(Accounts, AnUnreachableServerToastsAndCountsAFailure) {
  PointAt("http://127.0.0.1:9/");
  test::AllowError("The account operation");
  const Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  EXPECT_EQ(Toast(), "The account server cannot be reached. Please try again.");
  EXPECT_TRUE(User().username.empty());
  EXPECT_FALSE(ui->GetPanel<PlayerNetWorkBusying>());
}

// A deployment that gives an operation no address is told of as a server that cannot be reached.
TEST_F(Accounts, AnOperationWithoutAnAddressIsAnUnreachableServer) {
  SetAddresses({{"Japan_GetAccountInfo", ""}});
  test::ExpectError("The account operation AccountInfo failed");
  AccountLogic::Instance()->TouchStartGame();
  Settle();
  EXPECT_EQ(Toast(), "The account server cannot be reached. Please try again.");
  EXPECT_FALSE(ui->GetPanel<PlayerNetWorkBusying>());
}

// An answer is one whose status begins with a 2, though it says nothing; a status of the 300s or the 400s is a failure.
TEST_F(Accounts, OnlyAStatusOfTheTwoHundredsIsAnAnswer) {
  httplib::Server statuses;
  statuses.Post(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    response.status = std::stoi(request.matches[1]);
  });
  const int port = statuses.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { statuses.listen_after_bind(); });
  test::ExpectError("The account operation AccountInfo failed with status 304");
  test::ExpectError("The account operation AccountInfo failed with status 404");
  test::AllowError("could not be used");
  const Handle<AccountLogic> accounts = AccountLogic::Instance();
  const std::string unreachable = "The account server cannot be reached. Please try again.";
  const std::pair<int, std::string> cases[] = {
      {304, unreachable}, {204, "The server ran into trouble. Please try again."}, {404, unreachable}};
  for (const auto& [status, toast] : cases) {
    SetAddresses({{"Japan_GetAccountInfo",
                   fmt::format("http://127.0.0.1:{}/status/{}?account={{0}}&cert={{1}}&sign={{2}}", port, status)}});
    accounts->TouchStartGame();
    Settle();
    EXPECT_EQ(Toast(), toast) << status;
  }
  statuses.stop();
  serving.join();
}

// An account server that certifies nothing: the account goes on to the game server with the certificate that it has,
// none, and is kept for the next start.
TEST_F(Accounts, AnAccountsInformationWithoutACertificateGoesOnWithNone) {
  httplib::Server uncertified;
  uncertified.Post("/account/info", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"retcode": "ACCOUNT_ERROR_OK", "showaccount": "CODE1", "cert": ""})", "application/json");
  });
  const int port = uncertified.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { uncertified.listen_after_bind(); });
  SetAddresses({{"Japan_GetAccountInfo",
                 fmt::format("http://127.0.0.1:{}/account/info?account={{0}}&cert={{1}}&sign={{2}}", port)}});
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(accounts->Showaccount(), "CODE1");
  EXPECT_EQ(User().username, accounts->AccountID());
  EXPECT_EQ(User().AccessToken, "");
  const std::string id = accounts->AccountID();
  accounts = Restarted();
  EXPECT_EQ(accounts->GetLocalAccount(), id);
  uncertified.stop();
  serving.join();
}

// The login screen shows the display code that the answer gives, also an empty one, rather than the one it showed.
TEST_F(Accounts, TheLoginScreenShowsTheDisplayCodeOfTheAnswerEvenWhenEmpty) {
  httplib::Server blank;
  blank.Post("/account/info", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"retcode": "ACCOUNT_ERROR_OK", "showaccount": "", "cert": ""})", "application/json");
  });
  const int port = blank.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { blank.listen_after_bind(); });
  SetAddresses({{"Japan_GetAccountInfo",
                 fmt::format("http://127.0.0.1:{}/account/info?account={{0}}&cert={{1}}&sign={{2}}", port)}});
  Handle<LoginPanel> login = ui->GetPanel<LoginPanel>();
  if (!login) login = ui->OpenWindow<LoginPanel>();
  test::StepFrames();
  login->txtAccountID->SetText("earlier");
  AccountLogic::Instance()->TouchStartGame();
  Settle();
  EXPECT_EQ(login->txtAccountID->Text(), _ToI18nFormate("_txt_JAPAN_TXTACCOUNTID", ""));
  blank.stop();
  serving.join();
}

// A transfer or a platform's sign-in whose account comes without a certificate could never sign in as that account:
// the account that the device has stays, on disk and for the game server, and the reply counts as unusable.
TEST_F(Accounts, AnAccountBroughtWithoutACertificateLeavesTheAccountThatTheDeviceHas) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string id = accounts->AccountID();
  const std::string code = accounts->Showaccount();
  const std::string certificate = User().AccessToken;

  httplib::Server uncertified;
  uncertified.Post(R"(/account/(inherit|id))", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"retcode": "ACCOUNT_ERROR_OK", "account": "other", "showaccount": "CODE2", "cert": ""})",
                         "application/json");
  });
  const int port = uncertified.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { uncertified.listen_after_bind(); });
  const std::string service = fmt::format("http://127.0.0.1:{}/", server->HttpPort());
  const std::string elsewhere = fmt::format("http://127.0.0.1:{}/", port);
  SetAddresses({{"Japan_GetAccountInfo", service + "account/info?account={0}&cert={1}&sign={2}"},
                {"Japan_InheritAccount", elsewhere + "account/inherit?code={0}&pwd={1}&sign={2}"},
                {"Japan_GetAccountIDUrl", elsewhere + "account/id?token={0}&plat={1}&sign={2}"}});
  test::AllowError("certificate");
  for (const Operation operation : {Operation::InheritAccount, Operation::AccountID}) {
    User().username.clear();
    accounts->SetInheritCode("CODE2");
    accounts->RequestAccount(SDKManager::ESDKLoginType::None, operation);
    accounts->CallBackActionAccount("moss42");
    Settle();
    EXPECT_EQ(Toast(), ToI18n("ERR_INTERNAL")) << engine::EnumName(operation);
    EXPECT_FALSE(ui->GetPanel<DialogPanel>()) << engine::EnumName(operation) << " was told as done";
    EXPECT_EQ(accounts->AccountID(), id) << engine::EnumName(operation);
    EXPECT_EQ(accounts->Showaccount(), code) << engine::EnumName(operation);
    EXPECT_EQ(User().username, "") << engine::EnumName(operation) << " signed in";
  }
  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  EXPECT_EQ(User().username, id);
  EXPECT_EQ(User().AccessToken, certificate);
  uncertified.stop();
  serving.join();
}

TEST_F(Accounts, ADamagedOrUnreadableAccountFileIsNeverReplacedAndSaysSo) {
  const std::string file = engine::Folders::Persistent() + "/" + AccountLogic::kAccountFileName;
  const std::string elsewhere = test::ScratchFolder() + "/another_users_account";
  UtilGame::WriteToFile("someone_else", elsewhere);
  constexpr char kDamaged[] = "The account file on this device is damaged";
  constexpr char kUnreadable[] = "The game cannot read or write its account file";
  const std::tuple<const char*, Func<void()>, const char*> cases[] = {
      {"cut", [&] { engine::File::WriteAllText(file, "\xff\xff"); }, kDamaged},  // A length with no text after it.
      {"empty", [&] { engine::File::WriteAllText(file, ""); }, kDamaged},
      {"huge", [&] { engine::File::WriteAllText(file, std::string(1 << 20, 'a')); }, kDamaged},
      {"link", [&] { std::filesystem::create_symlink(elsewhere, file); }, kDamaged},
      {"folder", [&] { engine::Directory::Create(file); }, kUnreadable},
  };
  for (const auto& [damage, make, told] : cases) {
    std::filesystem::remove_all(file);
    make();
    const auto before = std::filesystem::symlink_status(file).type();
    test::AllowError("account file");
    test::AllowError("Fail to ReadFromFile");
    const Handle<AccountLogic> accounts = Restarted();
    accounts->TouchStartGame();
    Settle();
    const Handle<DialogPanel> dialog = ui->GetPanel<DialogPanel>();
    ASSERT_TRUE(dialog) << damage;
    EXPECT_THAT(dialog->txtContent->GetText(), testing::StartsWith(told)) << damage;
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before) << damage << ": the file was replaced";
    EXPECT_TRUE(User().username.empty()) << damage << ": signed in as " << User().username;
    dialog->Close();
    test::StepFrames(2);
  }
}

/// The desktop's own sign-in, which the Google bridge takes to the account client, and the account server's links.
class DesktopAccounts : public Accounts {
 protected:
  DesktopAccounts() {
    DesktopNative::Install();
    receiver = GameObject::Create(PlatformSettings::Instance().sdkReceiverName);
    receiver->AddComponent<SDKManager>()->InitSDK();
    const std::string service = fmt::format("http://127.0.0.1:{}/", server->HttpPort());
    SetAddresses({{"Japan_AccountBindUrl", service + "account/bind?account={0}&token={1}&plat={2}&sign={3}&cert={4}"},
                  {"Japan_GetAccountIDUrl", service + "account/id?token={0}&plat={1}&sign={2}"}});
  }

  /// Links the account on this profile to the desktop's sign-in.
  static void LinkDesktop(const Handle<AccountLogic>& accounts) {
    accounts->RequestAccount(SDKManager::ESDKLoginType::google, Operation::Bind);
    Settle();
    ASSERT_TRUE(accounts->IsBound(SDKManager::ESDKLoginType::google));
    CloseDialog();
  }

  static void CloseDialog() {
    if (const Handle<DialogPanel> dialog = CBGameUIManager::Instance()->GetPanel<DialogPanel>()) dialog->Close();
    test::StepFrames(2);
  }

  /// The account that the desktop's sign-in brings to a game just started on this profile, or nothing.
  static std::string SignedInWithDesktop() {
    const Handle<AccountLogic> accounts = Restarted();
    accounts->RequestAccount(SDKManager::ESDKLoginType::google, Operation::AccountID);
    Settle();
    CloseDialog();
    return accounts->AccountID();
  }

  /// The same for another user of this machine, who knows its id and the profile's folder but cannot read the files
  /// in it.
  std::string SignedInAsAStranger() {
    const std::string profile = engine::Folders::Persistent();
    std::filesystem::rename(profile, profile + ".aside");
    engine::Directory::Create(profile);
    const std::string account = SignedInWithDesktop();
    engine::Directory::Delete(profile);
    std::filesystem::rename(profile + ".aside", profile);
    strangersToast = Toast();
    return account;
  }

  Handle<GameObject> receiver;
  std::string strangersToast;
};

TEST_F(DesktopAccounts, AnotherUserOfTheMachineCannotSignInWithTheDesktopsLink) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string id = accounts->AccountID();
  const std::string certificate = User().AccessToken;
  LinkDesktop(accounts);

  EXPECT_NE(SignedInAsAStranger(), id);
  EXPECT_EQ(strangersToast, ToI18n("ACCOUNT_ERROR_NOT_BIND"));
  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  EXPECT_EQ(User().AccessToken, certificate) << "her own start is refused";
  EXPECT_FALSE(ui->GetPanel<DialogPanel>());
  EXPECT_EQ(SignedInWithDesktop(), id);
}

TEST_F(DesktopAccounts, AnAccountLinkedToTheMachinesTokenIsLinkedAnewAtTheNextStart) {
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string id = accounts->AccountID();
  // As a profile of an earlier version, whose sign-in gave a token that anyone on the machine could work out.
  engine::CredentialStore::Delete("DesktopAccountToken");
  LinkDesktop(accounts);
  EXPECT_EQ(SignedInWithDesktop(), id) << "her own device no longer signs in with the link that the server knows";

  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  EXPECT_FALSE(DesktopNative::SignsInWithMachineToken());
  EXPECT_NE(SignedInAsAStranger(), id);
  EXPECT_EQ(SignedInWithDesktop(), id);
}

/// What earlier versions took for the device's identifier, which anyone on the machine can work out: a digest of the
/// machine's id and the profile's folder.
std::string MachinesDigest() {
  std::string machine;
  std::getline(std::ifstream("/etc/machine-id"), machine);
  if (machine.empty()) {
    utsname kernel{};
    uname(&kernel);
    machine = kernel.nodename;
  }
  const auto digest = engine::Crypto::Sha256(engine::AsBytes(machine + engine::Folders::Persistent()));
  return engine::Encoding::ToHex(std::span(digest).first(16));
}

TEST_F(DesktopAccounts, AnotherUserOfTheMachineCannotWorkOutANewAccountsIdAndHaveItCertified) {
  // Her first start: until her certificate is shown, the account server certifies her account again for its id.
  Handle<AccountLogic> accounts = AccountLogic::Instance();
  accounts->TouchStartGame();
  Settle();
  const std::string id = accounts->AccountID();
  const std::string certificate = User().AccessToken;

  // He knows the machine's id, the profile's folder and, from the time of that folder, when her account file was made.
  const std::string guess = MachinesDigest() + id.substr(id.rfind('_'));
  const std::string key = PlatformSettings::Instance().accountSignKey;
  httplib::Client client("127.0.0.1", server->HttpPort());
  const httplib::Result answer =
      client.Post("/account/info", httplib::Params{{"account", guess},
                                                   {"cert", ""},
                                                   {"sign", MD5HashGenerator::GenerateKeyFromString(guess + key)}});
  ASSERT_TRUE(answer);
  ASSERT_EQ(engine::Json::Parse(answer->body)["retcode"].AsString(), "ACCOUNT_ERROR_OK");

  EXPECT_NE(guess, id);
  accounts = Restarted();
  accounts->TouchStartGame();
  Settle();
  EXPECT_FALSE(ui->GetPanel<DialogPanel>()) << "her certificate was refused";
  EXPECT_EQ(accounts->AccountID(), id);
  EXPECT_EQ(User().AccessToken, certificate);
}

TEST(AccountForm, DecodesTheQueryInOrderAndKeepsAPlus) {
  EXPECT_THAT(AccountLogic::GetForm("http://h/a?b=1%262&a=x+y&c="),
              testing::ElementsAre(testing::Pair("b", "1&2"), testing::Pair("a", "x+y"), testing::Pair("c", "")));
}

TEST(ServerRecords, ReadFlagsAndStatusAsNumbersOrTextAndRefuseOtherTypes) {
  const auto parse = [](std::string_view extra) {
    return ServerInfo::ParseServerInfo(
               engine::Json::Parse(fmt::format(
                   R"({{"server_id":"1","create_time":"2024-03-09 05:00:00","ip":"h","port":"9","name":"Moss",{}}})",
                   extra)))
        .value();
  };
  EXPECT_FALSE(ServerInfo::ParseServerInfo(engine::Data()));
  EXPECT_THROW(ServerInfo::ParseServerList(R"({"data":[null]})"), FormatError);
  const ServerInfo a = parse(R"("status":"3","new":"2","recommand":2)");
  EXPECT_EQ(a.status, ServerStatus::Maintain);
  EXPECT_TRUE(a.isNew);
  EXPECT_TRUE(a.isRecommend);
  EXPECT_EQ(a.ToString(), "Moss h:9");
  const ServerInfo b = parse(R"("status":1,"new":1,"recommand":"1")");
  EXPECT_FALSE(b.isNew);
  EXPECT_FALSE(b.isRecommend);
  EXPECT_THROW(parse(R"("status":true,"new":1,"recommand":1)"), FormatError);
  EXPECT_THROW(parse(R"("status":1,"new":null,"recommand":1)"), FormatError);
  EXPECT_THROW(parse(R"("status":1,"new":1,"recommand":[2])"), FormatError);
}

TEST(BackToLogin, SparesOnlyTheRootsOfTheMiddlewareByTheirPrefixes) {
  for (const char* kept : {"CriWareLibraryInitializer", "notificationManager", "QBVemraService"}) {
    EXPECT_TRUE(IWillBeBack::IsKept(kept)) << kept;
  }
  for (const char* gone : {"GameUIRoot", "AssetBundleManager", "ScriNotification", ""}) {
    EXPECT_FALSE(IWillBeBack::IsKept(gone)) << gone;
  }
}

TEST(BackToLogin, ListsTheLiveObjectsAndHearsOfLoadedScenesAsScriptsCallIt) {
  const engine::Class& reset = engine::ClassOf<IWillBeBack>();
  const auto listing = reset.FindMethods("GetAllObjectsInScene").methods;
  ASSERT_EQ(listing.size(), 1u);
  EXPECT_TRUE(listing[0]->Is(engine::Method::kStatic));
  const auto loaded = reset.FindMethods("OnSceneLoaded").methods;
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->Parameters().size(), 2u);

  const Handle<GameObject> kept = GameObject::Create("Kept");
  const Handle<GameObject> child = GameObject::Create("Child", kept->GetTransform());
  const auto roots = IWillBeBack::GetAllObjectsInScene(true, {});
  EXPECT_NE(std::ranges::find(roots, kept), roots.end());
  EXPECT_EQ(std::ranges::find(roots, child), roots.end());
  const auto others = IWillBeBack::GetAllObjectsInScene(true, kept);
  EXPECT_EQ(std::ranges::find(others, kept), others.end());
}

}  // namespace
}  // namespace vorda
