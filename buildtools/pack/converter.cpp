/*
 * Gives converters their shared means: reading a source, the list of registered converters, a
 * cache of slow results and a way to run other programs. Cached calls the conversion only when no
 * file is stored under the key. RunProgram passes input, output and errors through temporary
 * files, so it can simply wait for the child and read them afterwards.
 */
#include "pack/converter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"

namespace pack {
namespace {

using namespace engine;

/// A file without a name. Unlike a pipe, it never fills up while the other side is busy.
class ScratchFile {
 public:
  explicit ScratchFile(ByteView content = {}) {
    if (!stream) throw IoError("cannot create a temporary file");
    if (!content.empty()) std::fwrite(content.data(), 1, content.size(), stream.get());
    // Rewinding also flushes the content to the file. A child's duplicate of the descriptor shares
    // its offset, so the child starts reading at the first byte.
    std::rewind(stream.get());
  }

  int Descriptor() const { return fileno(stream.get()); }

  Bytes Read() const {
    // The child writes through a duplicate descriptor, unseen by this stream, so the length is
    // taken from the file's end.
    std::fseek(stream.get(), 0, SEEK_END);
    Bytes content(std::ftell(stream.get()));
    std::rewind(stream.get());
    if (!content.empty()) content.resize(std::fread(content.data(), 1, content.size(), stream.get()));
    return content;
  }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream{std::tmpfile(), &std::fclose};
};

std::string HashOf(ByteView bytes) { return Encoding::ToHex(Crypto::Sha256(bytes)); }

}  // namespace

Location Source::Where(int line) const { return {file, line}; }

Bytes Source::ReadBytes() const { return File::ReadAllBytes(file); }

std::string Source::ReadText() const { return File::ReadAllText(file); }

Node Source::ReadYaml() const { return Node::ParseYaml(ReadText(), file); }

std::vector<ConverterInfo>& Converters() {
  // Made on first use, because registrations in other files run during static initialization,
  // whose order across files is not fixed.
  static std::vector<ConverterInfo> converters;
  return converters;
}

Bytes Cached(std::string_view recipe, ByteView input, const std::function<Bytes()>& convert) {
  // The input's hash has a fixed length, so input and recipe cannot run into each other in the
  // key.
  const std::string path = Folders::Cache() + "/pack/" + HashOf(AsBytes(HashOf(input).append(recipe)));
  if (File::Exists(path)) return File::ReadAllBytes(path);
  Bytes result = convert();
  try {
    File::WriteAllBytes(path, result);
  } catch (const IoError&) {
    // Without a cache, packing is merely slower.
  }
  return result;
}

Bytes RunProgram(const std::vector<std::string>& arguments, ByteView input) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const ScratchFile in(input), out, errors;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself instead of setting errno.
  if (failure) throw IoError(fmt::format("cannot run {}: {}", argv[0], std::strerror(failure)));

  int status = 0;
  // A status other than 0 covers both a failing exit code and death by a signal.
  if (waitpid(child, &status, 0) < 0 || status != 0) {
    throw IoError(fmt::format("{} failed: {}", argv[0], AsText(errors.Read())));
  }
  return out.Read();
}

}  // namespace pack
