// Decodes one received message body: an int16 sequence number, the int16 code that picks the pushed command or the
// acknowledgement, and a payload for its decoder. What cannot be decoded is logged and dropped by the invoker; nothing
// may crash, hang or allocate beyond what the body can hold.
#include <memory>

#include "net/commands/client_cmds_invoker.h"
#include "net/commands/i_client_cmds.h"
#include "net/transport/command.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame(false);
  static vorda::ClientCmdsInvoker invoker(std::make_shared<vorda::IClientCmds>());
  vorda::Packet body(engine::Bytes(data, data + size));
  try {
    vorda::Command cmd = vorda::Command::Read(body);
    invoker.Invoke(cmd);
  } catch (const vorda::PacketError&) {
    // Too short for a header: the channel logs it and goes on.
  }
  return 0;
}
