/*
 * Carries the home screens' requests and passes their outcomes on. Delegating and the task
 * requests report to ports in NetPorts, with true or false where a failure matters too; the others
 * complete the callback they were sent with.
 */
#include "net/requests/home_protocols.h"

#include "design/items/item.h"
#include "net/ports.h"
#include "net/transport/pack_util.h"

namespace vorda {

void HonjinDelegateProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().delegated(true); }

void HonjinDelegateProtocol::OnFailure(Command& cmd, ErrCode ec) { engine::Global<NetPorts>().delegated(false); }

void HUNJIN_TASK_OPProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().taskOperated(); }

void HUNJIN_TASK_AWARDProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().taskAwarded(true); }

void HUNJIN_TASK_AWARDProtocol::OnFailure(Command& cmd, ErrCode ec) { engine::Global<NetPorts>().taskAwarded(false); }

void HonjinClickSDAwardProtocol::StartAwardOnClickSDAgent(int honjinid, Action<> callback) { Send(callback, honjinid); }

// The callback does not run on arrival but when the popup calls the lambda. The lambda captures
// nothing, so it completes whichever callback is stored by then.
void HonjinClickSDAwardProtocol::HonjinTriggerAwardAck(const Game::HonjinTriggerAwardResult& data) {
  // From the id and the count alone: the popup shows what was gained, not an owned instance.
  engine::Global<NetPorts>().showReward(
      {std::make_shared<Item>(data.Item.ItemID, data.Item.Count)}, [] { Complete(); }, false, true);
}

// The base's Send takes the same two values in the other order and is hidden by this one, hence
// the qualified call.
void HouseBGChangeProtocol::Send(int id, Action<> callback) { Request::Send(callback, id); }

void ShakeStrangerPanelProtocol::SendRPC(Action<int> callback, int heroID) { Send(callback, heroID); }

void ShakeStrangerPanelProtocol::YaoYueCallback(int trystID) { Complete(trystID); }

// The answer drops the callback without running it. Only YaoYueCallback delivers the id, and it
// has to come while the callback is still stored.
void ShakeStrangerPanelProtocol::OnSuccess(Command& cmd) { StoredCallback() = nullptr; }

void TanukiCervtProtocol::SendRPC(Action<> callback, int count) { Send(callback, count); }

}  // namespace vorda
