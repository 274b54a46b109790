// A table of 20 columns, from its packed bytes to row objects. Every cell is read by its column's name, which is the
// slower of a reader's two ways.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>

#include "design/framework/table/csv_loader.h"
#include "design/framework/table/singleton_config.h"
#include "support/allocation_counter.h"

namespace vorda {
namespace {

// The order matters: numbers[i] holds column i, and "id" comes first because numbers[0] is the key
// a row is added under. PackedTable writes its header from the same array, so the names read match
// those written.
constexpr std::array<std::string_view, 12> kIntColumns = {"id",  "type", "level", "star",  "hp",    "atk",
                                                          "def", "crit", "speed", "price", "skill", "icon"};

struct WideConfig : SingletonConfig<int, WideConfig> {
  void InitInstance() override {
    for (auto [row, cells] : ReadRows("Wide")) {
      for (size_t i = 0; i < kIntColumns.size(); ++i) row->numbers[i] = cells.Int(kIntColumns[i]);
      row->rates = {Fix64(cells.Fixed("growth")), Fix64(cells.Fixed("resist"))};
      row->size = {cells.Float("width"), cells.Float("height")};
      row->name = cells.String("name");
      row->prefab = cells.String("prefab");
      row->drops = cells.Ints("drops");
      row->tags = cells.Ints("tags");
      TryAddItem(row->numbers[0], row);
    }
  }

  std::array<int, kIntColumns.size()> numbers{};
  std::array<Fix64, 2> rates;
  std::array<float, 2> size{};
  std::string name;
  std::string prefab;
  std::vector<int> drops;
  std::vector<int> tags;
};

// Ids are spaced ten apart: row 0 is 10000, row 3 is 10030 and row 99,999 is 1,009,990.
int IdOf(int64_t row) { return static_cast<int>(10'000 + row * 10); }

// Builds the text as a line of 20 column types, a line of 20 names and then the rows, which differ
// only in their id and the two strings made from it.
engine::Bytes PackedTable(int64_t rowCount) {
  std::string csv = fmt::format("KN,N,N,N,N,N,N,N,N,N,N,N,D,D,F,F,S,S,N[],N[]\n{},{}\n", fmt::join(kIntColumns, ","),
                                "growth,resist,width,height,name,prefab,drops,tags");
  for (int64_t row = 0; row < rowCount; ++row) {
    csv += fmt::format("{0},1,2,3,400,50,60,7,8,900,10,11,1.25,0.5,1.5,2,unit{0},battleres/units/unit{0},1|2|3,4|5\n",
                       IdOf(row));
  }
  CSVInfo table;
  table.name = "Wide";
  CSVInfo::ParseCsv(table, csv);
  return table.Serialize();
}

// The table is provided before the config is asked for, since InitInstance reads its rows from
// "Wide".
void Load(const engine::Bytes& packed) {
  CSVMgr::Provide(CSVInfo::Deserialize(packed));
  benchmark::DoNotOptimize(WideConfig::_());
}

void TableLoad(benchmark::State& state) {
  const engine::Bytes packed = PackedTable(state.range());
  for (auto _ : state) {
    Load(packed);
    // Dropping the loaded globals is left out of the time, and lets the next iteration load
    // afresh.
    state.PauseTiming();
    engine::ResetGlobals();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range());
}
BENCHMARK(TableLoad)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void TableLookUp(benchmark::State& state) {
  constexpr int kRows = 100'000;
  Load(PackedTable(kRows));
  {
    const AllocationCounter allocations(state);
    int row = 0;
    // 7919 shares no factor with 100,000, so the steps reach every row once before repeating:
    // 7919, 15,838 and so on to 95,028, then 2947. The counter starts after the load and ends
    // before the reset, so neither is counted.
    for (auto _ : state) benchmark::DoNotOptimize(WideConfig::_()->GetData(IdOf(row = (row + 7919) % kRows)));
  }
  engine::ResetGlobals();
}
BENCHMARK(TableLookUp);

}  // namespace
}  // namespace vorda
