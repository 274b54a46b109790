/*
 * Times the decoding of a player snapshot that is encoded once, before the allocation count and
 * the timing begin.
 */
#include <benchmark/benchmark.h>

#include "net/records/snapshot_records.h"
#include "net/transport/record_codec.h"
#include "support/allocation_counter.h"

namespace vorda {
namespace {

/// The budget is 5 ms for 2,000 cards, growing linearly.
void DecodeSnapshot(benchmark::State& state) {
  Game::PlayerWrap player;
  player.Cards.assign(state.range(0), {.CardSkill = std::vector<Game::SkillData>(4), .CardEquip = {1}});
  Packet packet;
  Encode(packet, player);

  const AllocationCounter allocations(state);
  for (auto _ : state) {
    // Decoding reads on from the packet's current position, so each iteration has to return to the
    // start of the same bytes.
    packet.Rewind();
    benchmark::DoNotOptimize(Decode<Game::PlayerWrap>(packet));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DecodeSnapshot)->Arg(500)->Arg(2000)->Arg(8000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
