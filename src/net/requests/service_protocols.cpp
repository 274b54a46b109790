/*
 * Sends message-read notices and normalizes line endings.
 */
#include "net/requests/service_protocols.h"

#include "engine/io/file.h"
#include "net/transport/pack_util.h"

namespace vorda {

void UserMsgProtocol::Send(int64_t msgId) { Request::Send(nullptr, msgId); }

void MD5Protocol::Send() {}

std::string MD5Protocol::GetNextCRLFPosition(const std::string& fileName) {
  std::string text;
  for (const char c : engine::File::ReadAllText(fileName)) {
    // Looks at the output so far: an LF after a CR stays as it is, while a bare or leading LF
    // gains one.
    if (c == '\n' && !text.ends_with('\r')) text += '\r';
    text += c;
  }
  return text;
}

}  // namespace vorda
