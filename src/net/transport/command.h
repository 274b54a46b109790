#pragma once

#include <cstdint>

#include "net/transport/packet.h"

namespace vorda {

/// One received message. It and its packet are valid only while its handler runs.
class Command {
 public:
  /// Every body, in both directions, starts with an int16 sequence number and an int16 code.
  static constexpr int kHeaderSize = 4;

  Command(int16_t seqID, int16_t opcode, Packet& pack) : _seqID(seqID), _opcode(opcode), _pack(pack) {}

  /// Reads the header of `body` and leaves the packet at the payload.
  static Command Read(Packet& body);

  int16_t SeqID() const { return _seqID; }
  void SetSeqID(int16_t value) { _seqID = value; }
  int16_t Opcode() const { return _opcode; }
  Packet& Pack() const { return _pack; }

 private:
  int16_t _seqID;
  int16_t _opcode;
  Packet& _pack;
};

}  // namespace vorda
