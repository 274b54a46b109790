-- Runs at every start-up, and so again after each return to the login. It defines the globals that compiled code calls.

util = require("Utils/util")
screenAdjust = require("Utils/screenAdjust")
playerData = require("Utils/playerData")
ratedData = require("Utils/ratedData")
SharePanelLua = require("Utils/sharePanel")
ActivityHelper = require("Utils/activityHelper")
StoryReviewLua = require("Utils/storyReview")
LotteryAnimation = require("Gacha/lotteryAnimation")
require("Utils/taskNotify").Listen()

-- Whether the page of a gacha activity is listed: while its gacha is in the tables.
function HasLotteryID(lotteryID)
  return vorda.LotteryConfig._():GetData(lotteryID) ~= nil
end
