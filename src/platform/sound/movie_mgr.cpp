#include "platform/sound/movie_mgr.h"

namespace vorda {

using engine::MoviePlayer;

void MovieController::AddEvent(Status status, Action<> call) { eventDics[status].push_back({status, std::move(call)}); }

void MovieController::Clear() { eventDics.clear(); }

// Taken when the object is made rather than on its first frame: a movie is often played on the frame that the manager
// is first found, before that frame's hooks have run.
void MovieController::OnCreate() { _Controller = GetComponent<MoviePlayer>(); }

void MovieController::OnFrame() {
  // Taken out first: a listener may well start the next movie.
  const auto due = eventDics.extract(_Controller->GetStatus());
  if (!due) return;
  for (const EventListener& listener : due.mapped()) listener.Excute();
}

void MovieMgr::OnAwake() {
  player = GetComponent<MoviePlayer>();
  _Controller = GetComponent<MovieController>();
  // The start-up scene that holds the player goes when the game moves on, and stories play their movies after that:
  // left with its scene, the manager would be gone by then and a story's movie would find no player.
  GetGameObject()->MakePersistent();
}

void MovieMgr::Play(const std::string& filePath, Handle<engine::Image> renderTarget, Action<> finishCallback) {
  _Controller->Clear();
  player->target = renderTarget;
  player->SetFile(filePath);
  player->Play();
  if (finishCallback) _Controller->AddEvent(MoviePlayer::Status::PlayEnd, std::move(finishCallback));
}

void MovieMgr::Stop() { player->Stop(); }

void MovieMgr::Pause(bool) {}

}  // namespace vorda
