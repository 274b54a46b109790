// The sounds that the design tables choose.
#include "platform/sound/sound_manager.h"

namespace vorda {

float SoundManager::Recite(int cardSeriesId, const std::string& line, Handle<engine::Object> owner) {
  // TODO(CardSeriesDesign): recite from the sheet of the series' normal skin, forced.
  return 0;
}

float SoundManager::Recite(int dialogId, Handle<engine::Object> owner) {
  // TODO(DialogConfig): recite the row's line as its heroine's first card.
  return 0;
}

}  // namespace vorda
