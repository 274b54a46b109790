/*
 * Keeps the messenger's object across scenes, destroys it when the game quits, and cleans up the
 * event table when the component is disabled.
 */
#include "battle/herald/knights_radiant.h"

#include "battle/herald/herald.h"
#include "engine/scene/frame.h"

namespace vorda {

void KnightsRadiant::OnCreate() {
  GetGameObject()->MakePersistent();
  engine::Frame::OnQuit().Add(Bind(this, &KnightsRadiant::OnQuit));
}

void KnightsRadiant::OnDisable() { Herald::Cleanup(); }

void KnightsRadiant::OnQuit() { engine::DestroyNow(GetGameObject()); }

}  // namespace vorda
