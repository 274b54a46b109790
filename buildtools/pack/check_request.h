// The packer converts the sources with the engine and the layers below the game, which hold no screen. Making the
// assets, as the game will, needs the game's classes too, so the packer asks a program that holds them:
// vorda-pack-check, made of check/main.cpp and the whole client. It reads a request on its standard input and writes
// the answer to its standard output.
#pragma once

#include <functional>

#include "engine/io/bytes.h"
#include "pack/linker.h"

namespace pack {

/// Given as its one argument, the check program describes its classes instead (ClassKinds::Describe), which the packer
/// needs before it converts templates.
constexpr char kClassesOption[] = "--classes";

/// Gives the answer to a request. The packer's one runs vorda-pack-check.
using CheckProgram = std::function<engine::Bytes(engine::ByteView request)>;

/// The request: every asset, as a bundle stores it. The answer's faults and needs point into the same outputs.
Links LinkThrough(const CheckProgram& program, const Output& bundled, const Output& builtIn);

/// What the check program does: makes the assets of the request here, and answers with what that showed.
engine::Bytes AnswerCheckRequest(engine::ByteView request);

}  // namespace pack
