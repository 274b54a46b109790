// A request that only scripts send.
#include "devserver/handler.h"

namespace vorda::devserver {
namespace {

/// The sample deployment sells nothing, so the month's spending has no limit and is always 0.
constexpr int32_t kNoChargeLimit = -1;

void SendBirthday(Context& context, int32_t birthday) {
  Require(birthday > 0, ErrCode::ERR_UNKNOWN);
  context.Push<&IClientCmds::BirthNtf>(birthday, kNoChargeLimit, int32_t{0});
}

const Registration kBirthday({.requests = {{ServerCSCmdsCodes::SEND_BIRTHDAY, SendBirthday}}});

}  // namespace
}  // namespace vorda::devserver
