#include "journeys/runner/journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>

#include "core/util/preferences.h"
#include "devserver/account.h"
#include "devserver/game_day.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/object/census.h"
#include "engine/object/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/selectable.h"
#include "journeys/runner/detail/play_session.h"
#include "net/session/player_net_work.h"
#include "player/player_resources.h"

namespace test::Journey {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;

// Looked up at each call, because a restart or a crash replaces the server and would leave a kept
// reference dangling.
vorda::devserver::DevServer& Server() { return PlaySession::Current().Server(); }

/// Depth first. `object` may itself be the first step.
Handle<GameObject> FindBelow(Handle<GameObject> object, std::string_view path) {
  // An inactive object hides everything below it from the search.
  if (!object->IsActiveInHierarchy()) return nullptr;
  const std::size_t slash = path.find('/');
  if (object->Name() == path.substr(0, slash)) {
    if (slash == std::string_view::npos) return object;
    // Once a step matches, the whole subtree is searched for the rest, so steps need not be direct
    // children. "Shop/Buy" finds Buy in Shop, Panel, Buy: Shop uses up the first step, Panel
    // matches nothing, and its child matches "Buy".
    path.remove_prefix(slash + 1);
  }
  for (const auto& child : object->Children()) {
    if (const Handle<GameObject> found = FindBelow(child, path)) return found;
  }
  return nullptr;
}

/// Why a finger on that point would not reach the object, if it would not.
std::optional<std::string> WhatKeepsFingerFrom(Handle<GameObject> object, Vector2 point, bool isElement) {
  if (!engine::Rect::FromMinMax({0, 0}, engine::Screen::Size()).Contains(point)) {
    return object->Path() + " is off the screen";
  }
  const std::vector<engine::UiHit> hits = engine::GraphicRaycaster::RaycastAll(point);
  // An empty result is an obstacle only for UI. An object with a collider is not expected among
  // the UI hits.
  if (hits.empty() && isElement) return object->Path() + " is hidden, or takes no touches";
  // The foremost hit may lie below the object, as a button's label does. Any other UI in front
  // blocks the touch, for objects with colliders too.
  if (!hits.empty() && !hits.front().object->GetTransform()->IsChildOf(object->GetTransform())) {
    return fmt::format("A touch on {} would go to {}", object->Path(), hits.front().object->Path());
  }
  return std::nullopt;
}

Vector2 CentreOfElement(Handle<engine::RectTransform> element) {
  const Vector3 centre = element->TransformPoint({element->GetRect().Center(), 0});
  const Handle<engine::Camera> camera = engine::Canvas::Above(element->GetGameObject())->WorldCamera();
  // Without a camera the canvas lies directly on the screen, and its world coordinates already are
  // screen points.
  return camera ? camera->WorldToScreenPoint(centre) : centre;
}

/// The centre of the element, or else the first of eight points around it that a finger would reach.
std::optional<Vector2> UncoveredPoint(Handle<engine::RectTransform> element) {
  // The middles of the three thirds, with the centre first. On an element 90 wide they lie at 45,
  // 15 and 75, and combined with the same heights they give nine spots.
  constexpr float kSpots[] = {0.5f, 1.0f / 6, 5.0f / 6};
  const Handle<engine::Camera> camera = engine::Canvas::Above(element->GetGameObject())->WorldCamera();
  const engine::Rect rect = element->GetRect();
  for (const float across : kSpots) {
    for (const float up : kSpots) {
      const Vector3 spot = element->TransformPoint({rect.x + rect.width * across, rect.y + rect.height * up, 0});
      const Vector2 point = camera ? camera->WorldToScreenPoint(spot) : Vector2(spot);
      // No obstacle means that the finger arrives, so the first such spot wins and the remaining
      // raycasts are spared.
      if (!WhatKeepsFingerFrom(element->GetGameObject(), point, /*isElement=*/true)) return point;
    }
  }
  return std::nullopt;
}

Vector2 CentreOfCollider(Handle<GameObject> object) {
  const auto collider = object->GetComponentInChildren<engine::BoxCollider>();
  if (!collider) throw std::runtime_error(object->Path() + " is neither UI nor has a collider");
  // The collider's centre is given in its own object's space, which may be a child of `object`, so
  // that transform converts it.
  const Vector3 centre = collider->GetTransform()->TransformPoint(collider->center);
  for (const auto camera : engine::Camera::All()) {
    // The first camera that draws the object's layer decides; a point from any other would not be
    // where the player sees it.
    if (camera->cullingMask.Has(object->Layer())) return camera->WorldToScreenPoint(centre);
  }
  throw std::runtime_error("No camera shows " + object->Path());
}

/// Whether the component is switched on and takes taps or drags.
bool AnswersTouches(const engine::Owned<engine::Component>& component) {
  if (!component->IsActiveAndEnabled()) return false;
  // A Selectable answers for itself here. One that is switched to not interactable is refused,
  // even if it also implements a click handler.
  if (const auto* control = dynamic_cast<const engine::Selectable*>(component.get())) return control->IsInteractable();
  return dynamic_cast<const engine::IPointerClickHandler*>(component.get()) ||
         dynamic_cast<const engine::IPointerDownHandler*>(component.get()) ||
         dynamic_cast<const engine::IBeginDragHandler*>(component.get());
}

}  // namespace

void Advance(double seconds) {
  constexpr double kRounding = 1e-6;
  // Frames of a thirtieth of a second do not add up exactly. For 0.1 seconds, three frames might
  // end a hair short of the goal, and without this margin a fourth would be played.
  const double end = engine::Time::RealNow() + seconds - kRounding;
  // Steps before it compares, so even Advance(0) plays one frame.
  do {
    PlaySession::Current().Step();
  } while (engine::Time::RealNow() < end);
}

void Restart() { PlaySession::Current().Restart(); }

void RestartAsNewDevice() { PlaySession::Current().Restart(/*asNewDevice=*/true); }

int LiveObjects() { return static_cast<int>(engine::LiveObjectCount()); }

// Covers all work on the calling thread, the runner's included, unlike GameMilliseconds.
double CpuMilliseconds() { return ThreadCpuMilliseconds(); }

double GameMilliseconds() { return PlaySession::Current().GameMilliseconds(); }

// Reading it also resets it, so each call covers the frames since the one before.
double WorstFrameMilliseconds() { return PlaySession::Current().TakeWorstFrameMilliseconds(); }

namespace {

double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel writes lines such as "VmRSS:   204800 kB". stod skips the blanks and stops at the
    // unit, and 204800 / 1024 gives 200. The colon in the field's name rules out longer names with
    // the same beginning.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

}  // namespace

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

// The peak belongs to the whole process, so it also covers sessions that have already ended.
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

void DrawFrames(bool on) { PlaySession::Current().DrawFrames(on); }

void ExpectError(const std::string& text) { PlaySession::Current().Announce(text, true); }

// Such an error is tolerated if it comes, but Finish does not miss it if it stays away.
void AllowError(const std::string& text) { PlaySession::Current().Announce(text, false); }

void Shot(const std::string& name) { PlaySession::Current().Shot(name); }

// Searches the roots in order and returns the first active match, or null when there is none.
Handle<GameObject> Find(const std::string& path) {
  for (const Handle<GameObject> root : engine::Scenes::AllRoots()) {
    if (const Handle<GameObject> found = FindBelow(root, path)) return found;
  }
  return nullptr;
}

Vector2 PointOn(Handle<GameObject> object) {
  const auto element = engine::RectTransform::Of(object);
  const Vector2 point = element ? CentreOfElement(element) : CentreOfCollider(object);
  // Throws rather than returning a point that a finger could not use, so a journey cannot tap on
  // something covered and carry on unaware.
  if (const std::optional<std::string> obstacle = WhatKeepsFingerFrom(object, point, element != nullptr)) {
    throw std::runtime_error(*obstacle);
  }
  return point;
}

std::vector<Control> Controls() {
  std::vector<Control> controls;
  for (const Handle<engine::RectTransform> element : engine::Scenes::FindComponents<engine::RectTransform>()) {
    const Handle<GameObject> object = element->GetGameObject();
    // Asked first, because it needs no raycast, while UncoveredPoint may make nine.
    if (!std::ranges::any_of(object->Components(), AnswersTouches)) continue;
    // A control that is covered at all nine spots is left out of the list.
    if (const std::optional<Vector2> point = UncoveredPoint(element)) controls.push_back({object, *point});
  }
  return controls;
}

std::string TouchedAt(Vector2 point) {
  const std::vector<engine::UiHit> hits = engine::GraphicRaycaster::RaycastAll(point);
  // Only UI counts, so a touch that would land on an object with a collider yields an empty
  // string.
  return hits.empty() ? std::string() : hits.front().object->Path();
}

std::string TextOf(Handle<GameObject> object) {
  // Takes the first label on the object or below it.
  const auto label = object->GetComponentInChildren<engine::Text>();
  if (!label) throw std::runtime_error(object->Path() + " has no label");
  return label->GetText();
}

void Pointer(engine::PointerEvent::Type type, Vector2 position) {
  engine::Input::Post(engine::PointerEvent{type, position});
}

void Wheel(Vector2 notches) { engine::Input::Post(engine::WheelEvent{notches}); }

void Key(engine::Key key, bool down) { engine::Input::Post(engine::KeyEvent{key, down}); }

void Type(const std::string& text) { engine::Input::Post(engine::TextEvent{text}); }

void ChooseStandIn() {
  // Replaces the whole server entry, with the port of the server running now. A restart picks its
  // ports anew, so the choice does not carry over to the next server.
  vorda::PlayerNetWork::Instance()->UserData().serverInfo =
      vorda::ServerInfo{.ip = vorda::devserver::kLoopbackAddress, .port = std::to_string(Server().HttpPort())};
}

std::string IssueToken(const std::string& account) { return Server().IssueToken(account); }

void SetGatewayDown(bool down) { Server().faults.gatewayDown = down; }

void SetListening(bool listening) { Server().SetListening(listening); }

void SetStalled(bool stalled) { Server().faults.stall = stalled; }

void SplitFrames(std::optional<int> bytesPerFrame) {
  // Without a number the limit returns to what a fresh Faults holds, so the default is stated in
  // one place.
  Server().faults.bytesSentPerPoll = bytesPerFrame ? *bytesPerFrame : vorda::devserver::Faults().bytesSentPerPoll;
}

void SendSlowly(std::optional<double> bytesPerSecond) { Server().faults.bytesPerSecond = bytesPerSecond.value_or(0); }

void SetSilent(bool silent) { Server().faults.silent = silent; }

void Flood(std::optional<int> pushesPerFrame) { Server().faults.floodPerPoll = pushesPerFrame.value_or(0); }

void CrowdFriends(std::optional<int> count) { Server().faults.crowdedFriends = count.value_or(0); }

void InflateNextFrame() { Server().faults.inflateNext = true; }

void PushUnknown() { Server().faults.unknownPush = true; }

void PushAbsurd() { Server().faults.absurdPush = true; }

void CloseMidFrame() { Server().faults.closeMidFrame = true; }

void CrowdArenaOffer(int heroines) { Server().faults.crowdedArenaOffer = heroines; }

void AnswerTwice() { Server().faults.answerTwice = true; }

bool AnswerTwicePending() { return Server().faults.answerTwice; }

void RefuseLogin(std::optional<int> loginErrCode, std::optional<int> times) {
  // Cleared first, so that a call without a code lifts the refusal.
  Server().faults.refuseLogin.reset();
  if (loginErrCode) Server().faults.refuseLogin = static_cast<vorda::LoginErrCode>(*loginErrCode);
  Server().faults.loginRefusalsLeft = times.value_or(0);
}

void RefuseRequest(int16_t opcode, std::optional<int> result) {
  // Only this opcode is touched, and a call without a result lifts its refusal. Refusals set here
  // also outlast a crash, since the session copies them to the revived server.
  Server().faults.refuseRequests.erase(opcode);
  if (result) Server().faults.refuseRequests[opcode] = *result;
}

std::vector<int16_t> RequestCodes() { return Server().RequestCodes(); }

void CutConnection() { Server().DropConnections(); }

void CrashAfterKeeping(bool on, std::optional<std::string> then) {
  using AfterCrash = PlaySession::AfterCrash;
  static const std::map<std::string, AfterCrash, std::less<>> kNames = {{"refused_login", AfterCrash::RefusedLogin},
                                                                        {"another_device", AfterCrash::AnotherDevice}};
  const auto named = then ? kNames.find(*then) : kNames.end();
  // A misspelt name must fail here, or the journey would quietly run with nothing after the crash.
  if (then && named == kNames.end()) throw std::invalid_argument(fmt::format("No such thing after a crash: {}", *then));
  PlaySession::Current().CrashAfterKeeping(on, named == kNames.end() ? AfterCrash::Nothing : named->second);
}

int Crashes() { return PlaySession::Current().Crashes(); }

void ServeUpdate(bool serve) { PlaySession::Current().ServeUpdate(serve); }

void FailContent(int answers) { Server().faults.content.failures = answers; }

void CutContent(std::optional<int> afterBytes) {
  Server().faults.content.cutAfterBytes = afterBytes.value_or(0);
  // Depends on whether a number was given, not on its value, so 0 still asks for one cut.
  Server().faults.content.cuts = afterBytes ? 1 : 0;
}

void CorruptContent(std::optional<std::string> fileName) {
  // The count stays at 0 while the name changes and is set last, so the fault is never armed with
  // the previous name.
  Server().faults.content.corruptions = 0;
  Server().faults.content.corruptName = fileName.value_or("");
  Server().faults.content.corruptions = fileName ? 1 : 0;
}

void GrowContent(const std::string& fileName, int64_t bytes) {
  // Disarmed before the name changes, for the same reason as in CorruptContent.
  Server().faults.content.growBytes = 0;
  Server().faults.content.growName = fileName;
  Server().faults.content.growBytes = bytes;
}

void OfferHostileNames(bool hostile) { Server().faults.content.hostileNames = hostile; }

void PreferPacks(bool packs) { Server().faults.content.preferPacks = packs; }

int RangedRequests() { return Server().faults.content.rangedRequests; }

void SetNoticeDown(bool down) { Server().faults.noticeDown = down; }

void SetServerListGarbled(bool garbled) { Server().faults.serverListGarbled = garbled; }

void GrowAnswers(std::optional<int64_t> bytes) { Server().faults.grownAnswers = bytes.value_or(0); }

void SetNoticeVersion(int version) { Server().faults.noticeVersion = version; }

void AdvanceClock(double seconds) {
  const auto step =
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
  // Only the wall clock jumps; no frame is played. Stop notes the shifted time, so the jump also
  // holds after a restart, and a negative number turns the clock back.
  engine::Time::SetWallClock(engine::Time::WallClock() + step);
}

namespace {

/// The stand-in's record of the player who is logged in.
vorda::devserver::Account LoggedInAccount() {
  vorda::LoginUserData& user = vorda::PlayerNetWork::Instance()->UserData();
  const std::string guid = vorda::PlayerResources::Instance()->Account + "@" + user.AccountPID();
  // Yields a separate copy of the record, so a change to it counts only once it is saved.
  std::optional<vorda::devserver::Account> account = PlaySession::Current().Accounts().Load(guid);
  if (!account) throw std::runtime_error("The stand-in has no account " + guid);
  return *std::move(account);
}

}  // namespace

Game::PlayerWrap StoredAccount() { return LoggedInAccount().player; }

StoredBeside StoredBesideAccount() {
  const vorda::devserver::Account account = LoggedInAccount();
  // Read once, so that mails and gifts are judged by the same moment.
  const int64_t now = vorda::devserver::Now();
  StoredBeside beside{.heroTasks = account.heroTasks, .friends = account.friends.Friends};
  std::ranges::copy_if(account.mails, std::back_inserter(beside.mails),
                       [now](const Game::MailData& mail) { return mail.ExpireTime > now; });
  beside.applications = static_cast<int>(std::ssize(account.applications.FriendInviteds));
  // A player who refuses applications has none waiting, though those on record still count in
  // `applications`.
  if (!account.refusesApplications) beside.applicationsWaiting = beside.applications;
  // The counter belongs to the day stored beside it. On a later game day it is out of date, and
  // the field keeps its default.
  if (account.friendGiftDay == vorda::devserver::GameDayOf(now)) {
    beside.friendGiftsReceivedToday = account.friendGiftsReceived;
  }
  return beside;
}

std::optional<std::string> PlayerPreferenceText(const std::string& key) {
  // Tells a key that was never written from one that holds an empty text.
  if (!vorda::UtilNorra::HasKey(key)) return std::nullopt;
  return vorda::UtilNorra::ReadPlayerPrefs<std::string>(key);
}

std::optional<int> PlayerPreferenceNumber(const std::string& key) {
  if (!vorda::UtilNorra::HasKey(key)) return std::nullopt;
  return vorda::UtilNorra::ReadPlayerPrefs<int32_t>(key);
}

void SetStoredItemCount(int itemID, int count) {
  vorda::devserver::Account account = LoggedInAccount();
  vorda::devserver::SetItemCount(account.player, itemID, count);
  PlaySession::Current().Accounts().Save(account);
}

void StoreAccount(const Game::PlayerWrap& player) {
  // Loaded again so that only the player's part is exchanged; mails, friends and the rest stay as
  // stored.
  vorda::devserver::Account account = LoggedInAccount();
  account.player = player;
  PlaySession::Current().Accounts().Save(account);
}

void StoreMails(const std::vector<Game::MailData>& mails) {
  vorda::devserver::Account account = LoggedInAccount();
  // Replaces the whole list, so mails to be kept must be passed in again, and an empty list clears
  // the mailbox.
  account.mails = mails;
  PlaySession::Current().Accounts().Save(account);
}

void Kick(int logoutErrCode) { Server().Kick(static_cast<vorda::LogoutErrCode>(logoutErrCode)); }

}  // namespace test::Journey

namespace test::Journey {
namespace {

/// The forms in which a secret could be written out.
std::vector<std::string> Spellings(engine::ByteView secret) {
  const std::string hex = engine::Encoding::ToHex(secret);
  std::string upper = hex;
  // Takes an unsigned char because toupper is undefined for negative values; digits pass
  // unchanged.
  std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
  // For the two bytes of "no" these are the text itself, 6e6f, 6E6F and bm8=.
  return {std::string(engine::AsText(secret)), hex, upper, engine::Encoding::ToBase64(secret)};
}

/// Names the first spelling of a secret that `text` holds, for the report.
std::optional<std::string> FindIn(std::string_view text, const std::vector<engine::Bytes>& secrets) {
  for (const engine::Bytes& secret : secrets) {
    for (const std::string& spelling : Spellings(secret)) {
      if (text.find(spelling) != std::string_view::npos) return spelling;
    }
  }
  return std::nullopt;
}

}  // namespace

// Taken before an action and passed to LoggedSince afterwards, it limits the search to what the
// action logged.
int LoggedCount() { return static_cast<int>(PlaySession::Current().Logged().size()); }

bool LoggedSince(int count, const std::string& text) {
  const std::vector<std::string>& logged = PlaySession::Current().Logged();
  // A count outside the log is pulled to its nearest end, since an iterator past the end would be
  // undefined. With 5 messages, 9 becomes 5 and nothing is found, while -1 becomes 0 and all are
  // searched.
  return std::any_of(logged.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(logged)), logged.end(),
                     [&](const std::string& message) { return message.find(text) != std::string::npos; });
}

std::vector<std::string> SecretsInTheClear(const std::vector<std::string>& secrets) {
  PlaySession& session = PlaySession::Current();
  // Holds the keys of every server since the session began, because an old key may still lie in a
  // file or an early message.
  std::vector<engine::Bytes> wanted = session.SessionKeys();
  for (const std::string& secret : secrets) wanted.push_back(engine::ToBytes(secret));
  // Checked before the search; an empty secret would even be found in every text.
  if (std::ranges::any_of(wanted, [](const engine::Bytes& secret) { return secret.size() < 6; })) {
    throw std::runtime_error("A secret shorter than 6 bytes would be found by chance");
  }
  // Writes out preferences that may still be only in memory, so that the search of the files below
  // covers them.
  engine::Preferences::Save();
  std::vector<std::string> finds;
  for (const std::string& message : session.Logged()) {
    // Each message is listed at most once, with the first spelling found in it.
    if (const auto found = FindIn(message, wanted)) finds.push_back(fmt::format("the log: {} in {}", *found, message));
  }
  // Goes down into subfolders, but by the iterator's default not into linked ones.
  for (const auto& file : std::filesystem::recursive_directory_iterator(session.ProfileFolder())) {
    // What a link leads to is not the profile's.
    if (file.is_symlink() || !file.is_regular_file()) continue;
    // Read as raw bytes, so binary files are searched in the same way as text.
    const engine::Bytes bytes = engine::File::ReadAllBytes(file.path().string());
    if (const auto found = FindIn(engine::AsText(bytes), wanted)) {
      finds.push_back(fmt::format("{}: {}", file.path().lexically_relative(session.ProfileFolder()).string(), *found));
    }
  }
  return finds;
}

}  // namespace test::Journey
