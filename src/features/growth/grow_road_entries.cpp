#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/global_design_config.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "features/growth/grow_road_mgr.h"
#include "net/session/player_net_work.h"
#include "net/transport/request_codes.h"
#include "platform/sound/sound_manager.h"
#include "player/hero.h"

namespace vorda {
namespace {

using enum Game::HeroInfoState;
using enum Game::HeroInfoType;
using enum Game::HeroInfoUnlockType;
using ServerCSCmdsCodes::DIALOG_REPORT;
using ServerCSCmdsCodes::HEROINFO_READ;

/// Such a line needs no entry, and hearing it is never reported.
bool IsAlwaysOpen(const DialogConfig& line) {
  return line.UnlockType == HeroInfoUnlockType_None || line.UnlockType == HeroInfoUnlockType_Unable;
}

/// Hearing such a line is what unlocks it.
bool OpensWhenHeard(const DialogConfig& line) { return line.UnlockType == HeroInfoUnlockType_HeroVoice; }

/// Calls `visit` with each of the owner's entries that the report marks, and its place among them.
void VisitMarked(auto& owner, const Game::HeroInfoData& entry, bool firstOnly, const auto& visit) {
  size_t place = 0;
  for (Game::HeroInfo& known : *EntriesOf(owner, entry.HeroInfoType)) {
    if (known.InfoID != entry.InfoID) continue;
    visit(known, place++);
    if (firstOnly) return;
  }
}

bool IsUnanswered(int16_t opcode) { return PlayerNetWork::Instance()->IsOpCodeUnAcked(opcode); }

}  // namespace

Game::HeroInfo* GrowRoadMgr::GetHeroInfo(int id, int heroId) {
  Game::HeroData* record = GetHeroData(heroId);
  if (!record) return nullptr;
  auto newestFirst = std::views::reverse(record->Information);
  return FindRecord(newestFirst, &Game::HeroInfo::InfoID, id);
}

void GrowRoadMgr::OpenInformaiton(int id, int heroId) { QueueReport({HEROINFO_READ, heroId, {HeroInfoType_Info, id}}); }

void GrowRoadMgr::OpenSound(int id, int heroId) { QueueReport({HEROINFO_READ, heroId, {HeroInfoType_Voices, id}}); }

void GrowRoadMgr::RecordSound(int heroId, int id) {
  const DialogConfig* line = DialogConfig::_()->GetData(id);
  if (!line || IsAlwaysOpen(*line) || !GetHeroData(heroId)) return;
  if (const Game::HeroInfo* known = FindEntry(heroId, {HeroInfoType_Voices, id})) {
    // Hearing a line reads the first of her entries of it alone.
    if (known->InfoState != HeroInfoState_Read) {
      QueueReport({.opcode = HEROINFO_READ, .heroId = heroId, .entry = {HeroInfoType_Voices, id}, .firstOnly = true});
    }
  } else if (OpensWhenHeard(*line)) {
    QueueReport({DIALOG_REPORT, heroId, {HeroInfoType_Voices, id}});
  }
}

bool GrowRoadMgr::IsSoundOpen(int heroId, int dialogId) {
  const DialogConfig* line = DialogConfig::_()->GetData(dialogId);
  if (!line) return false;
  const Game::HeroInfo* known = FindEntry(heroId, {HeroInfoType_Voices, dialogId});
  return IsAlwaysOpen(*line) || (known && known->InfoState != HeroInfoState_Lock);
}

void GrowRoadMgr::PlaySound(const DialogConfig& dc) {
  const HeroConfig* hero = HeroConfig::_()->GetData(dc.HeroID);
  if (!hero || !hero->DefaultCard()) return;
  SoundManager::Instance()->Recite(hero->DefaultCard()->IntrinsicPinyinName(), dc.soundID, this, true);
}

int GrowRoadMgr::GetSoundWeight(int heroId, int dialogId, bool fromLottery) {
  const DialogConfig* line = DialogConfig::_()->GetData(dialogId);
  if (!line) return 0;
  const HeroConfig* hero = HeroConfig::_()->GetData(heroId);
  if (fromLottery || (hero && hero->Type == HeroType::Story)) return GlobalDesignConfig::BigVoiceRate();

  const Game::HeroData* record = GetHeroData(heroId);
  if (!record || record->FavorLevel < line->MinFavorLevel) return 0;
  const auto isUnlocked = [&](const Game::HeroInfo& entry) {
    return entry.InfoID == dialogId && entry.InfoState != HeroInfoState_Lock;
  };
  // Any of her entries counts here: an unlock appends one behind a locked one.
  if (!IsAlwaysOpen(*line) && !OpensWhenHeard(*line) && !std::ranges::any_of(record->Voices, isUnlocked)) return 0;
  return record->FavorLevel <= line->MaxFavorLevel ? GlobalDesignConfig::BigVoiceRate()
                                                   : GlobalDesignConfig::SmallVoiceRate();
}

Game::HeroInfo* GrowRoadMgr::FindEntry(int heroId, const Game::HeroInfoData& entry) {
  Game::HeroData* record = GetHeroData(heroId);
  return record ? FindRecord(*EntriesOf(*record, entry.HeroInfoType), &Game::HeroInfo::InfoID, entry.InfoID) : nullptr;
}

void GrowRoadMgr::ForEachMarked(const Report& report, const std::function<void(Game::HeroInfo&, size_t)>& visit) {
  if (Game::HeroData* record = GetHeroData(report.heroId)) {
    VisitMarked(*record, report.entry, report.firstOnly, visit);
  }
}

void GrowRoadMgr::QueueReport(Report report) {
  // A report waits for the ones before it, where the session's lock would drop it and the server never learn of the
  // read. The session keeps some answers to itself. Such a report has failed, and must not hold up the rest.
  if (!reports.empty() && !IsUnanswered(reports.front().opcode)) EndFirstReport(false);

  ForEachMarked(report, [&](Game::HeroInfo& known, size_t) {
    report.statesBefore.push_back(known.InfoState);
    known.InfoState = HeroInfoState_Read;
  });
  reports.push_back(std::move(report));
  if (reports.size() == 1) SendFirstReport();
}

void GrowRoadMgr::SendFirstReport() {
  const Report& report = reports.front();
  PlayerNetWork::Instance()->SendRPC(report.opcode, report.entry, true);
  // Without a session it is neither sent nor kept for later.
  if (!IsUnanswered(report.opcode)) EndFirstReport(false);
}

void GrowRoadMgr::WarriorReadCallBack(Command& cmd, const std::string& errcode) {
  if (!reports.empty()) EndFirstReport(errcode.empty());
}

void GrowRoadMgr::EndFirstReport(bool accepted) {
  const Report report = reports.front();
  reports.pop_front();
  if (!report.statesBefore.empty()) {
    // A refused read gives each entry back the state it had, so that nothing shows as read that the server never
    // took. Marked again on success, as a record that came in the meantime does not know of the read.
    ForEachMarked(report, [&](Game::HeroInfo& known, size_t place) {
      if (accepted)
        known.InfoState = HeroInfoState_Read;
      else if (place < report.statesBefore.size())
        known.InfoState = report.statesBefore[place];
    });
  }
  if (!reports.empty()) SendFirstReport();
}

}  // namespace vorda
