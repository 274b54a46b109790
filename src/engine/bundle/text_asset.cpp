/*
 * Keeps the payload's bytes unchanged; Text builds a new string from them at each call.
 */
#include "engine/bundle/text_asset.h"

namespace engine {

const Bytes& TextAsset::GetBytes() const { return content; }

std::string TextAsset::Text() const { return std::string(WithoutByteOrderMark(AsText(content))); }

void TextAsset::ReadPayload(Bytes payload) { content = std::move(payload); }

}  // namespace engine
