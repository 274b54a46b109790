/*
 * Reads, replaces, moves and deletes files and folders with C streams, POSIX calls and
 * std::filesystem, and turns error codes into IoError through Check. WriteAllBytes fills a
 * temporary file beside its target and renames it over the target; DeleteCutWrites later finds
 * leftovers by the form of their names. Each operation that changes the disk calls BeforeChange
 * first, so a hook that throws stops it before that change. ReadPart also compares a CRC-32 and
 * reports a mismatch as ParseError.
 */
#include "engine/io/file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>

#include "engine/io/encoding.h"
#include "engine/object/global.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kArchiveScheme = "jar:";

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Call it straight after the failure, before another library call can overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Does nothing when `error` is not set, so callers can pass on a result without testing it.
void Check(std::error_code error, std::string_view verb, const std::string& path) {
  if (error) throw IoError(fmt::format("cannot {} {}: {}", verb, path, error.message()));
}

std::error_code WriteNewFile(const std::string& path, ByteView content, File::Access access) {
  // The mode is set as the file is created, so an owner-only file is at no moment open to others.
  // The process's umask still takes bits away: 0666 under a umask of 022 becomes 0644.
  const mode_t mode = access == File::Access::OwnerOnly ? 0600 : 0666;
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (descriptor < 0) return LastError();
  std::error_code error;
  while (!content.empty() && !error) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    // A write may take only part of the content, so the loop goes on with the rest. One
    // interrupted by a signal is simply tried again.
    if (written >= 0) {
      content = content.subspan(written);
    } else if (errno != EINTR) {
      error = LastError();
    }
  }
  // Some file systems report a failed write only on closing. An earlier error is kept, as it is
  // nearer the cause.
  if (close(descriptor) != 0 && !error) error = LastError();
  return error;
}

/// A name beside `path` that no other thread or process is writing.
std::string TemporaryName(const std::string& path) {
  static std::atomic<unsigned> counter;
  // The process id keeps processes apart and the counter keeps threads apart, as in
  // "save.dat.4121-7.tmp".
  return fmt::format("{}.{}-{}.tmp", path, getpid(), counter++);
}

/// Whether the name is one that TemporaryName gives.
bool IsTemporaryName(const std::string& name) {
  // Must match what TemporaryName makes, or leftovers stay behind or other files get deleted.
  // "a.12-3.tmp" matches, while "a.tmp" does not.
  static const std::regex temporary(R"(.+\.[0-9]+-[0-9]+\.tmp)");
  return std::regex_match(name, temporary);
}

struct ChangeHook {
  std::function<void(const std::string&)> beforeChange;
};

void BeforeChange(const std::string& path) {
  // Other threads write files too, so this only looks for the hook and never makes it.
  const ChangeHook* hook = engine::detail::globalInstance<ChangeHook>;
  if (hook && hook->beforeChange) hook->beforeChange(path);
}

}  // namespace

void File::detail::SetBeforeChange(std::function<void(const std::string& path)> hook) {
  Global<ChangeHook>().beforeChange = std::move(hook);
}

// Follows symbolic links. A folder, a missing path and one that cannot be examined all give false.
bool File::Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool File::IsLink(const std::string& path) {
  std::error_code ignored;
  // symlink_status looks at the link itself rather than its target, so a link that leads nowhere
  // still counts.
  return fs::is_symlink(fs::symlink_status(path, ignored));
}

int64_t File::Size(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  Check(error, "read", path);
  return static_cast<int64_t>(size);
}

Bytes File::ReadAllBytes(const std::string& path) {
  const Stream stream(std::fopen(path.c_str(), "rbe"), &std::fclose);
  if (!stream) Check(LastError(), "read", path);
  Bytes content(static_cast<size_t>(Size(path)));
  if (content.empty()) return content;
  // Keeps only what was really read, in case the file has become shorter since its size was taken.
  content.resize(std::fread(content.data(), 1, content.size(), stream.get()));
  if (std::ferror(stream.get())) Check(LastError(), "read", path);
  return content;
}

Bytes File::ReadPart(const Part& part) {
  Bytes content(part.size);
  ReadPart(part, content);
  return content;
}

void File::ReadPart(const Part& part, std::span<std::uint8_t> into) {
  const Stream stream(std::fopen(part.path.c_str(), "rbe"), &std::fclose);
  if (!stream) Check(LastError(), "read", part.path);
  // A buffer of the wrong size, a failed seek and a file that ends too soon all count as not
  // found, and so as damage.
  const bool found = into.size() == part.size &&
                     std::fseek(stream.get(), static_cast<long>(part.offset), SEEK_SET) == 0 &&
                     std::fread(into.data(), 1, into.size(), stream.get()) == into.size();
  // Comes before the CRC check, so that a failing disk is reported as IoError and not as a damaged
  // file.
  if (std::ferror(stream.get())) Check(LastError(), "read", part.path);
  if (!found || Encoding::Crc32(into) != part.crc) throw ParseError(fmt::format("{} is damaged", part.path));
}

File::Reader::Reader(const std::string& path) : path(path), stream(std::fopen(path.c_str(), "rbe"), &std::fclose) {
  if (!stream) Check(LastError(), "read", path);
  // Fixed at opening: bytes appended to the file later are not counted.
  left = static_cast<std::size_t>(Size(path));
}

void File::Reader::Read(std::span<std::uint8_t> into) {
  // Asking for more than is left reads nothing: with 10 bytes left, a request for 16 throws and
  // the stream stays where it was.
  const std::size_t read = into.size() <= left ? std::fread(into.data(), 1, into.size(), stream.get()) : 0;
  if (std::ferror(stream.get())) Check(LastError(), "read", path);
  if (read != into.size()) throw IoError(fmt::format("cannot read {}: it ends too soon", path));
  left -= read;
}

std::string File::ReadAllText(const std::string& path) {
  return std::string(WithoutByteOrderMark(AsText(ReadAllBytes(path))));
}

void File::WriteAllBytes(const std::string& path, ByteView content, Access access) {
  // A bare file name has no parent folder, and then there is nothing to create.
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) Directory::Create(folder);
  BeforeChange(path);
  const std::string temporary = TemporaryName(path);
  std::error_code error = WriteNewFile(temporary, content, access);
  // The temporary file lies in the target's own folder and thus normally on the same file system,
  // which rename needs. The target takes on the new file's permissions, not those of the file it
  // replaces.
  if (!error) fs::rename(temporary, path, error);
  // The old file is still whole here, so only the temporary one has to go.
  if (error) std::remove(temporary.c_str());
  Check(error, "write", path);
}

void File::DeleteCutWrites(const std::string& folder) {
  std::error_code error;
  // Looks at this folder alone, not those below it. A folder that cannot be opened gives an empty
  // iteration, so nothing happens.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && IsTemporaryName(entry.path().filename().string())) {
      Delete(entry.path().string());
    }
  }
}

void File::WriteAllText(const std::string& path, std::string_view text) { WriteAllBytes(path, AsBytes(text)); }

void File::Move(const std::string& from, const std::string& to) {
  // The hook is told the destination, whose content is replaced, while an error below names the
  // source.
  BeforeChange(to);
  std::error_code error;
  fs::rename(from, to, error);
  Check(error, "move", from);
}

void File::Delete(const std::string& path) {
  if (!fs::exists(path)) return;
  BeforeChange(path);
  std::error_code error;
  fs::remove(path, error);
  Check(error, "delete", path);
}

std::string File::ToUrl(const std::string& path) { return std::string(kFileScheme) + fs::absolute(path).string(); }

std::string File::FromUrl(std::string_view url) {
  const bool inPackage = url.starts_with(kArchiveScheme);
  if (inPackage) url.remove_prefix(kArchiveScheme.size());
  if (url.starts_with(kFileScheme)) url.remove_prefix(kFileScheme.size());
  std::string path(url);
  // The application package is a plain folder here, so "package!/entry" is "package/entry".
  if (const size_t mark = path.rfind("!/"); inPackage && mark != std::string::npos) path.erase(mark, 1);
  return path;
}

bool Directory::Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

void Directory::Create(const std::string& path) {
  // Returning early also keeps the hook from being called where nothing changes.
  if (Exists(path)) return;
  BeforeChange(path);
  std::error_code error;
  fs::create_directories(path, error);
  Check(error, "create", path);
}

void Directory::Delete(const std::string& path) {
  if (!Exists(path)) return;
  BeforeChange(path);
  std::error_code error;
  fs::remove_all(path, error);
  Check(error, "delete", path);
}

std::vector<std::string> Directory::ListFiles(const std::string& path) {
  std::vector<std::string> files;
  if (!Exists(path)) return files;
  std::error_code error;
  // Errors go into `error` and end the loop, and Check then throws, so a partial list is not
  // returned as if complete. Links to folders are not followed.
  for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file()) files.push_back(entry->path().lexically_relative(path).generic_string());
  }
  Check(error, "list", path);
  // The file system gives entries in no fixed order, so sorting makes the list the same on every
  // machine.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
