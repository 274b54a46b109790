// Reading the map editor's files in which walk grids are drawn.
#include "home/walk/tmx_loader.h"

#include <gmock/gmock.h>

#include "support/isolation.h"
#include "support/warnings.h"

namespace vorda {
namespace {

// The layer "other" comes first and must be passed over. The ground layer is 3 by 2 whatever the
// data hold, which lets callers pass too few or too many values.
std::string Map(std::string_view data, std::string_view waypoints = "") {
  return fmt::format(
      "<map><layer name=\"other\" width=\"1\" height=\"1\" offsetx=\"0\" offsety=\"0\"><data>9</data></layer>"
      "<layer name=\"groud\" width=\"3\" height=\"2\" offsetx=\"4\" offsety=\"5\"><data encoding=\"csv\">{}</data>"
      "</layer>{}</map>",
      data, waypoints);
}

std::vector<int> Rows(const TMXLoader::Layer2D& layer) {
  std::vector<int> values;
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) values.push_back(layer.Get(x, y));
  }
  return values;
}

TEST(HomeWalkTmx, CsvRowsWithTrailingCommasBlankLinesAndStrayTextAreRead) {
  TMXLoader loader;
  const test::WarningLog log(engine::LogLevel::Info);
  loader.LoadMap(Map("\n1,2,3,\n\n4,5,6,\n"));
  // Of the five pieces between line breaks, the empty first and last are not counted but the blank
  // one in the middle is, which makes three lines. The numbering skips the blank line, and the
  // comma at a row's end makes a fourth, empty column.
  EXPECT_THAT(log.messages, testing::ElementsAre("Split CSV lines_3", "line.0:1,2,3,cols_4", "line.1:4,5,6,cols_4",
                                                 "[Layer2D] (w,h)=(3,2)", "1,2,3,", "4,5,6,"));
  const TMXLoader::Layer2D& layer = loader._Map.map;
  EXPECT_EQ(layer.offsetx, 4);
  EXPECT_EQ(layer.offsety, 5);
  EXPECT_THAT(Rows(layer), testing::ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(layer.Get(3, 0), -1);
  EXPECT_EQ(layer.Get(0, -1), -1);

  // Dropped text leaves no gap: without x the 3 moves to column 1 and the last column is 0. The
  // fourth value of the second row and the whole third row lie outside the 3 by 2 layer.
  loader.LoadTMLLayer(Map("1,x,3\n7,8,9,10\n1,1,1"));
  EXPECT_THAT(Rows(loader._Map.map), testing::ElementsAre(1, 3, 0, 7, 8, 9)) << "stray text and overflow are dropped";
}

TEST(HomeWalkTmx, EachGroundLayerIsReadAsItComesAndTheLastStays) {
  TMXLoader loader;
  const test::WarningLog log(engine::LogLevel::Info);
  loader.LoadTMLLayer("<map><layer name=\"other\" width=\"1\" height=\"1\" offsetx=\"0\" offsety=\"0\"/></map>");
  EXPECT_THAT(log.messages, testing::ElementsAre("[Layer2D] (w,h)=(0,0)")) << "no ground layer, no cells to split";

  std::string twice = Map("1,1,1");
  twice.insert(twice.find("</map>"), R"(<layer name="groud" width="3" height="2" offsetx="0" offsety="0"><data>2,2,2
3,3,3</data></layer>)");
  loader.LoadTMLLayer(twice);
  // The log still holds the message of the first load. Both ground layers are split and logged as
  // they are met, but the rows printed at the end are those of the second.
  EXPECT_THAT(log.messages, testing::ElementsAre("[Layer2D] (w,h)=(0,0)", "Split CSV lines_1", "line.0:1,1,1cols_3",
                                                 "Split CSV lines_2", "line.0:2,2,2cols_3", "line.1:3,3,3cols_3",
                                                 "[Layer2D] (w,h)=(3,2)", "2,2,2,", "3,3,3,"));
}

TEST(HomeWalkTmx, WayPointsKeepTheirNumberTypeAndPlace) {
  TMXLoader loader;
  loader.LoadMap(
      Map("1,1,1", R"(<objectgroup name="waypoint" offsetx="2"><object name="101" type="exit" x="10.5" y="20"/>
      <object name="102" x="1" y="2"/></objectgroup><objectgroup name="props"><object name="x"/></objectgroup>)"));
  // offsety is absent and reads as 0. The group "props" is not taken in, so its object, whose name
  // is no number, neither fails the load nor joins the list.
  const auto& layer = loader._Map._WaypointLayer2D;
  EXPECT_EQ(layer.offsetx, 2);
  EXPECT_EQ(layer.offsety, 0);
  ASSERT_EQ(layer.list.size(), 2u);
  EXPECT_EQ(layer.list[0].name, 101);
  EXPECT_EQ(layer.list[0].t, "exit");
  EXPECT_FLOAT_EQ(layer.list[0].x, 10.5f);
  EXPECT_FALSE(layer.list[1].t);
}

TEST(HomeWalkTmx, MissingOrMalformedValuesFailTheLoad) {
  TMXLoader loader;
  // The object lacks its x here; the layer below lacks its height and offsets.
  EXPECT_THROW(loader.LoadMap(Map("1", R"(<objectgroup name="waypoint"><object name="1" y="2"/></objectgroup>)")),
               std::invalid_argument);
  EXPECT_THROW(loader.LoadMap("<map><layer name=\"groud\" width=\"3\"/></map>"), std::invalid_argument);
  // A ground layer without its data element.
  EXPECT_THROW(loader.LoadMap(R"(<map><layer name="groud" width="3" height="2" offsetx="0" offsety="0"/></map>)"),
               std::invalid_argument);
  EXPECT_ANY_THROW(loader.LoadMap("<map><layer"));
}

}  // namespace
}  // namespace vorda
