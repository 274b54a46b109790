#pragma once

namespace vorda {

/// Tells the numeric records what only the actors know. `app/` calls it at start-up, and so does each actor as it is
/// made, for the programs that run battles without the game around them.
void FillActorPorts();

}  // namespace vorda
