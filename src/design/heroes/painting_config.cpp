/*
 * Loads the portraits with their touch areas and lines, and picks the line to say on an occasion.
 * Loading turns the dialog ids of each column into rows, so that a pick works on ready lists. Most
 * picks go through GetRandomDialog, which weighs the lines by the player's progress. Anger runs on
 * two static counters: callers count normal lines, ask whether an angry one is due, and fetch it
 * with GetAngryDialog, which starts the next and shorter round.
 */
#include "design/heroes/painting_config.h"

#include "core/util/collections.h"
#include "core/util/values.h"
#include "design/detail/weights.h"
#include "design/heroes/dialog_config.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {

int PaintingConfig::s_normalDialogPlayedCount = engine::FirstValue<s_normalDialogPlayedCount>(0);
int PaintingConfig::s_angryDialogPlayIntervalCount =
    engine::FirstValue<s_angryDialogPlayIntervalCount>(kFirstAngryInterval);
int PokeRewardConfig::NeedFatigue = engine::FirstValue<NeedFatigue>(0);

void PaintingConfig::InitInstance() {
  CleanAngryMark();
  for (auto [row, cells] : ReadRows("PaintingConfig")) {
    row->ReadAreas(cells);
    row->ReadDialogs(cells);
    row->ReadResultLines(cells);
    // Keyed by id and scene, so one portrait can have a row of its own for each scene.
    TryAddItem({row->id, row->SceneType}, row);
  }
}

void PaintingConfig::ReadAreas(const RowCells& cells) {
  using ExtentionNorra::ParseToRect;
  bodyRect = ParseToRect(cells.Floats("bodyArea"));
  spRect = ParseToRect(cells.Floats("spArea"));
  dragRect = ParseToRect(cells.Floats("dragArea"));
  headRect = ParseToRect(cells.Floats("headArea"));
  feedRect = ParseToRect(cells.Floats("feedArea"));
}

// Several columns are named differently from the list they fill, such as "likeFood" for
// FavorFoodDialogs and "heroDialog" for HeroPageDialogs. A changed column name must be changed
// here too.
void PaintingConfig::ReadDialogs(const RowCells& cells) {
  InitDialogList(WipeMouthDialogs, cells.Ints("wipeMouthDialog"));
  InitDialogList(BodyDialogs, cells.Ints("bodyDialog"));
  InitDialogList(SpDialogs, cells.Ints("spDialog"));
  InitDialogList(FirstDialogs, cells.Ints("firstDialog"));
  InitDialogList(FavorUpDialogs, cells.Ints("favorUpDialog"));
  InitDialogList(FavorCritDialogs, cells.Ints("favorCritDialog"));
  InitDialogList(PokeDialogs, cells.Ints("pokeDialog"));
  InitDialogList(FavorFoodDialogs, cells.Ints("likeFood"));
  InitDialogList(DefaultFoodDialogs, cells.Ints("commonFood"));
  InitDialogList(HateFoodDialogs, cells.Ints("hateFood"));
  InitDialogList(HeroPageDialogs, cells.Ints("heroDialog"));
  InitDialogList(HandbookPageDialogs, cells.Ints("handbookDialog"));
  InitDialogList(HourlyDialogs, cells.Ints("hourlyDialog"));
  InitDialogList(BattleDialogs, cells.Ints("battleDialog"));
  InitDialogList(AngryDialogs, cells.Ints("angryDialog"));
  InitDialogList(HeroInfoEnterDialogs, cells.Ints("heroInfoEnterDialog"));
  InitDialogList(FetterEnterDialogs, cells.Ints("fetterEnterDialog"));
  InitDialogList(LotteryEnterDialogs, cells.Ints("lotteryEnterDialog"));
}

void PaintingConfig::ReadResultLines(const RowCells& cells) {
  dojodone = cells.Int("dojodone");
  dojodonelvup = cells.Int("dojodonelvup");
  dojobigdone = cells.Int("dojobigdone");
  upgrade = cells.Int("starup");
  changeGuard = cells.Int("changeGuard");
  bathbegin = cells.Int("bathbegin");
  ollasuc = cells.Int("ollasuc");
  ollafail = cells.Int("ollafail");
}

void PaintingConfig::InitDialogList(Dialogs& dialogList, const std::vector<int>& dialogIDs) {
  // Assigns the list instead of appending to it, so whatever it held before is dropped.
  dialogList = DialogConfig::_()->RowsOf(dialogIDs);
}

PaintingConfig* PaintingConfig::GetData(int id, vorda::SceneType sceneType) const { return GetData({id, sceneType}); }

DialogConfig* PaintingConfig::GetRandomDialog(const Dialogs& dialogList, bool fromLottery) {
  std::vector<int> weights;
  for (const DialogConfig* line : dialogList) {
    // There is one weight per line, in the same order, so the drawn index fits `dialogList`;
    // skipping a line here would shift it. Negative weights become 0: 3, -1 and 1 count as 3, 0
    // and 1. Lines are dereferenced, so the list must hold no null.
    weights.push_back(std::max(0, engine::Global<FeaturePorts>().soundWeight(line->HeroID, line->id, fromLottery)));
  }
  return ExtentionBase::GetAt(dialogList, detail::DrawByWeight(weights));
}

DialogConfig* PaintingConfig::GetRandomBodyDialog() const { return GetRandomDialog(BodyDialogs, false); }

DialogConfig* PaintingConfig::GetRandomSpDialog() const { return GetRandomDialog(SpDialogs, false); }

DialogConfig* PaintingConfig::GetRandomAngryDialog() const { return GetRandomDialog(AngryDialogs, false); }

// Passes true like the gacha page does, so a poke can bring lines that her favor does not yet
// allow.
DialogConfig* PaintingConfig::GetRandomPokeDialog() const { return GetRandomDialog(PokeDialogs, true); }

DialogConfig* PaintingConfig::GetRandomFirstDialog() const { return GetRandomDialog(FirstDialogs, false); }

DialogConfig* PaintingConfig::GetRandomHourlyDialog() const { return GetRandomDialog(HourlyDialogs, false); }

DialogConfig* PaintingConfig::GetRandomPlaceDialog() const { return GetRandomDialog(PlaceDialogs, false); }

DialogConfig* PaintingConfig::GetRandomFavorUpDialog() const { return GetRandomDialog(FavorUpDialogs, false); }

DialogConfig* PaintingConfig::GetRandomFavorCritDialog() const { return GetRandomDialog(FavorCritDialogs, false); }

DialogConfig* PaintingConfig::GetRandomWipeMouthDialog() const { return GetRandomDialog(WipeMouthDialogs, false); }

DialogConfig* PaintingConfig::GetRandomHeroPageDialog() const { return GetRandomDialog(HeroPageDialogs, false); }

DialogConfig* PaintingConfig::GetRandomHandbookPageDialog() const {
  return GetRandomDialog(HandbookPageDialogs, false);
}

DialogConfig* PaintingConfig::GetRandomEnterDialog(int page) const {
  if (page == 0) return GetRandomDialog(HeroInfoEnterDialogs, false);
  if (page == 1) return GetRandomDialog(FetterEnterDialogs, false);
  return GetRandomDialog(LotteryEnterDialogs, true);
}

DialogConfig* PaintingConfig::GetRandomFeedDialog(int status) const {
  // Any status other than 1 and 2 falls back to the lines for common food.
  const Dialogs& lines = status == 1 ? FavorFoodDialogs : status == 2 ? HateFoodDialogs : DefaultFoodDialogs;
  return lines.empty() ? nullptr : GetRandomDialog(lines, false);
}

// Draws without asking for sound weights, unlike the picks above.
DialogConfig* PaintingConfig::GetRandomBattleDialog() const { return ExtentionBase::GetRandom(BattleDialogs); }

// The index counts within the "hourlyDialog" column, so the order of the ids there carries meaning
// and must not be changed freely.
DialogConfig* PaintingConfig::GetHourlyDialog(int index) const { return ExtentionBase::GetAt(HourlyDialogs, index); }

void PaintingConfig::CleanAngryMark() {
  s_normalDialogPlayedCount = 0;
  s_angryDialogPlayIntervalCount = kFirstAngryInterval;
}

void PaintingConfig::IncreaseNormalDialogPlayedCount() { ++s_normalDialogPlayedCount; }

// Only reads the counters. With the first interval of 5 it turns true after five counted lines and
// stays so until GetAngryDialog or CleanAngryMark resets the count.
bool PaintingConfig::CanPlayAngryDialog() { return s_normalDialogPlayedCount >= s_angryDialogPlayIntervalCount; }

// Does not check whether an angry line is due; the caller asks CanPlayAngryDialog first. The
// counters move on even when the portrait has no line to give and null is returned. `cfg` must not
// be null.
DialogConfig* PaintingConfig::GetAngryDialog(const PaintingConfig* cfg) {
  DialogConfig* line = cfg->GetRandomAngryDialog();
  // The interval shrinks by one each time: 5, 4, 3, 2, 1, and then stays at 1. At 0 the test in
  // CanPlayAngryDialog would hold with no normal line played, and she would never calm down.
  s_angryDialogPlayIntervalCount = std::max(1, s_angryDialogPlayIntervalCount - 1);
  s_normalDialogPlayedCount = 0;
  return line;
}

void PokeRewardConfig::InitInstance() {
  const auto table = CSVMgr::Require("PokeReward");
  // An empty table leaves NeedFatigue at the value it had.
  if (table->RowCount > 0) NeedFatigue = RowCells(*table, 0).Int("NeedFatigue");
}

}  // namespace vorda
