/*
 * Works on an account's kept answers as one list in the order of keeping, the latest at the back.
 * Keep erases and appends, so a client has one answer per code and a replaced one moves to the
 * back. ForgetGoneClients relies on that order to tell which clients were active last.
 */
#include "devserver/server/kept_answers.h"

#include <algorithm>
#include <ranges>

namespace vorda::devserver {
namespace {

/// Clients whose answers are kept at once, besides the one that logs in.
constexpr size_t kMostOtherClients = 7;

}  // namespace

// The pointer leads into the account's list, so use it before the list changes.
KeptAnswer* FindKept(Account& account, int64_t client, int16_t code, std::span<const uint8_t> request) {
  const auto kept = std::ranges::find_if(account.keptAnswers, [&](const KeptAnswer& answer) {
    return answer.client == client && answer.code == code && std::ranges::equal(answer.request, request);
  });
  return kept == account.keptAnswers.end() ? nullptr : &*kept;
}

bool KeepsFor(const Account& account, int64_t client) {
  return std::ranges::any_of(account.keptAnswers, [&](const KeptAnswer& kept) { return kept.client == client; });
}

void Keep(Account& account, KeptAnswer answer) {
  std::erase_if(account.keptAnswers,
                [&](const KeptAnswer& kept) { return kept.client == answer.client && kept.code == answer.code; });
  account.keptAnswers.push_back(std::move(answer));
}

// The number must match too, so an answer that has since replaced this one under the same code
// stays.
bool Forget(Account& account, int64_t client, int16_t code, int16_t seqID) {
  return std::erase_if(account.keptAnswers, [&](const KeptAnswer& kept) {
           return kept.client == client && kept.code == code && kept.seqID == seqID;
         }) > 0;
}

bool ForgetAllBut(Account& account, int64_t client, const std::set<int16_t>& codes) {
  return std::erase_if(account.keptAnswers,
                       [&](const KeptAnswer& kept) { return kept.client == client && !codes.contains(kept.code); }) > 0;
}

void ForgetGoneClients(Account& account, int64_t client) {
  std::vector<int64_t> others;
  // Read from the back, answers of clients 5, 6, 5 and 8 list the others as 8, 5, 6: each once, by
  // its latest answer.
  for (const KeptAnswer& kept : account.keptAnswers | std::views::reverse) {
    if (kept.client != client && std::ranges::find(others, kept.client) == others.end()) others.push_back(kept.client);
  }
  if (others.size() <= kMostOtherClients) return;
  // With nine others, the two whose latest answers are oldest drop off the end and lose all their
  // answers below.
  others.resize(kMostOtherClients);
  std::erase_if(account.keptAnswers, [&](const KeptAnswer& kept) {
    return kept.client != client && std::ranges::find(others, kept.client) == others.end();
  });
}

}  // namespace vorda::devserver
