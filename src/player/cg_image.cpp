/*
 * Ties a gallery picture's state to its config row, looked up once at construction.
 */
#include "player/cg_image.h"

#include "design/heroes/hero_profile_configs.h"

namespace vorda {

CGImage::CGImage(int cgID, Game::HeroInfoState state) : CGConfig(HeroCGConfig::_()->GetData(cgID)), State(state) {}

int CGImage::ID() const { return CGConfig ? CGConfig->ID : 0; }

}  // namespace vorda
