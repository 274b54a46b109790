// What an account starts with. Its ids are those of content/README.md, and the rest comes from the design tables.
#pragma once

#include "devserver/account.h"

namespace vorda::devserver {

/// The account named "veteran", on any platform. It starts well into the game, with every function open.
bool IsVeteran(const Account& account);
/// The account named "rookie": a player on her first day, with her name chosen, the tutorial and the first chapter
/// behind her, and nothing else.
bool IsRookie(const Account& account);

/// Fills in an account that has its identity and nothing else. The features add their own state afterwards.
void FillSampleAccount(Account& account);

}  // namespace vorda::devserver
