/*
 * Hands out a reference to the loader's object, looked up anew each call.
 */
#include "core/deployment/session_settings.h"

#include "engine/bundle/resources.h"

namespace vorda {

SessionSettings& SessionSettings::Instance() { return *engine::Resources::Load<SessionSettings>("SessionSettings"); }

}  // namespace vorda
