/*
 * Loads three sound tables, each keyed by name: music by panel, clicks by button, effects by move.
 */
#include "design/sound_configs.h"

namespace vorda {

void BGMConfig::InitInstance() { ReadTable("BGM", &BGMConfig::panelName); }

void ButtonConfig::InitInstance() { ReadTable("Button", &ButtonConfig::buttonName); }

void BattleSFXConfig::InitInstance() { ReadTable("BattleSFX", &BattleSFXConfig::moveName); }

}  // namespace vorda
