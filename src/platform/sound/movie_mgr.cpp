#include "platform/sound/movie_mgr.h"

namespace vorda {

using engine::MoviePlayer;

void MovieController::AddEvent(Status status, Action<> call) { eventDics[status].push_back(std::move(call)); }

void MovieController::Clear() { eventDics.clear(); }

void MovieController::OnFrame() {
  // Taken out first: a listener may well start the next movie.
  const auto due = eventDics.extract(GetComponent<MoviePlayer>()->GetStatus());
  if (!due) return;
  for (const Action<>& call : due.mapped()) call();
}

void MovieMgr::OnAwake() {
  // The start-up scene that holds the player goes when the game moves on, and stories play their movies after that:
  // left with its scene, the manager would be gone by then and a story's movie would find no player.
  GetGameObject()->MakePersistent();
}

void MovieMgr::Play(const std::string& filePath, Handle<engine::Image> renderTarget, Action<> finishCallback) {
  const auto controller = GetComponent<MovieController>();
  const auto player = GetComponent<MoviePlayer>();
  controller->Clear();
  player->target = renderTarget;
  player->SetFile(filePath);
  player->Play();
  if (finishCallback) controller->AddEvent(MoviePlayer::Status::PlayEnd, std::move(finishCallback));
}

void MovieMgr::Stop() { GetComponent<MoviePlayer>()->Stop(); }

void MovieMgr::Pause(bool) {}

}  // namespace vorda
