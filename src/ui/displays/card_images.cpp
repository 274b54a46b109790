/*
 * Picks a portrait by card series and puts it on an image the caller supplies, together with the
 * foil material or none.
 */
#include "ui/displays/card_images.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/image.h"
#include "player/card.h"

namespace vorda::UtilGame {

void LoadCardImage(Handle<engine::Image> imgChar, const CardConfig* config, const Card* card, bool showMask) {
  if (!imgChar || !config || (card && !card->config)) return;
  const CardSeriesDesign* series = card ? card->SeriesConfig() : config->defaultSeriesConfig();
  if (!series) return;
  ShowImage(imgChar, "UIMain/Img/Bg/growroad/" + series->name);
  const bool hasFoil = config->cardRarityType == CardRarityType::Flash && showMask;
  // The null matters too: an image used again would otherwise keep the foil of the card it showed
  // before.
  imgChar->SetMaterial(hasFoil ? LoadMaterial(imgChar, Format("UIMain/Img/foil/card_{0}_mat", series->name)) : nullptr);
}

}  // namespace vorda::UtilGame
