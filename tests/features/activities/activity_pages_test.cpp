// What the activity pages draw for an activity, and again when they are bound to another.
#include <gmock/gmock.h>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_show_config.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/activities/activity_fixed_pages.h"
#include "features/activities/activity_page_view.h"
#include "features/activities/activity_panel.h"
#include "features/activities/activity_root_pages.h"
#include "features/activities/activity_sign_op.h"
#include "features/crafting/smithy/weapon_panel.h"
#include "net/records/activity_records.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/animation/animation_event_controller.h"

namespace vorda {
namespace {

using State = ActivitySignOp::DateSignState;
using testing::ElementsAre;

TEST(ActivityPanelMembers, ScriptsReadAndSetWhetherThePopUpsOpenedItAsAFieldOfItsClass) {
  const engine::Class::Member* flag = engine::ClassOf<ActivityPanel>().FindField("IS_AUTO_TRIGGER");
  ASSERT_NE(flag, nullptr);
  // The same address means that scripts and C++ share one variable; a copy on the script side
  // would drift from it.
  EXPECT_EQ(flag->field->staticAddress, &ActivityPanel::IS_AUTO_TRIGGER);
}

TEST(ActivityPanelMembers, AReturnToStartUpForgetsThatThePopUpsOpenedIt) {
  // The flag is a static member and outlives any panel, so it is ResetGlobals that has to put it
  // back to false.
  ActivityPanel::IS_AUTO_TRIGGER = true;
  engine::ResetGlobals();
  EXPECT_FALSE(ActivityPanel::IS_AUTO_TRIGGER);
}

// Checks that each named method is declared by `Page` itself. FindMethods also reports the class
// that owns what it found; for a method that is merely inherited this would be a base class, and a
// script replacing it there would not be replacing the page's own.
template <class Page>
void ExpectOwnMethods(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    EXPECT_EQ(engine::ClassOf<Page>().FindMethods(name).owner, &engine::ClassOf<Page>()) << name;
  }
}

TEST(ActivityPanelMembers, EachPageOfPicturesHasItsOwnHooksForScriptsToReplace) {
  ExpectOwnMethods<ActivityItemPanelTmp>({"OnReady", "OnShow", "onActive", "OnHide", "onUnActive", "OnDispose",
                                          "GetLayout", "OnSetOperationID", "RefreshImage", "OnPageChangedCallback"});
  ExpectOwnMethods<ActivityHiddenTreasureOp>(
      {"OnReady", "onActive", "OnSetOperationID", "Refresh", "OnPageChangedCallback"});
  ExpectOwnMethods<ActivityEventPvpOp>({"OnReady", "onActive", "OnSetOperationID", "Refresh", "OnPageChangedCallback"});
}

TEST(ActivityPanelMembers, ScriptsReadAndSetTheRecordOfASignInPage) {
  const engine::Class& page = engine::ClassOf<ActivitySignOp>();
  const auto setter = page.FindMethods("SetSignData").methods;
  // Exactly one method goes by the name, so a script's call has no overloads to choose between.
  // The assertion also guards setter[0] below.
  ASSERT_EQ(setter.size(), 1u);
  EXPECT_EQ(setter[0]->Parameters().size(), 1u);
  EXPECT_EQ(page.FindMethods("GetSignData").methods.size(), 1u);
}

TEST(SignInDays, FollowTheRecordOfTheActivity) {
  // Takes the days signed, whether today's sign-in is open and the days begun, and asks for the
  // states of a week of 7. The name has a trailing underscore because `signed` is a keyword.
  const auto states = [](int signed_, bool open, int begun) {
    return ActivitySignOp::SignStates({.SignDay = signed_, .MaxSignDay = begun, .SignFlag = open}, 7);
  };
  EXPECT_THAT(states(0, true, 1), ElementsAre(State::Sign, State::NotSign, State::NotSign, State::NotSign,
                                              State::NotSign, State::NotSign, State::NotSign));
  // Days 1 and 2 are signed and 5 have begun. With no sign-in open, day 3 is the next to make up,
  // 4 and 5 wait behind it, and 6 and 7 have not begun.
  EXPECT_THAT(states(2, false, 5), ElementsAre(State::Signed, State::Signed, State::CanRemedy, State::Remedy,
                                               State::Remedy, State::NotSign, State::NotSign));
  // The same record with today's sign-in open: it goes to day 3, the first unsigned one, and the
  // make-ups move along by a day, so that day 4 can be made up and 5 waits.
  EXPECT_THAT(states(2, true, 5), ElementsAre(State::Signed, State::Signed, State::Sign, State::CanRemedy,
                                              State::Remedy, State::NotSign, State::NotSign));
  // Nothing signed and today's sign-in gone: the first day was missed, not signed.
  EXPECT_THAT(states(0, false, 2), ElementsAre(State::CanRemedy, State::Remedy, State::NotSign, State::NotSign,
                                               State::NotSign, State::NotSign, State::NotSign));
}

TEST(PageStrip, StopsSpreadEvenlyOverTheStripWhateverItsWidth) {
  const Handle<GameObject> object = GameObject::Create<RectTransform>("strip");
  RectTransform::Of(object)->SetSizeDelta({0, 300});  // not laid out yet
  const Handle<ActivityPageView> strip = object->AddComponent<ActivityPageView>();
  strip->InitPageCount(4);
  // Stops are shares of the way and not distances, so a strip that is still 0 wide gets them
  // right: page i of 4 stands at i / 3.
  EXPECT_THAT(strip->posList, ElementsAre(0, testing::FloatEq(1 / 3.0f), testing::FloatEq(2 / 3.0f), 1));
  // A single page would make that divisor 0, so it is a case of its own.
  strip->InitPageCount(1);
  EXPECT_THAT(strip->posList, ElementsAre(0, 1)) << "one page still has both ends";
}

TEST(PageDots, TheTemplateDotHidesWhenTheIndicatorStartsAndCopiesShowOnePerPage) {
  const Handle<GameObject> bar = GameObject::Create<RectTransform>("dots");
  // Kept inactive while it is put together, so that the indicator does not start before its
  // TemplatePoint is set.
  bar->SetActive(false);
  const Handle<ActivityDotPoint> dot =
      GameObject::Create<RectTransform>("dot", bar->GetTransform())->AddComponent<ActivityDotPoint>();
  const Handle<ActivityDotIndicator> dots = bar->AddComponent<ActivityDotIndicator>();
  dots->TemplatePoint = dot;
  bar->SetActive(true);
  EXPECT_TRUE(dot->GetGameObject()->IsActiveSelf()) << "made, not started";
  // Starting happens in the frame after activation, and that is when the template dot is hidden.
  test::StepFrames(1);
  EXPECT_FALSE(dot->GetGameObject()->IsActiveSelf());

  dots->SetCount(3);
  EXPECT_EQ(dots->Count(), 3);
  // Three copies and the hidden template make four children.
  EXPECT_EQ(bar->GetTransform()->Children().size(), 4u);
  dots->SetCount(1);
  EXPECT_EQ(bar->GetTransform()->Children().size(), 4u) << "the hidden copies wait to be used again";
}

/// Activity 7 has two display rows, the first of them with a help text; activity 9 has three pictures, and only its
/// second row has a help text.
class ReboundPages : public testing::Test {
 protected:
  template <class Page>
  Handle<Page> Open() {
    // Opens the page and steps two frames before handing it over, so that it has been set up by
    // the time a test binds it to an activity.
    const Handle<Page> page = ui->OpenWindow<Page>();
    test::StepFrames(2);
    return page;
  }

  // Members are built in the order they are declared, so the UI is running before the player logs
  // in.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(ReboundPages, APageOfPicturesTakesTheHelpOfEachActivity) {
  const Handle<ActivityEventPvpOp> page = Open<ActivityEventPvpOp>();
  // This binding turns the help button on for activity 9, so the binding to 7 below has to turn it
  // off again.
  page->SetOperationID(9);
  EXPECT_TRUE(page->btnHelp->Source()->IsActiveSelf());
  // The vector is a copy, but its elements point at the rows of the table itself, so clearing Tips
  // here changes what the page will read.
  for (OperationShowConfig* row :
       OperationShowConfig::GetOperationShowConfig(7).value_or(std::vector<OperationShowConfig*>{}))
    row->Tips.clear();
  page->SetOperationID(7);
  EXPECT_FALSE(page->btnHelp->Source()->IsActiveSelf()) << "activity 7 has no help left to show";
}

TEST_F(ReboundPages, APageOfPicturesWithoutAHelpRowLeavesTheHelpButtonAsItsTemplateHasIt) {
  for (OperationShowConfig* row :
       OperationShowConfig::GetOperationShowConfig(7).value_or(std::vector<OperationShowConfig*>{}))
    row->Tips.clear();
  const Handle<ActivityHiddenTreasureOp> page = Open<ActivityHiddenTreasureOp>();
  // Read before any activity is bound, as the state the template gives the button. A first binding
  // without help must neither show nor hide it.
  const bool asTemplate = page->btnHelp->Source()->IsActiveSelf();
  page->SetOperationID(7);
  EXPECT_EQ(page->btnHelp->Source()->IsActiveSelf(), asTemplate);
  // Where the template shows the button, this hides it, so that being shown afterwards is the
  // doing of the binding to 9.
  page->btnHelp->Source()->SetActive(!asTemplate);
  page->SetOperationID(9);
  EXPECT_TRUE(page->btnHelp->Source()->IsActiveSelf()) << "the second row's help";
}

TEST_F(ReboundPages, AStripOfPicturesIsAsWideAsEachPageOnAWideScreenTooAndLeavesThePagesAsTheTemplateHasThem) {
  Screen::Resize(2160, 1080);
  const Handle<ActivityItemPanelTmp> page = Open<ActivityItemPanelTmp>();
  const Handle<engine::ScrollView> strip = page->ScrollView->GetComponent<engine::ScrollView>();
  const float width = strip->GetComponent<RectTransform>()->Size().x;
  for (const Handle<Transform> shown : strip->content->Children()) {
    // SizeDelta is the size as authored, relative to the anchors. It has to stay at the template's
    // value while the size that results from the layout fills the strip.
    EXPECT_EQ(shown.As<RectTransform>()->SizeDelta(), Vector2(946, 610)) << shown->GetGameObject()->Name();
    // Stops are spread evenly over the way the strip can scroll. With n pages as wide as the strip
    // that way is n - 1 widths, so each stop falls on the start of a page; pages of another width
    // would come to rest off their edges.
    EXPECT_FLOAT_EQ(shown.As<RectTransform>()->Size().x, width) << "the stops lie on the pages";
  }
  // The screen's size is shared by the whole program, so it is put back for the tests that follow.
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST_F(ReboundPages, APageOfPicturesWithoutAHelpButtonStillDrawsItsStrip) {
  const Handle<ActivityHiddenTreasureOp> page = Open<ActivityHiddenTreasureOp>();
  // Activity 9 has a help text, so binding does reach for the button. Its absence must not keep
  // the pictures from being drawn.
  page->btnHelp = nullptr;
  page->SetOperationID(9);
  EXPECT_TRUE(page->BgImage2->GetSprite()) << "the second row's picture";
}

TEST_F(ReboundPages, APageOfPicturesForAnActivityWithoutDisplayRowsOffersNoFurtherWays) {
  // The activity has three jumps but no display rows at all, which is told apart from an empty
  // list by nullopt. Jumps alone do not bring up the further buttons.
  ASSERT_EQ(OperationShowConfig::GetOperationShowConfig(10), std::nullopt);
  OperationConfig::_()->GetData(10)->JumpList = {7, 1, 4};
  const Handle<ActivityEventPvpOp> page = Open<ActivityEventPvpOp>();
  page->SetOperationID(10);
  EXPECT_FALSE(page->btnGoto1->Source()->IsActiveSelf());
  EXPECT_FALSE(page->btnGoto2->Source()->IsActiveSelf());
}

TEST_F(ReboundPages, APageOfPicturesShowsItsFurtherWaysAsItsTemplateHasThemUntilAJumpCallsForThem) {
  // A second copy of the template, bound to no activity, shows how the two further buttons are
  // authored: hidden.
  const Handle<GameObject> authored =
      AssetBundleManager::Instance()->InstantiatePrefab("UIMain/Panels/ActivityEventPvpOp");
  EXPECT_FALSE(authored->FindChild("btnGoto1")->IsActiveSelf());
  EXPECT_FALSE(authored->FindChild("btnGoto2")->IsActiveSelf());
  // The single jump goes to btnGoto, which leaves none for btnGoto1 and btnGoto2.
  OperationConfig::_()->GetData(6)->JumpList = {7};
  const Handle<ActivityEventPvpOp> page = Open<ActivityEventPvpOp>();
  page->SetOperationID(6);
  EXPECT_TRUE(page->btnGoto->Source()->IsActiveSelf());
  EXPECT_FALSE(page->btnGoto1->Source()->IsActiveSelf());
  EXPECT_FALSE(page->btnGoto2->Source()->IsActiveSelf());
}

TEST_F(ReboundPages, APageOfPicturesLeavesTheFurtherWaysThatNoJumpCallsForAsItsTemplateHasThem) {
  OperationConfig::_()->GetData(6)->JumpList = {7};
  const Handle<ActivityEventPvpOp> page = Open<ActivityEventPvpOp>();
  page->btnGoto1->Source()->SetActive(true);  // as a template may show them
  page->btnGoto2->Source()->SetActive(true);
  // One jump calls for neither further button. Binding hides what an earlier binding showed, but
  // here there was none, so both stay as they were set.
  page->SetOperationID(6);
  EXPECT_TRUE(page->btnGoto1->Source()->IsActiveSelf());
  EXPECT_TRUE(page->btnGoto2->Source()->IsActiveSelf());
}

TEST_F(ReboundPages, APageKeepsNoWayOnwardsOfTheActivityBefore) {
  OperationConfig::_()->GetData(6)->JumpList = {7, 1, 4};
  const Handle<ActivityEventPvpOp> page = Open<ActivityEventPvpOp>();
  // Reads the three buttons afresh at each call, in the order in which jumps are dealt to them.
  const auto shown = [&] {
    return std::vector<bool>{page->btnGoto->Source()->IsActiveSelf(), page->btnGoto1->Source()->IsActiveSelf(),
                             page->btnGoto2->Source()->IsActiveSelf()};
  };
  page->SetOperationID(6);
  EXPECT_THAT(shown(), ElementsAre(true, true, true));
  page->SetOperationID(9);  // leads nowhere
  // All three were shown by the binding to activity 6, so all three have to go, unlike buttons
  // that were shown from the start.
  EXPECT_THAT(shown(), ElementsAre(false, false, false));
  // Changed between two bindings: the list is read when an activity is bound, so two jumps now
  // show two buttons, and the third does not come back from the first time.
  OperationConfig::_()->GetData(6)->JumpList = {7, 1};
  page->SetOperationID(6);
  EXPECT_THAT(shown(), ElementsAre(true, true, false));
}

TEST_F(ReboundPages, APageLeavesItsGoToButtonAsItsTemplateHasItForAnActivityThatLeadsNowhere) {
  // The case depends on the activity having no jump, so the configuration is checked before the
  // page is opened.
  ASSERT_TRUE(OperationConfig::_()->GetData(9)->JumpList.empty());
  const Handle<ActivityEventPvpOp> page = Open<ActivityEventPvpOp>();
  page->btnGoto->Source()->SetActive(true);  // as a template may show it
  page->SetOperationID(9);
  EXPECT_TRUE(page->btnGoto->Source()->IsActiveSelf());
}

TEST_F(ReboundPages, ThreePicturesAreDrawnForTheActivityThatHasThem) {
  const Handle<ActivityItemPanelTmp> page = Open<ActivityItemPanelTmp>();
  // Leaving off early for want of rows must not stop the next binding from drawing.
  page->SetOperationID(7);  // two rows: too few to draw
  page->SetOperationID(9);
  const std::vector<OperationShowConfig*> rows =
      OperationShowConfig::GetOperationShowConfig(9).value_or(std::vector<OperationShowConfig*>{});
  // The third picture is the one that activity 7 had no row for. The expected sprite is loaded the
  // same way from the third row's path.
  EXPECT_EQ(page->BgImage3->GetSprite(), UtilGame::LoadAtlasSprite(page->BgImage3, rows[2]->ImagePath));
}

TEST_F(ReboundPages, TheWeaponsButtonOfAPageOfThreePicturesOpensTheRackAndItsWayBackReturns) {
  const Handle<ActivityItemPanelTmp> page = Open<ActivityItemPanelTmp>();
  page->SetOperationID(9);
  // A tap goes to a place on the screen, so the bound page gets a frame to settle its layout
  // first.
  test::StepFrames();
  test::TapOn(page->btnGoto12->GetButton());
  test::StepFrames();
  const Handle<WeaponPanel> rack = CBGameUIManager::Instance()->GetPanel<WeaponPanel>();
  // The rack is used in the lines below, so the test ends here if it did not open.
  ASSERT_TRUE(rack);
  EXPECT_TRUE(page) << "the page stays beneath";
  test::TapOn(rack->btnBack->GetButton());
  test::StepFrames();
  // The rack has to be gone, and not merely hidden behind the page.
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<WeaponPanel>());
  EXPECT_TRUE(page);
}

/// The go-to buttons shown on each page of the strip, in page order.
std::vector<std::vector<bool>> ButtonsShown(Handle<ActivityMultiPagePanel> page) {
  std::vector<std::vector<bool>> shown;
  // The page's views are siblings of m_rootView, so they are reached through its parent. The
  // inactive ones are left out below, and the result has one entry for each page shown.
  const Handle<Transform> pages = page->m_rootView->GetTransform()->Parent();
  for (const Handle<Transform> view : pages->Children()) {
    if (!view->GetGameObject()->IsActiveSelf()) continue;
    shown.emplace_back();
    for (const char* button : {"m_btnGoto1", "m_btnGoto2", "m_btnGoto3"}) {
      shown.back().push_back(view->GetGameObject()->FindChild(button)->IsActiveSelf());
    }
  }
  return shown;
}

TEST_F(ReboundPages, TheRowsOfAnActivityShareItsJumpsOutInOrder) {
  // Activity 7 has two rows, each with a title for its first button; the first row titles its second button too.
  OperationShowConfig::GetOperationShowConfig(7)->front()->BtnTitle2 = "activity_go";
  // A reference, so that each change to JumpList is made in the table that the page reads when it
  // is bound.
  OperationConfig& activity = *OperationConfig::_()->GetData(7);
  activity.JumpList = {7, 1, 4};
  const Handle<ActivityMultiPagePanel> page = Open<ActivityMultiPagePanel>();
  page->SetOperationID(7);
  // The first row has titles for two buttons and takes jumps 7 and 1; the second has a title for
  // one and takes 4.
  EXPECT_THAT(ButtonsShown(page), ElementsAre(ElementsAre(true, true, false), ElementsAre(true, false, false)));
  // The backing of the dots grows with the pages: two pages at 40 each and 70 besides make 150.
  EXPECT_EQ(page->pointbg->SizeDelta().x, 2 * 40 + 70);

  // One jump: the first row's first button takes it; a second button shows with its title alone, a first does not.
  activity.JumpList = {7};
  // Goes by way of activity 9, so that the page is bound to 7 anew after its jumps have changed.
  page->SetOperationID(9);
  page->SetOperationID(7);
  // The second row's first button has a title too, but the only jump is spent, so it stays hidden.
  EXPECT_THAT(ButtonsShown(page), ElementsAre(ElementsAre(true, true, false), ElementsAre(false, false, false)));
}

class SignInPage : public ReboundPages {};

TEST_F(SignInPage, AMakeUpIsPricedByTheRecordThatHoldsNow) {
  store->SignOpDataList = {{.OpID = 8, .SignDay = 1, .MaxSignDay = 4}};
  const Handle<ActivitySignOp> page = Open<ActivitySignOp>();
  page->SetOperationID(8);
  // A login while the page is open brings the record anew: two days have been made up since.
  store->SignOpDataList = std::vector<Game::OpSignData>{{.OpID = 8, .SignDay = 2, .MaxSignDay = 4, .RemedyNum = 2}};
  page->FreshRemedyTips(nullptr);
  EXPECT_EQ(page->txtRemedyCost->GetText(), _ToI18nFormate("ActivityRemedyNeedCount", 30)) << "the third make-up's";
}

TEST_F(SignInPage, EachDayShowsWhatItsStateAsksAndEveryDayAnswersATap) {
  // One day signed out of three begun gives the states Signed, CanRemedy and Remedy, and NotSign
  // for the days after them.
  store->SignOpDataList = {{.OpID = 8, .SignDay = 1, .MaxSignDay = 3}};
  const Handle<ActivitySignOp> page = Open<ActivitySignOp>();
  page->SetOperationID(8);
  const auto days = page->gridDayReward1Week->GetItemList();
  ASSERT_EQ(days.size(), 7u) << "five days and two that fill the week";
  // Takes its argument as auto because the parts are widgets of different types; those that are
  // game objects already are asked directly below.
  const auto shown = [&](const auto& part) { return part->GetGameObject()->IsActiveSelf(); };
  std::vector<std::vector<bool>> looks;
  for (const auto& day : days) {
    // The order is: received mark, background of a begun day, make-up button, plain background,
    // day number, and the button that takes the tap. The last is shown in all seven cells, while
    // the day number is missing from the two that fill the week.
    looks.push_back({shown(day->imgReceived), day->imgBgYes->IsActiveSelf(),
                     day->btnCanRemedy->Source()->IsActiveSelf(), day->imgBgNo->IsActiveSelf(), shown(day->txtDay),
                     day->btnRemedy->Source()->IsActiveSelf()});
  }
  // Signed, can be made up, must wait, not begun, not begun, and the two that fill the week.
  EXPECT_THAT(
      looks,
      ElementsAre(ElementsAre(true, true, false, true, true, true), ElementsAre(false, true, true, true, true, true),
                  ElementsAre(false, true, false, true, true, true), ElementsAre(false, false, false, true, true, true),
                  ElementsAre(false, false, false, true, true, true),
                  ElementsAre(false, false, false, true, false, true),
                  ElementsAre(false, false, false, true, false, true)));
}

}  // namespace
}  // namespace vorda
