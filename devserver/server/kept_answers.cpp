#include "devserver/server/kept_answers.h"

#include <algorithm>

namespace vorda::devserver {

KeptAnswer* FindResent(Account& account, int16_t code, std::span<const uint8_t> request, int64_t connection) {
  const auto kept = std::ranges::find_if(account.keptAnswers, [&](const KeptAnswer& answer) {
    return answer.code == code && answer.connection != connection && std::ranges::equal(answer.request, request);
  });
  return kept == account.keptAnswers.end() ? nullptr : &*kept;
}

void Keep(Account& account, KeptAnswer answer) {
  std::erase_if(account.keptAnswers, [&](const KeptAnswer& kept) { return kept.code == answer.code; });
  account.keptAnswers.push_back(std::move(answer));
}

bool Forget(Account& account, int64_t connection, int16_t seqID) {
  return std::erase_if(account.keptAnswers, [&](const KeptAnswer& kept) {
           return kept.connection == connection && kept.seqID == seqID;
         }) > 0;
}

bool ForgetElsewhere(Account& account, int64_t connection, int16_t seqID) {
  return std::erase_if(account.keptAnswers, [&](const KeptAnswer& kept) {
           return kept.connection != connection && kept.seqID == seqID;
         }) > 0;
}

}  // namespace vorda::devserver
