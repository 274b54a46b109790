#pragma once

#include <memory>

#include "net/transport/packet.h"

namespace vorda {

/// The pool of packets. A packet keeps its grown storage, so the steady flow of messages allocates no buffers.
namespace PacketFactory {

struct Recycle {
  void operator()(Packet* packet) const;
};

/// An empty packet, which goes back to the pool when its owner lets go.
std::unique_ptr<Packet, Recycle> Get();

}  // namespace PacketFactory

using PooledPacket = std::unique_ptr<Packet, PacketFactory::Recycle>;

}  // namespace vorda
