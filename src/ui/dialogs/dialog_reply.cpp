/*
 * Empties the action's slot before running it, so a nested show can refill it.
 */
#include "ui/dialogs/dialog_reply.h"

#include <utility>

namespace vorda {

void DialogReply::Run(CBBridgePanelBase& panel, Action<>& action) {
  const int shown = shows;
  const Action<> taken = std::exchange(action, nullptr);
  if (taken) taken();
  if (shows == shown) panel.Close();
}

}  // namespace vorda
