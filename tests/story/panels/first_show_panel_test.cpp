/*
 * Opens the card that introduces a heroine inside a playing story, then steps time and taps to see
 * when it closes. The fixture plays a clock line and steps frames first, because the card is
 * looked up in the tree of the story panel. A test opens a card by its series id and reads two
 * things: whether the card's object is active, and how often the close callback has run.
 */
#include "story/panels/first_show_panel.h"

#include "design/cards/card_enums.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/hero_config.h"
#include "engine/ui/text/text.h"
#include "story/story_fixture.h"

namespace vorda {
namespace {

constexpr int kYuna = 102;

class FirstShowCard : public StoryRunner {
 protected:
  FirstShowCard() {
    Play(Clock(60, false));
    test::StepFrames();
    card = Panel()->Source()->GetTransform()->Find("firstShow")->GetComponent<FirstShowPanel>();
  }

  // The auto flag has to be set before the card opens: a change made afterwards has no effect on a
  // card that is already up.
  void Open(int cardSID, bool isAuto) {
    CStoryModel::Instance()->IsAuto = isAuto;
    Panel()->OpenFirstShowPanel(cardSID, [this] { ++closed; });
  }

  bool Shown() const { return card->GetGameObject()->IsActiveSelf(); }
  void TapCard() const { test::TapOn(card->GetComponent<engine::RectTransform>()); }

  Handle<FirstShowPanel> card;
  int closed = 0;
};

TEST_F(FirstShowCard, InAutoPlayClosesByItselfAfterItsFadeAndHold) {
  Open(kYuna, true);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(card->GetTransform()->Find("cv/cvName")->GetComponent<engine::Text>()->GetText(), "Bamboo flute");
  CStoryModel::Instance()->IsAuto = false;  // changes nothing once the card is up
  // The card is still up at 3.8 s and gone at 4.2 s, so fade and hold together end between the
  // two.
  test::StepSeconds(3.8);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(closed, 0);
  test::StepSeconds(0.4);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, 1);
}

TEST_F(FirstShowCard, OtherwiseOnlyATapAfterTheHoldClosesItOnce) {
  Open(kYuna, false);
  // The tap at 2 s falls within the hold and is ignored. At 4.2 s the hold is over, and the next
  // tap closes the card within the call, with no frame stepped.
  test::StepSeconds(2);
  TapCard();
  test::StepSeconds(2.2);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(closed, 0);
  TapCard();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, 1);
  card->OnFirstShowClick();
  EXPECT_EQ(closed, 1) << "the close callback is forgotten once run";
}

TEST_F(FirstShowCard, TheVoiceActorIsShownInThePlayersLanguage) {
  // The name is a key of the texts, as the profile's title is.
  HeroConfig& hero = *CardSeriesDesign::_()->GetData(kYuna, SkinType::Normal)->HeroConf();
  // hero refers to the row in the shared table, so the old name is kept here and put back at the
  // end.
  const std::string name = std::exchange(hero.CVName, "story_hero_info");
  Open(kYuna, true);
  EXPECT_EQ(card->GetTransform()->Find("cv/cvName")->GetComponent<engine::Text>()->GetText(), "Profile");
  hero.CVName = name;
}

TEST_F(FirstShowCard, ASeriesWithoutARowShowsNothingAndLetsTheStoryOn) {
  Open(999, false);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, 1);
}

TEST_F(FirstShowCard, AnEmptyDescriptionLeavesItsLabelEmpty) {
  const Handle<Transform> info = card->GetTransform()->Find("info");
  const auto label = info->Find("txtGroup")->GetComponentInChildren<engine::Text>(true);
  label->SetText("left over");
  card->FillHeroDesc(info, "");
  EXPECT_EQ(label->GetText(), "");
  EXPECT_EQ(info->Find("infoTxt_title")->GetComponent<engine::Text>()->GetText(), "Profile");
}

}  // namespace
}  // namespace vorda
