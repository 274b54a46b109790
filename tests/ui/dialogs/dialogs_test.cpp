/*
 * Opens the game's dialogs, tips and info panels through their static Show functions and checks
 * what they display, which callbacks run and when they close. Callbacks made by Note append a word
 * to `heard`, so that list is the order of the answers. Panels are looked up again after each
 * step, and a null handle means closed. Time matters in many cases: frames are stepped for
 * openings and timers, while the server's clock is moved for rules that hold until midnight.
 */
#include <gmock/gmock.h>

#include "core/ports.h"
#include "core/time/date_time.h"
#include "core/time/util_time.h"
#include "core/util/preferences.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_detail_configs.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "script/vorda_lua.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "support/warnings.h"
#include "ui/dialogs/choice_dialogs.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/skill_tips_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/info_tips_panels.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public testing::Test {
 protected:
  // The member initializer of `ui` runs before this body, so the UI has started by the time the
  // player logs in.
  Dialogs() { test::LogInAs(test::SampleSnapshot("veteran")); }

  // Looks up a panel without opening it; the tests read a null handle as a closed panel.
  template <class T>
  Handle<T> Open() const {
    return ui->GetPanel<T>();
  }

  /// Taps a button of the panel once its opening has played.
  void Tap(Handle<CBBridgeButton> button) {
    // A tap during the opening could miss a button that is still moving, hence the wait; the step
    // afterwards lets the answer and any closing take effect.
    test::StepFrames(20);
    test::TapOn(button->GetButton());
    test::StepFrames();
  }

  /// Moves the server's clock to that local time of the day of the snapshot.
  static void SetClock(int dayOffset, int hour, int minute) {
    const auto store = PlayerResources::Instance();
    // The day is taken from the store's clock as it stands now, so after a move to the next day an
    // offset of 0 means that next day. SetClock(1, 0, 1) gives one minute past the coming
    // midnight.
    const DateTime now = store->Now();
    const DateTime wanted =
        DateTime(now.Year(), now.Month(), now.Day()).AddDays(dayOffset).AddHours(hour).AddMinutes(minute);
    store->SetSeverTime(UtilTime::DateTimeToUnixTimestamp(wanted));
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  std::vector<std::string> heard;
  // The action keeps its own copy of the word but writes into this fixture, so it must not run
  // after the test has ended.
  Action<> Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
};

TEST_F(Dialogs, ADialogTickedForTodayRunsOkUntilMidnight) {
  SetClock(0, 23, 58);
  DialogPanel::Show("Retreat?", "", "", Note("ok"), Note("cancel"), "retreat");
  const auto dialog = Open<DialogPanel>();
  ASSERT_TRUE(dialog && dialog->Tips->GetGameObject()->IsActiveSelf());
  // The tick counts even though the dialog is then cancelled: the next show under "retreat" takes
  // OK for granted.
  dialog->Tips->SetIsOn(true);
  Tap(dialog->btnCancel);
  EXPECT_THAT(heard, ElementsAre("cancel"));
  EXPECT_FALSE(Open<DialogPanel>());

  SetClock(0, 23, 59);
  DialogPanel::Show("Retreat?", "", "", Note("ok"), Note("cancel"), "retreat");
  // Show runs the OK action itself and opens nothing, so "ok" is heard without a tap.
  EXPECT_THAT(heard, ElementsAre("cancel", "ok"));
  EXPECT_FALSE(Open<DialogPanel>());

  // Only three minutes after the tick, but on another date, so the question comes back.
  SetClock(1, 0, 1);
  DialogPanel::Show("Retreat?", "", "", Note("ok"), Note("cancel"), "retreat");
  ASSERT_TRUE(Open<DialogPanel>());
  // Ticked and unticked again: the next show asks once more.
  Open<DialogPanel>()->Tips->SetIsOn(true);
  Open<DialogPanel>()->Tips->SetIsOn(false);
  Tap(Open<DialogPanel>()->btnOk);
  DialogPanel::Show("Retreat?", "", "", Note("ok"), Note("cancel"), "retreat");
  EXPECT_TRUE(Open<DialogPanel>());
}

TEST_F(Dialogs, NoSkipKeyMeansNoToggle) {
  // All three texts count as no key. The dialog is never closed between the turns, so the later
  // shows land on the open one.
  for (const char* key : {"", "nil", "null"}) {
    DialogPanel::Show("Feed her?", "", "", Note("ok"), nullptr, key);
    ASSERT_TRUE(Open<DialogPanel>()) << key;
    EXPECT_FALSE(Open<DialogPanel>()->Tips->GetGameObject()->IsActiveSelf()) << key;
    // The key is kept as given: a script that ticks the hidden toggle records under it.
    Open<DialogPanel>()->Tips->SetIsOn(true);
    EXPECT_TRUE(UtilNorra::HasKey(key)) << key;
  }
}

TEST_F(Dialogs, OnlyAnAbsentCaptionWithNoActionHidesItsButton) {
  // The first caption is absent and its action is null; both are needed for the button to go.
  DialogPanel::Show("Gone.", std::nullopt, "Close", nullptr, nullptr, "");
  auto dialog = Open<DialogPanel>();
  EXPECT_FALSE(dialog->btnOk->Source()->IsActiveSelf());
  // The button that is left alone moves to the middle.
  EXPECT_EQ(dialog->btnCancel->GetRectTransform()->AnchoredPosition().x, 0);
  EXPECT_EQ(dialog->btnCancel->text->GetText(), "Close");

  // An open dialog is reused, and shows both buttons again where the template has them.
  DialogPanel::Show("Sure?", "", "", Note("ok"), nullptr, "");
  EXPECT_TRUE(dialog->btnOk->Source()->IsActiveSelf());
  // Cancel has no action here either, but its caption is empty and not absent, so the button
  // stays.
  EXPECT_TRUE(dialog->btnCancel->Source()->IsActiveSelf());
  EXPECT_EQ(dialog->btnCancel->GetRectTransform()->AnchoredPosition().x, -130);
  // A button without an action still closes the dialog and calls nothing.
  Tap(dialog->btnCancel);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(Open<DialogPanel>());
}

TEST_F(Dialogs, TheShortFormShowsTheTemplatesTwoButtonsAgainInADialogANoticeLeftOpen) {
  DialogPanel::Show("Gone.", std::nullopt, "Close", nullptr, nullptr, "");
  EXPECT_FALSE(Open<DialogPanel>()->btnOk->Source()->IsActiveSelf());
  // The short form passes no captions. The open dialog must lose the "Close" left by the notice
  // and read "Cancel" again.
  DialogPanel::Show("Feed her?", Note("ok"), nullptr);
  EXPECT_TRUE(Open<DialogPanel>()->btnOk->Source()->IsActiveSelf());
  EXPECT_EQ(Open<DialogPanel>()->btnCancel->text->GetText(), "Cancel");
  Tap(Open<DialogPanel>()->btnOk);
  EXPECT_THAT(heard, ElementsAre("ok"));
}

TEST_F(Dialogs, ADialogShownFromItsOwnButtonStays) {
  // The action shows a second question while the first one's tap is still being handled. Closing
  // the panel after the action would take the new question away with it.
  DialogPanel::Show("First?", Action<>([this] {
                      heard.push_back("first");
                      DialogPanel::Show("Second?", Note("second"), nullptr);
                    }),
                    nullptr);
  Tap(Open<DialogPanel>()->btnOk);
  ASSERT_TRUE(Open<DialogPanel>());
  EXPECT_EQ(Open<DialogPanel>()->txtContent->GetText(), "Second?");
  Tap(Open<DialogPanel>()->btnOk);
  // Each action ran once: the second tap did not reach the first question's action.
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  EXPECT_FALSE(Open<DialogPanel>());
}

TEST_F(Dialogs, APurchaseShowsWhatIsHeldBeforeAndAfter) {
  // The caller works out both amounts as text; the panel shows "160" and "60" as they are given.
  ReconfirmPanel::Show("Buy two?", "160", "60", Note("ok"), nullptr, true);
  const auto dialog = Open<ReconfirmPanel>();
  EXPECT_EQ(dialog->txtBeforeBuy->GetText(), "160");
  EXPECT_EQ(dialog->txtAfterBuy->GetText(), "60");
  EXPECT_TRUE(dialog->txtTips->IsActiveSelf());
  EXPECT_FALSE(dialog->Tips->GetGameObject()->IsActiveSelf());
  Tap(dialog->btnOk);
  EXPECT_THAT(heard, ElementsAre("ok"));
}

TEST_F(Dialogs, ADecompositionTickedIsNotAskedAgainThatDay) {
  // Show tells whether it asked: true when the dialog is up, false when an earlier tick made it
  // run OK directly.
  EXPECT_TRUE(DecomposeDialog2::Show(Note("ok"), Note("cancel"), "Melt it?", true, "melt"));
  auto dialog = Open<DecomposeDialog2>();
  // Both places are read before the next show, since that one swaps them.
  const Vector2 okPlace = dialog->btnOk->GetRectTransform()->AnchoredPosition();
  const Vector2 cancelPlace = dialog->btnCancel->GetRectTransform()->AnchoredPosition();
  // Shown again on the open dialog with a text: the buttons trade places back, and its Cancel stays without a new one.
  EXPECT_TRUE(DecomposeDialog2::Show(Note("ok"), nullptr, "Melt it?", true, "melt"));
  EXPECT_EQ(dialog->btnOk->GetRectTransform()->AnchoredPosition(), cancelPlace);
  EXPECT_EQ(dialog->btnCancel->GetRectTransform()->AnchoredPosition(), okPlace);
  // Scripts read the question under the name of its text in the template.
  VordaLua::Globals().Set("dialog", dialog);
  EXPECT_EQ(VordaLua::DoString("return dialog._txt_DecomposeDialog2:GetText()").front().As<std::string>(), "Melt it?");
  dialog->Tips->SetIsOn(true);
  Tap(dialog->btnCancel);
  // The second show passed no cancel action, so the one from the first show is still what answers.
  EXPECT_THAT(heard, ElementsAre("cancel"));
  heard.clear();

  // "melt" was ticked above, so OK runs at once although the dialog had been cancelled.
  EXPECT_FALSE(DecomposeDialog2::Show(Note("ok"), nullptr, "", true, "melt"));
  EXPECT_THAT(heard, ElementsAre("ok"));
  // With the flag off the recorded tick is passed over: the dialog asks again and does not offer
  // the toggle.
  EXPECT_TRUE(DecomposeDialog2::Show(Note("ok"), nullptr, "", false, "melt"));
  EXPECT_FALSE(Open<DecomposeDialog2>()->Tips->GetGameObject()->IsActiveSelf());
  // Midnight itself already belongs to the next day, so the tick no longer holds.
  SetClock(1, 0, 0);
  EXPECT_TRUE(DecomposeDialog2::Show(Note("ok"), nullptr, "", true, "melt"));
}

TEST_F(Dialogs, TheSmallerDialogsAnswerWithTheirOwnActions) {
  std::vector<bool> changes;
  DialogTogglePanel::Show(
      "Auto?", "Every time", true, [&changes](bool on) { changes.push_back(on); }, Note("ok"), nullptr);
  const auto toggle = Open<DialogTogglePanel>();
  EXPECT_TRUE(toggle->tglTips->IsOn());
  // Setting the toggle to its first state must not count as a change by the player.
  EXPECT_TRUE(changes.empty());
  toggle->tglTips->SetIsOn(false);
  EXPECT_THAT(changes, ElementsAre(false));
  Tap(toggle->btnOk);

  DialogDownload::Show(1536, Note("later"), Note("download"));
  // 1536 / 1024 = 1.5, written with two decimals.
  EXPECT_EQ(Open<DialogDownload>()->txtSize->GetText(), "1.50K");
  Tap(Open<DialogDownload>()->btnRight);

  DialogSelectPanel::Show("Path", "Which way?", "Left", "Right", Note("left"), Note("right"));
  EXPECT_EQ(Open<DialogSelectPanel>()->txtLeftName->GetText(), "Left");
  // The background, beside the dialog.
  test::StepFrames(20);
  // Screen points count from the lower-left corner, so this one lies near the edge of the screen.
  test::Tap({20, 20});
  test::StepFrames();
  EXPECT_FALSE(Open<DialogSelectPanel>());

  DialogDynamic::Show("Bind?", "No", Note("no"), "Yes", Note("yes"));
  EXPECT_EQ(Open<DialogDynamic>()->txtRight->GetText(), "Yes");
  Tap(Open<DialogDynamic>()->btnLeft);
  // The tap on the background added neither "left" nor "right": it closes the choice without
  // answering it.
  EXPECT_THAT(heard, ElementsAre("ok", "download", "no"));
}

TEST_F(Dialogs, AToastGrowsWithItsTextAndGoesOnATap) {
  TipsToolPanel::Show("Hi!", -1);
  const auto toast = Open<TipsToolPanel>();
  // The width the template gives the text is the lower bound for the cases below.
  const float authored = toast->message->GetWidth();
  const float fontSize = static_cast<float>(toast->message->FontSize());
  // Makes sure that three characters fit into the template's width, or the "Hi!" case would prove
  // nothing.
  ASSERT_GT(authored, 3 * fontSize);
  // A square of the font's size for each UTF-16 unit of the text, from the template's width up to the screen's; the
  // background is 200 wider.
  const std::string kana =
      "\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f\u3051\u3053\u3055\u3057\u3059\u305b\u305d\u305f\u3061\u3064"
      "\u3066\u3068";
  struct Case {
    std::string text;
    float width;
  };
  // The cases run from narrow to wide because the open toast never shrinks. Twenty kana count as
  // 20 units, not as their bytes in UTF-8, and 500 letters stop at the screen's width.
  for (const Case& c : std::vector<Case>{{"Hi!", authored},
                                         {kana, 20 * fontSize},
                                         {std::string(30, 'w'), 30 * fontSize},
                                         {std::string(500, 'w'), static_cast<float>(Screen::Width())}}) {
    TipsToolPanel::Show(c.text, -1);
    EXPECT_FLOAT_EQ(toast->message->GetWidth(), c.width) << c.text;
    EXPECT_FLOAT_EQ(toast->bg->GetRectTransform()->SizeDelta().x, c.width + 200) << c.text;
  }
  // The open toast is reused and only ever grows, its background with its text.
  TipsToolPanel::Show("Hi!", -1);
  EXPECT_FLOAT_EQ(toast->message->GetWidth(), static_cast<float>(Screen::Width()));
  EXPECT_FLOAT_EQ(toast->bg->GetRectTransform()->SizeDelta().x, static_cast<float>(Screen::Width()) + 200);
  Tap(toast->screenBtn);
  EXPECT_FALSE(Open<TipsToolPanel>());
}

TEST_F(Dialogs, FloatingTipsCloseTheirPanelAfterTheLast) {
  PopTipsPanel::Show("one", Note("one"));
  // Half a second keeps the two tips apart, so that the first can end while the second still
  // shows.
  test::StepSeconds(0.5);
  PopTipsPanel::Show("two", Note("two"));
  EXPECT_FALSE(Open<PopTipsPanel>()->tipTemplate->GetGameObject()->IsActiveSelf()) << "only its copies show";
  ASSERT_TRUE(test::StepUntil([this] { return heard.size() == 1; }));
  // The first tip is over and its action has run, but the panel has to stay for the second.
  EXPECT_TRUE(Open<PopTipsPanel>());
  ASSERT_TRUE(test::StepUntil([this] { return !Open<PopTipsPanel>(); }));
  EXPECT_THAT(heard, ElementsAre("one", "two"));

  PopTipsPanel::ShowList({"a"}, Note("list of one"));
  // A tip lasts about a second and a half: nothing new is heard after 1.45 seconds, and the action
  // has run by 1.55.
  test::StepSeconds(1.45);
  EXPECT_EQ(heard.size(), 2u);
  test::StepSeconds(0.1);
  EXPECT_EQ(heard.back(), "list of one");
  EXPECT_FALSE(Open<PopTipsPanel>());
}

TEST_F(Dialogs, EveryFloatingTipRisesFromThePatternsPlace) {
  const auto heights = [this] {
    std::vector<float> shown;
    for (const Handle<Transform> tip : Open<PopTipsPanel>()->tipTemplate->GetTransform()->Parent()->Children()) {
      // The hidden pattern is a sibling of its copies, so only active objects are measured.
      if (tip->GetGameObject()->IsActiveSelf()) shown.push_back(tip->LocalPosition().y);
    }
    return shown;
  };
  PopTipsPanel::ShowList({"Health +1%", "Attack +1%"}, nullptr);
  test::StepSeconds(0.5);
  PopTipsPanel::Show("Guard +1%", nullptr);
  // Right after the third show two copies are active, both at 80. After 1.1 more seconds all three
  // stand at 80: the tips share one place and are not stacked.
  EXPECT_THAT(heights(), ElementsAre(80, 80));
  test::StepSeconds(1.1);
  EXPECT_THAT(heights(), ElementsAre(80, 80, 80));
  ASSERT_TRUE(test::StepUntil([this] { return !Open<PopTipsPanel>(); }));
}

TEST_F(Dialogs, CollectionCardsStackOnceEachAndAnUnknownOneKeepsItsPlaceAndThePanel) {
  // Must exist before the first show, since it hears only what is logged while it lives.
  const test::WarningLog warnings;
  // The repeated 2 gives no second card, and 999 has no entry to show. Five calls therefore make
  // four cards.
  for (const int id : {2, 2, 3, 999, 4}) CollectTipsPanel::Show(id, Note(std::to_string(id)));
  test::StepSeconds(0.7);
  const auto panel = Open<CollectTipsPanel>();
  std::vector<float> heights;
  std::vector<bool> shown;
  for (const Handle<Transform> card : panel->obj->Children()) {
    heights.push_back(card->LocalPosition().y);
    shown.push_back(card->GetGameObject()->IsActiveSelf());
  }
  // Cards stand 130 apart in the order shown; 999 keeps the third place at -260 though it is
  // hidden, so 4 goes to -390.
  EXPECT_THAT(heights, ElementsAre(0, -130, -260, -390));
  EXPECT_THAT(shown, ElementsAre(true, true, false, true)) << "the unknown tip's card has nothing to show";
  EXPECT_FALSE(panel->tipTemplate->GetGameObject()->IsActiveSelf()) << "the pattern itself stays hidden";
  // Scripts find the routine of each id under the panel's field.
  const engine::Class& tips = engine::ClassOf<CollectTipsPanel>();
  const engine::Class::Member* routines = tips.FindField("diclist");
  ASSERT_TRUE(routines);
  // The address comes untyped from the reflection, so the map type named here must match the
  // field's declared type exactly.
  const auto& byID = *static_cast<const std::map<int, RoutineHandle>*>(routines->AddressIn({&tips, panel.Get()}));
  EXPECT_THAT(byID, testing::Each(testing::Key(testing::AnyOf(2, 3, 999, 4))));
  EXPECT_EQ(byID.size(), 4u);
  // Three and not four: the action of the unknown id does not run.
  ASSERT_TRUE(test::StepUntil([this] { return heard.size() == 3; }));
  EXPECT_THAT(heard, ElementsAre("2", "3", "4"));
  test::StepSeconds(1);
  EXPECT_TRUE(Open<CollectTipsPanel>()) << "the unknown tip is still counted";
  EXPECT_THAT(warnings.messages, IsEmpty());
}

TEST(CollectTipsMembers, EachCardsRoutineIsMadeByThePanelItselfFromTheIdAndTheCallback) {
  const engine::Class::Overloads found = engine::ClassOf<CollectTipsPanel>().FindMethods("ShowTips");
  // Lookup by name gives every overload; exactly one is expected, so a caller that goes by the
  // name cannot get another.
  ASSERT_EQ(found.methods.size(), 1u);
  const engine::Method& showTips = *found.methods.front();
  EXPECT_FALSE(showTips.Is(engine::Method::kStatic));
  ASSERT_EQ(showTips.Parameters().size(), 2u);
  // Type descriptors are compared by address, so this asks for the very type and not one that
  // converts to it.
  EXPECT_EQ(showTips.Parameters()[0].type, &engine::TypeOf<int>());
  EXPECT_EQ(showTips.Parameters()[1].type, &engine::TypeOf<Action<>>());
}

TEST_F(Dialogs, TheSpinnerWaitsHalfASecond) {
  PlayerNetWorkBusying::Show(false);
  const auto blocker = Open<PlayerNetWorkBusying>();
  // Hidden at 0.4 seconds and visible at 0.6, which puts the half second in between.
  test::StepSeconds(0.4);
  EXPECT_FALSE(blocker->btnBlank->GetGameObject()->IsActiveSelf());
  test::StepSeconds(0.2);
  EXPECT_TRUE(blocker->btnBlank->GetGameObject()->IsActiveSelf());

  PlayerNetWorkPanel::Show("Lost.", Note("ok"), nullptr);
  // The message about the lost connection puts the spinner away by itself.
  EXPECT_FALSE(blocker->HasShow());
  Tap(Open<PlayerNetWorkPanel>()->btnBlank);
  // A tap on the blank area leaves this panel open; it has to be answered with a button.
  EXPECT_TRUE(Open<PlayerNetWorkPanel>());
  Tap(Open<PlayerNetWorkPanel>()->btnOk);
  EXPECT_THAT(heard, ElementsAre("ok"));

  // Shown again, it waits again.
  PlayerNetWorkBusying::Show(false);
  EXPECT_FALSE(blocker->btnBlank->GetGameObject()->IsActiveSelf());
  // With true the blocker shows at once, without the wait.
  PlayerNetWorkBusying::Show(true);
  EXPECT_TRUE(blocker->btnBlank->GetGameObject()->IsActiveSelf());
  // Two hides follow two shows. Only the state after both is checked, so this does not settle
  // whether one would be enough.
  PlayerNetWorkBusying::Hide();
  PlayerNetWorkBusying::Hide();
  EXPECT_FALSE(blocker->HasShow());
}

TEST_F(Dialogs, HelpScrollsItsTextAndCallsBackOnEitherButton) {
  // An unknown help key opens nothing and drops the callback: "never" is missing from what is
  // heard below.
  HelpInfoPanel::ShowHelp("NoSuchHelp", Note("never"));
  EXPECT_FALSE(Open<HelpInfoPanel>());
  HelpInfoPanel::ShowHelp("HonjinMapPanel.top.btnHelp", Note("closed"));
  const auto help = Open<HelpInfoPanel>();
  ASSERT_TRUE(help);
  EXPECT_THAT(help->txtContent->GetText(), testing::StartsWith("Tap a part of the inn"));
  // The scrolled area is the text's preferred height plus 20, so its last line can be reached.
  EXPECT_FLOAT_EQ(help->scroll->content->SizeDelta().y, help->txtContent->PreferredHeight() + 20);
  test::StepFrames(20);
  test::Tap({20, 20});
  test::StepFrames();
  EXPECT_THAT(heard, ElementsAre("closed"));
  EXPECT_FALSE(Open<HelpInfoPanel>());
}

TEST_F(Dialogs, AStageShowsEachStarAsEarnedOrWithItsReward) {
  const StageConfig* stage = nullptr;
  for (const StageConfig* row : StageConfig::_()->GetDataList()) {
    // The loop does not stop at a match, so the last fitting stage is used. It must be one not yet
    // passed, or its stars could show as earned.
    if (!row->StartRewardList.empty() && !PlayerResources::Instance()->passedStageDic.contains(row->id)) stage = row;
  }
  ASSERT_TRUE(stage);
  StageTipsPanel::Show(stage);
  const auto tips = Open<StageTipsPanel>();
  ASSERT_TRUE(tips);
  const auto first = tips->rtfmStarList->Item(0);
  EXPECT_TRUE(first->rtfmUndone->IsActiveSelf());
  EXPECT_FALSE(first->rtfmDone->IsActiveSelf());
  // A star not yet earned still has to say what it asks for.
  EXPECT_FALSE(first->txtUndoneDes->GetText().empty());
}

// A star row that gives nothing shows its line without a reward, and the lines after it and the drops still fill.
TEST_F(Dialogs, AStarWithoutARewardShowsItsLineAlone) {
  const StageConfig* stage = nullptr;
  for (const StageConfig* row : StageConfig::_()->GetDataList()) {
    // Two stars are needed: the first loses its reward, and the second shows that filling goes on
    // after it.
    if (row->StartRewardList.size() >= 2 && !PlayerResources::Instance()->passedStageDic.contains(row->id)) stage = row;
  }
  ASSERT_TRUE(stage);
  // GetData gives the table's own row, so emptying it here, before the show, is what the panel
  // will read.
  const_cast<StageStarConfig*>(StageStarConfig::_()->GetData(stage->StartRewardList.front()))->AwardList.clear();
  StageTipsPanel::Show(stage);
  const auto tips = Open<StageTipsPanel>();
  ASSERT_TRUE(tips);
  for (const int star : {0, 1}) {
    EXPECT_TRUE(tips->rtfmStarList->Item(star)->rtfmUndone->IsActiveSelf()) << star;
    EXPECT_FALSE(tips->rtfmStarList->Item(star)->txtUndoneDes->GetText().empty()) << star;
  }
  EXPECT_FALSE(tips->rtfmStarList->Item(1)->txtCount->GetText().empty()) << "the next star's reward";
  // The grid has items exactly when the stage has drops, so the check holds for whichever stage
  // was picked.
  EXPECT_EQ(tips->gridItem->GetItemList().empty(), stage->DropItemList().empty()) << "the drops";
}

TEST_F(Dialogs, ARecoveryBubbleCountsDownToFull) {
  const int64_t now = UtilTime::GetCurServerTime();
  // 65 seconds are 1:05 and 3725 are 1:02:05, as 3600 + 120 + 5. Both are passed as points in time
  // and not as durations.
  RecoveryTipsPanel::Show({0, 0, 0}, now + 65, now + 3725);
  const auto bubble = Open<RecoveryTipsPanel>();
  ASSERT_TRUE(bubble);
  EXPECT_FALSE(bubble->info1->IsActiveSelf());
  // The texts are found by their paths in the template, so renaming those objects breaks the test
  // here.
  const auto total = bubble->info2->GetTransform()->Find("bg/totalTime")->GetComponent<engine::Text>();
  const auto next = bubble->info2->GetTransform()->Find("bg/nextTime")->GetComponent<engine::Text>();
  test::StepFrames();
  EXPECT_EQ(total->GetText(), "Full in 01:02:05");
  EXPECT_EQ(next->GetText(), "Next in 00:01:05");
  // Shown again while open, half-way through a second, it counts down to the new times alone.
  test::StepSeconds(0.5);
  RecoveryTipsPanel::Show({0, 0, 0}, now + 30, now + 100);
  // 0.5 + 0.7 seconds go past a whole second of the first show. A countdown left over from it
  // would tick in that time and write its own times over the new ones.
  test::StepSeconds(0.7);
  EXPECT_EQ(total->GetText(), "Full in 00:01:40");
  EXPECT_EQ(next->GetText(), "Next in 00:00:30");
  RecoveryTipsPanel::Show1({0, 0, 0}, now + 10);
  // The form with a single time uses the other block, which the first show had kept hidden.
  EXPECT_TRUE(bubble->info1->IsActiveSelf());
}

TEST_F(Dialogs, AnEffectPlaysUnderThePanelInPlaceOfTheOneBefore) {
  const auto panel = ui->OpenWindow("SeeSBRefreshPanel", false).As<SeeSBRefreshPanel>();
  ASSERT_TRUE(panel);
  const Handle<Transform> under = panel->Source()->GetTransform();
  // The panel's own children are the baseline; an effect is whatever comes on top of them.
  const std::vector<Handle<Transform>> before = under->Children();
  panel->Show("proplabel", nullptr);
  // The effect is added within the call, before any frame is stepped.
  ASSERT_EQ(under->Children().size(), before.size() + 1);
  const Handle<GameObject> first = under->Children().back()->GetGameObject();
  EXPECT_EQ(first->Layer(), engine::Layers::kUi);
  panel->Show("proplabel", nullptr);
  // The frame lets the removal of the first effect finish, after which its handle reads as null.
  test::StepFrames();
  EXPECT_FALSE(first) << "the first one is gone";
  EXPECT_EQ(under->Children().size(), before.size() + 1);
  panel->Show("no/such/effect", nullptr);
  test::StepFrames();
  // The old effect goes even when the new path finds nothing, which leaves just the baseline.
  EXPECT_EQ(under->Children(), before) << "a path without an object leaves the panel empty";
}

TEST_F(Dialogs, ASkillShowsInTheLayoutOfItsKind) {
  const struct {
    int skill;
    const char* layout;
  } cases[] = {{101, "SquareSkill"}, {102, "PassiveSkill"}, {104, "SpSkill"}, {106, "SihunSkill"}};
  for (const auto& c : cases) {
    const SkillConfig* skill = SkillConfig::_()->GetData(c.skill);
    ASSERT_TRUE(skill) << c.skill;
    // Nothing closes the panel between the cases, so each turn also checks that the layout of the
    // skill before is hidden again.
    SkillTipsPanel::Show(c.skill, nullptr, 1);
    const auto tips = Open<SkillTipsPanel>();
    for (const auto& view : {tips->SquareSkill, tips->SpSkill, tips->PassiveSkill, tips->SihunSkill}) {
      // Compares every layout, not just the wanted one, so exactly one may be active. The layouts
      // are told apart by their object names.
      EXPECT_EQ(view->IsActiveSelf(), view->Name() == c.layout) << c.skill;
    }
  }
  // Relies on 106 being the last case, since the panel still shows that skill.
  EXPECT_EQ(Open<SkillTipsPanel>()->txtSihunSkillName->GetText(), SkillConfig::_()->GetData(106)->Name());
}

}  // namespace
}  // namespace vorda
