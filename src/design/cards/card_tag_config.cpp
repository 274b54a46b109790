/*
 * Gathers the `tag` cells of its table into one tag system, adding no rows.
 */
#include "design/cards/card_tag_config.h"

namespace vorda {

void CardTagConfig::InitInstance() {
  std::vector<std::string> tags;
  for (auto [row, cells] : ReadRows("CardTag")) tags.push_back(cells.String("tag"));
  tagSystem.emplace("", tags, true);
}

}  // namespace vorda
