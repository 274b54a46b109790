#pragma once

#include "net/session/request.h"

namespace vorda {

class StarUpProtocol : public Request<ServerCSCmdsCodes::CARD_STAR_UPGRADE> {
 public:
  static void SendRPC(Action<> callback, int uid);

 protected:
  void OnSuccess() override;
};

}  // namespace vorda
