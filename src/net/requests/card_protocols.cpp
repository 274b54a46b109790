#include "net/requests/card_protocols.h"

#include "net/transport/pack_util.h"

namespace vorda {

void StarUpProtocol::SendRPC(Action<> callback, int uid) { Send(callback, uid); }

void StarUpProtocol::OnSuccess() {
  Complete();
  // TODO(GuideManager): unless IsGuideOver, dispatch "guide_save_event" with the condition ProtocolID and this code.
}

}  // namespace vorda
