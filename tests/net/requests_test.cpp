/*
 * Sends requests through their classes to the test's server and checks the send lock, the kept
 * callback, the busy view and the messages shown as acknowledgements, refusals and pushed results
 * come in. Two barriers stand before a send: the lock of the request class, which lapses with
 * time, and the session's refusal of a code that is still unanswered; many tests pass one to meet
 * the other. Answer sets the server's result for a code and waits for the acknowledgement, while
 * pushes come from a server handler or from calling Response or Receive directly. The tests
 * without the session inspect the classes through reflection and scripts.
 */
#include <map>
#include <set>
#include <span>

#include "battle/stage/stage_loading.h"
#include "core/events/world_event.h"
#include "design/items/item.h"
#include "design/stages/stage_config.h"
#include "devserver/handler.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "net/ports.h"
#include "net/requests/battle_protocols.h"
#include "net/requests/card_protocols.h"
#include "net/requests/comment_protocols.h"
#include "net/requests/equip_protocols.h"
#include "net/requests/excursion_protocols.h"
#include "net/requests/food_protocols.h"
#include "net/requests/friend_protocols.h"
#include "net/requests/hero_protocols.h"
#include "net/requests/home_protocols.h"
#include "net/requests/mail_protocols.h"
#include "net/requests/profile_protocols.h"
#include "net/requests/progress_protocols.h"
#include "net/requests/service_protocols.h"
#include "net/requests/shop_protocols.h"
#include "net/requests/side_story_protocols.h"
#include "net/requests/spa_protocols.h"
#include "net/requests/task_protocols.h"
#include "net/session/player_net_work.h"
#include "net/session_fixture.h"
#include "net/transport/pack_util.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

using namespace ServerCSCmdsCodes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Logs in before each test. The callbacks made by Note write into one string, so comparing calls
// shows which of them ran, how often and in which order.
class Requests : public SessionTest {
 protected:
  void SetUp() override { LogIn(); }

  /// Has the server acknowledge the code with that result, and waits for it.
  void Answer(int16_t code, ErrCode result) {
    // Success is an entry as well, with the number 0, so a code is answered the same way whether
    // it is refused or taken.
    server->faults.refuseRequests[code] = static_cast<int>(result);
    // With no request of the code waiting, the condition holds from the start, so the send has to
    // come before. A failed assertion ends only this helper, and the test itself runs on.
    ASSERT_TRUE(RunUntil([&] { return !session->IsOpCodeUnAcked(code); }));
  }

  // The word is copied into the callback, which may run long after the caller's string is gone.
  // The fixture is held by pointer and has to outlive it.
  Action<> Note(std::string word) {
    return [this, word] { calls += word; };
  }

  // Grows through the whole test unless the test empties it, so later comparisons include the
  // earlier words.
  std::string calls;
};

TEST(RequestClasses, EachHasACodeOfItsOwnInTheRegistryThatTheSessionFills) {
  // Has to come before the next line, which creates the session and with it fills the registry.
  EXPECT_FALSE(KXProtocol::GetProtocol(CHAPTER_STAR_AWARD));
  PlayerNetWork::Instance();
  for (const engine::Class* type : engine::AllClasses()) {
    // Leaves out what is no request and what cannot be constructed, since the code is asked of an
    // object.
    if (!type->IsA(engine::ClassOf<RequestBase>()) || !type->construct) continue;
    // The new object belongs to this test and is only asked for its code; it is not the one in the
    // registry.
    const std::unique_ptr<KXProtocol> request(type->New().As<KXProtocol>());
    if (type->Name() == "HonjinUnlockProtocol") continue;  // The second class of its code.
    const KXProtocol& registered = *KXProtocol::GetProtocol(request->GetProType());
    // typeid of the reference gives the object's real class. The registry has one object for a
    // code, so of two classes that shared a code by mistake, one would find the other here.
    EXPECT_EQ(engine::FindClass(typeid(registered)), type) << type->Name();
  }
}

// Scripts see the four other writes of a comment board as kinds of the post, whose callback field they share.
TEST(RequestClasses, TheOtherWritesOfACommentBoardAreKindsOfThePost) {
  PlayerNetWork::Instance();
  const engine::Class& post = engine::ClassOf<PostCardCommentProtocol>();
  for (const char* name :
       {"LikeCardCommentProtocol", "CancleLikeCardCommentProtocol", "LikeCardProtocol", "CancleLikeCardProtocol"}) {
    const engine::Class* type = engine::FindClass(name);
    ASSERT_TRUE(type) << name;
    EXPECT_TRUE(type->IsA(post)) << name;
  }
  // Being a kind of the post must not pass on the post's code: each class still has to be
  // registered under its own.
  EXPECT_EQ(KXProtocol::GetProtocol(LIKE_CARD)->GetProType(), LIKE_CARD);
  EXPECT_EQ(KXProtocol::GetProtocol(POST_CARD_COMMENT)->GetProType(), POST_CARD_COMMENT);
}

TEST(RequestClasses, TheUnlockOfAHomeLocationHasTwoClassesAndTheFirstIsRegistered) {
  PlayerNetWork::Instance();
  const engine::Class* second = engine::FindClass("HonjinUnlockProtocol");
  ASSERT_TRUE(second && second->construct);
  const std::unique_ptr<KXProtocol> request(second->New().As<KXProtocol>());
  EXPECT_EQ(request->GetProType(), HONJINID_UNLOCK);
  const KXProtocol& registered = *KXProtocol::GetProtocol(HONJINID_UNLOCK);
  // The two names differ only in one capital letter: HonjinUnLockProtocol is registered,
  // HonjinUnlockProtocol is the second class.
  EXPECT_EQ(engine::FindClass(typeid(registered)), &engine::GetClass("HonjinUnLockProtocol"));
}

TEST(SessionKeyExchange, ShowsScriptsItsGroup) {
  const std::vector<Any> group = VordaLua::DoString("return vorda.PlayerNetWork.DH1PRIME, vorda.PlayerNetWork.DH1BASE");
  ASSERT_EQ(group.size(), 2u);
  // The prime is just below 2 to the power of 31, so it also fits a signed 32-bit number.
  EXPECT_EQ(group[0].As<int64_t>(), 2147483587);
  EXPECT_EQ(group[1].As<int64_t>(), 3);
  EXPECT_EQ(VordaLua::DoString("return vorda.PlayerNetWork.AccountPID_Japan").at(0).As<std::string>(), "jp")
      << "the account-platform ids are the session's";
}

TEST(SessionKeyExchange, AScriptMakesAChannelByItsNameAlone) {
  EXPECT_EQ(VordaLua::DoString("return vorda.SimpleRPC('side'):Name()").at(0).As<std::string>(), "side");
}

TEST(RequestClasses, ThoseThatNameTheirCodeShowItToScripts) {
  const std::pair<std::string_view, int16_t> named[] = {
      {"ChapterStarAwardProtocol", CHAPTER_STAR_AWARD},
      {"PokeProtocol", POKE_REWARD},
      {"FoodMakeProtocol", MAKE_FOOD},
      {"FoodTryProtocol", TRY_MAKEFOOD},
      {"FoodTrySelfRecordProtocol", TRY_MAKEFOOD_RECORD_LIST},
      {"FoodTryShareRecordProtocol", TRY_MAKEFOOD_RECORD_SHARE_LIST},
      {"FoodTryFavorListProtocol", TRY_MAKEFOOD_COLLECT_LIST},
      {"FoodTryFavorAddProtocol", TRY_MAKEFOOD_COLLECT_ADD},
      {"FoodTryFavorRemoveProtocol", TRY_MAKEFOOD_COLLECT_REMOVE},
  };
  for (const auto& [name, code] : named) {
    const engine::Class::Member* codes = engine::GetClass(name).FindField("codes");
    // Stops the test before a missing field is followed through a null pointer on the next line.
    ASSERT_NE(codes, nullptr) << name;
    // The field is static and is read through its bare address, so the cast has to match the
    // declared width of two bytes.
    EXPECT_EQ(*static_cast<const int16_t*>(codes->field->staticAddress), code) << name;
  }
}

TEST(RequestClasses, ScriptsReadTheLastCommentBoardAsAFieldOfItsClass) {
  const engine::Class::Member* board = engine::ClassOf<GetCardCommentProtocol>().FindField("commentList");
  ASSERT_NE(board, nullptr);
  // Compares addresses and not contents, which shows that scripts see the very object that C++
  // uses and not a copy of it.
  EXPECT_EQ(board->field->staticAddress, &GetCardCommentProtocol::commentList);
}

// Scripts and hot-fixes reach what a request class keeps by the field's name.
TEST(RequestClasses, ScriptsFindTheCallbacksAndTheStateUnderTheirOwnNamesAndNoOtherField) {
  // Every field a request class shows content, by the class that declares it; a class not named here shows none.
  std::map<std::string_view, std::set<std::string_view>> fieldsOf = {
      {"KXProtocol", {"_RegistProtocol", "LOCK_TIME", "lastSendTime", "isLock"}},
      {"GetCardCommentProtocol", {"_callback", "commentList"}},
      {"HeroEventProtocol", {"m_Callback"}},
      {"HouseBGChangeProtocol", {"OnCallback"}},
      {"HonjinGaidenStartProtocol", {"_CB", "_AddGsr"}},
      {"HonjinGaidenAwardProtocol", {"m_CallBack"}},
      {"HonjinGaidenUnlockProtocol", {"_CA"}},
      {"HonjinProtocol", {"m_Req"}},
      {"SpaOutProtocol", {"callBack", "_HangTryData"}},
      {"StoreProtocol", {"callback", "callbackAction"}},
      {"LotteryProtocol", {"_items", "_callback", "_cancleCallback", "_currentType"}},
      {"ChapterStarAwardProtocol", {"callBack", "codes"}},
  };
  // Most keep one slot, or one slot and their codes, under a name that many classes share.
  const std::string_view kCallback[] = {"StarUpProtocol",
                                        "CardInheritProtocol",
                                        "DecomposeProtocol",
                                        "DecomposePreviewProtocol",
                                        "ChangeSpSkillProtocol",
                                        "SkillBreakOutProtocol",
                                        "FeedHeroProtocol",
                                        "HeroRelationRewardProtocol",
                                        "ChangeSkinProtocol",
                                        "HeroTaskProtocol",
                                        "EquipEnhanceProtocol",
                                        "EquipSoulProtocol",
                                        "EquipGemProtocol",
                                        "EquipSyntheticProtocol",
                                        "WeaponForgingProtocol",
                                        "UseItemProtocol",
                                        "WantedUpdateProtocol",
                                        "WantedStartProtocol",
                                        "WantedEndProtocol",
                                        "WantedGetGiftProtocol",
                                        "UseSpaMilkProtocol",
                                        "ShowerGelUseProtocol",
                                        "ShowerGelRewardProtocol",
                                        "OllaStartProtocol",
                                        "OllaAreaSelectProtocol",
                                        "OllaRefreshProtocol",
                                        "OllaGiveupProtocol",
                                        "WalkStoreProtocol",
                                        "GiftCodeProtocol",
                                        "MailReadProtocol",
                                        "MailRewardProtocol",
                                        "MailRewardAllProtocol",
                                        "FriendListProtocol",
                                        "FriendPlatformListProtocol",
                                        "InvitedFriendListProtocol",
                                        "FindFriendProtocol",
                                        "ShowFriendProtocol",
                                        "DailyCheckinProtocol",
                                        "DailyTaskProtocol",
                                        "WeeklyProtocol",
                                        "WarriorProtocol",
                                        "StoryRewardProtocol",
                                        "GetPVPRankProtocol",
                                        "RecommendFriendListProtocol",
                                        "SentFriendGiftProtocol",
                                        "ReceiveFriendGiftProtocol",
                                        "StageStartProtocol",
                                        "AchievementProtocol",
                                        "ActivitySignProtocol",
                                        "ActivitySignRemedyProtocol",
                                        "ActivityTaskProtocol",
                                        "NewbieAcceptProtocol",
                                        "NewbieFinishProtocol",
                                        "NewbieAwardProtocol",
                                        "ActivityProtocol",
                                        "ActivityTaleSelectProtocol",
                                        "TokoyoGoProtocol",
                                        "CardLockProtocol",
                                        "ComposeProtocol",
                                        "SelectRewardItemProtocol",
                                        "BathrobeBuyProtocol",
                                        "ShakeStrangerPanelProtocol"};
  // These lists differ by an underscore, a capital or a prefix in the field's name. Fields are
  // found by their exact spelling, so bringing the names into line would break the scripts that
  // use them.
  const std::string_view k_callback[] = {"PostCardCommentProtocol",   "PlayerRenameProtocol",
                                         "MultiRemoveFriendProtocol", "SentAllGiftProtocol",
                                         "ReceiveAllGiftProtocol",    "StageEndProtocol"};
  const std::string_view kCallbackAndCodes[] = {"PokeProtocol",
                                                "FoodMakeProtocol",
                                                "FoodTryProtocol",
                                                "FoodTrySelfRecordProtocol",
                                                "FoodTryShareRecordProtocol",
                                                "FoodTryFavorListProtocol",
                                                "FoodTryFavorAddProtocol",
                                                "FoodTryFavorRemoveProtocol"};
  const std::string_view kCallBack[] = {"TanukiCervtProtocol",   "IconChangeProtocol",    "IconBorderChangeProtocol",
                                        "ChangeSignProtocol",    "GetPVPTargetProtocol",  "PVPRefreshProtocol",
                                        "PVPStartProtocol",      "PVPResultProtocol",     "PVPGetRewardProtocol",
                                        "TokoyoRetreatProtocol", "TokoyoGetAwardProtocol"};
  const std::string_view kM_callback[] = {"HonjinClickSDAwardProtocol", "HonjinGaidenClickSDAwardProtocol"};
  const std::pair<std::span<const std::string_view>, std::set<std::string_view>> kShared[] = {
      {kCallback, {"callback"}}, {k_callback, {"_callback"}},   {kCallbackAndCodes, {"callback", "codes"}},
      {kCallBack, {"callBack"}}, {kM_callback, {"m_callback"}},
  };
  for (const auto& [classes, fields] : kShared) {
    // An assignment replaces an entry already in the map, so a class belongs in one place only:
    // the map above or one of the lists.
    for (std::string_view name : classes) fieldsOf[name] = fields;
  }
  int requestClasses = 0;
  for (const engine::Class* type : engine::AllClasses()) {
    if (!type->IsA(engine::ClassOf<KXProtocol>())) continue;
    ++requestClasses;
    std::set<std::string_view> declared;
    for (const engine::Class::Member& member : type->fields) {
      // The list of fields also holds inherited ones. Without this condition the classes would
      // also report the lock fields of KXProtocol as their own.
      if (member.owner == type) declared.insert(member.field->name);
    }
    const auto expected = fieldsOf.find(type->Name());
    // A class without an entry has to declare no field at all, so a new visible field fails here
    // until it is listed.
    EXPECT_EQ(declared, expected == fieldsOf.end() ? std::set<std::string_view>{} : expected->second) << type->Name();
  }
  // Guards the loop itself: had no class been registered, it would have run zero times and passed.
  EXPECT_GT(requestClasses, 141);
}

// What a request class keeps beside its callback starts again empty after a return to start-up, also when only a
// script wrote it: a script's function must not outlive the script host.
TEST_F(Requests, AResetEmptiesTheStateThatOnlyAScriptWrote) {
  VordaLua::DoString(R"(
    vorda.LotteryProtocol._cancleCallback = function() end
    vorda.LotteryProtocol._currentType = 4
    vorda.StoreProtocol.callbackAction = function(code) end
  )");
  // Makes sure that the script's writes reached the C++ fields; otherwise the checks after the
  // reset would pass for the wrong reason.
  ASSERT_TRUE(LotteryProtocol::_cancleCallback);
  ASSERT_EQ(LotteryProtocol::_currentType, 4);
  engine::ResetGlobals();
  EXPECT_FALSE(LotteryProtocol::_cancleCallback);
  EXPECT_EQ(LotteryProtocol::_currentType, 0);
  EXPECT_FALSE(StoreProtocol::callbackAction);
}

// A script that replaces the callback of the request under way has its own run by the answer, and a return to
// start-up empties the field.
TEST_F(Requests, TheAnswerRunsTheCallbackThatAScriptPutInTheClasssField) {
  // The callback given here is kept in the class's field, and the answer runs whatever the field
  // holds when it arrives.
  ChangeSignProtocol::SendRPC(Note("sent "), "hello");
  ASSERT_TRUE(ChangeSignProtocol::callBack);
  VordaLua::DoString(R"(
    assert(vorda.ChangeSignProtocol.callBack ~= nil)
    vorda.ChangeSignProtocol.callBack = function() answered = "by the script" end
  )");
  Answer(USER_SIGN_CHANGE, ErrCode::SUCCESS);
  // The callback that was sent along has been replaced and must not run beside the script's own.
  EXPECT_EQ(calls, "");
  // The script set a global variable, which is why a later piece of script can still read it.
  EXPECT_EQ(VordaLua::DoString("return answered").at(0).As<std::string>(), "by the script");
  engine::ResetGlobals();
  EXPECT_FALSE(ChangeSignProtocol::callBack);
}

TEST_F(Requests, ArgumentsHaveTheirWireWidths) {
  // The number needs more than 32 bits, so a mail id cut to four bytes would lose its 1.
  MailReadProtocol::SendRPC(nullptr, 0x0102030405);
  EquipGemProtocol::SendRPC(nullptr, 1, 2, 3);
  TokoyoGoProtocol::SendRPC(nullptr, 7, true);
  // Gives the three messages time to reach the server; no answer is waited for.
  RunFor(0.1);
  const auto payload = [&](int16_t code, size_t size) {
    std::vector<uint8_t> bytes(size);
    // If nothing arrived for the code, at(0) throws and the test fails there.
    MessagesOf(code).at(0).payload.GetBytes(bytes);
    return bytes;
  };
  EXPECT_THAT(payload(MAIL_READ, 8), ElementsAre(5, 4, 3, 2, 1, 0, 0, 0));
  // A gem takes ten bytes: a four-byte number, a two-byte one and again a four-byte one.
  EXPECT_THAT(payload(EQUIP_EMBED_GEM, 10), ElementsAre(1, 0, 0, 0, 2, 0, 3, 0, 0, 0));
  // The layer takes four bytes and the automatic flag one.
  EXPECT_THAT(payload(TOKOYO_GO, 5), ElementsAre(7, 0, 0, 0, 1));
}

TEST_F(Requests, AScriptTakesAnExplorationStepWithTheLayerAndTheAutomaticFlag) {
  VordaLua::DoString("vorda.TokoyoGoProtocol.SendRPC(nil, 9, false)");
  RunFor(0.1);
  std::vector<uint8_t> bytes(5);
  MessagesOf(TOKOYO_GO).at(0).payload.GetBytes(bytes);
  // The layer, 9, in four bytes and then the flag false as 0: the same five-byte form that the C++
  // call gives.
  EXPECT_THAT(bytes, ElementsAre(9, 0, 0, 0, 0));
}

TEST_F(Requests, ARefusalRunsNoSuccessCallbackAndIsShownAsItsClassSays) {
  StageConfig stage;
  stage.id = 1;
  struct Case {
    int16_t code;
    Action<> send;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> toast{"toast ERR_STAMINA_NOT_ENOUGH"};
  const Case cases[] = {
      {START_STAGE,
       [&] {
         // The stage has to be set before the request is sent. The pointer leads to a local of
         // this test, which lives until all cases are through.
         StageLoading::Instance()->StageConfig = &stage;
         StageStartProtocol::SendRPC(Note("stage"));
       },
       toast},
      {USE_ITEM, [&] { UseItemProtocol::SendRPC(Note("item"), 1, 1); }, {}},
      {EQUIP_EMBED_GEM, [&] { EquipGemProtocol::SendRPC(Note("gem"), 1, 1, 1); }, {}},
      {WALK_SHOP_BUY, [&] { WalkStoreProtocol::SendRPC(Note("trader"), {}); }, {}},
  };
  for (const auto& [code, send, shown] : cases) {
    send();
    Answer(code, ErrCode::ERR_STAMINA_NOT_ENOUGH);
    // Taking the list out also empties it, so each case sees only its own messages. Only the stage
    // start shows a toast; the other three stay silent.
    EXPECT_EQ(std::exchange(host->shown, {}), shown) << code;
    send();  // At once: the lock is gone.
    Answer(code, ErrCode::SUCCESS);
  }
  // Each word appears once, from the second round: the refusal ran no callback.
  EXPECT_EQ(calls, "stageitemgemtrader");
}

// A callback that sends its request again keeps the callback of the new request, which hears the second answer.
TEST_F(Requests, ACallbackThatSendsItsRequestAgainIsAnsweredAgain) {
  DailyTaskProtocol::SendRPC(
      [&] {
        calls += "first ";
        // The class has to empty its field before it runs the callback. Were it emptied
        // afterwards, the callback stored here would be lost and "second" never heard.
        DailyTaskProtocol::SendRPC(Note("second"), 2);
      },
      1);
  // One call covers both requests. The second is sent from within the first one's answer, so the
  // code is still unanswered and the wait goes on.
  Answer(FINISH_DAILY_TASK, ErrCode::SUCCESS);
  EXPECT_EQ(MessagesOf(FINISH_DAILY_TASK).size(), 2u);
  EXPECT_EQ(calls, "first second");
}

TEST_F(Requests, AReadReportHandsOnItsErrorTextAndShowsNothing) {
  std::vector<std::string> heard;
  // The port takes the place of the screen and notes the error text it is handed; success arrives
  // as an empty text.
  engine::Global<NetPorts>().warriorRead = [&](Command&, const std::string& errcode) { heard.push_back(errcode); };
  for (const int16_t code : {HEROINFO_READ, DIALOG_REPORT}) {
    // Sent straight through the session, without a request class, so no send lock takes part.
    session->SendRPC(code, Game::HeroInfoData{}, true);
    Answer(code, ErrCode::ERR_UNKNOWN);
    session->SendRPC(code, Game::HeroInfoData{}, true);
    Answer(code, ErrCode::SUCCESS);
  }
  // Both codes lead to the same port, so each adds one refusal and one success, in the order of
  // the loop.
  EXPECT_THAT(heard, ElementsAre("ERR_UNKNOWN", "", "ERR_UNKNOWN", ""));
  EXPECT_THAT(host->shown, IsEmpty());
}

// The mailbox draws the mail again from the store whatever the server said of its read mark.
TEST_F(Requests, ARefusedReadMarkIsNotShownAndStillRunsItsCallback) {
  MailReadProtocol::SendRPC(Note("refused "), 1);
  EXPECT_TRUE(host->busyView);
  Answer(MAIL_READ, ErrCode::ERR_UNKNOWN);
  EXPECT_THAT(host->shown, IsEmpty());
  MailReadProtocol::SendRPC(Note("read"), 1);  // At once: the lock is gone.
  // The lock taken by the line before holds this one back, and its callback is not kept either.
  MailReadProtocol::SendRPC(Note("dropped"), 2);
  Answer(MAIL_READ, ErrCode::SUCCESS);
  EXPECT_EQ(calls, "refused read");
  // The refused mark and the one sent after it; the dropped one never left the client.
  EXPECT_EQ(MessagesOf(MAIL_READ).size(), 2u);
}

// Past the lock, a send that the session turns away (the same code is unanswered) still takes the lock and leaves its
// callback to hear the earlier request's answer. The writes of a comment board keep one callback between them.
TEST_F(Requests, ASendRefusedWhileItsCodeIsUnansweredKeepsTheLockAndTheNewCallback) {
  LikeCardProtocol::SendRPC(1, Note("like "));
  LikeCardProtocol::SendRPC(2, Note("second like "));
  LikeCardCommentProtocol::SendRPC(1, 9, Note("comment like "));
  PostCardCommentProtocol::SendRPC(1, "Lovely", Note("post "));
  // Set ahead of the first wait, because the server may come to this request while that wait is
  // still running.
  server->faults.refuseRequests[POST_CARD_COMMENT] = 0;
  Answer(LIKE_CARD, ErrCode::SUCCESS);
  Answer(LIKE_CARD_COMMENT, ErrCode::SUCCESS);
  Answer(POST_CARD_COMMENT, ErrCode::SUCCESS);
  // All four sends wrote the one shared field, so only the last callback was left. It ran once,
  // though three answers came in.
  EXPECT_EQ(calls, "post ");
  // The second like replaced the callback but was never sent.
  EXPECT_EQ(MessagesOf(LIKE_CARD).size(), 1u);

  const auto tried = [&](std::string word) {
    // The word is captured by value, because the callback outlives the call to tried.
    return
        [&, word](const Game::TryMakeFoodResultData& result) { calls += fmt::format(" {} {}", word, result.RecipeID); };
  };
  FoodTryProtocol::SendRPC(tried("first"), {});
  FoodTryProtocol::Response({.RecipeID = 7});  // the result push frees the lock ahead of the acknowledgement
  // The lock is free by now, but the first request is still unacknowledged, so the session sends
  // nothing. The lock is taken and the callback kept all the same.
  FoodTryProtocol::SendRPC(tried("second"), {});
  EXPECT_TRUE(KXProtocol::GetProtocol(TRY_MAKEFOOD)->IsLock());
  FoodTryProtocol::Response({.RecipeID = 8});
  // The double space comes from "post " and the leading blank of the format. Each result went to
  // the callback kept at its time.
  EXPECT_EQ(calls, "post  first 7 second 8");
  RunFor(0.1);
  EXPECT_EQ(MessagesOf(TRY_MAKEFOOD).size(), 1u);
}

// Scripts read a request class's lock and when it was taken; a lapsed lock is let go when it is next asked about.
TEST_F(Requests, ALockShowsScriptsItsFlagAndItsTimeAndLapses) {
  KXProtocol& lock = *KXProtocol::GetProtocol(PLAYED_BATTLEID);
  // Finds the field by name and gives its address inside this one lock object, or null when there
  // is none. The checks below read the memory directly, without calling the class.
  const auto field = [&](std::string_view name) {
    const engine::Class::Member* member = engine::ClassOf<KXProtocol>().FindField(name);
    return member ? member->field->AddressIn(&lock) : nullptr;
  };
  ASSERT_TRUE(field("isLock") && field("lastSendTime"));
  // Reads the bare flag. IsLock would let a lapsed lock go and so change what is being looked at.
  const auto locked = [&] { return *static_cast<const bool*>(field("isLock")); };
  ASSERT_TRUE(KXProtocol::TrySend(PLAYED_BATTLEID));
  EXPECT_TRUE(locked());
  // The exact comparison of doubles relies on a clock that stands still between the send and this
  // line.
  EXPECT_EQ(*static_cast<const double*>(field("lastSendTime")), Time::RealNow());
  RunFor(KXProtocol::LOCK_TIME + 0.1);
  EXPECT_TRUE(locked()) << "nothing has asked yet";
  // The question itself has an effect: it finds the time run out and clears the flag, as the next
  // line shows.
  EXPECT_FALSE(lock.IsLock());
  EXPECT_FALSE(locked());
}

// A new mode's mark is cleared once the lock lets its report by, even when the session then turns the report away.
TEST_F(Requests, AModeIsMarkedOpenedOnceItsReportIsPastTheLock) {
  // The server answers nothing, so the first report stays unanswered after its lock has lapsed.
  server->faults.silent = true;
  BattlePlayProtocol::SendRPC(20);
  BattlePlayProtocol::SendRPC(21);  // held by the lock
  RunFor(KXProtocol::LOCK_TIME + 0.1);
  BattlePlayProtocol::SendRPC(22);  // the lock has lapsed, but the report of 20 is unanswered
  // 21 is missing because the lock stopped it before the mark; 22 is there although it was never
  // sent.
  EXPECT_THAT(PlayerResources::Instance()->NewFinishedHash, UnorderedElementsAre(20, 22));
  EXPECT_EQ(MessagesOf(PLAYED_BATTLEID).size(), 1u);
}

// The snapshot before a wanted battle is taken once the lock lets the start by, even when the session turns it away.
TEST_F(Requests, AWantedStartSavesThePlayerOncePastTheLock) {
  server->faults.silent = true;
  const Handle<PlayerResources> store = PlayerResources::Instance();
  // The two amounts of stamina tell by which of the starts the snapshot was taken.
  store->Stamina = 10;
  WantedStartProtocol::SendRPC(nullptr, {});
  store->Stamina = 20;
  WantedStartProtocol::SendRPC(nullptr, {});  // held by the lock
  // Still the first amount: a start that the lock holds back must not overwrite the snapshot of
  // the one under way.
  EXPECT_EQ(store->StaminaBeforBattle, 10);
  RunFor(KXProtocol::LOCK_TIME + 0.1);
  WantedStartProtocol::SendRPC(nullptr, {});  // the lock has lapsed, but the first start is unanswered
  EXPECT_EQ(store->StaminaBeforBattle, 20);
  EXPECT_EQ(MessagesOf(MUFU_STAGE_START).size(), 1u);
}

TEST_F(Requests, ProgressReportsMayOverlapAndNeverBlock) {
  GuideProtocol::Send(1, 1);
  // Sent while the first report is unanswered. Neither the lock nor the session stops it, and the
  // server receives both.
  GuideProtocol::Send(1, 2);
  EXPECT_FALSE(host->busyView);
  Answer(UPLOAD_TUTORIALID, ErrCode::ERR_UNKNOWN);
  EXPECT_EQ(MessagesOf(UPLOAD_TUTORIALID).size(), 2u);
  // The refusal was not shown, in line with reports that the player does not wait for.
  EXPECT_THAT(host->shown, IsEmpty());
}

// The portrait sends the mouth's cleaning itself; its success runs what a failed hair cleaning left.
TEST_F(Requests, AFailedHairCleaningIsCompletedByTheNextActionThatSucceeds) {
  HeroEventProtocol::SendRPCHeroEventClenHair({}, Note("hair"));
  Answer(HERO_ACTION, ErrCode::ERR_UNKNOWN);
  // The refusal did not run the callback, but left it in its field.
  EXPECT_EQ(calls, "");
  // Goes through the session without a callback of its own. The answer finds the one kept for the
  // same code and runs it.
  session->SendRPC(HERO_ACTION, Game::HeroEventWrap{}, true);
  Answer(HERO_ACTION, ErrCode::SUCCESS);
  EXPECT_EQ(calls, "hair");
}

TEST_F(Requests, AForgingOrMilkThatTheLockRefusesStillBlocksTheScreen) {
  // Takes the lock without a request, so that the send on the next line is refused by the lock and
  // by nothing else.
  ASSERT_TRUE(KXProtocol::TrySend(WEAPON_FORGING));
  WeaponForgingProtocol::SendRPC([&](const std::vector<int>&) { calls += "forged"; }, 1, 1);
  EXPECT_TRUE(host->isBlockedAtOnce);
  // A callback kept here would wait for an answer to a request that was never sent.
  EXPECT_FALSE(WeaponForgingProtocol::HasCallback());
  // Nothing is under way that could free the lock taken by hand, so the test lets it go itself.
  KXProtocol::GetProtocol(WEAPON_FORGING)->Unlock();

  // The first half left the blocker up. Without this reset the check below would pass whatever the
  // milk request did.
  host->isBlockedAtOnce = false;
  ASSERT_TRUE(KXProtocol::TrySend(HANG_MILK_USE));
  UseSpaMilkProtocol::SendRPC(Note("milk"), 1, 1);
  EXPECT_TRUE(host->isBlockedAtOnce);
  EXPECT_FALSE(UseSpaMilkProtocol::HasCallback());
  KXProtocol::GetProtocol(HANG_MILK_USE)->Unlock();
}

// The gacha screen asks for a history as often as it shows one; only an unanswered request of the code stops it.
TEST_F(Requests, AGachaHistoryTakesNoSendLock) {
  LotteryRecordProtocol::SendRPC(1);
  Answer(LOTTERY_RECORD_LIST, ErrCode::ERR_FORBID);
  // Right after the refusal, with no wait in between: a class with a lock would have to let it go
  // first.
  LotteryRecordProtocol::SendRPC(1);
  Answer(LOTTERY_RECORD_LIST, ErrCode::SUCCESS);
  EXPECT_EQ(MessagesOf(LOTTERY_RECORD_LIST).size(), 2u);
}

TEST_F(Requests, AWithheldResultNeitherKeepsTheBlockerNorBarsTheNextSend) {
  UseSpaMilkProtocol::SendRPC(Note("milk"), 1, 1);
  EquipSyntheticProtocol::SendRPC(Note("first"), 1);
  EXPECT_TRUE(host->isBlockedAtOnce);
  // Set before the wait for the other request, during which the server may already reach this one.
  server->faults.refuseRequests[WEAPON_MAKE] = static_cast<int>(ErrCode::ERR_FORBID);
  Answer(HANG_MILK_USE, ErrCode::ERR_FORBID);
  Answer(WEAPON_MAKE, ErrCode::ERR_FORBID);
  // Two requests had put the blocker up, and it is gone once both were refused without a result.
  EXPECT_FALSE(host->isBlockedAtOnce);

  EquipSyntheticProtocol::SendRPC(Note("second"), 1);
  Answer(WEAPON_MAKE, ErrCode::SUCCESS);
  // The refused making neither ran its callback nor left it behind, where it would have counted as
  // busy.
  EXPECT_EQ(calls, "second");
}

// Another acknowledgement may close the blocker while a request that blocks at once is unanswered; a second tap,
// which its lock refuses, blocks again until the first is answered.
TEST_F(Requests, ASendThatItsLockRefusesStillBlocksUntilTheEarlierOneIsAnswered) {
  const std::pair<int16_t, Action<>> blocking[] = {
      {HANG_MILK_USE, [] { UseSpaMilkProtocol::SendRPC({}, 1, 1); }},
      {WEAPON_FORGING, [] { WeaponForgingProtocol::SendRPC({}, 1, 1); }},
      {USE_CHOICE_GITF, [] { SelectRewardItemProtocol::SendRPC({}, {}); }},
      {HONJIN_TRYST, [] { ShakeStrangerPanelProtocol::SendRPC({}, 1); }},
  };
  for (const auto& [code, send] : blocking) {
    send();
    // Closes the blocker by hand, as the acknowledgement of some other request would, while this
    // one is still waiting.
    host->CloseBusyView();
    send();
    EXPECT_TRUE(host->isBlockedAtOnce) << code;
    // One answer is enough, since the lock stopped the second send. The count below confirms that
    // a single message went out.
    Answer(code, ErrCode::SUCCESS);
    EXPECT_FALSE(host->isBlockedAtOnce) << code;
    EXPECT_EQ(MessagesOf(code).size(), 1u) << code;
  }
}

// The composed card comes by push: an acknowledgement ahead of it leaves the lock held for it.
TEST_F(Requests, AComposeHoldsItsLockPastItsAcknowledgementUntilTheCardIsPushed) {
  ComposeProtocol::SendRPC([&](int uid) { calls += fmt::format("composed {}", uid); }, 30001);
  Answer(CARDCHIPCOMPOSE, ErrCode::SUCCESS);
  const KXProtocol& lock = *KXProtocol::GetProtocol(CARDCHIPCOMPOSE);
  EXPECT_TRUE(lock.IsLock());
  // Stopped by the lock that the acknowledgement left in place, so "again" is never stored and the
  // first callback stays.
  ComposeProtocol::SendRPC(Action<int>([&](int) { calls += "again"; }), 30001);
  // The push does both: it frees the lock and runs the callback with the id of the new card.
  ComposeProtocol::Receive(5);
  EXPECT_FALSE(lock.IsLock());
  EXPECT_EQ(calls, "composed 5");
  EXPECT_EQ(MessagesOf(CARDCHIPCOMPOSE).size(), 1u);
}

// Weapon making is busy while its callback is kept: a further one is dropped and the first keeps its callback. A
// making sent without a callback leaves no mark: the next one keeps its callback, which hears the earlier answer.
TEST_F(Requests, WeaponMakingDropsASecondRequestWhileTheFirstsCallbackIsKept) {
  EquipSyntheticProtocol::SendRPC(Note("first "), 1);
  EquipSyntheticProtocol::SendRPC(Note("second "), 2);
  Answer(WEAPON_MAKE, ErrCode::SUCCESS);
  // The second callback was dropped together with its request and did not replace the first.
  EXPECT_EQ(calls, "first ");
  EXPECT_EQ(MessagesOf(WEAPON_MAKE).size(), 1u);

  EquipSyntheticProtocol::SendRPC(nullptr, 3);
  EquipSyntheticProtocol::SendRPC(Note("unmarked"), 4);
  Answer(WEAPON_MAKE, ErrCode::SUCCESS);
  EXPECT_EQ(calls, "first unmarked");
}

TEST_F(Requests, SomeCallbacksHearTheFailureThemselves) {
  // This callback gets the name of the error as text and the one of the store gets its number,
  // which is 11 here.
  HeroRelationRewardProtocol::SendRPC([&](const std::string& error) { calls += error; }, {});
  Answer(HERO_RELATION_REWARD, ErrCode::ERR_FAVOR_NOT_ENOUGH);
  StoreProtocol::SendRPCAction([&](int result) { calls += fmt::format(" {}", result); }, {});
  Answer(SHOP_BUY, ErrCode::ERR_STAMINA_NOT_ENOUGH);
  EXPECT_EQ(calls, "ERR_FAVOR_NOT_ENOUGH 11");
  // Nobody else reports a failure that the callback has been told of, so the player does not see
  // it twice.
  EXPECT_THAT(host->shown, IsEmpty());
}

// The two forms of a purchase keep a callback each: once the lock has lapsed, one answer runs both.
TEST_F(Requests, APurchaseOfEachFormIsAnsweredToBothCallbacksTheCommandsFirst) {
  // Both lines have to come before the send: the result is ready, but the server keeps quiet until
  // the second form has been sent too.
  server->faults.refuseRequests[SHOP_BUY] = 0;
  server->faults.silent = true;
  StoreProtocol::SendRPC([&](Command&, ErrCode ec) { calls += fmt::format("command {} ", static_cast<int>(ec)); }, {});
  RunFor(KXProtocol::LOCK_TIME + 0.1);
  // Past the lapsed lock, though the session does not send it. This form has a field of its own,
  // so the command's callback stays beside it.
  StoreProtocol::SendRPCAction([&](int result) { calls += fmt::format("code {}", result); }, {});
  server->faults.silent = false;
  Answer(SHOP_BUY, ErrCode::SUCCESS);
  // Each callback ran once, the one that takes the command first, and both were given the same
  // result, 0.
  EXPECT_EQ(calls, "command 0 code 0");
}

// The latest draw's type and callbacks are the ones used, also when the session turns it away while another is
// unanswered.
TEST_F(Requests, ADrawCompletesWithThePushedItemsOrIsCancelled) {
  const auto draw = [&](int type) {
    const auto onDrawn = [&](int drawnType, const Game::LotteryDataList&) {
      calls += fmt::format("drew {} ", drawnType);
    };
    // Two callbacks go along: one for the items drawn, the other for a draw that came to nothing.
    LotteryProtocol::SendRPC(type, false, false, onDrawn, Note(fmt::format("cancelled {} ", type)));
  };
  draw(1);
  Answer(LOTTERY_DRAW, ErrCode::ERR_UNKNOWN);
  draw(2);
  // Not sent, because draw 2 is unanswered, but its type and callbacks replace those of draw 2.
  // The answer to draw 2 is therefore told as "drew 3".
  draw(3);
  Answer(LOTTERY_DRAW, ErrCode::SUCCESS);
  draw(4);
  draw(5);
  Answer(LOTTERY_DRAW, ErrCode::ERR_UNKNOWN);
  EXPECT_EQ(calls, "cancelled 1 drew 3 cancelled 5 ");
  // Draws 1, 2 and 4 were sent; 3 and 5 only changed what the answer is told to.
  EXPECT_EQ(MessagesOf(LOTTERY_DRAW).size(), 3u);
}

TEST_F(Requests, AnIconChangeTellsItsCallerBeforeEveryoneElse) {
  WorldEvent::RegisterEvent("header_icon_changed", [&](const CBEvent&) { calls += "event"; });
  IconChangeProtocol::SendRPC(Note("caller "), 3);
  Answer(ICON_CHANGE, ErrCode::SUCCESS);
  // The order matters to listeners of the event: by the time they hear of the change, the caller's
  // callback has already run.
  EXPECT_EQ(calls, "caller event");
}

// The friends' screen changes its lists once the server has taken the change, and not after a refusal.
TEST_F(Requests, AFriendChangeTellsItsCallerOnlyOnceTheServerHasTakenIt) {
  const std::pair<int16_t, Action<>> cases[] = {
      {FRIEND_INVITE, [&] { AddFriendProtocol::SendRPC({.UID = 7}, Note("invited ")); }},
      {FRIEND_INVITE_ACCEPT, [&] { AcceptAppliedProtocol::SendRPC(7, Note("accepted ")); }},
      {FRIEND_INVITE_REFUSE, [&] { RejectAppliedProtocol::SendRPC(7, Note("refused ")); }},
      {FRIEND_REMOVE, [&] { RemoveFriendProtocol::SendRPC(7, Note("removed ")); }},
      {FRIEND_REMOVE_ALL,
       [&] {
         MultiRemoveFriendProtocol::SendRPC({.FriendUID = {7, 8}}, Note("all removed "));
       }},
  };
  for (const auto& [code, send] : cases) {
    // The string grows from case to case, so the check after a refusal compares with what stood
    // there before and not with an empty string.
    const std::string before = calls;
    send();
    Answer(code, ErrCode::ERR_FRIEND_ALREADY_FRIENDS);
    EXPECT_EQ(calls, before) << code;
    // Sent again at once, so a refusal must leave neither a lock nor the old callback behind.
    send();
    Answer(code, ErrCode::SUCCESS);
  }
  const std::string refused = "toast ERR_FRIEND_ALREADY_FRIENDS";
  // All five refusals are toasted, but only the invitation also shows a message when it succeeds,
  // so that one stands second.
  EXPECT_THAT(host->shown, ElementsAre(refused, "toast FriendApplySuccess", refused, refused, refused, refused));
  EXPECT_EQ(calls, "invited accepted refused removed all removed ");
}

TEST_F(Requests, AScriptSendsAFriendChangeWithItsArgumentAlone) {
  // The scripts leave out the callback, and the requests have to work without one. The record of
  // an invitation is given as a table.
  VordaLua::DoString(R"(
    vorda.AddFriendProtocol.SendRPC({UID = 7, Message = "Hello"})
    vorda.AcceptAppliedProtocol.SendRPC(7)
    vorda.RejectAppliedProtocol.SendRPC(8)
    vorda.RemoveFriendProtocol.SendRPC(9)
  )");
  for (const int16_t code : {FRIEND_INVITE, FRIEND_INVITE_ACCEPT, FRIEND_INVITE_REFUSE, FRIEND_REMOVE}) {
    // No result is set in advance here; the server answers in its ordinary way.
    ASSERT_TRUE(RunUntil([&] { return !session->IsOpCodeUnAcked(code); })) << code;
    EXPECT_EQ(MessagesOf(code).size(), 1u) << code;
  }
}

TEST_F(Requests, AnEndReportRefusedByNumberIsToastedAndMaySendAgain) {
  StageEndProtocol::SendRPC(Note("ended "), {});
  Answer(END_STAGE, static_cast<ErrCode>(118));
  // The toast shows the number itself, where a named error shows its name.
  EXPECT_THAT(host->shown, ElementsAre("toast 118"));
  StageEndProtocol::SendRPC(Note("ended "), {});
  Answer(END_STAGE, ErrCode::SUCCESS);
  // The word stands there once: the refused report did not call back, and the second could be sent
  // without a wait.
  EXPECT_EQ(calls, "ended ");
}

// A battle reports its end once and opens its results only when the report is taken: any refusal leaves it.
TEST_F(Requests, ARefusedEndReportOfAnyCodeLeavesTheBattle) {
  int left = 0;
  // The port counts how often the client is told to leave the battle.
  engine::Global<NetPorts>().leaveFailedBattle = [&] { ++left; };
  const std::pair<int16_t, Action<>> cases[] = {
      {END_STAGE, [&] { StageEndProtocol::SendRPC(Note("ended "), {}); }},
      {PVP_RESULT, [&] { PVPResultProtocol::SendRPC(Note("reported "), {}); }},
      {MUFU_STAGE_END, [&] { WantedEndProtocol::SendRPC(Note("ended "), {}); }},
  };
  for (const auto& [code, send] : cases) {
    // One refusal that is shown by its number and one with a name. The second send gets through
    // only because the first refusal freed the request.
    for (const ErrCode refusal : {static_cast<ErrCode>(118), ErrCode::ERR_UNKNOWN}) {
      send();
      Answer(code, refusal);
    }
  }
  // Three kinds of report, each refused twice.
  EXPECT_EQ(left, 6);
  EXPECT_EQ(calls, "");
}

// A step has no record: it is written and sent the way a script sends a request, and a script's hot-fix sees it.
TEST_F(Requests, AnExplorationStepIsSentThroughTheScriptsRoad) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  VordaLua::DoString(R"(
    stepped = {}
    hotfix(vorda.LuaNet, "SendRPC", function(opcode, pkt, needLoading)
      stepped[#stepped + 1] = opcode
      stepped[#stepped + 1] = needLoading
    end)
  )");
  TokoyoGoProtocol::SendRPC(nullptr, 3, true);
  const std::vector<Any> stepped = VordaLua::DoString("return stepped[1], stepped[2]");
  // Removed before the assertions, because a failed ASSERT leaves the test at once and would leave
  // the method replaced.
  VordaLua::DoString("hotfix(vorda.LuaNet, 'SendRPC', nil)");
  ASSERT_EQ(stepped.size(), 2u);
  EXPECT_EQ(stepped[0].As<int64_t>(), TOKOYO_GO);
  EXPECT_EQ(stepped[1].As<bool>(), true);
  EXPECT_FALSE(session->IsOpCodeUnAcked(TOKOYO_GO)) << "only the script's road sends it";
}

TEST_F(Requests, MailRewardsArriveByPushBeforeTheAcknowledgement) {
  // The plus sign turns the lambda into a plain function pointer. The items are pushed from within
  // the handler, ahead of the acknowledgement.
  server->SetHandler({MAIL_GETITEM, +[](devserver::Context& context, int64_t) {
                        context.Push(ClientCmdsCodes::GET_MAIL_ITEM_RESULT, Game::ItemDataList{{{2, 0, 100}}});
                      }});
  std::vector<int> counts;
  MailRewardProtocol::SendRPC(
      [&](const ItemList& items) {
        for (const auto& item : items) counts.push_back(item->Count);
      },
      5);
  ASSERT_TRUE(RunUntil([&] { return !session->IsOpCodeUnAcked(MAIL_GETITEM); }));
  // The item is written as id, unique id and count, so {2, 0, 100} arrives with a count of 100.
  EXPECT_THAT(counts, ElementsAre(100));
  // The push has used up the callback, so the acknowledgement that follows cannot run it again.
  EXPECT_FALSE(MailRewardProtocol::HasCallback());
  MailRewardProtocol::SendRPC(nullptr, 6);  // at once: nothing holds it back
  // The code is waiting again, which proves that the second request was really sent.
  EXPECT_TRUE(session->IsOpCodeUnAcked(MAIL_GETITEM));
}

TEST_F(Requests, ASideStoryStartHandsBackTheLatestRequestOrNothing) {
  const auto start = [&](int pos) {
    // The caller gets an optional: the request that was started, or nothing after a refusal.
    HonjinGaidenStartProtocol::StartGaiden({.Pos = pos}, [&](const std::optional<Game::GaidenStartReq>& request) {
      calls += request ? fmt::format("started {} ", request->Pos) : "refused ";
    });
  };
  start(1);
  Answer(HONJIN_GAIDEN_START, ErrCode::ERR_UNKNOWN);
  start(2);
  start(3);  // turned away while the second is under way, its callback and request kept for the second's answer
  Answer(HONJIN_GAIDEN_START, ErrCode::SUCCESS);
  // Had the third attempt not replaced the kept request, this would read "started 2".
  EXPECT_EQ(calls, "refused started 3 ");
  EXPECT_THAT(host->shown, ElementsAre("toast ERR_UNKNOWN"));
  EXPECT_EQ(MessagesOf(HONJIN_GAIDEN_START).size(), 2u);
}

TEST_F(Requests, AChibiAwardShowsTheGainedItemsAndTheFavorAndCallsBackOnce) {
  server->SetHandler({HONJIN_GAIDEN_TRIGGER_AWARD, +[](devserver::Context& context, int64_t) {
                        context.Push(
                            ClientCmdsCodes::GAIDEN_TRIGGER_AWARD_ACK,
                            Game::GaidenTriggerAwardData{
                                .HeroID = 3, .AddFavor = 20, .ItemDatas = {{2, 0, 100}, {501, 77, 1}, {9, 0, 2}}});
                      }});
  std::vector<std::tuple<int, int, int>> items;
  // Stays empty until the reward is shown. The test then closes the reward itself by calling it.
  Action<> onClosed;
  NetPorts& ports = engine::Global<NetPorts>();
  ports.showReward = [&](const ItemList& shown, Action<> closed, bool isGift, bool isHonjin) {
    for (const auto& item : shown) items.emplace_back(item->ItemID, item->Count, item->ItemUID);
    onClosed = std::move(closed);
    calls += fmt::format("reward gift={} honjin={} ", isGift, isHonjin);
  };
  ports.showFavorGain = [&](int addFavor, int heroID) { calls += fmt::format("favor {} of {} ", addFavor, heroID); };
  HonjinGaidenClickSDAwardProtocol::StartAwardOnClickSDAgent(4, Note("called "));
  // Waits for the reward and not for the acknowledgement, so that the reward can be closed between
  // the two.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(onClosed); }));
  EXPECT_THAT(items, ElementsAre(std::tuple(2, 100, 0), std::tuple(501, 1, 0), std::tuple(9, 2, 0)));
  onClosed();  // closed before the acknowledgement
  ASSERT_TRUE(RunUntil([&] { return !session->IsOpCodeUnAcked(HONJIN_GAIDEN_TRIGGER_AWARD); }));
  // "called " stands there once, although both the closing and the acknowledgement have come by
  // now.
  EXPECT_EQ(calls, "reward gift=false honjin=false favor 20 of 3 called ");
}

TEST_F(Requests, AHomeChibiAwardShowsTheGainedItemAsAHomeGiftAndCallsBackOnce) {
  server->SetHandler({HONJIN_TRIGGER_EVENTAWARD, +[](devserver::Context& context, int64_t) {
                        context.Push(ClientCmdsCodes::HONJIN_TRIGGER_EVENTAWARD_NTF,
                                     Game::HonjinTriggerAwardResult{.HonjinID = 6, .Item = {501, 77, 3}});
                      }});
  std::vector<std::tuple<int, int, int>> items;
  Action<> onClosed;
  engine::Global<NetPorts>().showReward = [&](const ItemList& shown, Action<> closed, bool isGift, bool isHonjin) {
    for (const auto& item : shown) items.emplace_back(item->ItemID, item->Count, item->ItemUID);
    onClosed = std::move(closed);
    calls += fmt::format("reward gift={} honjin={} ", isGift, isHonjin);
  };
  HonjinClickSDAwardProtocol::StartAwardOnClickSDAgent(6, Note("called "));
  // Waits for the acknowledgement first, so here the reward is still open when it arrives.
  ASSERT_TRUE(RunUntil([&] { return !session->IsOpCodeUnAcked(HONJIN_TRIGGER_EVENTAWARD); }));
  EXPECT_THAT(items, ElementsAre(std::tuple(501, 3, 0)));  // built from the id and the count alone
  onClosed();                                              // closed after the acknowledgement
  // The flag for the home is true here, and it is false for the award of a side story.
  EXPECT_EQ(calls, "reward gift=false honjin=true called ");
}

TEST_F(Requests, ASlotOperationIsAnsweredWithTheLatestOneSent) {
  std::vector<int> operated;
  engine::Global<NetPorts>().spaOperated = [&](const Game::HangOPReq& request) { operated.push_back(request.Pos); };
  HonjinProtocol::SendRPC({.Pos = 1});
  HonjinProtocol::SendRPC({.Pos = 2});  // turned away while the first is unanswered
  Answer(Hang_OP, ErrCode::SUCCESS);
  // The server was sent position 1 only, yet the port hears 2: the kept request was replaced even
  // though the session did not send the new one.
  EXPECT_THAT(operated, ElementsAre(2));
  EXPECT_EQ(MessagesOf(Hang_OP).size(), 1u);
}

TEST_F(Requests, ThoseWithoutALockGoOutAgainRightAfterAWithheldAnswer) {
  const std::pair<int16_t, Action<>> cases[] = {
      {USER_MSG_CLOSE, [] { UserMsgProtocol::Send(9); }},
      {RENAME, [] { PlayerRenameProtocol::Send("Mio", nullptr); }},
      {HONJINGAIDEN_POS_UNLOCK, [] { HonjinGaidenUnlockProtocol::StartUnlock(2, nullptr); }},
      {PLAYERCG_READ, [] { StoryReadProtocol::SendRPC(1, {}); }},
      {TEAM_CARD_DATA, [] { LineupProtocol::SendRPC(nullptr, {}); }},
      {DojoStart, [] { PlayerNetWork::Instance()->SendRPC(DojoStart, Game::DojoStartData{.CardUID = 7}, true); }},
      {DojoFinish, [] { PlayerNetWork::Instance()->SendRPC(DojoFinish, 7, true); }},
  };
  for (const auto& [code, send] : cases) {
    send();
    Answer(code, ErrCode::ERR_FORBID);
    // Not answered by the test, just sent; the short run after it lets the message arrive to be
    // counted.
    send();
    RunFor(0.1);
    EXPECT_EQ(MessagesOf(code).size(), 2u) << code;
  }
}

// The acknowledgement that follows a result push leaves alone a lock taken since the push.
TEST_F(Requests, ASuccessAfterTheResultPushKeepsTheNextLock) {
  const std::pair<int16_t, Action<>> sends[] = {
      {CARD_DECOMPOSE, [] { DecomposeProtocol::SendRPC(nullptr, {}); }},
      {CARD_DECOMPOSE_PREVIEW, [] { DecomposePreviewProtocol::SendRPC(nullptr, {}); }},
      {FEED_HERO, [] { FeedHeroProtocol::SendRPC(nullptr, 1, 1); }},
      {POKE_REWARD, [] { PokeProtocol::SendRPC(1, nullptr); }},
      {MAKE_FOOD, [] { FoodMakeProtocol::SendRPC(nullptr, {}); }},
      {TRY_MAKEFOOD, [] { FoodTryProtocol::SendRPC(nullptr, {}); }},
      {TRY_MAKEFOOD_RECORD_LIST, [] { FoodTrySelfRecordProtocol::SendRPC(nullptr); }},
      {TRY_MAKEFOOD_RECORD_SHARE_LIST, [] { FoodTryShareRecordProtocol::SendRPC(nullptr); }},
      {TRY_MAKEFOOD_COLLECT_LIST, [] { FoodTryFavorListProtocol::SendRPC(nullptr); }},
      {MAIL_GETITEM, [] { MailRewardProtocol::SendRPC(nullptr, 1); }},
      {MAIL_GETALL, [] { MailRewardAllProtocol::SendRPC(nullptr, false); }},
  };
  for (const auto& [code, send] : sends) {
    send();
    KXProtocol& lock = *KXProtocol::GetProtocol(code);
    // Played by hand, so that each class can be tested without building its result.
    lock.Unlock();  // as the result push does
    // Takes the lock anew, as a next request would, while the first is still unacknowledged.
    ASSERT_TRUE(KXProtocol::TrySend(code));
    Answer(code, ErrCode::SUCCESS);
    // An acknowledgement that freed the lock on success would let go of one that belongs to the
    // later request.
    EXPECT_TRUE(lock.IsLock()) << code;
    // Taken without a request behind it, so no answer would free it.
    lock.Unlock();
  }
}

TEST_F(Requests, AResultPushFreesTheLockBeforeTheAcknowledgement) {
  // An acknowledgement withheld after the push must not bar the next try for the lock's lifetime.
  FoodTryProtocol::SendRPC(
      [&](const Game::TryMakeFoodResultData& result) { calls += fmt::format("{}", result.RecipeID); }, {});
  const KXProtocol& lock = *KXProtocol::GetProtocol(TRY_MAKEFOOD);
  EXPECT_TRUE(lock.IsLock());
  // Called directly and not sent by the server, so the request is certainly unacknowledged when
  // the lock is looked at.
  FoodTryProtocol::Response({.RecipeID = 7});
  EXPECT_FALSE(lock.IsLock());
  EXPECT_EQ(calls, "7");

  using Items = std::vector<std::shared_ptr<Item>>;
  DecomposeProtocol::SendRPC([&](const Items&) { calls += " decomposed"; }, {});
  DecomposePreviewProtocol::SendRPC([&](const Items&, const Items&) { calls += " previewed"; }, {});
  // Two locks are held at once, and each response has to free its own.
  DecomposeProtocol::Response({});
  DecomposePreviewProtocol::Response({}, {});
  EXPECT_FALSE(KXProtocol::GetProtocol(CARD_DECOMPOSE)->IsLock());
  EXPECT_FALSE(KXProtocol::GetProtocol(CARD_DECOMPOSE_PREVIEW)->IsLock());
  EXPECT_EQ(calls, "7 decomposed previewed");

  ComposeProtocol::SendRPC([&](int uid) { calls += fmt::format(" composed {}", uid); }, 30001);
  ComposeProtocol::Receive(5);
  EXPECT_FALSE(KXProtocol::GetProtocol(CARDCHIPCOMPOSE)->IsLock());
  EXPECT_EQ(calls, "7 decomposed previewed composed 5");

  // Sent without a callback: the push must still free the lock, and it adds no word to calls.
  FeedHeroProtocol::SendRPC(nullptr, 1, 1);
  FeedHeroProtocol::Receive(1);
  PokeProtocol::SendRPC(1, [&](const Game::PokeResultData&) { calls += " poked"; });
  PokeProtocol::Receive({});
  EXPECT_FALSE(KXProtocol::GetProtocol(FEED_HERO)->IsLock());
  EXPECT_FALSE(KXProtocol::GetProtocol(POKE_REWARD)->IsLock());
  EXPECT_EQ(calls, "7 decomposed previewed composed 5 poked");

  TokoyoGoProtocol::SendRPC([&](const Game::TokoyoGoResp&) { calls += " stepped"; }, 1, false);
  TokoyoGoProtocol::Response({});
  ActivityProtocol::SendRPC([&](const Game::ActivityReceiveData&) { calls += " received"; });
  ActivityProtocol::Response({});
  ActivityTaleSelectProtocol::SendRPC([&](const Game::ActivityRewardResult&) { calls += " chosen"; }, {1});
  ActivityTaleSelectProtocol::Response({});
  EXPECT_FALSE(KXProtocol::GetProtocol(TOKOYO_GO)->IsLock());
  EXPECT_FALSE(KXProtocol::GetProtocol(ACTIVITY_RECEIVE)->IsLock());
  EXPECT_FALSE(KXProtocol::GetProtocol(ACTIVITY_SELECT_AWARD)->IsLock());
  // The words pile up in order, so a callback that a later push ran a second time would show here.
  EXPECT_EQ(calls, "7 decomposed previewed composed 5 poked stepped received chosen");
}

// The results of a step and of an event's draw or choice come as a push, which frees the lock; a bare acknowledgement
// of success leaves it held, so that a second tap before the result sends nothing.
TEST_F(Requests, ARequestAcknowledgedWithoutItsResultKeepsTheLock) {
  // No callback is needed for the lock to be held: it waits for the result, not for someone to
  // hear it.
  ActivityProtocol::SendRPC(nullptr);
  Answer(ACTIVITY_RECEIVE, ErrCode::SUCCESS);
  ActivityTaleSelectProtocol::SendRPC(nullptr, {1});
  Answer(ACTIVITY_SELECT_AWARD, ErrCode::SUCCESS);
  EXPECT_TRUE(KXProtocol::GetProtocol(ACTIVITY_RECEIVE)->IsLock());
  EXPECT_TRUE(KXProtocol::GetProtocol(ACTIVITY_SELECT_AWARD)->IsLock());

  TokoyoGoProtocol::SendRPC([&](const Game::TokoyoGoResp& step) { calls += fmt::format("stepped {}", step.Grid); }, 1,
                            false);
  Answer(TOKOYO_GO, ErrCode::SUCCESS);
  EXPECT_TRUE(KXProtocol::GetProtocol(TOKOYO_GO)->IsLock());
  // Past the acknowledgement the session would send this, so the lock alone holds it back.
  TokoyoGoProtocol::SendRPC([&](const Game::TokoyoGoResp&) { calls += "second"; }, 1, false);
  RunFor(0.1);
  EXPECT_EQ(MessagesOf(TOKOYO_GO).size(), 1u);
  TokoyoGoProtocol::Response({.Grid = 4});
  EXPECT_FALSE(KXProtocol::GetProtocol(TOKOYO_GO)->IsLock());
  // The first callback is still the one kept, and it gets the grid from the push.
  EXPECT_EQ(calls, "stepped 4");
}

}  // namespace
}  // namespace vorda
