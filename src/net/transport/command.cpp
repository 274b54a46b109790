/*
 * Parses the header in place; the command refers to the packet itself.
 */
#include "net/transport/command.h"

namespace vorda {

Command Command::Read(Packet& body) {
  body.Rewind();
  const int16_t seqID = body.GetShort();
  const int16_t opcode = body.GetShort();
  return {seqID, opcode, body};
}

}  // namespace vorda
