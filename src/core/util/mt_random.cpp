/*
 * Seeds and draws from one shared generator, so Seed on one object restarts the sequence for the
 * others as well.
 */
#include "core/util/mt_random.h"

#include <random>
#include <stdexcept>

#include "engine/object/global.h"

namespace vorda {
namespace {

struct SharedGenerator : std::mt19937_64 {};

}  // namespace

MTRandom::MTRandom(uint64_t seed) { Seed(seed); }

void MTRandom::Seed(uint64_t seed) { engine::Global<SharedGenerator>().seed(seed); }

uint64_t MTRandom::Int63() { return engine::Global<SharedGenerator>()(); }

uint64_t MTRandom::IntN(uint64_t value) {
  if (value == 0) throw std::invalid_argument("IntN needs a bound of at least 1.");
  // With a bound of 5, a draw of 17 gives 2.
  return Int63() % value;
}

}  // namespace vorda
