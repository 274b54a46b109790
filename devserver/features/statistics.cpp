// What the client reports of its use: statistics records and shared screenshots.
#include "devserver/handler.h"
#include "net/records/common_records.h"

namespace vorda::devserver {
namespace {

/// The statistics are only acknowledged: the stand-in keeps no analytics.
void StatLog(Context&, const Game::StatLogData&) {}

void ShareSuccess(Context& context) { context.Push(ClientCmdsCodes::SHARE_COUNT_NTF, ++context.account.shareCount); }

void SendShareCount(Context& context) { context.Push(ClientCmdsCodes::SHARE_COUNT_NTF, context.account.shareCount); }

const Registration kStatistics({.requests = {{ServerCSCmdsCodes::STAT_LOG, StatLog},
                                             {ServerCSCmdsCodes::SHARE_SUCCESS, ShareSuccess}},
                                .onLogin = SendShareCount});

}  // namespace
}  // namespace vorda::devserver
