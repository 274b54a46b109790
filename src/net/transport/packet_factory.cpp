#include "net/transport/packet_factory.h"

namespace vorda {

// Never destroyed: a packet may still be on loan to another static as the process exits.
[[clang::no_destroy]] ObjectPool<Packet> PacketFactory::s_pool{&PacketFactory::CreatePacket,
                                                               &PacketFactory::ReleasePacket};

PooledPacket PacketFactory::Get() { return s_pool.Get(); }

void PacketFactory::Recycle(PooledPacket p) { s_pool.Release(std::move(p)); }

void PacketFactory::CreatePacket(Packet& packet) { packet.Clear(); }

void PacketFactory::ReleasePacket(Packet& packet) {
  packet.Clear();
  packet.ResetBuffer();
}

}  // namespace vorda
