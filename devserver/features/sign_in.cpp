// The daily sign-in, and the receipts of the server's messages.
#include "devserver/handler.h"
#include "net/records/activity_records.h"

namespace vorda::devserver {
namespace {

/// The sample deployment gives nothing for signing in; the answer only tells that today is done.
void SignInToday(Context& context, int32_t) {
  Game::LongSigninData& signIn = context.Player().LongSigninData;
  if (signIn.SigninStatus) {
    signIn.SigninStatus = false;
    ++signIn.NextDays;
  }
  context.Push<&IClientCmds::LongSigninResNtf>(signIn);
}

/// The sample account keeps no messages, so a receipt changes nothing.
void CloseMessage(Context&, int64_t) {}

const Registration kSignIn({.requests = {{ServerCSCmdsCodes::REQ_LONG_SIGNIN, SignInToday},
                                         {ServerCSCmdsCodes::USER_MSG_CLOSE, CloseMessage}}});

}  // namespace
}  // namespace vorda::devserver
