/*
 * Picks a random loading picture by weight. Loading fills the list of ordinary pictures, while
 * others join the second list only when RefreshCG is given their ids; GetRandomRes chooses one of
 * the two lists and draws from it.
 */
#include "design/stages/loading_cg_config.h"

#include "design/detail/row_queries.h"
#include "design/detail/weights.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_profile_configs.h"

namespace vorda {
namespace {

constexpr int kOrdinaryPicture = 1;
constexpr int kCGPicture = 2;

}  // namespace

void LoadingCGConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("LoadingCG")) {
    const int type = cells.Int("type");
    if (type == kOrdinaryPicture) normalList.push_back(row);
    if (type == kCGPicture) {
      if (const HeroCGConfig* cg = HeroCGConfig::_()->GetData(row->id)) row->res = cg->Path;
    }
    row->weight = cells.Int("weight");
    TryAddItem(row->id, row);
  }
}

void LoadingCGConfig::RefreshCG(int id) {
  LoadingCGConfig* picture = GetData(id);
  // A picture listed twice would count its weight twice in the draw.
  if (picture && !detail::Lists(CGList, picture)) CGList.push_back(picture);
}

std::optional<std::string> LoadingCGConfig::GetRandomRes() const {
  // While CGList is empty the ordinary pictures are used; otherwise a higher NormalCGRate makes
  // CGs rarer.
  const bool showCG = !CGList.empty() && engine::Random::Range(0, 100) > GlobalDesignConfig::NormalCGRate;
  return WeightRandom(showCG ? CGList : normalList);
}

std::optional<std::string> LoadingCGConfig::WeightRandom(const std::vector<LoadingCGConfig*>& list) {
  std::vector<int> weights;
  for (const LoadingCGConfig* picture : list) weights.push_back(picture->weight);
  const int chosen = detail::DrawByWeight(weights);
  // A negative index means that nothing was drawn and must not reach the list.
  if (chosen < 0) return std::nullopt;
  return list[chosen]->res;
}

}  // namespace vorda
