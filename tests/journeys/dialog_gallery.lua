-- Every common dialog, tip and popup as it opens from its template, each pictured.
local game = require("journey")
game.log_in("veteran")
local ui, store = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance()

--- Opens a panel by `open`, lets it settle, pictures it, runs `check` on it if given, and closes it.
local function show(name, open, check)
  open()
  local panel = game.wait_panel(name)
  game.advance(1)
  game.shot(name)
  if check then check() end
  ui:CloseWindow(name)
  game.wait(function() return not ui:GetPanel(name) end, name .. " to close")
  return panel
end

local function nothing() end

-- A question and a message alike keep the template's heading.
show("DialogPanel", function() vorda.DialogPanel.Show("Close the inn for today?", nothing, nothing) end, function()
  assert(game.text("DialogPanel/dialog/_txt_dialog_notice_title") == "Notice")
end)
-- A message with a single button. The popups below show what no one gained.
game.watch_gains(false)
vorda.DialogPanel.Show("The inn is closed for today.", "OK", nil, nil, nil, "")
game.wait_panel("DialogPanel")
game.advance(1)
game.shot("DialogPanel_notice")
assert(not game.find("DialogPanel/dialog/btnCancel"), "a second button beside the notice's")
game.tap("DialogPanel/dialog/btnOk")
game.wait(function() return not ui:GetPanel("DialogPanel") end, "the notice to close")
show("ReconfirmPanel", function()
  vorda.ReconfirmPanel.Show("Buy two lantern oils for 100?", "160", "60", nothing, nothing, false)
end)
show("DecomposeDialog2", function()
  assert(vorda.DecomposeDialog2.Show(nothing, nothing, "Melt down the old hammer?", true, "gallery_melt"))
end)
show("DialogSelectPanel", function()
  vorda.DialogSelectPanel.Show("The road forks", "Which way to the shrine?", "Left", "Right", nothing, nothing)
end)
show("DialogTogglePanel", function()
  vorda.DialogTogglePanel.Show("Play the voices?", "Ask me each time", true, nil, nothing, nothing)
end)
show("DialogDownload", function() vorda.DialogDownload.Show(48 * 1024, nothing, nothing) end)
show("DialogDynamic", function() vorda.DialogDynamic.Show("Take the night off?", "Rest", nothing, "Work", nothing) end)

show("TipsToolPanel", function() vorda.TipsToolPanel.Show("The kettle is on.", -1) end)
show("PopTipsPanel", function() vorda.PopTipsPanel.ShowLua("The lantern is lit.") end)
show("CollectTipsPanel", function() vorda.CollectTipsPanel.ShowLua(1) end)

show("StageTipsPanel", function() vorda.StageTipsPanel.Show(vorda.StageConfig._():GetData(101)) end)
show("RecoveryTipsPanel", function()
  vorda.RecoveryTipsPanel.Show({0, 0, 0}, store:CurServerTime() + 300, store:CurServerTime() + 3600)
end)
show("SkillTipsPanel", function() vorda.SkillTipsPanel.Show(101, nil, 3) end)
-- A card widget's skill, tapped, tells the skill at the level that the widget gives: at the skill's highest level its
-- break-through note says it is broken out, below that the level it breaks out at.
do
  local SQUARE = 101
  local design
  for _, row in ipairs(vorda.CardConfig._():GetDataList()) do
    if row.squareskillid == SQUARE then design = row end
  end
  local skill, owned = vorda.SkillConfig._():GetData(SQUARE), store:GetCardByCardID(design.CardId):GetSkillData(SQUARE)
  local kept = {skill.skillBreak, skill.maxlevel, owned.SkillLevel}
  skill.skillBreak, skill.maxlevel, owned.SkillLevel = 2, 3, 3
  local function note_at(level)
    game.script(string.format("util.showSkillDetailByLev(%d, %d, %d)", design.CardId, SQUARE, level))
    game.wait_panel("SkillTipsPanel")
    local text = game.text("SkillTipsPanel/SquareSkill/txtSquareSkillDesc")
    ui:CloseWindow("SkillTipsPanel")
    game.wait(function() return not ui:GetPanel("SkillTipsPanel") end, "the skill's tip to close")
    return text
  end
  local highest, below = note_at(3), note_at(1)
  skill.skillBreak, skill.maxlevel, owned.SkillLevel = table.unpack(kept)
  assert(highest:find("ADF076FF", 1, true), highest)
  assert(below:find("a8a7a7ff", 1, true), below)
end
show("CGoodItemTip", function() vorda.CGoodItemTip.Open(vorda.ItemConfig._():GetData(40011), {}) end)
show("HelpInfoPanel", function() vorda.HelpInfoPanel.ShowHelp("HonjinMapPanel.top.btnHelp", nil) end)

show("PlayerNetWorkPanel", function() vorda.PlayerNetWorkPanel.Show("The connection was lost.", nothing, nothing) end)

local items = vorda.UtilGame.ParseItem({10008, 40011, 2}, {3, 1, 500})
-- A count's band stays within its tile's border.
local function band_within_tile()
  local function bounds(path)
    local corners = game.find("RewardPanel/item (1)/" .. path):GetTransform():WorldCorners()
    return {corners[1].x, corners[1].y, corners[3].x, corners[3].y}
  end
  local band, tile = bounds("numbg"), bounds("Item_bgg")
  local border = (tile[3] - tile[1]) * 0.04
  assert(band[1] >= tile[1] + border and band[2] >= tile[2] + border and band[3] <= tile[3] - border,
    "a count's band covers its tile's border")
end
-- A short reward sits in the middle of the list, which keeps the template's width.
local function short_reward_centred()
  band_within_tile()
  local grid = game.find("RewardPanel/girdItem")
  local list, middle = game.bounds(grid), game.bounds(game.find("RewardPanel/item (1)"))
  assert(math.abs(grid:GetComponent("RectTransform"):Size().x - 860) < 1e-2, "the reward's list keeps its width")
  -- Within the gap that follows each row.
  assert(math.abs((middle[1] + middle[3]) - (list[1] + list[3])) < 0.2, "a short reward is off the middle")
end
show("RewardPanel", function() vorda.RewardPanel.ShowReward(items, nil) end, short_reward_centred)
show("RewardDialogPanel", function()
  vorda.RewardDialogPanel.Show(items, "Day three", "Not yet", nothing, "Claim", "Later", nothing)
end)
show("RewardSpecial", function()
  vorda.RewardSpecial.ShowReward({{iconPath = "ui/stamina", describe = "Stamina holds 10 more."}}, nil)
end)
show("SelectRewardItemPanel", function() vorda.SelectRewardItemPanel.OpenSelectRewardItemPanel(11901) end)
