-- The skill advance of the card that the card window shows: her block skill and, once she has it, her special skill
-- rise one level each for the card's cost. The server pushes the card and the levels from before; the result panel
-- then shows both, and the skills tab plays its level-up effect over the first skill that rose.
layOut = 1401

btnBlank = vorda.CBBridgeButton()
btnClose = vorda.CBBridgeButton()
btnAdvance = vorda.CBBridgeButton()

local RED = "FF0000FF"
local INK = "43323FFF"

local function find(path)
  return Source:GetTransform():Find(path)
end

local function text(path, value)
  find(path):GetGameObject():GetComponent("Text"):SetText(value)
end

local function shownCard()
  local window = vorda.CBGameUIManager.Instance():GetPanel("GrowRoadDetailPanel")
  return window and window:card()
end

-- The skills that an advance raises: the block skill, and the special skill when the card has learnt it.
local function skillsOf(card)
  local skills = {card.config.squareskillid}
  if card:GetSkillData(card.config.defaultSpSkillid) then table.insert(skills, card.config.defaultSpSkillid) end
  return skills
end

local function costsOf(card)
  local row = vorda.SkillAdvanceConfig._():GetData(card.config.CardId)
  local costs = {}
  if not row then return costs end
  for i, itemID in ipairs(row.currencyID) do table.insert(costs, {id = itemID, count = row.currencyCount[i] or 0}) end
  return costs
end

local function showSkill(row, card, skillID)
  local path = "dialog/skills/" .. row
  local skill = skillID and vorda.SkillConfig._():GetData(skillID)
  find(path):GetGameObject():SetActive(skill ~= nil)
  if not skill then return end
  vorda.UtilGame.ShowImage(find(path .. "/icon"):GetGameObject():GetComponent("Image"), skill.icon)
  text(path .. "/txtName", skill:Name())
  text(path .. "/txtLevel", vorda.I18n.Instance():__("Level_name") .. card:GetSkillLevel(skillID) .. "/" .. skill.maxlevel)
end

local function showCosts(card)
  local costs = costsOf(card)
  for i = 1, 2 do
    local path = "dialog/cost/cost" .. i
    local cost = costs[i]
    find(path):GetGameObject():SetActive(cost ~= nil)
    if cost then
      local item = vorda.ItemConfig._():GetData(cost.id)
      if item then vorda.UtilGame.ShowImage(find(path .. "/icon"):GetGameObject():GetComponent("Image"), item.Icon) end
      local held = vorda.PlayerResources.Instance():GetItemCount(cost.id)
      local label = find(path .. "/txtCount"):GetGameObject():GetComponent("Text")
      label:SetText(held .. "/" .. cost.count)
      label:SetColor(vorda.UtilGame.FormatColor(held < cost.count and RED or INK))
    end
  end
end

local function fresh()
  local card = shownCard()
  if not card then return Close() end
  local skills = skillsOf(card)
  showSkill("square", card, skills[1])
  showSkill("special", card, skills[2])
  showCosts(card)
end

-- All her skills that an advance raises are at their top level.
local function atTop(card)
  for _, skillID in ipairs(skillsOf(card)) do
    local skill = vorda.SkillConfig._():GetData(skillID)
    if skill and card:GetSkillLevel(skillID) < skill.maxlevel then return false end
  end
  return true
end

local function showResult(card)
  local window = vorda.CBGameUIManager.Instance():GetPanel("GrowRoadDetailPanel")
  if window then window.PropertyPanel:Fresh() end
  -- The result goes over the card window, and over whatever it was opened from, without closing them.
  local result = vorda.CBGameUIManager.Instance():OpenWindow("CardSkillUp", false)
  result:ShowCardSkillUp(card, vorda.CardSkill.BreakOutSkillResult.Data)
  local tab = vorda.CBGameUIManager.Instance():GetPanel("CardSkill")
  if tab and #vorda.CardSkill.BreakOutSkillResult.Data > 0 then tab:LevelUpPerformance(0) end
end

local function advance()
  local card = shownCard()
  if not card then return end
  if atTop(card) then
    return vorda.TipsToolPanel.Show(vorda.I18n.Instance():__("SkillAdvanceAtTop"), -1)
  end
  for _, cost in ipairs(costsOf(card)) do
    if vorda.PlayerResources.Instance():GetItemCount(cost.id) < cost.count then
      return vorda.UtilGame.ShowGainWay(cost.id)
    end
  end
  local uid = card.instanceID
  vorda.SkillBreakOutProtocol.SendRPC(function()
    Close()
    -- A reconnect's login can bring her card anew before the answer; the answer raised the store's.
    showResult(vorda.PlayerResources.Instance():GetCard(uid) or card)
  end, {CardUID = uid, ConsumeUID = 0, ConsumeType = 0})
end

function OnReady()
  btnBlank:AddClickEvent(function() Close() end)
  btnClose:AddClickEvent(function() Close() end)
  btnAdvance:AddClickEvent(advance)
end

function OnShow()
  fresh()
end
