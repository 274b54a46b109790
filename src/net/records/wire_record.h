// What every wire record declares besides its fields.
#pragma once

namespace vorda {
class Packet;
}  // namespace vorda

/// A record's own encoder and decoder, as scripts call them: `Encode` writes the fields at the packet's position, in
/// declaration order, and `Decode` reads them back over every field. Each is defined in wire_record.cpp, from
/// net/transport/record_codec.h, which is what the game's own code calls.
#define WIRE_RECORD                      \
  void Encode(vorda::Packet& pck) const; \
  void Decode(vorda::Packet& pck)
