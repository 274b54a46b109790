/*
 * Fills the four chibi tables and answers lookups from them through the shared table object `_()`.
 * Figures are registered under both name and id, behaviours by id and effects by name, while
 * bubble lines are gathered by scanning the rows for their group. Values derived from the cells
 * are worked out during loading, so a lookup returns a finished row.
 */
#include "design/home/sd_configs.h"

#include "core/text/text.h"
#include "core/util/collections.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

constexpr int kBubbleWidth = 13;

/// Lines that show how the bubble copes with long texts of various scripts.
std::string DebugLines() {
  static constexpr std::array<std::string_view, 4> kSamples{
      "123456789012345678901234", ",.!?;:,.!?;:,.!?;:,.!?;:", "hello,world!i.mdebuginfo", "今日はなかなかいいお天気"};
  return Format("\n---调试信息开始十二字---\n{0}", ExtentionBase::GetRandom(kSamples));
}

}  // namespace

SDConfig* SDConfig::LoadSD(int id) { return _()->GetData(id); }

SDConfig* SDConfig::LoadSD(std::string_view name) { return _()->GetData(name); }

void SDConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("SD")) {
    row->resFullName = row->res + "/sd";
    TryAddItem(row->name, row);
    TryAddItem(row->id, row);
  }
}

SDEventConfig* SDEventConfig::LoadSDEventCSV(int eventid) { return _()->GetData(eventid); }

void SDEventConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("SDEvent")) {
    // The cell may hold several animations separated by "|", of which only the last is kept: "a|b"
    // becomes "b".
    row->idle = ExtentionBase::_GetLast(SplitAny(row->idle, "|"));
    TryAddItem(row->id, row);
  }
}

std::vector<SDBubbleConfig*> SDBubbleConfig::LoadSDBubble(std::string_view bubblename) {
  return detail::RowsWhere(_()->Rows(), &SDBubbleConfig::SDBubble, bubblename);
}

std::string SDBubbleConfig::format_auto(std::string_view c, int max_len) {
  std::string wrapped;
  int length = 0;
  for (const std::string& unit : ExtentionBase::ToStringArray(c)) {
    // A line break already in the text restarts the count and takes no place in the new line.
    length = unit == "\n" ? 0 : length + 1;
    // The break goes in before the unit that would not fit, and that unit counts as the first of
    // the new line. With a limit of 13, the 14th unit starts the second line.
    if (length > max_len) {
      wrapped += '\n';
      length = 1;
    }
    wrapped += unit;
  }
  // The samples are added after the wrapping, so they keep their own line lengths.
  return engine::Global<PlayerStatePort>().isHonjinDebug() ? wrapped + DebugLines() : wrapped;
}

void SDBubbleConfig::InitInstance() {
  ReadTable("SDBubble", &SDBubbleConfig::id);
  for (SDBubbleConfig* row : Rows()) row->content_format = format_auto(ToI18n(row->content), kBubbleWidth);
}

SDEffectConfig* SDEffectConfig::LoadSDEffect(std::string_view effectname) { return _()->GetData(effectname); }

void SDEffectConfig::InitInstance() { ReadTable("SDEffect", &SDEffectConfig::name); }

}  // namespace vorda
