#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "devserver/server/account_service.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/object/time.h"

namespace vorda {
namespace {

/// The stand-in's account server alone, on a port of its own, in a folder of its own, signing with an empty key.
class AccountServer {
 public:
  AccountServer() : folder(std::filesystem::temp_directory_path() / "vorda-bench-XXXXXX") {
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    service = std::make_unique<devserver::AccountService>(server, folder, "");
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
  }

  ~AccountServer() {
    server.stop();
    thread.join();
    engine::Directory::Delete(folder);
  }

  engine::Data Post(const std::string& path, const httplib::Params& fields, const std::vector<std::string>& order) {
    std::string signedText;
    for (const std::string& name : order) signedText += fields.find(name)->second;
    httplib::Params form = fields;
    form.emplace("sign", engine::Encoding::ToHex(engine::Crypto::Md5(engine::ToBytes(signedText))));
    const httplib::Result answer = client->Post(path, form);
    return answer ? engine::Json::Parse(answer->body) : engine::Data();
  }

  int Port() const { return port; }

  engine::Data FirstSignIn(const std::string& id) {
    return Post("/account/info", {{"account", id}, {"cert", ""}}, {"account", "cert"});
  }

  /// A new account with the password, and its transfer code.
  std::string NewAccountWithPassword(const std::string& id, const std::string& password) {
    const engine::Data account = FirstSignIn(id);
    Post("/account/reset", {{"account", id}, {"pwd", password}, {"cert", account["cert"].AsString()}},
         {"account", "pwd", "cert"});
    return account["showaccount"].AsString();
  }

  std::string Transfer(const std::string& code, const std::string& password) {
    return Post("/account/inherit", {{"code", code}, {"pwd", password}}, {"code", "pwd"})["retcode"].AsString();
  }

 private:
  std::string folder;
  httplib::Server server;
  std::unique_ptr<devserver::AccountService> service;
  int port = 0;
  std::thread thread;
  std::unique_ptr<httplib::Client> client;
};

/// Lets the server's clock run on, so that what it holds back by the clock comes back.
void Wait(std::chrono::seconds time) { engine::Time::SetWallClock(engine::Time::WallClock() + time); }

/// One first sign-in of a new device, with so many accounts made before it: the time of one should not grow with them.
void AccountServerFirstSignIn(benchmark::State& state) {
  AccountServer server;
  int made = 0;
  const auto signIn = [&] {
    Wait(std::chrono::minutes(1));
    if (server.FirstSignIn("device_" + std::to_string(made++))["retcode"].AsString() != "ACCOUNT_ERROR_OK") {
      throw std::runtime_error("a first sign-in was refused");
    }
  };
  while (made < state.range(0)) signIn();
  for (auto _ : state) {
    state.PauseTiming();
    Wait(std::chrono::minutes(1));
    state.ResumeTiming();
    if (server.FirstSignIn("device_" + std::to_string(made++))["retcode"].AsString() != "ACCOUNT_ERROR_OK") {
      state.SkipWithError("a first sign-in was refused");
      break;
    }
  }
}
BENCHMARK(AccountServerFirstSignIn)->Arg(0)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(200);

/// A wrong transfer password, on a code that an account has (1) or on one that none has (0), among 300 accounts: the
/// two should take the same time, so that the time tells a guesser nothing.
void AccountServerWrongTransfer(benchmark::State& state) {
  AccountServer server;
  std::vector<std::string> codes;
  for (int i = 0; i < 300; ++i) {
    Wait(std::chrono::minutes(1));
    codes.push_back(server.NewAccountWithPassword("device_" + std::to_string(i), "secret"));
  }
  if (state.range(0) == 0) {
    const std::set<std::string> taken(codes.begin(), codes.end());
    codes.clear();
    for (int i = 0; codes.size() < taken.size(); ++i) {
      if (std::string code = fmt::format("{:08}", i); !taken.contains(code)) codes.push_back(code);
    }
  }
  std::size_t guess = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Past the pause of any code, and the holding back of any guesser.
    Wait(std::chrono::minutes(16));
    const std::string& code = codes[guess++ % codes.size()];
    state.ResumeTiming();
    if (server.Transfer(code, "guess") != "ACCOUNT_ERROR_PWD") {
      state.SkipWithError("a guess was not answered as a wrong password");
      break;
    }
  }
}
BENCHMARK(AccountServerWrongTransfer)->ArgName("known")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(300);

/// What a flood sends: first sign-ins of made-up devices, or guesses of transfer codes.
enum class Flood { FirstSignIns, Guesses };

/// Two floods, each from a client of its own, for as long as they live: at most 50,000 requests each.
class Floods {
 public:
  explicit Floods(int port, Flood kind = Flood::FirstSignIns) {
    for (int flood = 0; flood < 2; ++flood) {
      threads.emplace_back([this, port, flood, kind] {
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < 50'000 && !stop; ++i) {
          const std::string value =
              kind == Flood::Guesses ? fmt::format("{:08}", flood * 50'000 + i) : fmt::format("flood{}_{}", flood, i);
          httplib::Params form{{kind == Flood::Guesses ? "code" : "account", value},
                               {kind == Flood::Guesses ? "pwd" : "cert", ""}};
          form.emplace("sign", engine::Encoding::ToHex(engine::Crypto::Md5(engine::ToBytes(value))));
          client.Post(kind == Flood::Guesses ? "/account/inherit" : "/account/info", form);
        }
      });
    }
  }
  ~Floods() {
    stop = true;
    for (std::thread& thread : threads) thread.join();
  }

 private:
  std::atomic<bool> stop = false;
  std::vector<std::thread> threads;
};

/// A player's sign-in while two floods of first sign-ins go on: a new device's first (0), answered at once though it
/// may be refused as busy, or that of a device whose account was made before the floods (1).
void AccountServerSignInDuringFloods(benchmark::State& state) {
  AccountServer server;
  const std::string certificate = server.FirstSignIn("player")["cert"].AsString();
  const Floods floods(server.Port());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  int devices = 0;
  for (auto _ : state) {
    const engine::Data answer =
        state.range(0) == 0
            ? server.FirstSignIn("device_" + std::to_string(devices++))
            : server.Post("/account/info", {{"account", "player"}, {"cert", certificate}}, {"account", "cert"});
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(AccountServerSignInDuringFloods)
    ->ArgName("made")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->UseRealTime();

/// A player's sign-in with the certificate of her account (0), or her transfer with the right code and password (1),
/// while two floods of transfer guesses go on. The transfer is refused with a word to wait while the guesses are held
/// back, as the sign-in is not.
void AccountServerSignInDuringGuesses(benchmark::State& state) {
  AccountServer server;
  const std::string certificate = server.FirstSignIn("player")["cert"].AsString();
  const std::string code = server.NewAccountWithPassword("mover", "secret");
  const Floods floods(server.Port(), Flood::Guesses);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  for (auto _ : state) {
    const std::string answer =
        state.range(0) == 0
            ? server
                  .Post("/account/info", {{"account", "player"}, {"cert", certificate}}, {"account", "cert"})["retcode"]
                  .AsString()
            : server.Transfer(code, "secret");
    if (answer == "ACCOUNT_ERROR_SIGN") {
      state.SkipWithError("refused as a bad signature");
      break;
    }
  }
}
BENCHMARK(AccountServerSignInDuringGuesses)
    ->ArgName("transfer")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->UseRealTime();

}  // namespace
}  // namespace vorda
