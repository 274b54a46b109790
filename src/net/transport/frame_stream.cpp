/*
 * Turns packet bodies into length-prefixed ciphertext and back. Outgoing bytes queue until the
 * owner reports them sent, while incoming bytes gather in a fixed room between two offsets. The
 * receiving side fills ReceiveSpace, reports the count to MarkReceived, then calls Read until it
 * returns null.
 */
#include "net/transport/frame_stream.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstring>

namespace vorda {

// The room holds the length field beside the largest frame, so that every frame the size check lets through fits whole
// and none fills the room without being complete, which would end the connection over a frame it may carry.
FrameStream::FrameStream(engine::Bytes key, engine::Bytes iv, size_t maxIncomingLength)
    : cipher(std::move(iv)),
      key(std::move(key)),
      incomingRoom(std::make_unique_for_overwrite<uint8_t[]>(kLengthSize + maxIncomingLength)),
      incoming(incomingRoom.get(), kLengthSize + maxIncomingLength) {}

void FrameStream::SetKey(engine::Bytes newKey) { key = std::move(newKey); }

void FrameStream::Clear() {
  outgoing.clear();
  readFrom = 0;
  receivedTo = 0;
}

void FrameStream::Write(const Packet& body) {
  const auto ciphertext = cipher.EncryptDES(body.ValidBytes(), key);
  if (!ciphertext) throw PacketError("cannot encipher: the key and the vector must be 8 bytes long");
  // The length counts the ciphertext alone: a 10-byte body gives 16, and its frame takes 20 bytes.
  const auto length = std::bit_cast<std::array<uint8_t, kLengthSize>>(static_cast<uint32_t>(ciphertext->size()));
  outgoing.insert(outgoing.end(), length.begin(), length.end());
  outgoing.insert(outgoing.end(), ciphertext->begin(), ciphertext->end());
}

void FrameStream::WriteRaw(engine::ByteView bytes) { outgoing.insert(outgoing.end(), bytes.begin(), bytes.end()); }

engine::ByteView FrameStream::Outgoing() const { return outgoing; }

// `count` must not exceed the bytes waiting; what is left moves to the front.
void FrameStream::MarkSent(size_t count) { outgoing.erase(outgoing.begin(), outgoing.begin() + count); }

std::span<uint8_t> FrameStream::ReceiveSpace() {
  if (readFrom > 0) {
    // The ranges may overlap, hence memmove. With offsets 24 and 30, six unread bytes move to the
    // start.
    std::memmove(incoming.data(), incoming.data() + readFrom, IncomingSize());
    receivedTo -= readFrom;
    readFrom = 0;
  }
  return incoming.subspan(receivedTo);
}

void FrameStream::MarkReceived(size_t count) { receivedTo += count; }

size_t FrameStream::IncomingSize() const { return receivedTo - readFrom; }

PooledPacket FrameStream::Read() {
  if (IncomingSize() < kLengthSize) return nullptr;
  uint32_t length = 0;
  std::memcpy(&length, incoming.data() + readFrom, kLengthSize);
  // A frame larger than the room could never complete, so it is refused before its bytes are
  // awaited.
  if (length > incoming.size() - kLengthSize) {
    throw PacketError(fmt::format("too huge package on receive, len={}", length));
  }
  if (IncomingSize() < kLengthSize + length) return nullptr;

  const auto plain = cipher.DecryptDES(incoming.subspan(readFrom + kLengthSize, length), key);
  if (!plain) throw PacketError(fmt::format("cannot decipher a frame, len={}", length));
  readFrom += kLengthSize + length;
  PooledPacket body = PacketFactory::Get();
  // The plain bytes lie in the cipher's buffer and must be copied before its next call.
  body->PutBytes(*plain);
  body->Rewind();
  return body;
}

}  // namespace vorda
