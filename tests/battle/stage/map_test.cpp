// The components of map scenes: areas, layers, the ground's height and mesh, the endless strips and ground blocks,
// and the camera's follow and lens shift.
#include <gmock/gmock.h>

#include "battle/content/move_pieces.h"
#include "battle/engine/festra_engine.h"
#include "battle/stage/camera/camera_follow.h"
#include "battle/stage/map/color_curve.h"
#include "battle/stage/map/ground_block.h"
#include "battle/stage/map/tiled_sprite.h"
#include "engine/object/reflection.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "home/scene/map_parallax.h"
#include "home/scene/tiled_mesh.h"
#include "support/content.h"
#include "support/frames.h"

namespace vorda {
namespace {

// The lookup is by the literal field name, so renaming the field breaks scripts even where the C++
// still compiles.
TEST(MapTest, AFadeKeepsItsNodeAsTheFieldScriptsRead) {
  EXPECT_NE(engine::ClassOf<ColorCurve>().FindField("_Trans"), nullptr);
}

TEST(MapTest, AnAreaCountsItsEdgesAsInside) {
  struct Case {
    float x, y;
    bool inside;
  };
  // An area at (1, 0), 2 wide and 2 high: x from 1 to 3, y from -1 to 1.
  for (const Case c : {Case{1, 0, true}, Case{3, 0, true}, Case{2, 1, true}, Case{2, -1, true}, Case{0.99f, 0, false},
                       Case{3.01f, 0, false}, Case{2, 1.01f, false}}) {
    // The arguments are the point, then the area's left edge and its middle height, then width and
    // height. The area is therefore not centred sideways: x runs from 1 to 1 + 2, while y runs 2 /
    // 2 to either side of 0.
    EXPECT_EQ(MapBase::IsInsideRectangle(c.x, c.y, 1, 0, 2, 2), c.inside) << c.x << ", " << c.y;
  }
}

// Walks a target in, about, out and in again. Two things are kept apart: the enter and exit
// callbacks, which fire at every crossing, and the trigger's event, which places its strip once
// for the trigger's whole life.
TEST(MapTest, AnAreaNoticesEachCrossingOnceAndATriggerPlacesItsTemplateOnlyTheFirstTime) {
  const Handle<MapParallax> map = engine::GameObject::Create("Map")->AddComponent<MapParallax>();
  map->TargetTrans = engine::GameObject::Create("target")->GetTransform();
  const Handle<MapTrigger> trigger = engine::GameObject::Create("trigger")->AddComponent<MapTrigger>();
  trigger->_MapParallax = map;
  trigger->_Event._MapData = {
      .delayTime = 0.2f, .prefab = test::LoadAsset<engine::Template>("Map/lantern_road_strip"), .offset_x = {5, 0, 0}};
  int entered = 0, exited = 0;
  trigger->OnEnteredTrigger = [&] { ++entered; };
  trigger->OnExitedTrigger = [&] { ++exited; };
  // Counts strips in the scene itself, so a second placement would show up whoever made it.
  const auto placed = [] { return engine::Scenes::FindComponents<TiledSprite>().size(); };
  const auto standAt = [&](float x) {
    map->TargetTrans->SetPosition({x, 0, 0});
    // The time before DoTriggers lets the new position settle, and the half second after it
    // outlasts the 0.2 s delay, so a strip due from this visit is already placed when the caller
    // counts.
    test::StepSeconds(0.5);
    map->DoTriggers();
    test::StepSeconds(0.5);
  };
  // The callbacks, the map and the event data are all set before the trigger is switched on.
  trigger->Toggle(true);
  test::StepFrames();
  // With x running from 0 to 2, the stops at 1 and 1.5 are inside and the one at 10 is outside.
  EXPECT_EQ(trigger->rect, Rect(0, 0, 2, 2)) << "its rectangle, as a zone's, from its size";

  standAt(1);
  standAt(1.5f);
  EXPECT_EQ(entered, 1) << "staying inside is no new entry";
  ASSERT_EQ(placed(), 1u);
  EXPECT_EQ(engine::Scenes::FindComponent<TiledSprite>()->GetTransform()->Position().x, 5) << "where its data says";
  standAt(10);
  EXPECT_EQ(exited, 1);
  standAt(1);
  // The second entry reaches the callback, although the strip count checked next does not grow.
  EXPECT_EQ(entered, 2);
  EXPECT_EQ(placed(), 1u) << "a trigger's event is handled once";
  EXPECT_EQ(MapParallax::DeQueneTrigger(), nullptr) << "a trigger is no zone";
  EXPECT_EQ(MapParallax::_Share, map);
  // The current map and the queues are class-wide fields, which scripts read by their names.
  for (const char* field : {"_Share", "_RuntimesMapBase", "_WaitMapTrigger"}) {
    // Found by literal names, so a rename has to be carried into the scripts as well.
    EXPECT_TRUE(engine::ClassOf<MapParallax>().FindField(field)) << field;
  }
}

// The depths are given out of order, 1, 3 and 2, so that the orders can only come from sorting by
// z and not from the order of the children.
TEST(MapTest, ALayerTakesItsOrderByIndexAndItsSpritesStepByDepth) {
  const Handle<MapParallax> map = engine::GameObject::Create("Map")->AddComponent<MapParallax>();
  const Handle<engine::GameObject> layer = engine::GameObject::Create("far", map->GetTransform());
  std::vector<Handle<engine::SpriteRenderer>> sprites;
  for (const float z : {1.0f, 3.0f, 2.0f}) {
    const Handle<engine::GameObject> sprite = engine::GameObject::Create("sprite", layer->GetTransform());
    sprite->GetTransform()->SetPosition({0, 0, z});
    sprites.push_back(sprite->AddComponent<engine::SpriteRenderer>());
  }
  const Handle<engine::LineRenderer> line =
      engine::GameObject::Create("line", layer->GetTransform())->AddComponent<engine::LineRenderer>();
  line->sortingOrder = 7;
  // Index -1 gives -12000. From there each nearer sprite steps by 3: z 3 keeps -12000, z 2 gets
  // -11997 and z 1 gets -11994.
  EXPECT_EQ(map->ModifySpriteLayer(layer, -1), -12000);
  EXPECT_EQ(line->sortingOrder, 7) << "only sprites and meshes take the layer's order";
  // The farthest keeps the layer's order, the nearer ones step towards the actors.
  EXPECT_EQ(sprites[1]->sortingOrder, -12000);
  EXPECT_EQ(sprites[2]->sortingOrder, -11997);
  EXPECT_EQ(sprites[0]->sortingOrder, -11994);
  EXPECT_EQ(map->ModifySpriteLayer(layer, 1), 12000);
  // On the positive side the step changes its sign: z 1 is two steps from 12000, so 12000 - 6 =
  // 11994. Both sides thus move towards 0.
  EXPECT_EQ(sprites[0]->sortingOrder, 11994);
  EXPECT_EQ(map->ModifySpriteLayer(layer, 0), 0);
  Vector2 range;
  // An unknown layer name is answered with false, so a caller must test the result before using
  // the range.
  EXPECT_FALSE(map->GetLayer("lantern", range));
}

TEST(MapTest, LabellingThePropsWritesEachOnesNameAndRangeOverItOnceAndTakesTheLabelsAwayAgain) {
  const Handle<MapParallax> map = engine::GameObject::Create("Map")->AddComponent<MapParallax>();
  // Created before the props so that it takes layer index 0 and the props get index 1.
  engine::GameObject::Create("Ground", map->GetTransform());
  const Handle<engine::GameObject> props = engine::GameObject::Create("props", map->GetTransform());
  const Handle<engine::GameObject> lantern = engine::GameObject::Create("lantern", props->GetTransform());
  lantern->GetTransform()->SetPosition({7, -2, 0});
  lantern->AddComponent<engine::SpriteRenderer>()->sortingOrder = 19085;
  // Gathers every child with the label's name instead of the first one found, so a doubled label
  // cannot hide.
  const auto labels = [&] {
    std::vector<std::string> texts;
    for (const Handle<engine::Transform>& child : lantern->GetTransform()->Children()) {
      if (child->GetGameObject()->Name() == "proplabel")
        texts.push_back(child->GetComponent<engine::Text>()->GetText());
    }
    return texts;
  };

  map->EditorLabelProps(true);
  // The second call comes before any frame has run; only one label may be left once the frame has
  // passed.
  map->EditorLabelProps(true);
  test::StepFrames();
  // The new name is the layer's name and the prop's index in it, so code must not look for the
  // prop by its old name afterwards.
  EXPECT_EQ(lantern->Name(), "props_0") << "the layers are rebuilt first";
  ASSERT_EQ(map->ParallaxLayers.size(), 2u);
  EXPECT_EQ(map->ParallaxLayers[1].LayerInt, 1);
  EXPECT_EQ(map->ParallaxLayers[1].trans, props->GetTransform());
  EXPECT_EQ(map->ParallaxLayers[1].LayerMask, engine::LayerMask()) << "a layer is given its place, not a mask";
  // Both ends of the range are 19085 because the prop has a single renderer. The value also shows
  // that rebuilding the layers left the prop's own order alone.
  EXPECT_THAT(labels(), testing::ElementsAre("<color=red>props_0</color>[19085, 19085]"));
  // The position is the prop's own in the world, so the label has no offset of its own.
  EXPECT_EQ(lantern->GetTransform()->Find("proplabel")->Position(), Vector3(7, -2, 0));
  map->EditorLabelProps(false);
  test::StepFrames();
  EXPECT_TRUE(labels().empty());
}

TEST(MapTest, TheGroundIsFlatOutsideItsRectangleAndItsMeshSharesCorners) {
  const Handle<engine::GameObject> ground = engine::GameObject::Create<engine::RectTransform>("Ground");
  const Handle<engine::RectTransform> rect = ground->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta({150, 2});
  const Handle<MapHeightCurver> curve = ground->AddComponent<MapHeightCurver>();
  curve->terrienCurve = AnimationCurve::Linear(0, 0, 1, 1);
  test::StepFrames(1);
  // The rectangle is 150 wide around 0, so its left edge lies at -150 / 2 = -75.
  EXPECT_FLOAT_EQ(curve->_Root.x, -75);
  EXPECT_FLOAT_EQ(curve->GetYOffset(-76), 0) << "not the curve's end";
  EXPECT_FLOAT_EQ(curve->GetYOffset(75), 1);
  // The curve's value is spread over the height of 2 around the middle: halfway along it is 0.5,
  // which gives 0, and at the right end it is 1, which gives 1. A 0 from the point at -76 is
  // therefore the flat level and not the curve's first value.
  EXPECT_FLOAT_EQ(curve->GetYOffset(0), 0);

  TiledMesh mesh;
  mesh.CreateMeshFromHeightMap(engine::GameObject::Create("mesh"), *curve, nullptr, 1, 5, 150, 2, 40);
  // There are 150 by 2 cells, and neighbours share corners: 151 x 3 = 453 vertices, where four to
  // a cell would make 1200.
  EXPECT_EQ(mesh.Vertices().size(), 151u * 3);
  EXPECT_EQ(mesh.Normals().size(), mesh.Vertices().size());
  // Two triangles of three indices for each of the 300 cells, 1800 in all. Sharing corners saves
  // vertices, not indices.
  EXPECT_EQ(mesh.Triangles().size(), 150u * 2 * 2 * 3);
  // The mesh takes its heights from the same curve that GetYOffset reads, so what is drawn and
  // what actors stand on agree at the edge.
  EXPECT_FLOAT_EQ(mesh.Vertices()[0].y, curve->GetYOffset(-75));
}

TEST(MapTest, AStripPlacesEachSpritesPivotPastTheOnesBeforeItAroundItsMiddle) {
  // Two sprites 4 wide: their pivots at -4 and 0, so that left-pivoted ones lie from -4 to 0 and from 0 to 4.
  for (const float pivot : {0.0f, 0.5f}) {
    Sprite picture;
    picture.size = {400, 100};
    picture.pivot = {pivot, 0.5f};
    const Handle<engine::GameObject> strip = engine::GameObject::Create("strip");
    // The strip is inactive while its group is filled in, and the parts are looked for only after
    // the copy is made active, when its sprites are already known.
    strip->SetActive(false);
    strip->AddComponent<engine::SpriteRenderer>()->sortingOrder = -12000;
    strip->AddComponent<TiledSprite>()->group = {&picture, &picture};
    const Handle<engine::GameObject> copy = engine::Instantiate(strip);
    copy->SetActive(true);
    // A picture 400 wide counts as 4 units, so two of them make 8.
    EXPECT_FLOAT_EQ(copy->GetComponent<TiledSprite>()->length, 8);
    // The strip's own renderer has -12000, yet the part has 0: the parts do not inherit the order,
    // and whoever wants them in a layer has to set it after they exist.
    EXPECT_EQ(copy->GetTransform()->Find("part1")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0)
        << "a part is a new renderer of its own";
    for (const auto& [name, at] : {std::pair{"part0", -4.0f}, std::pair{"part1", 0.0f}}) {
      // The first pivot lies at minus half the length, -4, and the next one 4 further, for either
      // pivot. Centred sprites therefore cover -6 to 2 and not -4 to 4.
      EXPECT_FLOAT_EQ(copy->GetTransform()->Find(name)->Position().x, at) << name << " with pivot " << pivot;
    }
  }
}

TEST(MapTest, ThePoolGivesItsFirstStripTheTileLengthItIsGiven) {
  const Handle<engine::GameObject> far = engine::GameObject::Create("far");
  // Kept inactive until the tile and its length are set, because the pool is filled on activation.
  far->SetActive(false);
  const Handle<TiledSpriteSystem> system = far->AddComponent<TiledSpriteSystem>();
  system->tile = test::LoadAsset<engine::Template>("Map/lantern_road_strip");
  system->tileLength = 5;
  far->SetActive(true);
  ASSERT_EQ(system->pooledObjects.size(), 3u);
  EXPECT_FLOAT_EQ(system->tileLength, 5) << "the pool's own setting stands";
  // The strip takes the 5 from the pool and not a length worked out from its own sprites.
  EXPECT_FLOAT_EQ(system->pooledObjects[0]->GetComponent<TiledSprite>()->length, 5);
  EXPECT_FLOAT_EQ(system->live[1]->GetTransform()->LocalPosition().x, 5) << "block 1 lies one tile length along";
}

TEST(MapTest, TheStripsKeepTheLookAtsOwnAndOneOnEitherSide) {
  Sprite picture;
  picture.size = {400, 100};
  const Handle<engine::GameObject> strip = engine::GameObject::Create("strip");
  strip->SetActive(false);
  strip->AddComponent<TiledSprite>()->group = {&picture, &picture};
  // This system is active from the start and has no tile, so the pool is filled by hand below and
  // Ensure is the only part under test.
  const Handle<TiledSpriteSystem> system = engine::GameObject::Create("far")->AddComponent<TiledSpriteSystem>();
  system->tileLength = 8;
  for (int i = 0; i < 3; ++i) {
    const Handle<engine::GameObject> copy = engine::Instantiate(strip, system->GetTransform());
    // The copies go into the pool inactive, as strips that are free to be taken.
    copy->SetActive(false);
    system->pooledObjects.push_back(copy);
  }
  const auto blocks = [&] {
    std::vector<int> live;
    for (const Handle<TiledSprite>& s : system->live) live.push_back(s->block);
    // The order of the live list is not part of the promise, only which blocks it covers, so the
    // numbers are sorted before comparing.
    std::ranges::sort(live);
    return live;
  };
  system->Ensure(2.5f * 8);
  // 20 / 8 is 2.5, which makes 2 the middle block, with 1 and 3 beside it.
  EXPECT_THAT(blocks(), testing::ElementsAre(1, 2, 3));
  system->Ensure(-0.5f * 8);
  // -4 / 8 is -0.5 and the middle block is 0. Rounding down would give -1 and the blocks -2, -1
  // and 0, so Ensure must not be changed to a plain floor.
  EXPECT_THAT(blocks(), testing::ElementsAre(-1, 0, 1));
  // A strip's place is its block number times the tile length, so the two have to change together
  // when a strip is reused.
  EXPECT_FLOAT_EQ(system->live[0]->GetTransform()->LocalPosition().x, system->live[0]->block * 8.0f);
  system->tileLength = -8;  // strips laid out leftwards still cover the look-at
  system->Ensure(2.5f * 8);
  // 20 / -8 is -2.5, so the middle block is -2. At -2 x -8 = 16 it lies by the look-at again: the
  // negative length turns the numbering round, not the coverage.
  EXPECT_THAT(blocks(), testing::ElementsAre(-3, -2, -1));
}

TEST(MapTest, AGroundGroupStartsAgainWhereTheCameraHasJumped) {
  const Handle<engine::Camera> camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 60;
  camera->GetTransform()->SetPosition({0, 0, -10});
  const Handle<GroundBlockGroup> group = engine::GameObject::Create("group")->AddComponent<GroundBlockGroup>();
  for (int i = 0; i < 3; ++i) {
    const Handle<GroundBlock> block = engine::GameObject::Create("block")->AddComponent<GroundBlock>();
    // Each ground is 10 wide. The visible points lie on its edges at 5 and the recycle points 1
    // further out.
    block->GroundSize = {0, 0, 10, 2};
    block->LeftVisableCheckPoint = {-5, 0, 0};
    block->RightVisaleCheckPoint = {5, 0, 0};
    block->LeftRecycleCheckPoint = {-6, 0, 0};
    block->RightRecycleCheckPoint = {6, 0, 0};
    group->Blocks.push_back(block);
  }
  // The first block is also one of the listed blocks, and both have to be set before Setup.
  group->FirstBlock = group->Blocks[0];
  group->Setup(camera);
  Rect seen;
  GroundBlockGroup::CalculateCameraRange(*camera, *camera->GetTransform(), *group->GetTransform(), seen);
  // The camera stands 10 in front of the group, so the seen height is 2 x 10 x tan(30), about
  // 11.55: half the field of view to either side.
  EXPECT_FLOAT_EQ(seen.height, 20 * std::tan(glm::radians(30.0f)));
  // The range is measured from its left edge, with the camera's own x at its middle.
  EXPECT_FLOAT_EQ(seen.x, -camera->Aspect() * seen.height / 2);
  group->DoUpdate();
  // Only one neighbour is asked for, since how many fit depends on the camera's aspect.
  EXPECT_FALSE(group->Blocks[1]->IsRecycled() && group->Blocks[2]->IsRecycled()) << "neighbours fill the view";

  // 500 is far past the reach of three blocks 10 wide, so no shown block can be carried on from
  // and the group has to begin anew.
  camera->GetTransform()->SetPosition({500, 0, -10});
  group->DoUpdate();
  const auto shown =
      std::ranges::count_if(group->Blocks, [](const Handle<GroundBlock>& b) { return !b->IsRecycled(); });
  // The update that notices the jump places a single block and adds no neighbours yet.
  EXPECT_EQ(shown, 1);
}

TEST(MapTest, AGroundBlockListedTwiceLeavesTheStackOnceItIsShown) {
  const Handle<engine::Camera> camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 60;
  camera->GetTransform()->SetPosition({10, 0, -10});
  const Handle<GroundBlockGroup> group = engine::GameObject::Create("group")->AddComponent<GroundBlockGroup>();
  const auto makeBlock = [] {
    const Handle<GroundBlock> block = engine::GameObject::Create("block")->AddComponent<GroundBlock>();
    block->GroundSize = {0, 0, 10, 2};
    block->LeftVisableCheckPoint = {-5, 0, 0};
    block->RightVisaleCheckPoint = {5, 0, 0};
    block->LeftRecycleCheckPoint = {-6, 0, 0};
    block->RightRecycleCheckPoint = {6, 0, 0};
    return block;
  };
  const Handle<GroundBlock> first = makeBlock();
  const Handle<GroundBlock> twice = makeBlock();
  // The same block stands in the list twice, so taking it once must also take away its second
  // entry. Otherwise it could be handed out again while it is on show.
  group->Blocks = {first, twice, twice};
  group->FirstBlock = first;
  group->Setup(camera);
  Rect seen;
  GroundBlockGroup::CalculateCameraRange(*camera, *camera->GetTransform(), *group->GetTransform(), seen);
  // With the camera at 10, the first block's right edge at 5 is in view if half the width is over
  // 5, and its left edge at -5 is out of view if it is under 15. The same bounds mirror for the
  // camera at -10. An aspect outside them would make the rest of the test meaningless, hence the
  // fatal checks.
  ASSERT_GT(seen.width / 2, 5);
  ASSERT_LT(seen.width / 2, 15);

  // The camera sees the first block's right edge only: the block listed twice goes to its right, and finds itself
  // as the next to show beside it.
  group->DoUpdate();
  // One block width to the right of the first, and not 20, where it would land if it were placed
  // beside itself.
  EXPECT_FLOAT_EQ(twice->GetTransform()->Position().x, 10);

  // With the stack empty, the first block gets no left neighbour, and the other is not pulled away to be it.
  camera->GetTransform()->SetPosition({-10, 0, -10});
  group->DoUpdate();
  // Had the second entry still been in the stack, the block would now stand at -10, to the left of
  // the first.
  EXPECT_FLOAT_EQ(twice->GetTransform()->Position().x, 10);
}

TEST(MapTest, TheFollowerKeepsItsDistanceByTheFieldOfView) {
  const Handle<engine::GameObject> eye = engine::GameObject::Create("eye");
  eye->SetTag("MainCamera");
  const Handle<engine::Camera> camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 32.4f;
  const Handle<CameraFollow> follow = eye->AddComponent<CameraFollow>();
  follow->target = engine::GameObject::Create("target")->GetTransform();
  follow->target->SetPosition({2, 0, 0});
  test::StepFrames(1);
  follow->ApplyOffsetAndCoverage(0, 0.4f, 32.4f, true, true);
  // The distance grows as the angle narrows, so that the target keeps its size. At 90 degrees the
  // quotient is 1 and the scale just the coverage of 0.4; at 32.4 degrees it is 1 / tan(16.2),
  // about 3.44, which makes 1.38.
  const float s = std::tan(glm::radians(45.0f)) / std::tan(glm::radians(16.2f)) * 0.4f;
  const Vector3 expected = Vector3(2, 0, 0) + follow->offset * s;
  EXPECT_NEAR(eye->GetTransform()->Position().x, expected.x, 1e-4);
  EXPECT_NEAR(eye->GetTransform()->Position().z, expected.z, 1e-4);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 32.4f) << "an angle that is already right is left alone";

  const Vector2 size = FovDolly::GetScreenSizeInWorldCoords(*camera, 10);
  // At distance 10 and an angle of 32.4 degrees the view is 20 x tan(16.2), about 5.81 high.
  EXPECT_NEAR(size.y, 2 * 10 * std::tan(glm::radians(16.2f)), 1e-4);
  EXPECT_NEAR(size.x, size.y * camera->Aspect(), 1e-4);
}

TEST(MapTest, AnAnimatedCameraMovementTakesTheCameraOnceAndGivesItBackAfterItsTime) {
  const Handle<engine::GameObject> eye = engine::GameObject::Create("eye");
  eye->SetTag("MainCamera");
  const Handle<engine::Camera> camera = eye->AddComponent<engine::Camera>();
  const Handle<CameraFollow> follow = eye->AddComponent<CameraFollow>();
  const Handle<engine::GameObject> owner = engine::GameObject::Create("owner");
  CameraMovement movement;
  movement.cinematicType = CinematicType::AnimationFile;
  movement.duration = 1;
  movement.fieldOfView = 50;
  int released = 0;
  // Counts every release, both the one caused by a restart and the one at the end of the time.
  movement.OnCameraRelease = [&] { ++released; };
  test::StepFrames(1);

  follow->SetCameraMotion(owner, movement);
  EXPECT_TRUE(FestraEngine::freeCamera());
  const Handle<engine::Transform> parent = owner->GetTransform()->Find("Camera Parent");
  ASSERT_TRUE(parent);
  // The camera is hung under a new node of the owner, so it moves with the owner while the
  // movement lasts.
  EXPECT_EQ(eye->GetTransform()->Parent(), parent);
  EXPECT_EQ(parent->LocalPosition(), Vector3(2, 0, 0));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50);

  // Started again, it only takes the camera back: the old parent goes and no new one comes.
  follow->SetCameraMotion(owner, movement);
  // The first start released nothing, so this one call comes from starting the same movement
  // again.
  EXPECT_EQ(released, 1);
  test::StepFrames(1);
  EXPECT_FALSE(owner->GetTransform()->Find("Camera Parent"));
  // Taking the camera back does not end the movement: the camera stays free until the duration has
  // run out.
  EXPECT_TRUE(FestraEngine::freeCamera());

  test::StepSeconds(1.1);
  // No time is passed in, so the end is found from the 1.1 s already gone by, which outlast the
  // duration of 1.
  follow->DoSomeUpdate(0);
  // Read from the test's own object: the follower works on the caller's movement, which therefore
  // has to live until it is over.
  EXPECT_TRUE(movement.over);
  EXPECT_EQ(released, 2);
  EXPECT_FALSE(FestraEngine::freeCamera());
}

TEST(MapTest, AShakersFallOffIsTheDefaultUntilItsSceneGivesItsOwn) {
  const Handle<engine::GameObject> eye = engine::GameObject::Create("eye");
  const Handle<PerlinShake2D> shaker = eye->AddComponent<PerlinShake2D>();
  ASSERT_EQ(shaker->damper.keys.size(), 3u);
  // The value is pinned between keys, so a change to the default's shape is noticed even if the
  // number of keys stays the same.
  EXPECT_FLOAT_EQ(shaker->damper.Evaluate(0.9f), 0.33f);
  // A flat curve of 1, which differs plainly from the default's 0.33 at the same time.
  shaker->damper = AnimationCurve::Linear(0, 1, 1, 1);
  // Copying adds a new shaker, and filling in the default must not overwrite a curve that came
  // with the copy.
  const Handle<engine::GameObject> copy = engine::Instantiate(eye);
  EXPECT_FLOAT_EQ(copy->GetComponent<PerlinShake2D>()->damper.Evaluate(0.9f), 1) << "the copy keeps the given curve";
}

TEST(MapTest, AShakeShiftsTheLensAndPutsTheProjectionBackAtItsEnd) {
  const Handle<engine::Camera> camera = engine::GameObject::Create("eye")->AddComponent<engine::Camera>();
  camera->orthographic = false;
  const engine::Matrix4 before = camera->ProjectionMatrix();
  PerlinShake2D::OffsetCameraObliqueness(*camera, 0.5f, 0);
  EXPECT_NE(camera->ProjectionMatrix(), before) << "the lens shift moves the picture";
  // Puts the projection back first, so that the routine below starts from the matrix kept in
  // before.
  camera->ResetProjectionMatrix();

  const Handle<PerlinShake2D> shaker = camera->GetGameObject()->AddComponent<PerlinShake2D>();
  shaker->StartRoutine(shaker->ShakeCamera2D(camera, 0.1f, 10, 1, std::nullopt));
  bool shaken = false;
  for (int frame = 0; frame < 4; ++frame) {
    test::StepFrames(1);
    // The shift may be close to nothing in a single frame, so one changed frame out of four is
    // enough.
    shaken = shaken || camera->ProjectionMatrix() != before;
  }
  EXPECT_TRUE(shaken);
  test::StepSeconds(0.2);
  // The comparison is exact: the routine has to restore the projection itself, as shifting it back
  // by the same amount could leave a rounding error.
  EXPECT_EQ(camera->ProjectionMatrix(), before);
}

}  // namespace
}  // namespace vorda
