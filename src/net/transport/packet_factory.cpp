#include "net/transport/packet_factory.h"

#include <vector>

#include "engine/object/global.h"

namespace vorda::PacketFactory {
namespace {

struct Pool {
  std::vector<std::unique_ptr<Packet>> spare;
};

}  // namespace

PooledPacket Get() {
  auto& spare = engine::Global<Pool>().spare;
  if (spare.empty()) return PooledPacket(new Packet);
  PooledPacket packet(spare.back().release());
  spare.pop_back();
  return packet;
}

void Recycle::operator()(Packet* packet) const {
  packet->Clear();
  packet->ResetBuffer();
  engine::Global<Pool>().spare.emplace_back(packet);
}

}  // namespace vorda::PacketFactory
