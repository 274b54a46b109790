// The walk maps of the sample zones, walks and cells on them, and routes between zones.
#include "home/walk/wow.h"

#include <gmock/gmock.h>

#include <random>

#include "design/home/hon_jin_zone_config.h"
#include "design/home/sd_way_point_config.h"
#include "engine/object/random.h"
#include "engine/object/reflection.h"
#include "engine/scene/template.h"
#include "home/hub/hon_jin_manager.h"
#include "home/scene/architecture_cfg_list.h"
#include "home/walk/mahatten.h"
#include "home/walk/reference_walk.h"
#include "home/walk/way_point_mono.h"
#include "home/walk/waypoint_cfg.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HomeWalkWorld : public testing::Test {
 protected:
  // The fixture is built anew for each test, so a world cleared by one test is set up again for
  // the next. The bundles are started first, then the registry is created and given the hub's
  // transform.
  HomeWalkWorld() {
    test::StartBundles();
    WoW::Create();
    WoW::Genesis(GameObject::Create("hub")->GetTransform());
  }

  static Handle<Mahatten> Map(const std::string& name) {
    Handle<Mahatten> m;
    EXPECT_TRUE(WoW::GetMahatten(name, m)) << name;
    return m;
  }

  // value() throws when there is no route, so a missing route fails the test instead of passing
  // for an empty one.
  static std::vector<int> Posts(const std::optional<std::vector<LostTemplePoint>>& route) {
    std::vector<int> posts;
    for (const LostTemplePoint& stop : route.value()) posts.push_back(stop.waypoint);
    return posts;
  }
};

TEST_F(HomeWalkWorld, OpenZonesGetTheirWalkMapsByLowerCaseName) {
  const Handle<Mahatten> courtyard = Map("honjin");
  EXPECT_TRUE(Map("honjin2"));
  EXPECT_TRUE(Map("threegods"));
  Handle<Mahatten> none;
  EXPECT_FALSE(WoW::GetMahatten("HONJIN", none));
  EXPECT_FALSE(WoW::GetMahatten("yard", none)) << "a zone without a row";
  EXPECT_TRUE(Map("dojo"));

  // Scripts read the registry's state under its names: the disposed flag and the maps by zone name.
  const engine::Class& registry = engine::ClassOf<WoW>();
  // The registry's fields are static, so their address is asked for with no object. A name that is
  // not found gives null.
  const auto field = [&](std::string_view name) {
    const engine::Class::Member* member = registry.FindField(name);
    return member ? member->field->AddressIn(nullptr) : nullptr;
  };
  for (const char* name : {"_isDispose", "dicWE", "_LostTemple", "dicMahatten", "_MahattenGo", "RealLoadM"}) {
    EXPECT_TRUE(field(name)) << name;
  }
  ASSERT_TRUE(field("_isDispose") && field("dicMahatten"));
  EXPECT_FALSE(*static_cast<const bool*>(field("_isDispose")));
  // The casts are unchecked: the types written here must be exactly those of the fields, or the
  // reads are undefined.
  EXPECT_EQ((*static_cast<const tsl::ordered_map<std::string, Handle<Mahatten>>*>(field("dicMahatten"))).at("honjin"),
            courtyard);

  EXPECT_EQ(courtyard->_cellx(), 92);
  EXPECT_EQ(courtyard->_celly(), 23);
  // The placement names the centre of the first cell, half a cell of 0.32 in from the edge: -6.67
  // + 0.16 = -6.51.
  EXPECT_NEAR(courtyard->Placement()._x_left, -6.67f + 0.16f, 1e-5);
  EXPECT_NEAR(courtyard->Placement()._y_top, 3.75f - 0.16f, 1e-5);
  VordaLua::Globals().Set("courtyard", courtyard);
  const auto corner = VordaLua::DoString("return courtyard._x_left, courtyard._y_top");
  ASSERT_EQ(corner.size(), 2u);
  ASSERT_TRUE(corner[0].As<float>() && corner[1].As<float>()) << "scripts read where the grid lies";
  EXPECT_NEAR(*corner[0].As<float>(), -6.67f + 0.16f, 1e-5);
  EXPECT_NEAR(*corner[1].As<float>(), 3.75f - 0.16f, 1e-5);
  const auto columns = VordaLua::DoString("return courtyard:Grid():SizeX()");
  ASSERT_EQ(columns.size(), 1u);
  EXPECT_EQ(columns[0].As<int>(), 92) << "scripts reach the grid through its property";
  EXPECT_EQ(courtyard->GetWayPointPos(103), Vector3(3, -2.1f, 0));
  // An unknown way point gives the zero vector, not an error, so the result alone cannot be told
  // from a post at the origin.
  EXPECT_EQ(courtyard->GetWayPointPos(999), Vector3(0));

  EXPECT_FALSE(WoW::Current());
  WoW::RealLoadMahatten(HonJinTopology::honjin);
  EXPECT_EQ(WoW::Current(), courtyard);
  // Loading a zone without a map empties the current one rather than keeping the courtyard.
  WoW::RealLoadMahatten(HonJinTopology::yard);
  EXPECT_FALSE(WoW::Current());
}

TEST_F(HomeWalkWorld, RoutesCrossZonesOverTheCheapestTransfers) {
  // A post's number divided by 100 is its zone, so each change of hundreds is a transfer: 101 to
  // 201, then 202 to 301. The first and last stops are the posts asked for.
  EXPECT_THAT(Posts(WoW::GetPath(HonJinTopology::honjin, 105, HonJinTopology::threegods, 305)),
              ElementsAre(105, 101, 201, 202, 301, 305));
  const std::vector<LostTemplePoint> same =
      WoW::GetPath(HonJinTopology::honjin, 101, HonJinTopology::honjin, 105).value();
  EXPECT_THAT(same,
              ElementsAre(LostTemplePoint{HonJinTopology::honjin, 101}, LostTemplePoint{HonJinTopology::honjin, 105}));
  EXPECT_THAT(Posts(WoW::GetPath(HonJinTopology::honjin2, 0, HonJinTopology::honjin2, 205)), ElementsAre(201, 205))
      << "no post stands for the zone's first exit";
  EXPECT_EQ(WoW::GetRandomTransferIn(HonJinTopology::threegods), 301);
  EXPECT_EQ(WoW::GetRandomTransferIn(HonJinTopology::yard), -1);
  EXPECT_THROW(WoW::GetPath(HonJinTopology::honjin, 105, HonJinTopology::threegods, 399), std::runtime_error);

  // The route finder answers by way points, by zones and way points, and by zones and places.
  LostTemple& finder = *WoW::GetLostTemple();
  // The finder answers with the transfer posts alone; the two ends, 105 and 305, appear in the
  // answer of WoW::GetPath but not here.
  EXPECT_THAT(finder.GetPath(105, 305), ElementsAre(101, 201, 202, 301));
  EXPECT_THAT(finder.GetPath(HonJinTopology::yard, 105, HonJinTopology::yard, 305), ElementsAre(101, 201, 202, 301))
      << "the way points name their zones";
  Handle<Mahatten> courtyard, shrine;
  ASSERT_TRUE(WoW::GetMahatten("honjin", courtyard));
  ASSERT_TRUE(WoW::GetMahatten("threegods", shrine));
  EXPECT_THAT(finder.GetPath(HonJinTopology::honjin, courtyard->GetWayPointPos(105), HonJinTopology::threegods,
                             shrine->GetWayPointPos(305)),
              ElementsAre(101, 201, 202, 301));
}

TEST_F(HomeWalkWorld, TheBuildingsAreReachedThroughTheirDoors) {
  // Exit 306 leads to the smithy, yet it is the one nearest to post 304, so the route takes it as
  // its first exit and goes on within the shrine to 307, the dojo's door.
  EXPECT_THAT(Posts(WoW::GetPath(HonJinTopology::threegods, 304, HonJinTopology::dojo, 1403)),
              ElementsAre(304, 306, 307, 1401, 1403))
      << "from the smithy's door, the shrine's nearest exit, along the shrine to the dojo's";
  EXPECT_THAT(Posts(WoW::GetPath(HonJinTopology::dojo, 1402, HonJinTopology::blacksmith, 1104)),
              ElementsAre(1402, 1401, 307, 306, 1101, 1104))
      << "along the shrine from the one door to the other";
  EXPECT_THAT(Posts(WoW::GetPath(HonJinTopology::honjin, 106, HonJinTopology::dojo, 1403)),
              ElementsAre(106, 108, 101, 201, 202, 301, 307, 1401, 1403))
      << "across the courtyard, the second hall and the shrine";
  EXPECT_THAT(Posts(WoW::GetPath(HonJinTopology::kitchen, 1305, HonJinTopology::spa, 1202)),
              ElementsAre(1305, 1301, 108, 101, 201, 207, 1201, 1202));
}

// The nearest exits of a route are looked up by a way point's place in its zone's rows, so the grids must keep that
// order; and a link between zones must leave from an exit that leads there.
TEST_F(HomeWalkWorld, EveryOpenZoneHasItsScenesPanoramaAndWayPointsInTableOrder) {
  for (const HonJinZoneConfig* row : HonJinZoneConfig::_()->Rows()) {
    const HonJinZoneConfig& zone = *row;
    if (!zone.isopen) continue;
    SCOPED_TRACE(zone.name);
    for (const std::string& scene : {zone.dayscenename, zone.nightscenename}) {
      const Handle<engine::Template> made = test::LoadAsset<engine::Template>("scenes/" + scene);
      ASSERT_TRUE(made) << scene;
      EXPECT_TRUE(made->Root()->GetComponentInChildren<HonJinManager>(true)) << scene;
      EXPECT_TRUE(ArchitectureCfgList::_()->Get(scene)) << scene;
    }
    std::vector<int> rows;
    for (const SDWayPointConfig* post : SDWayPointConfig::GetWaypoints(HonJinTopology{zone.id}))
      rows.push_back(post->id);
    std::vector<int> cells;
    for (const WaypointCfgCell& cell : Map(zone.name)->Cfg()->cells) cells.push_back(cell.ID);
    EXPECT_EQ(cells, rows);
  }
  for (const HonJinTransferConfig* row : HonJinTransferConfig::_()->Rows()) {
    const HonJinTransferConfig& link = *row;
    std::string error;
    const SDWayPointConfig* from = SDWayPointConfig::LoadSDWayPointCSV(link.src, error);
    ASSERT_TRUE(from) << link.src;
    ASSERT_TRUE(SDWayPointConfig::LoadSDWayPointCSV(link.dest, error)) << link.dest;
    EXPECT_EQ(from->property, SDWayPointType::Transfer) << link.src;
    // Links between two exits of one zone lead to no other zone, so childs is asked only when the
    // hundreds differ: a link from 101 to 201 needs zone 2 among the childs of 101.
    if (link.src / 100 != link.dest / 100) EXPECT_THAT(from->childs, testing::Contains(link.dest / 100)) << link.src;
  }
}

// Between random cells of every zone's grid, mostly as the zone's own walks ask (eight neighbours, prices heeded).
TEST_F(HomeWalkWorld, EveryZonesWalksAreThoseOfThePlainSearch) {
  std::mt19937 random(20261229);
  for (const HonJinZoneConfig* row : HonJinZoneConfig::_()->Rows()) {
    if (!row->isopen) continue;
    SCOPED_TRACE(row->name);
    Grid& grid = Map(row->name)->Grid();
    std::vector<Point> ground;
    for (const Node& node : grid.Nodes()) {
      if (node.walkable) ground.push_back({node.gridX, node.gridY});
    }
    ASSERT_FALSE(ground.empty());
    const auto anyCell = [&] { return ground[random() % ground.size()]; };
    for (int walk = 0; walk < 240; ++walk) {
      const Point from = anyCell();
      // Six of the 240 walks aim at the top row whatever its value, which can ask for a blocked
      // target.
      const Point to = walk % 40 == 0 ? Point{static_cast<int>(random() % grid.SizeX()), 0} : anyCell();
      const auto distance = walk % 6 == 5 ? Pathfinding::DistanceType::Manhattan : Pathfinding::DistanceType::Euclidean;
      // A number with remainder 7 by 12 has remainder 1 by 6, so the twenty walks that ignore
      // prices are all Euclidean; forty others are Manhattan.
      const bool ignorePrices = walk % 12 == 7;
      ASSERT_EQ(Pathfinding::FindPath(grid, from, to, distance, ignorePrices),
                ::test::ReferenceWalk(grid, from, to, distance, ignorePrices))
          << TiledExtension::PointToString(from) << " to " << TiledExtension::PointToString(to);
    }
  }
}

TEST_F(HomeWalkWorld, ADisposedWorldAnswersNothing) {
  // After Clear the calls below answer with the empty value of their kind, such as no route, -1 or
  // an empty handle, and none of them throws.
  WoW::Clear();
  EXPECT_TRUE(WoW::IsDisposed());
  EXPECT_FALSE(WoW::Current());
  EXPECT_EQ(WoW::GetPath(HonJinTopology::honjin, 101, HonJinTopology::honjin, 105), std::nullopt);
  const char* const noRoute =
      "local honjin = vorda.HonJinTopology.honjin\n"
      "return vorda.WoW.GetPath(honjin, 101, honjin, 105) == nil";
  EXPECT_EQ(VordaLua::DoString(noRoute).at(0).As<bool>(), true) << "scripts find no route";
  EXPECT_EQ(WoW::GetRandomTransferIn(HonJinTopology::honjin), -1);
  EXPECT_FALSE(WoW::Add(GameObject::Create("chibi")));
  Handle<Mahatten> none;
  EXPECT_FALSE(WoW::GetMahatten("honjin", none));
}

TEST_F(HomeWalkWorld, TheNextWalkEmptiesTheOneHandedOutBefore) {
  const Handle<Mahatten> m = Map("honjin");
  const auto first = GameObject::Create("first");
  first->GetTransform()->SetPosition(TiledExtension::CellToWorld({2, 18}, m->Placement()));
  const auto second = GameObject::Create("second");
  second->GetTransform()->SetPosition(TiledExtension::CellToWorld({40, 17}, m->Placement()));

  // A Walk refers to a list the map owns; a caller that needs the cells beyond the next request
  // must copy them.
  Mahatten::Walk firstWalk;
  Mahatten::Walk secondWalk;
  ASSERT_TRUE(m->GetPath(first->GetTransform(), {6, 18}, false, firstWalk));
  EXPECT_THAT(*firstWalk, ElementsAre(Point{6, 18})) << "a straight walk is one key cell";
  ASSERT_TRUE(m->GetPath(second->GetTransform(), {30, 17}, false, secondWalk));
  EXPECT_THAT(*secondWalk, ElementsAre(Point{30, 17}));
  EXPECT_THAT(*firstWalk, IsEmpty()) << "the map's own list, which the next request empties";

  Mahatten::Walk here;
  // A walk to the cell one stands on succeeds with an empty list; column 200 lies beyond the 92
  // columns and fails. Callers must look at the returned value, since the list is empty both
  // times.
  EXPECT_TRUE(m->GetPath(first->GetTransform(), {2, 18}, false, here));
  EXPECT_THAT(*here, IsEmpty());
  EXPECT_THAT(*secondWalk, IsEmpty());
  EXPECT_FALSE(m->GetPath(first->GetTransform(), {200, 18}, false, here));
  EXPECT_THAT(*here, IsEmpty());
}

TEST_F(HomeWalkWorld, WalksAreThinnedToWhereTheyTurnAndAWantedCellWins) {
  const Handle<Mahatten> m = Map("honjin");
  // Of the full walk (1, 17), (2, 17), (3, 18), the last cell of each straight run is kept, and
  // with it the target.
  EXPECT_THAT(m->PurePath({0, 17}, {3, 18}, true), ElementsAre(Point{2, 17}, Point{3, 18}));
  // The start is not part of the walk: index 0 is (1, 18), so index 2 is (3, 18).
  EXPECT_EQ(m->Lerp({0, 18}, {6, 18}, 0.5f), (Point{3, 18})) << "index 2 of six cells";
  // Shares outside 0 to 1 are held to the ends: 2 gives the last cell and -1 the first, which is
  // (1, 18) and not the start. With no cells at all the start itself comes back.
  EXPECT_EQ(m->Lerp({0, 18}, {6, 18}, 2), (Point{6, 18}));
  EXPECT_EQ(m->Lerp({0, 18}, {6, 18}, -1), (Point{1, 18}));
  EXPECT_EQ(m->Lerp({0, 18}, {0, 18}, 0.5f), (Point{0, 18}));

  const auto chibi = GameObject::Create("chibi");
  chibi->GetTransform()->SetPosition(TiledExtension::CellToWorld({2, 18}, m->Placement()));
  // ClickPositon is given a place but no map, so the courtyard is made the current map before the
  // click.
  WoW::RealLoadMahatten(HonJinTopology::honjin);
  WoW::ClickPositon(TiledExtension::CellToWorld({9, 18}, m->Placement()));
  Mahatten::Walk walk;
  // A request that may not be broken off ignores the clicked cell and still uses it up, which is
  // why the next request, though breakable, goes to (5, 18).
  ASSERT_TRUE(m->GetPath(chibi->GetTransform(), {5, 18}, false, walk));
  EXPECT_THAT(*walk, ElementsAre(Point{5, 18})) << "not when the walk may not be broken, and the wish is spent";
  ASSERT_TRUE(m->GetPath(chibi->GetTransform(), {5, 18}, true, walk));
  EXPECT_THAT(*walk, ElementsAre(Point{5, 18}));
  WoW::ClickPositon(TiledExtension::CellToWorld({9, 18}, m->Placement()));
  ASSERT_TRUE(m->GetPath(chibi->GetTransform(), {5, 18}, true, walk));
  EXPECT_THAT(*walk, ElementsAre(Point{9, 18}));
  ASSERT_TRUE(m->GetPath(chibi->GetTransform(), {5, 18}, true, walk));
  EXPECT_THAT(*walk, ElementsAre(Point{5, 18})) << "the wish is used once";
}

TEST_F(HomeWalkWorld, RandomCellsAvoidHeldCellsTheCurrentRowAndCrossingGround) {
  // A hundred draws miss a free row now and then; a fixed seed makes the draws the same on every run.
  engine::Random::Seed(5);
  const Handle<Mahatten> m = Map("honjin");
  // The courtyard's heroines stroll on a strip of its ground, so some rounds of draws find nothing.
  int found = 0;
  for (int i = 0; i < 200; ++i) {
    const std::optional<Point> cell = m->GetRandomWalkablePoint(Point{5, 18});
    if (!cell) continue;
    ++found;
    EXPECT_NE(cell->y, 18);
    EXPECT_NE(cell->y, 16) << "row 16 is only crossed";
    EXPECT_TRUE(m->IsCanBirth(*cell));
  }
  EXPECT_GT(found, 100);
  EXPECT_FALSE(m->IsCanBirth({0, 16}));
  EXPECT_FALSE(m->IsCanBirth({0, 0}));

  for (int x = 0; x < 92; ++x) {
    // Rows 17 and 19 to 21 are held over the full width of 92 columns; with row 16 only crossed,
    // row 18 is what is left.
    for (const int y : {17, 19, 20, 21}) m->Catch(Point{x, y});
  }
  // Cell (0, 17) is caught a second time, and the loop below frees each cell of the row once:
  // catches are not counted.
  m->Catch(Point{0, 17});
  EXPECT_FALSE(m->GetRandomWalkablePoint(Point{0, 18})) << "only row 18 is free, and that is the chibi's own";
  for (int x = 0; x < 92; ++x) m->Release(Point{x, 17});
  EXPECT_EQ(m->GetRandomWalkablePoint(Point{0, 18}).value_or(Point{-1, -1}).y, 17) << "held once, freed once";
}

TEST_F(HomeWalkWorld, ElementsFollowTheirChibisCellAndBand) {
  const Handle<Mahatten> m = Map("honjin");
  const auto chibi = GameObject::Create("chibi");
  const Handle<Element> element = WoW::Add(chibi);
  // InitStart works from the element's map and its chibi's position, so both are set before it.
  element->_Mahatten = m;
  chibi->GetTransform()->SetPosition(TiledExtension::CellToWorld({3, 18}, m->Placement()));
  element->InitStart();
  // The layer is the band of the cell's value plus 5 for each row and 1 for each column, less
  // 1000: 90 + 3 - 1000 = -907 from the band's base here, and 80 + 3 - 1000 = -917 at row 16.
  EXPECT_EQ(element->CLayer(), Element::GreenGroud + 5 * 18 + 3 - 1000);
  chibi->GetTransform()->SetPosition(TiledExtension::CellToWorld({3, 16}, m->Placement()));
  // LBS tells whether the cell has changed since it last looked. Layer then works the number out
  // for the new cell, so it is called before CLayer is read again.
  EXPECT_TRUE(element->LBS());
  EXPECT_FALSE(element->LBS()) << "the same cell again";
  element->Layer();
  EXPECT_EQ(element->CLayer(), Element::GreenGroud + 5 * 16 + 3 - 1000) << "value 5 shares the band of 1";

  EXPECT_EQ(Element::Band(2), Element::BlueGroud);
  EXPECT_EQ(Element::Band(7), Element::YellowGroud);
  EXPECT_EQ(Element::Band(4), Element::BlackGroud);
  EXPECT_EQ(Element::Band(0), Element::FstGroud);
  EXPECT_EQ(Element::Band(12), Element::GreenGroud);
}

TEST(HomeWalkGridFiles, GridsThatCannotBeWalkedOnAreRejected) {
  // Width and height are divided by 32 to get cells: 64 by 32 gives two, hence the two values.
  // Further down a width of 1000 gives 31.25, cut to 31 columns.
  WaypointCfg cfg;
  cfg.width = 64;
  cfg.height = 32;
  cfg._vals = {1, 1};
  cfg.cells.resize(1);
  cfg.cellposs.resize(1);
  EXPECT_EQ(cfg.Fault(), "");
  cfg._vals = {1};
  EXPECT_THAT(cfg.Fault(), testing::HasSubstr("1 values for 2 cells"));
  cfg._vals = {1, -3};
  EXPECT_THAT(cfg.Fault(), testing::HasSubstr("negative"));
  // The values are put right first, so that the positions are the one fault left to report.
  cfg._vals = {1, 1};
  cfg.cells.resize(2);
  EXPECT_THAT(cfg.Fault(), testing::HasSubstr("1 positions for 2 way points"));
  cfg.width = 1000;
  EXPECT_EQ(cfg.Columns(), 31);
}

TEST(HomeWalkGridFiles, BakingWayPointsMakesOneObjectEachAndWritesTheirPlaces) {
  WaypointCfg cfg;
  cfg._HonJinName = "honjin";
  cfg.cells = {{.ID = 101, .WaypointID = 7, .Order = 3, .x = 1.5f, .y = -2},
               {.ID = 102, .WaypointID = 8, .x = -4, .y = 0}};
  const Handle<GameObject> root = GameObject::Create("waypoints");
  // The root is moved so that world and local places differ: the first way point lies at x 1.5 in
  // the world but at 1.5 - 10 = -8.5 under the root.
  root->GetTransform()->SetPosition({10, 0, 0});
  GameObject::Create("old", root->GetTransform());
  const Handle<WayPointMono> mono = root->AddComponent<WayPointMono>();
  // The zone's name is logged as an error during CollectBy, so it has to be expected beforehand.
  test::ExpectError("honjin");  // the zone being built, as the baking tool reports it
  mono->CollectBy(cfg);
  ASSERT_EQ(mono->_WayPoints.size(), 2u);
  EXPECT_EQ(root->Children().size(), 2u) << "the old children went at once";
  // Objects are named by WaypointID, 7, and not by ID, 101.
  EXPECT_EQ(mono->_WayPoints[0]->GetGameObject()->Name(), "7");
  EXPECT_EQ(mono->_WayPoints[0]->Order, 3);
  EXPECT_THAT(cfg.cellposs, ElementsAre(Vector3(1.5f, -2, 0), Vector3(-4, 0, 0))) << "world places";
  EXPECT_EQ(mono->Get().size(), 2u) << "without the root itself";
}

TEST(WalkMaps, OfferTheirHooksToTheScripts) {
  // A hook is reached by scripts only when it has a body of its own to replace.
  for (const char* hook : {"RealUnloaded", "Realloaded", "ActivePoint", "InActivePoint", "ActiveWay", "InActiveWay"}) {
    const auto methods = engine::ClassOf<Mahatten>().FindMethods(hook).methods;
    ASSERT_EQ(methods.size(), 1u) << hook;
    EXPECT_TRUE(methods[0]->entry) << hook;
  }
}

TEST(WalkMaps, LetScriptsReadTheWalkHandedOutLast) { EXPECT_TRUE(engine::ClassOf<Mahatten>().FindField("path")); }

TEST(WalkMaps, TheSearchTakesTheLightestNodeOfTheGraphAndOfEqualOnesTheFirstMade) {
  const Handle<GameObject> holder = GameObject::Create("graph");
  Graph& graph = *holder->AddComponent<Graph>();
  // The reference is kept across the later Add calls, and the edges hold pointers to nodes, so the
  // graph must not move its nodes when it grows.
  Graph::EdgeNode& start = graph.Add(101);
  for (const int id : {301, 201, 202}) {
    Graph::EdgeNode& to = graph.Add(id);
    // 301 and 201 both weigh 1 and 202 weighs 10. 301 has the higher id but was made first, which
    // separates a tie settled by order of making from one settled by id.
    start.edgeList.push_back({.StartNode = &start, .EndNode = &to, .Weight = id == 202 ? 10 : 1});
  }
  CaculateHelper search;
  search.IniFirstNode(graph, "101");
  CaculateHelper::EdgePath* first = search.GetFromNodeMinWeightNode(graph);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->CurrentNodeId, graph.NodeList()[1].Id()) << "301, made before 201 of the same weight";
  EXPECT_EQ(graph.NodeList()[0].EdgeList().size(), 3u);
  search.CatelateMinWeightRoad(graph);
  EXPECT_FALSE(search.GetFromNodeMinWeightNode(graph)) << "every entry processed";
  engine::Destroy(holder);
}

TEST(WayPoints, TheirRootHearsOfLoadedScenesWhileItLives) {
  const Handle<WayPointMono> mono = GameObject::Create("waypoints")->AddComponent<WayPointMono>();
  // A frame passes before each look, so that the component can sign up and, once destroyed, sign
  // off.
  test::StepFrames();
  // The binding is built to be compared, not called: Contains finds it by an equal object and
  // method, so it can still be looked up after the object is gone.
  const auto hears = Bind(mono.Get(), &WayPointMono::OnSceneLoaded);
  EXPECT_TRUE(engine::Scenes::OnLoaded().Contains(hears));
  Destroy(mono->GetGameObject());
  test::StepFrames();
  EXPECT_FALSE(engine::Scenes::OnLoaded().Contains(hears));
}

}  // namespace
}  // namespace vorda
