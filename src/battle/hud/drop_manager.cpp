#include "battle/hud/drop_manager.h"

#include <algorithm>
#include <iterator>

#include "assets/asset_bundle_manager.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_panel.h"
#include "core/math/numerics.h"
#include "core/util/ordering.h"
#include "design/items/item_config.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "net/records/stage_records.h"
#include "platform/sound/sound_manager.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

namespace {
/// The server names the counts; a show never makes more pieces than this, whatever they say. The last piece carries
/// what the others could not, so that the counter still counts the whole drop.
constexpr int kMaxPieces = 60;

struct CoinKind {
  int worth;
  const char* path;
};
constexpr CoinKind kCoins[] = {
    {500, DropManager::ItemPaths[2]}, {100, DropManager::ItemPaths[1]}, {20, DropManager::ItemPaths[0]}};

const char* BoxPath(int quality) {
  switch (quality) {
    case 5: return DropManager::ItemPaths[6];
    case 4: return DropManager::ItemPaths[5];
    case 3: return DropManager::ItemPaths[4];
    default: return DropManager::ItemPaths[3];
  }
}

bool Full(const std::vector<DropShowData>& pieces) { return std::ssize(pieces) >= kMaxPieces; }

/// Gives the worth of the pieces that a full show has no room for to its last piece.
void Carry(int coinNum, int boxNum, std::vector<DropShowData>& pieces) {
  pieces.back().coinNum = Numerics::SaturatingAdd(pieces.back().coinNum, coinNum);
  pieces.back().boxNum = Numerics::SaturatingAdd(pieces.back().boxNum, boxNum);
}

void AddCoins(int n, std::vector<DropShowData>& pieces) {
  for (const CoinKind& coin : kCoins) {
    for (; n >= coin.worth; n -= coin.worth) {
      if (Full(pieces)) return Carry(n, 0, pieces);
      pieces.push_back({coin.path, coin.worth, 0});
    }
  }
  if (n < 1) return;
  if (Full(pieces)) return Carry(n, 0, pieces);
  pieces.push_back({DropManager::ItemPaths[0], n, 0});
}
}  // namespace

int DropItemData::CompareTo(const DropItemData& other) const {
  if (targetY > other.targetY) return 1;
  return targetY < other.targetY ? -1 : 0;
}

// One piece.

void DropItemMono::OnFirstFrame() {
  curTime = 0;
  state = DropItemState::None;
}

void DropItemMono::SetData(DropItemData value, Action<int, int> OverAction) {
  curTime = 0;
  overAction = std::move(OverAction);
  data = std::move(value);
  state = DropItemState::Start;
}

void DropItemMono::DoUpdate(Vector3 targetPos, DropManager& manager) {
  const float dt = FestraEngine::MainDelta();
  switch (state) {
    case DropItemState::Start:
      curTime += dt;
      Fly(curTime);
      break;
    case DropItemState::OnFloor:
      curTime += dt;
      if (curTime > data.waitOnFloor) {
        state = DropItemState::Move;
        curTime = 0;
        SoundManager::Instance()->PlayBattleSFX(audioName);
      }
      break;
    case DropItemState::Move:
      // The flight closes a share of the distance left in every frame, which would carry the piece on to the counter
      // while the battle's clock stands, under the pause menu: a frame of no time moves nothing.
      if (dt <= 0) break;
      curTime += dt;
      Move(targetPos, manager);
      break;
    case DropItemState::None:
    case DropItemState::Over: break;
  }
}

void DropItemMono::Fly(float t) {
  const float x = data.speedX * t;
  const float y = data.speedY * t + 0.5f * data.forceG * t * t;
  if (icon) icon->GetTransform()->SetLocalPosition({x, y, 0});
  if (imgshadow) imgshadow->GetTransform()->SetLocalPosition({x, data.targetY - kShadowDrop, 0});
  const bool falling = data.speedY + data.forceG * t < 0;
  if (falling && y < data.targetY) {
    state = DropItemState::OnFloor;
    curTime = 0;
  }
}

void DropItemMono::Move(Vector3 targetPos, DropManager& manager) {
  if (!icon) return;
  const Handle<engine::Transform> piece = icon->GetTransform();
  const Vector3 position = glm::mix(piece->Position(), targetPos, std::min(curTime * 0.5f, 1.0f));
  piece->SetPosition(position);
  if (imgshadow) imgshadow->GetTransform()->SetPosition(position + Vector3(0, -kShadowDrop, 0));
  if (glm::distance(position, targetPos) >= kArriveDistance) return;
  state = DropItemState::Over;
  overAction(data.coinNum, data.boxNum);
  data = {};
  GetGameObject()->SetActive(false);
  --manager.ShowCount;
}

// The manager.

std::vector<DropShowData> DropManager::ParseDropData(const Game::StageWaveDrop& waveDrop) {
  std::vector<DropShowData> pieces;
  // Counts beyond the ids are the server's mistake, and show nothing.
  const size_t entries = std::min(waveDrop.ItemIDs.size(), waveDrop.ItemCnts.size());
  for (size_t i = 0; i < entries; ++i) {
    const int n = waveDrop.ItemCnts[i];
    if (waveDrop.ItemIDs[i] == kCoinItem) {
      AddCoins(n, pieces);
      continue;
    }
    const ItemConfig* item = ItemConfig::Instance()->GetData(waveDrop.ItemIDs[i]);
    if (!item) continue;
    const int boxes = item->ItemType == ItemType::GOODS_TYPE_SPECIAL ? 1 : n;
    for (int b = 0; b < boxes; ++b) {
      if (Full(pieces)) {
        Carry(0, boxes - b, pieces);
        break;
      }
      pieces.push_back({BoxPath(item->Quality), 0, 1});
    }
  }
  return pieces;
}

void DropManager::Init() {
  coinCount = 0;
  boxCount = 0;
}

void DropManager::SetData(const Game::StageWaveDrop& waveDrop, Vector3 from, Handle<engine::Transform> target) {
  if (waveDrop.ItemIDs.empty()) return;
  const Handle<CameraController2D> controller = CameraController2D::Instance();
  sceneCamera = controller ? controller->GameCamera() : nullptr;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  uiCamera = ui ? ui->UICamera() : nullptr;
  _panel = ui ? ui->GetPanel<BattlePanel>() : nullptr;
  showDatas = ParseDropData(waveDrop);
  count = static_cast<int>(showDatas.size());
  StartRoutine(Play(from, target));
}

void DropManager::Replay() { StartRoutine(Play(GetTransform()->Position(), GetTransform())); }

engine::Routine DropManager::Play(Vector3 from, Handle<engine::Transform> target) {
  GetTransform()->SetPosition(from);
  curLowLayer = lowLayerStartIndex;
  curHighLayer = highLayerStartIndex;
  std::vector<Handle<DropItemMono>> pieces;
  std::vector<DropItemData> datas;
  for (const DropShowData& show : showDatas) {
    const Handle<GameObject> made = AssetBundleManager::Instance()->InstantiatePrefab(show.path, GetTransform());
    const Handle<DropItemMono> piece = made ? made->GetComponent<DropItemMono>() : nullptr;
    if (piece) {
      made->GetTransform()->SetLocalPosition(Vector3(0));
      made->GetTransform()->SetLocalScale(Vector3(1));
      made->SetActive(true);
    }
    pieces.push_back(piece);
    // Drawn for a piece that failed to load too: the enemies' choices share the generator.
    FillData(show, datas.emplace_back(), target);
  }
  // Earlier shows go on: their pieces are still counted and stepped. Replacing them would leave those of a wave that
  // fell quickly after the last one frozen in the air, their worth never reaching the counter.
  ShowCount += static_cast<int>(std::ranges::count_if(pieces, [](const auto& piece) { return bool(piece); }));
  co_await engine::Seconds(0.1f);

  SortSafely(datas, [](const DropItemData& a, const DropItemData& b) { return a.CompareTo(b) < 0; });
  this->datas = datas;
  for (int i = static_cast<int>(pieces.size()) - 1; i >= 0; --i) {
    const Handle<DropItemMono>& piece = pieces[i];
    if (!piece) continue;
    piece->GetGameObject()->SetActive(true);
    piece->SetData(datas[i], Bind(this, &DropManager::OnItemArrive));
    // Pieces whose floor lies behind the spawn line draw under those in front of it.
    int& layer = datas[i].targetY > 0 ? curLowLayer : curHighLayer;
    if (piece->imgshadow) piece->imgshadow->sortingOrder = layer;
    if (piece->icon) piece->icon->sortingOrder = layer + 1;
    layer += 2;
  }
  // Stepped in the order they were made, after those of earlier shows.
  std::ranges::copy_if(pieces, std::back_inserter(items),
                       [](const Handle<DropItemMono>& piece) { return bool(piece); });
}

void DropManager::FillData(const DropShowData& showData, DropItemData& data, Handle<engine::Transform> target) const {
  data.coinNum = showData.coinNum;
  data.boxNum = showData.boxNum;
  data.speedX = FestraEngine::RandomRange(minSpeedX, maxSpeedX);
  data.speedY = FestraEngine::RandomRange(minSpeedY, maxSpeedY);
  data.targetY = FestraEngine::RandomRange(floorOffsetY, -floorOffsetY);
  data.forceG = forceG;
  data.waitOnFloor = waitOnFloor;
  data.finalTargt = target;
}

void DropManager::OnItemArrive(int coinNum, int boxNum) {
  // The server names the counts, and a sum past the largest number would turn the counter negative.
  coinCount = Numerics::SaturatingAdd(coinCount, coinNum);
  boxCount = Numerics::SaturatingAdd(boxCount, boxNum);
  if (_panel) _panel->UpdateDropInfo(coinCount, boxCount);
}

std::optional<Vector3> DropManager::CounterPoint() const {
  if (!uiCamera || !sceneCamera || !_panel || !_panel->coinTxt) return std::nullopt;
  const Vector3 screen = uiCamera->WorldToScreenPoint(_panel->coinTxt->GetTransform()->Position());
  const float depth = std::abs(sceneCamera->GetTransform()->Position().z);
  return sceneCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void DropManager::OnFrame() {
  if (ShowCount <= 0) return;
  const std::optional<Vector3> target = CounterPoint();
  if (!target) return;
  for (const Handle<DropItemMono>& piece : items) {
    if (piece) piece->DoUpdate(*target, *this);
  }
  std::erase_if(items,
                [](const Handle<DropItemMono>& piece) { return !piece || piece->State() == DropItemState::Over; });
}

}  // namespace vorda
