#pragma once

#include "core/containers/object_pool.h"
#include "net/transport/packet.h"

namespace vorda {

/// A packet on loan from the pool, which goes back to it when its owner lets go.
using PooledPacket = Pooled<Packet>;

/// The pool of packets. A packet keeps its grown storage, so the steady flow of messages allocates no buffers.
class PacketFactory {
 public:
  /// An empty packet.
  static PooledPacket Get();
  /// Gives a packet back ahead of its owner's end.
  static void Recycle(PooledPacket p);

 private:
  static void CreatePacket(Packet& packet);
  /// Zeroes the bytes too, so that no body shows through the padding of the next.
  static void ReleasePacket(Packet& packet);

  static ObjectPool<Packet> s_pool;
};

}  // namespace vorda
