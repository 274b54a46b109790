// What the owned objects and the growth road send, against the stand-in.
#include "battle/numeric/unit.h"
#include "battle/stage/stage_loading.h"
#include "core/util/queries.h"
#include "design/heroes/dialog_config.h"
#include "design/stages/stage_config.h"
#include "devserver/handler.h"
#include "features/growth/grow_road_mgr.h"
#include "net/requests/battle_protocols.h"
#include "net/requests/task_protocols.h"
#include "net/session_fixture.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "script/vorda_lua.h"
#include "support/tables.h"

namespace vorda {
namespace {

using namespace ServerCSCmdsCodes;
using enum Game::HeroInfoState;
using enum Game::HeroInfoType;
using testing::ElementsAre;

// The handler below refuses this one entry; its neighbours 102 and 104 pass.
constexpr int kRefusedEntry = 103;

void ReadEntry(devserver::Context&, const Game::HeroInfoData& entry) {
  devserver::Require(entry.InfoID != kRefusedEntry, ErrCode::ERR_UNKNOWN);
}

// The store is filled from the host's player record right after the login, and the road and the
// store used by the tests are the shared instances.
class PlayerRequests : public SessionTest {
 protected:
  PlayerRequests() {
    session->UserData().username = "veteran";
    LogIn();
    store->Init(host->player);
    server->SetHandler({HEROINFO_READ, ReadEntry});
  }

  // One profile entry of heroine 1 as two owners hold it: first the growth road's record, then the
  // store's own hero. They are separate copies and may differ.
  std::pair<Game::HeroInfoState, Game::HeroInfoState> StatesOf(int entry) {
    return {road->GetHeroInfo(entry, 1)->InfoState, store->GetHero(1)->GetHeroInfoState(HeroInfoType_Info, entry)};
  }

  Handle<PlayerResources> store = PlayerResources::Instance();
  Handle<GrowRoadMgr> road = GrowRoadMgr::Instance();
};

TEST_F(PlayerRequests, ARefusedEquipIsTakenBackInSilence) {
  const std::shared_ptr<Card> card = store->GetCardByCardID(20012);
  const std::shared_ptr<Weapon> worn = card->Weapon;
  const Fix64 attack = card->CardUnit->Lookup("atk");
  // This has to be another weapon than the worn one, or the attack below would not drop.
  const std::shared_ptr<Weapon> bow = store->WeaponList().back();

  // Equip changes card, weapon and attack at once, before the server has answered. The refusal
  // arrives during RunFor and has to put all three back.
  card->Equip(bow);
  // A second call while the first is unanswered has no effect: the bow stays on.
  card->Equip(nullptr);
  EXPECT_EQ(card->Weapon, bow);
  EXPECT_EQ(worn->CardUID, 0);
  EXPECT_LT(card->CardUnit->Lookup("atk"), attack);

  RunFor(0.5);
  EXPECT_EQ(card->Weapon, worn);
  EXPECT_EQ(worn->CardUID, card->instanceID);
  EXPECT_EQ(card->CardUnit->Lookup("atk"), attack);
  EXPECT_THAT(host->shown, testing::IsEmpty());
}

TEST_F(PlayerRequests, ASecondStudyLeavesThePendingOneAlone) {
  // The handler pushes nothing, so the answer alone is what sets req.HeroID back to 0.
  server->SetHandler({GET_WARRIOR_ROAD, +[](devserver::Context&) {}});
  road->reqStudyClick(1, 1);
  // This study is dropped, not queued: req still names heroine 1 and one message goes out.
  road->reqStudyClick(2, 5);
  EXPECT_EQ(road->req.HeroID, 1);
  RunFor(0.5);
  EXPECT_EQ(MessagesOf(GET_WARRIOR_ROAD).size(), 1);
  EXPECT_EQ(road->req.HeroID, 0);
}

TEST_F(PlayerRequests, AStudyMarkedPendingByAScriptIsRefusedUntilAnAnswerClearsTheMark) {
  VordaLua::Globals().Set("road", road);
  // While _req holds 7 a study sends nothing and leaves req untouched. StudyClickCallBack sets
  // _req back to -1, after which the same call goes through.
  VordaLua::DoString("road._req = 7");
  road->reqStudyClick(1, 1);
  RunFor(0.5);
  EXPECT_THAT(MessagesOf(GET_WARRIOR_ROAD), testing::IsEmpty());
  EXPECT_EQ(road->req.HeroID, 0);

  road->StudyClickCallBack();
  EXPECT_EQ(VordaLua::DoString("return road._req").at(0).As<int>(), -1);
  road->reqStudyClick(1, 1);
  RunFor(0.5);
  EXPECT_EQ(MessagesOf(GET_WARRIOR_ROAD).size(), 1);
}

TEST_F(PlayerRequests, EveryReadIsReportedAndARefusedOneIsUnreadAgain) {
  for (const int id : {102, kRefusedEntry, 104}) road->UpdateGRData(Game::HeroInfoData{HeroInfoType_Info, id});
  // Taken before the reads, so that the last check can show the store's copy did not move.
  const Game::HeroInfoState copied = StatesOf(104).second;
  for (const int id : {102, kRefusedEntry, 104}) road->OpenInformaiton(id, 1);
  // The entry reads as Read before any answer is in, even though this one will be refused.
  EXPECT_EQ(StatesOf(kRefusedEntry).first, HeroInfoState_Read);

  RunFor(1);
  EXPECT_EQ(MessagesOf(HEROINFO_READ).size(), 3);
  EXPECT_EQ(StatesOf(kRefusedEntry).first, HeroInfoState_Unread);
  // A read marks her stored record; her card's copy in the store is its own until the next record comes.
  EXPECT_EQ(StatesOf(104), std::pair(HeroInfoState_Read, copied));
  EXPECT_THAT(host->shown, testing::IsEmpty());
}

TEST_F(PlayerRequests, AHeardLineReadsItsFirstEntryAloneAndARefusalGivesEachEntryBackItsOwnState) {
  constexpr int kLine = 1901;
  test::ProvideRows("DialogConfig", "id,isShow,heroid,UnlockType\n1901,1,1,2");
  // The table is built again so that it holds the row just provided.
  DialogConfig::InitOrReset(true);
  const auto voices = [&] {
    std::vector<Game::HeroInfoState> states;
    for (const Game::HeroInfo& entry : road->GetHeroData(1)->Voices)
      if (entry.InfoID == kLine) states.push_back(entry.InfoState);
    return states;
  };
  // Two voices share one id. The first goes from Lock to Read, and the second must stay Unread.
  road->GetHeroData(1)->Voices.push_back({kLine, HeroInfoState_Lock});
  road->GetHeroData(1)->Voices.push_back({kLine, HeroInfoState_Unread});
  road->RecordSound(1, kLine);
  EXPECT_THAT(voices(), ElementsAre(HeroInfoState_Read, HeroInfoState_Unread));
  RunFor(0.5);
  EXPECT_THAT(voices(), ElementsAre(HeroInfoState_Read, HeroInfoState_Unread));

  // Her profile entries of one id, one of them read already: a refused read leaves that one read.
  road->UpdateGRData(Game::HeroInfoData{HeroInfoType_Info, kRefusedEntry});
  // A rollback that set each entry of this id to Unread would give Unread twice here, instead of
  // Unread and Read.
  road->GetHeroData(1)->Information.push_back({kRefusedEntry, HeroInfoState_Read});
  road->OpenInformaiton(kRefusedEntry, 1);
  RunFor(0.5);
  std::vector<Game::HeroInfoState> profile;
  for (const Game::HeroInfo& entry : road->GetHeroData(1)->Information)
    if (entry.InfoID == kRefusedEntry) profile.push_back(entry.InfoState);
  EXPECT_THAT(profile, ElementsAre(HeroInfoState_Unread, HeroInfoState_Read));
}

TEST_F(PlayerRequests, AReportWhoseAnswerIsWithheldDoesNotHoldUpTheNext) {
  for (const int id : {102, 104}) road->UpdateGRData(Game::HeroInfoData{HeroInfoType_Info, id});
  server->faults.refuseRequests[HEROINFO_READ] = static_cast<int>(ErrCode::ERR_FORBID);
  road->OpenInformaiton(102, 1);
  RunFor(0.5);
  // The fault covers the first report alone. Were the road still waiting on 102, one message would
  // have gone out by the end and not two, and 104 would not be Read.
  server->faults.refuseRequests.clear();
  road->OpenInformaiton(104, 1);
  RunFor(0.5);
  EXPECT_EQ(MessagesOf(HEROINFO_READ).size(), 2);
  EXPECT_EQ(StatesOf(102).first, HeroInfoState_Unread);
  EXPECT_EQ(StatesOf(104).first, HeroInfoState_Read);
}

TEST_F(PlayerRequests, ASignInAnswersWithTheDayAndClearsTheFlag) {
  // Starts as true, so that the false below can only come from the sign-in.
  store->DailyCheckinToday = true;
  // The callback writes here by reference during RunFor, so the variable has to outlive the
  // request.
  std::optional<Game::LongSigninData> answer;
  DailyCheckinProtocol::SendRPC([&](const Game::LongSigninData& data) { answer = data; });
  RunFor(0.5);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->SigninStatus);
  EXPECT_FALSE(store->DailyCheckinToday);
  // The protocol lets go of the callback once it has answered.
  EXPECT_FALSE(DailyCheckinProtocol::HasCallback());
}

TEST_F(PlayerRequests, ABattleSeesThePushesOfItsRequestsBeforeTheirCallbacks) {
  using namespace ClientCmdsCodes;
  constexpr int kNewStage = 201;
  // The seed travels in the push, not in the answer. The callback reads it from the store, so it
  // sees 77 only if the push was taken in first.
  server->SetHandler({START_STAGE, +[](devserver::Context& context, int32_t stageID) {
                        context.Push(STAGE_START_OK, Game::StageStartData{.StageID = stageID, .BattleSeed = 77});
                      }});
  // Three pushes for one request: the result with one drop, item 2 set to 123456, and the stage's
  // record. The callback reads one value from each.
  server->SetHandler(
      {END_STAGE, +[](devserver::Context& context, const Game::StageEndData& report) {
         context.Push(PVE_BATTLE_RESULT,
                      Game::PvEBattleResult{.Result = true, .StageID = report.StageID, .WaveDrops = {{2, 0, 30}}});
         context.Push(ITEM_CHANGE_NTF, Game::ItemDataList{{{2, 0, 123'456}}});
         context.Push(STAGEDATA_NTF, Game::StageData{report.StageID, {true}});
       }});
  std::vector<std::string> seen;
  // StageLoading is given the address of this local row, so the row has to live until both
  // requests are done.
  StageConfig stage;
  stage.id = kNewStage;
  StageLoading::Instance()->StageConfig = &stage;
  StageStartProtocol::SendRPC([&] { seen.push_back(fmt::format("seed {}", store->_StageStartData->BattleSeed)); });
  // Set as the request is sent, before the answer, while stage 201 has not been passed yet.
  EXPECT_TRUE(store->_FirstReward);
  RunFor(0.5);
  StageEndProtocol::SendRPC(
      [&] {
        seen.push_back(fmt::format("gold {} passed {} drops {}", store->GetItemCount(2),
                                   store->IsStagePassed(kNewStage), store->DropList.value().size()));
      },
      {.StageID = kNewStage});
  RunFor(0.5);
  EXPECT_THAT(seen, ElementsAre("seed 77", "gold 123456 passed true drops 1"));
}

}  // namespace
}  // namespace vorda
