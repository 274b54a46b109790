// The runner's side of journey.lua, which reaches it through the generated bindings. Whatever cannot be done as a
// player would do it raises an error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "net/records/snapshot_records.h"
#include "net/records/social_records.h"

namespace test::Journey {

/// Runs frames for that long on the virtual clock; at least one.
void Advance(double seconds);
/// Quits the game and starts it again on the same profile and accounts.
void Restart();
/// Quits the game and starts it again as on a device that has never played the opening movie and story.
void RestartAsNewDevice();

/// The engine's objects that have been made and not yet freed.
int LiveObjects();
/// The processor time that the main thread has used: the game's, the stand-in's and the runner's.
double CpuMilliseconds();
/// The processor time of the game's frames alone.
double GameMilliseconds();
/// The most processor time that one of the game's frames has taken since the last call.
double WorstFrameMilliseconds();
/// The process's resident memory.
double ResidentMegabytes();
/// The most resident memory that the process has had.
double PeakResidentMegabytes();
/// While on, the screen is drawn at the end of every frame, as a window draws it, and within the frame's time.
void DrawFrames(bool on);
/// Gives the game a web view, if it has none, whose pages post so many messages to each of their script interfaces
/// as soon as they are loaded: all alike, or each another.
void FloodPage(int messages, bool alike);
/// The calls that the flooding page's functions have had since it was given.
int FloodedPageCalls();

void ExpectError(const std::string& text);
void AllowError(const std::string& text);
void Shot(const std::string& name);

/// The active object at a path whose every step is somewhere below the one before, as in "NotesPanel/btnTake".
engine::Handle<engine::GameObject> Find(const std::string& path);
/// A screen point at which a finger would touch the object.
engine::Vector2 PointOn(engine::Handle<engine::GameObject> object);
struct Control {
  engine::Handle<engine::GameObject> object;
  /// Where a finger reaches it.
  engine::Vector2 point;
};
/// The switched-on controls that a finger would reach, in the order of the scenes.
std::vector<Control> Controls();
/// The path of the object of the interface that a finger landing on that point would touch; empty where it would
/// touch none.
std::string TouchedAt(engine::Vector2 point);
/// Of the first active label at or below the object.
std::string TextOf(engine::Handle<engine::GameObject> object);

void Pointer(engine::PointerEvent::Type type, engine::Vector2 position);
void Wheel(engine::Vector2 notches);
void Key(engine::Key key, bool down);
void Type(const std::string& text);

/// Makes the stand-in the chosen game server of the next login.
void ChooseStandIn();
/// A token with which the stand-in lets the account in, as a sign-in service would give it.
std::string IssueToken(const std::string& account);
void SetGatewayDown(bool down);
void SetListening(bool listening);
void SetStalled(bool stalled);
void SplitFrames(std::optional<int> bytesPerFrame);
/// The game port sends at most so many bytes a second; nothing lifts the limit.
void SendSlowly(std::optional<double> bytesPerSecond);
/// The game port reads and answers but sends nothing.
void SetSilent(bool silent);
/// So many empty item changes pushed at every frame to whoever is logged in; nothing ends the flood.
void Flood(std::optional<int> pushesPerFrame);
/// The friend list that the game asks for after each login holds so many made-up players besides her friends.
void CrowdFriends(std::optional<int> count);
/// Once, at the next frame: a frame whose length field is far too large; a push that no client knows; an item change
/// whose item and count are absurd; half of what is waiting, and then the connection closes.
void InflateNextFrame();
void PushUnknown();
void PushAbsurd();
void CloseMidFrame();
/// Once, at the next frame: an arena offer, pushed unasked, of one opponent with so many heroines.
void CrowdArenaOffer(int heroines);
/// Once: the next request that is acknowledged is answered twice, pushes and acknowledgement.
void AnswerTwice();
/// Whether the request to be answered twice is still to come.
bool AnswerTwicePending();
void RefuseLogin(std::optional<int> loginErrCode, std::optional<int> times);
void RefuseRequest(int16_t opcode, std::optional<int> result);
/// The codes of the requests that the stand-in handles.
std::vector<int16_t> RequestCodes();
void CutConnection();
/// While on, the stand-in dies once it has kept each request that changes the account, before it answers, and starts
/// again at once on the same data; `then` is what waits for the game there: nothing, "refused_login" (its first login
/// is refused as unknown, as by a server that lost its sessions) or "another_device" (another device signs in to her
/// account and is answered before the game comes back).
void CrashAfterKeeping(bool on, std::optional<std::string> then);
/// How many times it has died so.
int Crashes();
void Kick(int logoutErrCode);
/// From the next start on, the stand-in offers the second content version, and the game updates itself to it.
void ServeUpdate(bool serve);
/// The content server's next so many answers are 503s.
void FailContent(int answers);
/// The next file longer than that breaks off after so many bytes.
void CutContent(std::optional<int> afterBytes);
/// The next answer for a file of that name has a damaged first byte.
void CorruptContent(std::optional<std::string> fileName);
/// The next answer for a file of that name is that many bytes longer than the file, zeros at its end.
void GrowContent(const std::string& fileName, int64_t bytes);
/// The manifest offers a bundle whose name leads out of the bundle folder.
void OfferHostileNames(bool hostile);
/// The update description asks for zip packs rather than single bundles.
void PreferPacks(bool packs);
/// How many files the content server was asked for from an offset.
int RangedRequests();
void SetNoticeDown(bool down);
/// The server list and the default server answer with something that cannot be read.
void SetServerListGarbled(bool garbled);
/// The answers of the HTTP services but the content's are that many bytes longer, as valid as before.
void GrowAnswers(std::optional<int64_t> bytes);
/// The version of the page that the notice service offers; a higher one is shown again the same day.
void SetNoticeVersion(int version);
/// Moves the stand-in's clock, which is also the device's date and time, on by that many seconds at once. The game's
/// own time since start-up does not move, so the game sees what has passed only in what the stand-in tells it.
void AdvanceClock(double seconds);
/// How many messages have been logged since the journey began.
int LoggedCount();
/// Whether a message logged after the first `count` holds `text`.
bool LoggedSince(int count, const std::string& text);
/// Where a secret stands in the clear: in a message logged since the journey began, or in a file of the profile, the
/// preferences among them. Each secret is looked for as it is, and its bytes in hexadecimal and in Base64; the
/// session keys that the stand-in agreed are looked for too. One line for each find.
std::vector<std::string> SecretsInTheClear(const std::vector<std::string>& secrets);
/// Keeps a copy of the profile as it is now, for RestartWithDamage.
void KeepProfile();
/// The files and folders of the kept profile, relative to it; a folder's name ends in "/".
std::vector<std::string> KeptProfileEntries();
/// Quits, puts the kept profile back, damages one of its entries in one of these ways, and starts again: "none",
/// "empty",
/// "cut", "flipped", "garbage", "wrong_type", "huge", "grown" (valid as it was, but huge), "folder" (a folder in its
/// place), "file" (a file in a folder's place), "unreadable" (a link to itself, which no one can open, root included),
/// "locked" (no one but root may read it), "link_elsewhere" (a link to a file outside the profile that holds
/// OutsideMarker()), "read_only_folder" (its folder takes no new files, root included). Gives why that damage cannot be
/// done to that entry here, in which case the game is only restarted.
std::optional<std::string> RestartWithDamage(const std::string& entry, const std::string& damage);
/// The bytes of a file of the profile as it is now; nothing for anything but a file, a link included.
std::optional<std::string> ProfileFile(const std::string& entry);
/// The account file as the last damage left it, before the game started; nothing when it was no file.
std::optional<std::string> DamagedAccountFile();
/// Whether anything at all, file, folder or link, stood where the account file was after the last damage.
bool DamageLeftAccountFile();
/// What the file outside the profile that a damage links to holds, and what must therefore never be logged or sent.
std::string OutsideMarker();
/// The stand-in's accounts file and everything it has received there, to look for OutsideMarker() in.
std::string StandInRecords();
/// The stand-in's record of the player who is logged in, as its next login would send it.
Game::PlayerWrap StoredAccount();
/// What the stand-in keeps of the player who is logged in beside what its login sends.
struct StoredBeside {
  /// Those that have not expired.
  std::vector<Game::MailData> mails;
  std::vector<Game::HeroTaskData> heroTasks;
  std::vector<Game::FriendData> friends;
  /// The players who wait for her answer to be friends, none while she refuses all.
  int applicationsWaiting = 0;
  /// The same, whether she refuses them or not.
  int applications = 0;
  int friendGiftsReceivedToday = 0;
};
StoredBeside StoredBesideAccount();
/// What the game keeps on the device under one of the player's own keys, as a text or as a whole number; nothing while
/// it keeps nothing there.
std::optional<std::string> PlayerPreferenceText(const std::string& key);
std::optional<int> PlayerPreferenceNumber(const std::string& key);
/// Sets how many of an item the stand-in's record of the player who is logged in holds. The game learns of it at its
/// next login.
void SetStoredItemCount(int itemID, int count);
/// Replaces the stand-in's record of the player who is logged in, or her mails, as a broken server might keep them. The
/// game learns of it at its next login.
void StoreAccount(const Game::PlayerWrap& player);
void StoreMails(const std::vector<Game::MailData>& mails);

}  // namespace test::Journey
