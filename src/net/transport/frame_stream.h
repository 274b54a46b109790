#pragma once

#include <memory>
#include <span>

#include "engine/io/bytes.h"
#include "net/transport/encrypt_helper.h"
#include "net/transport/packet_factory.h"

namespace vorda {

/// One end of a connection, without the socket: bodies go in and enciphered frames come out, and the other way round.
/// A frame is an int32 length and that many bytes of ciphertext. After a PacketError the stream cannot go on.
class FrameStream {
 public:
  /// Refuses incoming frames whose length field is above `maxIncomingLength`.
  FrameStream(engine::Bytes key, engine::Bytes iv, size_t maxIncomingLength);

  /// The bytes that a body of `bodySize` takes on the wire.
  static constexpr size_t FrameSize(size_t bodySize) { return kLengthSize + EncryptHelper::CipherLength(bodySize); }

  /// Applies to the frames written and read from now on.
  void SetKey(engine::Bytes newKey);
  /// Drops whatever is waiting in either direction.
  void Clear();

  void Write(const Packet& body);
  /// Bytes that are no frame, for a peer that must send what a frame would never be.
  void WriteRaw(engine::ByteView bytes);
  /// The bytes waiting for the socket, and how many of them it has taken.
  engine::ByteView Outgoing() const;
  void MarkSent(size_t count);

  /// Where the socket puts what arrives, and how much it has put there. Never empty once Read has come up empty.
  std::span<uint8_t> ReceiveSpace();
  void MarkReceived(size_t count);
  /// The bytes received and not yet read.
  size_t IncomingSize() const;
  /// The next whole body, rewound; null while its frame is incomplete.
  PooledPacket Read();

 private:
  static constexpr size_t kLengthSize = sizeof(uint32_t);

  EncryptHelper cipher;
  engine::Bytes key;
  engine::Bytes outgoing;
  /// Room for the largest frame, left unwritten so that the system gives it memory only as frames fill it; the bytes
  /// from `readFrom` up to `receivedTo` are unread.
  std::unique_ptr<uint8_t[]> incomingRoom;
  std::span<uint8_t> incoming;
  size_t readFrom = 0;
  size_t receivedTo = 0;
};

}  // namespace vorda
