/*
 * Runs the server as a process: reads the command line, loads the design tables, starts listening
 * and polls until SIGINT or SIGTERM. Ports and folders come from the options, keys and signature
 * settings from the deployment's own. An exception on the way ends the process with a message on
 * stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "assets/asset_bundle_manager.h"
#include "core/deployment/login_info.h"
#include "core/deployment/platform_settings.h"
#include "core/deployment/session_settings.h"
#include "design/game_design.h"
#include "devserver/dev_server.h"
#include "engine/io/file.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"

namespace vorda::devserver {
namespace {

constexpr std::chrono::milliseconds kPollPatience{20};

// Of the type that a signal handler may write; volatile makes the loop in Serve read it anew each
// time.
volatile std::sig_atomic_t stopRequested = false;

/// The design tables come from the same bundles as the client's.
void OpenContent() {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  // Nothing else steps frames here, so the loop below drives the routine to its end before the
  // tables are read.
  const engine::RoutineHandle init = bundles->StartRoutine(bundles->InitAsync());
  while (init) engine::Frame::Step(0);
  GameDesign::Init();
}

void Serve(ServerOptions options, const std::string& deploymentFile) {
  OpenContent();
  const SessionSettings& settings = SessionSettings::Instance();
  options.initialKey = engine::ToBytes(settings.initialKey);
  options.iv = settings.iv;
  options.accountSignKey = PlatformSettings::Instance().accountSignKey;
  options.telemetry = {.signKey = LoginInfo::Instance().SignKey(),
                       .signatureOffset = PlatformSettings::Instance().signatureOffset,
                       .signatureLength = PlatformSettings::Instance().signatureLength};

  // Set before the server starts, so a signal during startup is kept and the loop ends without a
  // single poll. The handler does no more than set the flag, as little else is allowed in one.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = true; });
  DevServer server(std::move(options));
  if (!deploymentFile.empty()) engine::File::WriteAllText(deploymentFile, server.DeploymentJson());
  fmt::print("ready http={} game={}\n", server.HttpPort(), server.GamePort());
  // Output to a pipe is buffered, so without the flush a process waiting for the ready line might
  // not see it.
  std::fflush(stdout);

  while (!stopRequested) {
    Time::SetWallClock(std::chrono::system_clock::now());  // No frames are stepped here to move it.
    server.Poll(kPollPatience);
  }
}

}  // namespace
}  // namespace vorda::devserver

int main(int argc, char** argv) {
  vorda::devserver::ServerOptions options;
  const CLI::Range port(0, 65535);
  CLI::App app("A stand-in for the game server and its HTTP services, on 127.0.0.1 only.");
  app.add_option("--http-port", options.httpPort, "0, the default, picks a free port")->check(port);
  app.add_option("--game-port", options.gamePort, "0, the default, picks a free port")->check(port);
  app.add_option("--data", options.dataFolder, "The folder that keeps the accounts")->required();
  app.add_option("--content", options.contentFolder, "The folder of \"update.txt\" and the content versions");
  std::string deploymentFile;
  app.add_option("--write-server-config", deploymentFile,
                 "Once listening, write the client's server configuration for this server here")
      ->type_name("FILE");
  // Returns from main by itself on a parse error or a request for help.
  CLI11_PARSE(app, argc, argv);

  try {
    vorda::devserver::Serve(std::move(options), deploymentFile);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "vorda-devserver: {}\n", error.what());
    return 1;
  }
}
