#pragma once

#include <set>
#include <span>

#include "devserver/account.h"

namespace vorda::devserver {

/// The answer kept for the client's request of that code and arguments; null when there is none.
KeptAnswer* FindKept(Account& account, int64_t client, int16_t code, std::span<const uint8_t> request);
/// Whether an answer is kept for the client.
bool KeepsFor(const Account& account, int64_t client);
/// Keeps the answer in place of its client's earlier one of its code.
void Keep(Account& account, KeptAnswer answer);
/// Forgets the client's answer of that code and number, which it has. Whether it was kept.
bool Forget(Account& account, int64_t client, int16_t code, int16_t seqID);
/// Forgets the client's answers but those of the codes given: those of requests that it will not send again.
/// Whether any was kept.
bool ForgetAllBut(Account& account, int64_t client, const std::set<int16_t>& codes);
/// Forgets the answers of all but the clients that kept the latest, the client given first among them: a client
/// that has long been gone does not come back to send anything again.
void ForgetGoneClients(Account& account, int64_t client);

}  // namespace vorda::devserver
