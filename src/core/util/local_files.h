// Small local files, such as the account files of the login screens, their digests, and the fields of a query.
#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/bytes.h"

namespace vorda::UtilGame {

void DeleteFile(const std::string& fileName);
/// Writes the whole file, creating its folder.
void SaveFile(const std::string& fileName, engine::ByteView content);
/// Writes the text with its length before it, readable by its owner only. The old file stays whole until the new one
/// is complete. False, and logged, when it cannot be written.
bool WriteToFile(const std::string& t, const std::string& fileName);
/// False for a missing file, and, logged, for one that cannot be read.
bool ReadFromFile(std::optional<engine::Bytes>& content, const std::string& fileName);
/// The text that WriteToFile wrote: its length in groups of seven bits, lowest first, then its UTF-8 bytes. Throws
/// `std::out_of_range` when the bytes end too early.
std::string readByte(engine::ByteView b);

std::string GetMd5Hash(std::string_view input);

/// The fields of a query such as "?a=1&b=2", in their order. `isEncoded` decodes keys and values as form data, and
/// keeps a plus sign in a value.
tsl::ordered_map<std::string, std::string> GetQueryString(std::string_view queryString, bool isEncoded,
                                                          std::string_view encoding = "utf-8");
/// Form data decoded: "+" is a space and "%41" a byte. Without an encoding, UTF-8 when the text reads as such, else
/// GB2312.
std::string MyUrlDeCode(std::string_view str, std::optional<std::string_view> encoding = std::nullopt);

/// The bytes of a text asset of a bundle file opened by its path, which stays open; the bundle's first asset when
/// `abName` is empty. Absent when there is no such bundle or text.
std::optional<engine::Bytes> LoadbyteAssetBundle(const std::string& url, const std::string& abName);

}  // namespace vorda::UtilGame
