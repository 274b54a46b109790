#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/io/bytes.h"

namespace vorda {

/// Unpacks the zip packs of the patch update into the bundle folder.
namespace PlZipPack {

/// The whole file; nothing, with a logged error, when it cannot be read.
std::optional<engine::Bytes> LoadbyteFromMemory(const std::string& url);

/// Writes every entry of the archive below `fileDir`, then deletes `deletefilePath` when it is named. False for a
/// damaged archive, an entry that cannot be written, or a name that is absolute or leads out of `fileDir`; the pack
/// file then stays for the retry.
bool UnpackContinue(engine::ByteView srcBytes, const std::string& fileDir, const std::string& deletefilePath);
/// The same without deleting anything: nothing on success, else what went wrong.
std::optional<std::string> Unpack(engine::ByteView srcBytes, const std::string& fileDir);
/// Unpacks the files, folders left out, into `files`: nothing on success, else what went wrong.
std::optional<std::string> Unpack(engine::ByteView srcBytes, std::map<std::string, engine::Bytes>& files);

/// Copies a folder tree, leaving out folders named ".svn". Throws engine::IoError.
void CopyDir(const std::string& src, const std::string& dst);

}  // namespace PlZipPack
}  // namespace vorda
