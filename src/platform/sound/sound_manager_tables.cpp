// The sounds that the design tables choose.
#include "design/cards/card_series_design.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "platform/sound/sound_manager.h"

namespace vorda {

float SoundManager::Recite(int cardSeriesId, const std::string& line, Handle<engine::Object> owner) {
  const CardSeriesDesign* series = CardSeriesDesign::_()->GetData(cardSeriesId, SkinType::Normal);
  return series ? Recite(series->name, line, owner, true) : 0;
}

float SoundManager::Recite(int dialogId, Handle<engine::Object> owner) {
  const DialogConfig* dialog = DialogConfig::_()->GetData(dialogId);
  const HeroConfig* hero = dialog ? HeroConfig::_()->GetData(dialog->HeroID) : nullptr;
  return hero ? Recite(hero->origingshowcard, dialog->soundID, owner) : 0;
}

}  // namespace vorda
