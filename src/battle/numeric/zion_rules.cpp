// The designers' rules, and their application.
#include <algorithm>

#include "battle/numeric/detail/zion_data.h"
#include "battle/numeric/local_zion_unit.h"
#include "battle/record/core_events.h"
#include "core/containers/list_pool.h"
#include "core/util/queries.h"

namespace vorda::Zion {

std::vector<Rule> Rules = engine::FirstValue<Rules>();
std::vector<EventType> ValidEventTypes = engine::FirstValue<ValidEventTypes>();

// The last step of building the environment: a load that fails before it leaves the rules of the last one.
void detail::LoadRules() {
  Rules.clear();
  ValidEventTypes.clear();
  const CSVInfo& table = detail::Raw(ruledata);
  for (int row = 0; row < table.RowCount; ++row) {
    const auto evnt = EnumCell<EventType>(table, row, "event");
    Rules.push_back({.priority = table.GetIntData(row, "id"),
                     .evnt = evnt,
                     .attr = table.Get<std::string>(row, "attribute"),
                     .expr = ExpressionValue(table.Get<std::string>(row, "value"))});
    if (!Contains(ValidEventTypes, evnt)) ValidEventTypes.push_back(evnt);
  }
  std::ranges::stable_sort(Rules, {}, &Rule::priority);
}

void ApplyRule(const ZionContext& ctx, CaptureKeys captureKey, const Capture& capture) {
  if (!Contains(ValidEventTypes, ctx.evnt)) return;
  const RecordedOperation recorded(CoreEventApplyRules::CreateEvent(ctx.ToZionContextInt()));

  const auto local = LocalZionPool::Get();
  ZionContext working = ctx;
  working.local = local.get();

  const auto unreported = ListPool<std::string_view>::Get();
  unreported->assign(captureKey.begin(), captureKey.end());
  const Action<std::string_view, Fix64> report = [&](std::string_view name, Fix64 value) {
    std::erase(*unreported, name);
    capture(working, name, value);
  };

  // Each rule is told only the names still to report, and once there are none it reports nothing.
  for (const Rule& rule : Rules) {
    if (rule.evnt != ctx.evnt) continue;
    const Fix64 result = unreported->empty() ? rule.expr.Eval(working, {}, {}, false)
                                             : rule.expr.Eval(working, *unreported, report, false);
    SetValue(working, rule.attr, result, false);
  }
}

}  // namespace vorda::Zion
