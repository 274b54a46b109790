/*
 * Builds small object trees and checks helpers that search, sort, show, clone, move and clear
 * their nodes. Most tests share a panel fixture in which two nodes have the same name at different
 * depths and one branch is inactive, so that search order and the treatment of hidden objects show
 * in the result. Destruction may wait for a frame, so a test that counts children has to step
 * frames first.
 */
#include <gmock/gmock.h>

#include "core/objects/activation.h"
#include "core/objects/c_game_object_tool.h"
#include "core/objects/hierarchy.h"
#include "core/objects/placement.h"
#include "core/objects/search.h"
#include "support/frames.h"

namespace vorda {
namespace {

using namespace ExtentionNorra;

/// ShopPanel { left (inactive) { twin }, twin, right }
class ObjectHelpers : public testing::Test {
 protected:
  static Handle<Transform> Make(const char* name, Handle<Transform> parent = nullptr) {
    return GameObject::Create(name, parent)->GetTransform();
  }

  // The body runs after the member initializers, so left already exists. The members are built in
  // the order they are declared, and each parent has to come before its children; that order also
  // sets the sibling indexes left 0, shallow 1, right 2.
  ObjectHelpers() { InActive(left); }

  const Handle<Transform> root = Make("ShopPanel"), left = Make("left", root), deep = Make("twin", left),
                          shallow = Make("twin", root), right = Make("right", root);
};

TEST_F(ObjectHelpers, SearchesDifferInOrder) {
  EXPECT_TRUE(UtilNorra::GetChildBone(root, "twin") == shallow);
  // A depth-first walk meets deep first because left precedes shallow. It gets there through an
  // inactive parent, so hidden branches are searched too.
  EXPECT_TRUE(FindTransform(root->GetGameObject(), "twin") == deep);

  const Handle<ZHelper> marker = deep->GetGameObject()->AddComponent<ZHelper>();
  EXPECT_TRUE(GetComponent(root->GetGameObject(), "twin", "ZHelper") == marker);
  // The first candidate, shallow, has the right name but no such component, so the search moves on
  // to deep.
  EXPECT_TRUE(Find({shallow, deep}, "twin", "ZHelper") == marker);
  // The inactive left and its child are missing, and the others come sorted by name, not in
  // sibling order.
  EXPECT_TRUE(UtilNorra::GetTransformsByName(root->GetGameObject()) == (std::vector{right, shallow}));
}

TEST(ObjectSearches, NamesSortAsAReaderSortsThem) {
  const Handle<Transform> root = GameObject::Create("root")->GetTransform();
  std::vector<std::string> names;
  for (const char* name : {"f", "\u00e9", "a1", "a_", "B"}) GameObject::Create(name, root);
  for (const Handle<Transform> found : UtilNorra::GetTransformsByName(root->GetGameObject())) {
    names.push_back(found->Name());
  }
  EXPECT_THAT(names, testing::ElementsAre("a_", "a1", "B", "\u00e9", "f"));
}

TEST(ObjectSearches, TheParentsOwnTransformIsLeftOutOnce) {
  const auto root = GameObject::Create("root");
  root->AddComponent<ZHelper>();
  root->AddComponent<ZHelper>();
  const Handle<Transform> low = GameObject::Create("low", root->GetTransform())->GetTransform();
  low->GetGameObject()->AddComponent<ZHelper>();
  low->SetPosition({0, -1, 0});
  // The root carries two components and would appear twice; one entry is dropped and the other
  // stays. The order is by rising height, with low at -1 before the root at 0.
  EXPECT_TRUE(UtilNorra::GetTransformsByY<ZHelper>(root) == (std::vector{low, root->GetTransform()}));
}

TEST_F(ObjectHelpers, PathsAndDrawOrder) {
  EXPECT_EQ(UtilNorra::GetGameObjectPath(deep->GetGameObject()), "ShopPanel/left/twin");
  EXPECT_EQ(UtilNorra::GetGameObjectPath(deep->GetGameObject(), root), "left/twin");
  // The dotted path leaves out left, the level between the root and the object.
  EXPECT_EQ(UtilGame::GetPath(deep), "ShopPanel.twin");
  EXPECT_EQ(UtilGame::GetPath(Make("nil", left)), "ShopPanelnil") << "a name that reads as empty takes no separator";
  // Below means later in a depth-first walk: a child comes after its parent, and a later sibling
  // after the whole branch before it. Nothing is below itself.
  EXPECT_TRUE(ExtentionGame::IsBelow(deep, left) && ExtentionGame::IsBelow(right, deep));
  EXPECT_FALSE(ExtentionGame::IsBelow(left, deep) || ExtentionGame::IsBelow(left, left));
}

TEST_F(ObjectHelpers, ChildrenAreShownByIndexAndClearedLater) {
  // Listed children are also switched on, as left was inactive before. The indexes 9 and -1 match
  // no child and are ignored.
  DeactiveChildBut(root, {0, 2, 9, -1});
  EXPECT_TRUE(IsActive(left) && !IsActive(shallow) && IsActive(right));
  ClearChild(root);
  // The children still count until a frame has passed. Afterwards left refers to a destroyed
  // object, and Active must accept that.
  EXPECT_EQ(root->ChildCount(), 3);
  test::StepFrames();
  EXPECT_EQ(root->ChildCount(), 0);
  EXPECT_NO_THROW(Active(left));

  const Handle<Transform> other = Make("other");
  const Handle<Transform> child = Make("child", other);
  Make("grandchild", child);
  Make("second", other);
  // This variant destroys at once, with no frame in between, and the handle to the child turns
  // false.
  ClearChildForEditor(other);
  EXPECT_EQ(other->ChildCount(), 0);
  EXPECT_FALSE(child);
}

TEST_F(ObjectHelpers, ACloneIsShownInThePlaceOfItsTarget) {
  deep->SetLocalPosition({1, 2, 3});
  InActive(right);
  const Handle<Transform> copy = Clone(right, deep);
  // The source was inactive, so the copy is switched on itself; its parent left remains inactive.
  EXPECT_TRUE(copy->Parent() == left && IsActive(copy));
  EXPECT_EQ(copy->Name(), "right");
  EXPECT_EQ(copy->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(ObjectHelpers, InsertingResetsOnlyANewChild) {
  right->GetGameObject()->SetLayer(7);
  left->SetLocalPosition({1, 1, 1});
  // left is already a child of root, so the requested index 2 is ignored and it keeps its place.
  CGameObjectTool::InsertGamejectToParent(left->GetGameObject(), root->GetGameObject(), 2);
  EXPECT_EQ(left->SiblingIndex(), 0);
  CGameObjectTool::InsertGamejectToParent(left->GetGameObject(), right->GetGameObject(), 0);
  EXPECT_EQ(left->LocalPosition(), Vector3(0));
  // The new parent's layer reaches grandchildren too, not just the inserted object.
  EXPECT_EQ(deep->GetGameObject()->Layer(), 7);
}

TEST_F(ObjectHelpers, SetRotationXAndYMoveInTheWorldAndDoNotTurn) {
  root->SetPosition({1, 2, 3});
  left->SetLocalEulerAngles({0, 0, 20});
  SetRotationX(left, 5);
  SetRotationY(left, 6);
  // The values land in the world position: x and y become 5 and 6, and z keeps the 3 that comes
  // from the root.
  EXPECT_EQ(left->Position(), Vector3(5, 6, 3));
  EXPECT_LT(glm::distance(left->EulerAngles(), Vector3(0, 0, 20)), 0.01f);
}

TEST_F(ObjectHelpers, ABoxIncludesItsEdge) {
  const std::vector<Vector2> corners{{2, 0}, {0, 1}};
  // The corners span x from 0 to 2 and y from 0 to 1, in whatever order they are given, and (2, 1)
  // is the far corner itself.
  EXPECT_TRUE(CGameObjectTool::IsContainInRect(corners, {2, 1}));
  EXPECT_FALSE(CGameObjectTool::IsContainInRect(corners, {1, 1.1f}));
  // Five coinciding points contain nothing, not even the point they all share.
  EXPECT_FALSE(CGameObjectTool::IsContainInRect(std::vector<Vector2>(5), {0, 0}));
}

}  // namespace
}  // namespace vorda
