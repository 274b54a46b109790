// The runner's damage to a played profile, for the journey that starts the game on each damaged file in turn.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/io/file.h"
#include "engine/object/global.h"
#include "journeys/runner/detail/play_session.h"
#include "journeys/runner/journey.h"

namespace test::Journey {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kHugeSize = std::uintmax_t{64} << 20;

const std::string kAccountFile = "data/LoginAccountConfig.bytes";

/// Set while the game is down, and read after it has started again.
struct DamageRecord {
  std::optional<std::string> accountFile;
  /// Anything at all stands where the account file was: a file, a folder or a link.
  bool accountFileThere = false;
};

std::optional<std::string>& AccountFileAsDamaged() { return engine::Global<DamageRecord>().accountFile; }

std::string KeptFolder() { return PlaySession::Current().SpareFolder() + "/kept_profile"; }
std::string OutsideFile() { return PlaySession::Current().SpareFolder() + "/outside"; }

/// Sets or clears the flag that keeps even root from adding files to a folder. False where the file system has none.
bool SetImmutable(const fs::path& folder, bool on) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  int flags = 0;
  bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(descriptor);
  return done;
}

}  // namespace

/// Leaves nothing that would keep the profile from being replaced: locked folders and files unlocked.
void Unlock(const fs::path& root) {
  if (!fs::exists(fs::symlink_status(root))) return;
  std::error_code ignored;
  for (auto entry = fs::recursive_directory_iterator(root, ignored); entry != fs::recursive_directory_iterator();
       entry.increment(ignored)) {
    if (entry->is_symlink()) continue;
    if (entry->is_directory()) SetImmutable(entry->path(), false);
    fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  SetImmutable(root, false);
}

namespace {

void ReplaceFolder(const fs::path& target, const fs::path& source) {
  Unlock(target);
  fs::remove_all(target);
  fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

void Write(const fs::path& file, std::string_view content) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

/// Text that parses where the file's does, but as something else than what the game reads from it.
std::string WrongType(const fs::path& file) {
  const std::string text = engine::File::ReadAllText(file.string());
  const size_t start = text.find_first_not_of(" \t\r\n\xef\xbb\xbf");
  if (start != std::string::npos && text[start] == '{') return R"({"0": [[]], "version": {"a": -1}, "url": 7})";
  if (start != std::string::npos && text[start] == '[') return R"({"not": "a list"})";
  return "[1, 2, 3]";
}

/// Text of the file's own kind, valid as it was, grown to a huge file: a JSON object gets a long member, and records
/// kept apart by "|" or by lines are repeated. Nothing for a file that has no such way to grow, such as a binary one.
std::optional<std::string> Grown(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return std::nullopt;
  if (text[start] == '{') {
    const size_t next = text.find_first_not_of(" \t\r\n", start + 1);
    const bool isEmpty = next != std::string::npos && text[next] == '}';
    return text.substr(0, start + 1) + R"("grown": ")" + std::string(kHugeSize, 'a') + (isEmpty ? "\"" : "\", ") +
           text.substr(start + 1);
  }
  const bool isBinary = std::ranges::any_of(
      text, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n'; });
  if (isBinary || text[start] == '[') return std::nullopt;
  const std::string separator = text.find('|') != std::string::npos ? "|" : "\n";
  std::string grown = text;
  while (grown.size() < kHugeSize) grown += separator + text;
  return grown;
}

std::optional<std::string> Damage(const fs::path& path, bool isFolder, const std::string& damage) {
  if (damage == "none") return std::nullopt;
  if (damage == "read_only_folder") {
    const fs::path folder = isFolder ? path : path.parent_path();
    if (!SetImmutable(folder, true)) return "the file system cannot lock a folder here";
    return std::nullopt;
  }
  if (damage == "locked") {
    if (::geteuid() == 0) return "root reads a file that no one may read, so locking it changes nothing here";
    fs::permissions(path, fs::perms::none);
    return std::nullopt;
  }
  if (damage == "folder" || damage == "unreadable" || damage == "link_elsewhere") {
    fs::remove_all(path);
    if (damage == "folder") {
      fs::create_directory(path);
    } else {
      fs::create_symlink(damage == "unreadable" ? path : fs::path(OutsideFile()), path);
    }
    return std::nullopt;
  }
  if (isFolder) {
    // An emptied folder is to a folder what an empty file is to a file, and a file in its place its wrong type.
    if (damage != "empty" && damage != "file") return "only a file can be " + damage;
    fs::remove_all(path);
    if (damage == "empty") fs::create_directory(path);
    if (damage == "file") Write(path, "a file where a folder should be");
    return std::nullopt;
  }
  const std::uintmax_t size = fs::file_size(path);
  if (damage == "empty") {
    fs::resize_file(path, 0);
  } else if (damage == "cut") {
    fs::resize_file(path, size / 2);
  } else if (damage == "flipped") {
    if (size == 0) return "an empty file has no bits to flip";
    engine::Bytes bytes = engine::File::ReadAllBytes(path.string());
    std::mt19937 random(static_cast<unsigned>(size));
    for (int flip = 0; flip < 4; ++flip) bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
    engine::File::WriteAllBytes(path.string(), bytes);
  } else if (damage == "garbage") {
    std::mt19937 random(7);
    std::string noise(std::max<std::uintmax_t>(size, 64), '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    Write(path, noise);
  } else if (damage == "wrong_type") {
    Write(path, WrongType(path));
  } else if (damage == "grown") {
    const std::optional<std::string> grown = Grown(engine::File::ReadAllText(path.string()));
    if (!grown) return "only a JSON object or a text of records grows and stays valid";
    Write(path, *grown);
  } else if (damage == "huge") {
    // Sparse: as long as a big file, without the disk that it would take.
    fs::resize_file(path, std::max(size, kHugeSize));
  } else {
    throw std::runtime_error("No such damage: " + damage);
  }
  return std::nullopt;
}

}  // namespace

void KeepProfile() {
  PlaySession& session = PlaySession::Current();
  fs::create_directories(session.SpareFolder());
  fs::remove_all(KeptFolder());
  fs::copy(session.ProfileFolder(), KeptFolder(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  Write(OutsideFile(), OutsideMarker());
}

std::vector<std::string> KeptProfileEntries() {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(KeptFolder())) {
    std::string name = entry.path().lexically_relative(KeptFolder()).string();
    if (entry.is_directory()) name += "/";
    entries.push_back(std::move(name));
  }
  std::ranges::sort(entries);
  return entries;
}

std::optional<std::string> RestartWithDamage(const std::string& entry, const std::string& damage) {
  PlaySession& session = PlaySession::Current();
  std::optional<std::string> impossible;
  session.RestartAfter([&] {
    const fs::path profile = session.ProfileFolder();
    ReplaceFolder(profile, KeptFolder());
    const bool isFolder = entry.ends_with("/");
    const fs::path path = profile / (isFolder ? entry.substr(0, entry.size() - 1) : entry);
    if (!fs::exists(fs::symlink_status(path))) throw std::runtime_error("The profile has no " + entry);
    impossible = Damage(path, isFolder, damage);
    AccountFileAsDamaged() = ProfileFile(kAccountFile);
    // A path that cannot even be looked at, through a folder that is a loop, counts as there.
    std::error_code unreachable;
    engine::Global<DamageRecord>().accountFileThere =
        fs::symlink_status(profile / kAccountFile, unreachable).type() != fs::file_type::not_found;
  });
  return impossible;
}

std::optional<std::string> ProfileFile(const std::string& entry) {
  const fs::path path = fs::path(PlaySession::Current().ProfileFolder()) / entry;
  std::error_code ignored;
  if (fs::is_symlink(path, ignored) || !fs::is_regular_file(path, ignored)) return std::nullopt;
  try {
    const engine::Bytes bytes = engine::File::ReadAllBytes(path.string());
    return std::string(bytes.begin(), bytes.end());
  } catch (const engine::IoError&) {
    return std::nullopt;
  }
}

std::optional<std::string> DamagedAccountFile() { return AccountFileAsDamaged(); }

bool DamageLeftAccountFile() { return engine::Global<DamageRecord>().accountFileThere; }

std::string OutsideMarker() { return "outside-the-profile-5f1c9a"; }

std::string StandInRecords() {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(PlaySession::Current().ServerFolder())) {
    if (!entry.is_regular_file()) continue;
    const engine::Bytes bytes = engine::File::ReadAllBytes(entry.path().string());
    all.append(bytes.begin(), bytes.end());
  }
  return all;
}

}  // namespace test::Journey

namespace test {

void ReleaseLocks(const std::string& folder) { Journey::Unlock(folder); }

}  // namespace test
