/*
 * Checks the text, number, colour and timer helpers, called directly and, for some, from Lua
 * through VordaLua::DoString, which hands its results back as a list of untyped values. Durations
 * need started bundles for their unit texts, and the countdown needs a server time and a login
 * time in the global PlayerPort. UtilGame::random is shared state that both languages advance. The
 * timer check steps frame time by hand instead of waiting.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/math/mersenne_twister.h"
#include "core/ports.h"
#include "core/time/util_time.h"
#include "core/util/constants.h"
#include "core/util/values.h"
#include "core/visuals/looks.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/time_texts.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/frames.h"

namespace vorda {
namespace {

using namespace UtilGame;

constexpr int kDay = 86'400;

// The sample texts are "{0}d", "{0}h", "{0}m" and "{0}s".
TEST(GameTexts, DurationsPickTheirUnits) {
  test::StartBundles();
  const struct {
    int seconds;
    // Expected results of SecondsCeil, then of SecondsCeil2 without and with its largest-unit
    // flag. SecondsCeil moves to the next unit only past a full one: 60 stays "60s", while 61
    // gives 61 / 60 = "1.016667m". SecondsCeil2 already changes at 60 and skips units that are
    // zero, so 86401 seconds read "1d1s".
    std::string ceil, all, largest;
  } cases[] = {
      {0, "0s", "", ""},
      {59, "59s", "59s", "59s"},
      {60, "60s", "1m", "1m"},
      {61, "1.016667m", "1m1s", "1m"},
      {90, "1.5m", "1m30s", "1m"},
      {3600, "60m", "1h", "1h"},
      {7199, "1.999722h", "1h59m59s", "1h"},
      {kDay + 1, "1.000012d", "1d1s", "1d"},
      {kDay + 3661, "1.042373d", "1d1h1m1s", "1d"},
      {-5, "-5s", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SecondsCeil(c.seconds), c.ceil) << c.seconds;
    EXPECT_EQ(SecondsCeil2(c.seconds, false), c.all) << c.seconds;
    EXPECT_EQ(SecondsCeil2(c.seconds, true), c.largest) << c.seconds;
  }
  EXPECT_EQ(ParseLeftTime(TimeSpan::FromSeconds(kDay + 5 * 3600)), "1d");
  EXPECT_EQ(ParseLeftTime(TimeSpan::FromSeconds(59)), "59s");
}

TEST(GameTexts, TheTimeLeftCountsDownOnTheServerClock) {
  constexpr int64_t kNow = 1'700'000'000;
  PlayerPort& player = engine::Global<PlayerPort>();
  player.serverTime = [] { return kNow; };
  // Server time is the login's server time plus the real time since then. The capture fixes the
  // login moment once, at the present, so almost nothing has passed and the clock reads kNow.
  player.initTime = [now = static_cast<float>(Time::RealNow())] { return now; };
  EXPECT_EQ(ParseLeftTime(kNow - 1), "00:00:00");
  EXPECT_EQ(ParseLeftTime(kNow), "00:00:00");
  EXPECT_EQ(ParseLeftTime(kNow + 5), "00:00:05");
  EXPECT_EQ(ParseLeftTime(kNow + kDay - 1), "23:59:59");
  // Days stand before a dot without padding and the other parts have two digits: 86400 + 3661
  // seconds is one day, one hour, one minute and one second.
  EXPECT_EQ(ParseLeftTime(kNow + kDay + 3661), "1.01:01:01");
  EXPECT_EQ(ParseLeftTime(kNow + 12 * kDay), "12.00:00:00");

  // A login at the last second that the clock holds stays there as time passes: everything has ended.
  player.serverTime = [] { return std::numeric_limits<int64_t>::max(); };
  // Five seconds have passed since this login; adding them to the largest int64_t would overflow,
  // so the clock has to stop at the maximum.
  player.initTime = [then = static_cast<float>(Time::RealNow()) - 5] { return then; };
  EXPECT_EQ(UtilTime::GetCurServerTime(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ParseLeftTime(kNow), "00:00:00");
}

TEST(GameTexts, NumbersReadTheSameEverywhere) {
  EXPECT_EQ(ParseToMKB(0), "0B");
  EXPECT_EQ(ParseToMKB(1023), "1023B");
  EXPECT_EQ(ParseToMKB(1024), "1.00K");
  EXPECT_EQ(ParseToMKB(1536), "1.50K");
  // The unit is chosen before rounding: 1048575 is below 1024 * 1024, so it stays in K, and
  // 1048575 / 1024 = 1023.999 then rounds to 1024.00.
  EXPECT_EQ(ParseToMKB(1048575), "1024.00K");
  EXPECT_EQ(ParseToMKB(1048576), "1.00M");
  EXPECT_EQ(ParseToMKB(4'294'967'295u), "4096.00M");
  EXPECT_EQ(ListInt2Str(std::vector{1, 2, 3}), "1,2,3");
  EXPECT_EQ(ListInt2Str({}), "");
  EXPECT_EQ(Red(7), "<color=#FF0000>7</color>");
  EXPECT_EQ(GetDivdeDes(3, 10), "3/10");
}

TEST(GameTexts, UntypedValuesBecomeWholeNumbers) {
  EXPECT_EQ(ParseInt(Any()), 0);
  EXPECT_EQ(ParseInt(Any(12)), 12);
  EXPECT_EQ(ParseInt(Any(int64_t{-3})), -3);
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; other fractions go to the
  // nearest, -2.6 to -3.
  EXPECT_EQ(ParseInt(Any(2.5)), 2);
  EXPECT_EQ(ParseInt(Any(3.5f)), 4);
  EXPECT_EQ(ParseInt(Any(-2.6)), -3);
  EXPECT_EQ(ParseInt(Any("42")), 42);
  EXPECT_EQ(ParseInt(Any(" -7 ")), -7);
  for (const char* text : {"", "4x", "1.5", "nil"}) EXPECT_THROW(ParseInt(Any(text)), FormatError) << text;
  EXPECT_EQ(ParseEnum<engine::ImageType>("Sliced"), static_cast<int>(engine::ImageType::Sliced));
  EXPECT_EQ(ParseEnum<engine::ImageType>("Nothing"), -1);
  // Scripts hand over their own values.
  EXPECT_EQ(VordaLua::DoString("return vorda.UtilGame.GetDivdeDes(3, 10)").at(0).As<std::string>(), "3/10");
  EXPECT_EQ(VordaLua::DoString("return vorda.UtilGame.GetDivdeDes(2.5, 'x')").at(0).As<std::string>(), "2.5/x");
  EXPECT_EQ(GetDivdeDes(3, 10), "3/10");
  // Scripts name the enumeration.
  EXPECT_EQ(VordaLua::DoString("return vorda.UtilGame.ParseEnum('ImageType', 'Sliced')").at(0).As<int>(),
            static_cast<int>(engine::ImageType::Sliced));
  EXPECT_EQ(VordaLua::DoString("return vorda.UtilGame.ParseEnum('ImageType', 'Nothing')").at(0).As<int>(), -1);
}

TEST(GameTexts, ScriptsDrawFromTheScreensGenerator) {
  UtilGame::random = MersenneTwister(3);
  MersenneTwister reference(3);
  const std::vector<Any> drawn = VordaLua::DoString("return vorda.UtilGame.random:NextUInt32(100)");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].As<int>(), static_cast<int>(reference.NextUInt32(100)));
  // This is the second draw on each side. Had the script advanced a copy, the shared generator
  // would still be at its first value.
  EXPECT_EQ(UtilGame::Random(100), static_cast<int>(reference.NextUInt32(100))) << "the script drew from a copy";
}

TEST(GameTexts, ScriptsReadTheSharedPicturesNamesAndDesignResolution) {
  const std::vector<Any> shared = VordaLua::DoString(R"(
    local U = vorda.UtilGame
    return U.SquareBg[3], U.SpBg[1], U.idleAndWin[2], U.demonPath, U.ghostPath, U.monsterPath, U.humanPath,
           U.StandardWidth, U.StandardHeight, U.StandardAspect)");
  ASSERT_EQ(shared.size(), 10u);
  EXPECT_EQ(shared[0].As<std::string>(), "uimain/tex/battle/battle_block_3");
  EXPECT_EQ(shared[1].As<std::string>(), "uimain/tex/battle/battle_round_1");
  EXPECT_EQ(shared[2].As<std::string>(), "win");
  EXPECT_EQ(shared[3].As<std::string>(), "UIMain/Txt/grow_txt_yaozu");
  EXPECT_EQ(shared[4].As<std::string>(), "UIMain/Txt/grow_txt_guizu");
  EXPECT_EQ(shared[5].As<std::string>(), "UIMain/Txt/grow_txt_xiren");
  EXPECT_EQ(shared[6].As<std::string>(), "UIMain/Txt/grow_txt_renzu");
  EXPECT_EQ(shared[7].As<float>(), 1334.0f);
  EXPECT_EQ(shared[8].As<float>(), 750.0f);
  EXPECT_EQ(shared[9].As<float>(), 1334.0f / 750.0f);
}

TEST(GameTexts, ColoursAndRatios) {
  const struct {
    // Pairs of digits, in either case, are read as red, green, blue and alpha: 80 is 128 / 255. A
    // text that is too short gives white, while an unreadable pair gives 0 for its own channel
    // alone, as ZZ does for red.
    const char* hex;
    Color color;
  } colours[] = {{"FF000080", {1, 0, 0, 128 / 255.0f}},
                 {"12345", Color::kWhite},
                 {"ZZ00FFFF", {0, 0, 1, 1}},
                 {"93e3eeff", {0x93 / 255.0f, 0xE3 / 255.0f, 0xEE / 255.0f, 1}}};
  for (const auto& c : colours) EXPECT_EQ(FormatColor(c.hex), c.color) << c.hex;

  // The arguments are the value and its lower and upper bounds, and the result stays within 0 to
  // 1: (7 - 5) / (10 - 5) = 0.4, while 12 is past the upper bound and gives 1.
  EXPECT_EQ(GetPercent(5, 5, 10), 0);
  EXPECT_FLOAT_EQ(GetPercent(7, 5, 10), 0.4f);
  EXPECT_EQ(GetPercent(12, 5, 10), 1);
  // An empty range has no width to divide by and gives 0, even with the value above it.
  EXPECT_EQ(GetPercent(7, 5, 5), 0);

  const DateTime day = DateTime::FromTicks(TimeSpan::kTicksPerDay * 700'000);
  EXPECT_EQ(CompareDateTime(day, day), 0);
  EXPECT_EQ(CompareDateTime(day + TimeSpan::FromSeconds(1), day), 1);
  EXPECT_EQ(CompareDateTime(day, day + TimeSpan::FromSeconds(1)), -1);
}

TEST(GameTexts, ATintLeavesHiddenPartsAlone) {
  const auto root = GameObject::Create<RectTransform>("root");
  const auto image = root->AddComponent<engine::Image>();
  const auto label = GameObject::Create<RectTransform>("label", root->GetTransform())->AddComponent<engine::Text>();
  const auto hidden = GameObject::Create<RectTransform>("hidden", root->GetTransform())->AddComponent<engine::Image>();
  // This has to come before the tint, because SetColor goes by which objects are active when it is
  // called.
  hidden->GetGameObject()->SetActive(false);
  const Color gold = FormatColor("FFCF33FF");
  SetColor(root, gold);
  EXPECT_EQ(image->GetColor(), gold);
  EXPECT_EQ(label->GetColor(), gold);
  EXPECT_EQ(hidden->GetColor(), Color::kWhite);
}

TEST(GameTexts, ATimerRunsOnceAfterItsDelay) {
  int calls = 0;
  // The callback refers to a local, so it must have run before the test returns; the steps below
  // pass its delay with 0.4 + 0.2 = 0.6 seconds.
  DOTimer(0.5f, [&calls] { ++calls; });
  test::StepSeconds(0.4);
  EXPECT_EQ(calls, 0);
  test::StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
  test::StepSeconds(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vorda
