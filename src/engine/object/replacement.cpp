// The only file that knows the processor.
//
// Game code is compiled with five bytes of no-op at the entry of each function. Replacing a method overwrites them with
// a jump to a gate, which notes the method's slot and jumps on to the thunk of its signature. Neither touches the stack
// or an argument register, so the thunk receives the call as if it were the method.
#include "engine/object/replacement.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/object/global.h"

namespace engine {
namespace {

#if defined(__x86_64__)
constexpr bool kProcessorSupported = true;
#else
constexpr bool kProcessorSupported = false;
#endif

using Entry = std::array<std::uint8_t, 5>;

constexpr Entry kEmptyEntry = {0x0F, 0x1F, 0x44, 0x00, 0x08};  // nopl 8(%rax,%rax)
constexpr std::uint8_t kJump = 0xE9;
constexpr std::size_t kMaxSlots = 4096;
constexpr std::size_t kGateSize = 16;
constexpr std::size_t kPageSize = 4096;

/// Static, so that the gates lie within a 32-bit jump of all code.
alignas(kPageSize) std::uint8_t gates[kMaxSlots][kGateSize];
std::uint32_t enteredSlot = 0;

struct Slot {
  Code entry = nullptr;
  DynamicFunction replacement;
};

std::uint8_t* Bytes(Code code) { return reinterpret_cast<std::uint8_t*>(code); }

void WriteCode(std::uint8_t* target, std::span<const std::uint8_t> code) {
  const auto start = reinterpret_cast<std::uintptr_t>(target) & ~(kPageSize - 1);
  const auto protect = [&](int access) {
    const std::size_t length = reinterpret_cast<std::uintptr_t>(target) + code.size() - start;
    if (mprotect(reinterpret_cast<void*>(start), length, PROT_READ | PROT_EXEC | access) != 0) {
      throw std::system_error(errno, std::generic_category(), "Cannot change the program's code");
    }
  };
  protect(PROT_WRITE);
  std::ranges::copy(code, target);
  protect(PROT_NONE);
}

/// Writes at `operand` the distance from the end of an instruction to `target`.
void PutDistance(std::uint8_t* operand, const void* instructionEnd, const void* target) {
  const auto distance = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(target) -
                                                  reinterpret_cast<std::intptr_t>(instructionEnd));
  std::memcpy(operand, &distance, sizeof distance);
}

void OpenGate(std::uint32_t slot, Code entry, Code thunk) {
  std::uint8_t* gate = gates[slot];
  std::uint8_t code[15] = {0xC7, 0x05};  // movl $slot, enteredSlot(%rip)
  PutDistance(code + 2, gate + 10, &enteredSlot);
  std::memcpy(code + 6, &slot, sizeof slot);
  code[10] = kJump;
  PutDistance(code + 11, gate + 15, Bytes(thunk));
  WriteCode(gate, code);

  Entry jump = {kJump};
  PutDistance(&jump[1], Bytes(entry) + jump.size(), gate);
  WriteCode(Bytes(entry), jump);
}

void Restore(Slot& slot) {
  if (slot.entry) WriteCode(Bytes(slot.entry), kEmptyEntry);
  slot = {};
}

struct Slots {
  ~Slots() { std::ranges::for_each(all, Restore); }

  std::vector<Slot> all;
};

bool IsReplaced(Code entry) {
  const std::vector<Slot>& slots = Global<Slots>().all;
  return std::ranges::find(slots, entry, &Slot::entry) != slots.end();
}

}  // namespace

std::string_view WhyNotReplaceable(const Method& method) {
  if (!kProcessorSupported) return "this processor has no hot-fix support";
  if (!method.entry) return "it is not defined in a .cpp file";
  if (!method.calling) return "its header only declares one of its types";
  if (!method.calling->thunk()) return "its result is a reference or has no default value";
  if (!IsReplaced(method.entry) && std::memcmp(Bytes(method.entry), kEmptyEntry.data(), kEmptyEntry.size()) != 0) {
    return "it belongs to the engine";
  }
  return {};
}

void ReplaceMethod(const Method& method, DynamicFunction replacement) {
  if (const std::string_view reason = WhyNotReplaceable(method); !reason.empty()) {
    throw std::invalid_argument(std::string(reason));
  }
  std::vector<Slot>& slots = Global<Slots>().all;
  if (const auto old = std::ranges::find(slots, method.entry, &Slot::entry); old != slots.end()) Restore(*old);
  if (!replacement) return;

  auto slot = std::ranges::find(slots, Code(), &Slot::entry);
  if (slot == slots.end()) {
    if (slots.size() == kMaxSlots) throw std::length_error("Too many methods are replaced");
    slot = slots.emplace(slot);
  }
  OpenGate(static_cast<std::uint32_t>(slot - slots.begin()), method.entry, method.calling->thunk());
  *slot = {method.entry, std::move(replacement)};
}

void RunReplacement(void** arguments, void* result) {
  const DynamicFunction replacement = Global<Slots>().all[enteredSlot].replacement;
  replacement(arguments, result);
}

}  // namespace engine
