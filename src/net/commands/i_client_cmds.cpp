/*
 * Defines the virtual destructor, the interface's only member without an inline body.
 */
#include "net/commands/i_client_cmds.h"

namespace vorda {

IClientCmds::~IClientCmds() = default;

}  // namespace vorda
