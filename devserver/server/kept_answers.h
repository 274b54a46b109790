#pragma once

#include <span>

#include "devserver/account.h"

namespace vorda::devserver {

/// The kept answer of a request that the client sends again: one of the same code and arguments, kept on another
/// connection. A client sends nothing again on the connection that it first sent it on. Null for a request not done.
KeptAnswer* FindResent(Account& account, int16_t code, std::span<const uint8_t> request, int64_t connection);
/// Keeps the answer in place of the one of its code.
void Keep(Account& account, KeptAnswer answer);
/// Forgets the answer of that number on that connection, which the client has. Whether it was kept.
bool Forget(Account& account, int64_t connection, int16_t seqID);
/// Forgets the answer of that number kept on any connection but this one: the client, which said that it had it as
/// that connection went, says so again on this one. Whether it was kept.
bool ForgetElsewhere(Account& account, int64_t connection, int16_t seqID);

}  // namespace vorda::devserver
