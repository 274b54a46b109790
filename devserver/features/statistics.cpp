// What the client reports of its use: statistics records and shared screenshots; and what it is asked to pass on to
// the attribution and analytics services at each login.
#include "devserver/handler.h"
#include "net/records/common_records.h"

namespace vorda::devserver {
namespace {

/// The statistics are only acknowledged: the stand-in keeps no analytics.
void StatLog(Context&, const Game::StatLogData&) {}

void ShareSuccess(Context& context) { context.Push<&IClientCmds::ShareCountNtf>(++context.account.shareCount); }

void OnLogin(Context& context) {
  context.Push<&IClientCmds::ShareCountNtf>(context.account.shareCount);
  const Game::AFEventWrap attribution{.Event = "pelm_login_server",
                                      .Data = {.StringMap = {{"server", std::to_string(context.Player().ServerID)}}}};
  context.Push<&IClientCmds::AFEventNtf>(attribution);
  context.Push<&IClientCmds::ShenCeDataNtf>(std::string(R"({"event":"login"})"));
}

const Registration kStatistics({.requests = {{ServerCSCmdsCodes::STAT_LOG, StatLog},
                                             {ServerCSCmdsCodes::SHARE_SUCCESS, ShareSuccess}},
                                .onLogin = OnLogin});

}  // namespace
}  // namespace vorda::devserver
