#include "net/transport/request_codes.h"

#include <algorithm>

namespace vorda {

bool NeedsAck(int16_t opcode) { return std::ranges::find(kNoAckOpCodes, opcode) == kNoAckOpCodes.end(); }

}  // namespace vorda
