-- Runs at every start-up, and so again after each return to the login. It defines the globals that compiled code calls.

util = require("Utils/util")
require("Utils/growthRoad")
require("Utils/arenaTips")
screenAdjust = require("Utils/screenAdjust")
playerData = require("Utils/playerData")
ratedData = require("Utils/ratedData")
SharePanelLua = require("Utils/sharePanel")
ActivityHelper = require("Utils/activityHelper")
TokoyoLua = require("Exploration/tokoyo")
StoryReviewLua = require("Utils/storyReview")
LotteryAnimation = require("Gacha/lotteryAnimation")
LotteryPanelLua = require("Gacha/lotteryPanel")
HeroListPanelLua = require("Collection/heroListPanel")
IllustratedFavorPanelLua = require("Collection/ways")
require("Utils/recipeCards").Listen()
require("Utils/stageTopBars").Listen()

-- Whether the page of a gacha activity is listed: while its gacha is in the tables.
function HasLotteryID(lotteryID)
  return vorda.LotteryConfig._():GetData(lotteryID) ~= nil
end

-- The raise of a card's rate in a pool, in percent: its amendment in the pool's guarantee, in hundredths of one.
function CanCardLotteryUpPercent(poolID, cardID)
  local group = vorda.LotteryGroup._():GetData(poolID)
  if not group then return 0 end
  for index, id in ipairs(group.CardID) do
    if id == cardID then return (group.CardAmend[index] or 0) / 100 end
  end
  return 0
end
