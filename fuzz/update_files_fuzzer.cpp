// Takes a file as the update delivers it, after its digest has matched the manifest, and goes through what the game
// does with it before anything is used. The first byte picks the kind: a zip pack, which is unpacked into a bundle
// folder of its own, or a bundle, which is opened and every asset of which is made. A server that sends a damaged
// file can also send its digest, so the bundle's own checksum is made to match: the reader must not rely on it.
#include <filesystem>

#include "engine/bundle/archive.h"
#include "engine/bundle/bundle.h"
#include "engine/io/encoding.h"
#include "engine/object/asset.h"
#include "engine/scene/frame.h"
#include "startup/update/pl_zip_pack.h"
#include "support.h"

namespace {

/// As the update unpacks a pack whose digest matched: into the bundle folder, and a failure leaves the pack for the
/// retry. Whatever it wrote is removed again.
void UnpackPack(engine::ByteView pack) {
  const std::string folder = fuzz::ProfileFolder() + "/unpacked";
  vorda::PlZipPack::UnpackContinue(pack, folder + "/", "");
  std::filesystem::remove_all(folder);
}

/// As the game opens a bundle: a damaged one is a logged error and no bundle; the assets of a readable one are made
/// when asked for, and one that cannot be made is a logged error too.
void OpenBundle(engine::ByteView file) {
  engine::Bytes bytes(file.begin(), file.end());
  constexpr size_t kChecked = 12;
  if (bytes.size() >= kChecked) {
    const uint32_t checksum = engine::Encoding::Crc32(engine::ByteView(bytes).subspan(kChecked));
    for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<uint8_t>(checksum >> (8 * i));
  }
  std::vector<engine::ArchiveEntry> entries;
  try {
    entries = engine::Archive::Read(bytes);
  } catch (const engine::ParseError&) {
    return;
  }
  engine::Owned<engine::Bundle> bundle = engine::MakeOwned<engine::Bundle>(std::move(entries), false);
  for (const std::string& path : bundle->AssetPaths()) bundle->LoadPath(path, engine::ClassOf<engine::Object>());
  bundle->Unload();
  bundle = {};
  engine::Frame::Step(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame(true);
  fuzz::Input input(data, size);
  if (input.Byte() % 2 == 0) {
    UnpackPack(input.Rest());
  } else {
    OpenBundle(input.Rest());
  }
  return 0;
}
