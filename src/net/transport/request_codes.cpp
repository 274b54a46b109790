#include "net/transport/request_codes.h"

namespace vorda {

bool NeedsAck(int16_t opcode) {
  switch (opcode) {
    case ServerGWCmdsCodes::HEART_BEAT:
    case ServerGWCmdsCodes::LOGIN_GUEST:
    case ServerGWCmdsCodes::LOGIN_PLATFORM:
    case ServerGWCmdsCodes::SERVER_VERSION:
    case ServerGWCmdsCodes::SESSION_KEY_REQ:
    case ServerGWCmdsCodes::DEBUG_LOGIN:
    case ServerCSCmdsCodes::MSG_ACK:
    case ServerCSCmdsCodes::GMCMD:
    case ServerCSCmdsCodes::STAT_LOG: return false;
    default: return true;
  }
}

}  // namespace vorda
