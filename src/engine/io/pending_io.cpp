/*
 * Counts the live objects in one atomic, so that threads can share it.
 */
#include "engine/io/pending_io.h"

#include <atomic>

namespace engine {
namespace {

constinit std::atomic<int> count;

}  // namespace

PendingIo::PendingIo() { ++count; }

PendingIo::~PendingIo() { --count; }

bool PendingIo::Exists() { return count > 0; }

}  // namespace engine
