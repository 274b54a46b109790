/*
 * Writes the wave counters as display text, current before total.
 */
#include "battle/stage/stage_status.h"

#include "core/text/format.h"

namespace vorda {

std::string StageStatus::Progress() const { return Format("{0}/{1}", waveindex, totalwave); }

}  // namespace vorda
