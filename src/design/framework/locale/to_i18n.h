// The short forms of the text look-up.
#pragma once

#include <string>
#include <string_view>

#include "design/framework/locale/i18n.h"
#include "engine/object/marks.h"

namespace vorda {
namespace ExtentionNorra {

/// The text of a key, with the player's name put in. A key without a text stands for itself.
NOT_FOR_SCRIPTS std::string ToI18n(std::string_view key);

/// As `ToI18n`, then with "{0}", "{1}"... filled in. The name goes in first, as plain text: braces in it are no
/// placeholders, and the arguments are put in as they are.
template <class... Args>
std::string _ToI18nFormate(std::string_view key, const Args&... args) {
  return Format(KeyWordsHandler::TranslatePattern(I18n::Instance()->Find(key).value_or(std::string(key))), args...);
}

}  // namespace ExtentionNorra

/// Replaces each key by its text.
template <std::same_as<std::string>... Keys>
void Localise(Keys&... keys) {
  ((keys = ExtentionNorra::ToI18n(keys)), ...);
}

/// The picture that the locale puts in place of `path`, which is usually none: then `path` itself.
std::string ToI18nPath(std::string_view path);

using ExtentionNorra::_ToI18nFormate;
using ExtentionNorra::ToI18n;

}  // namespace vorda
