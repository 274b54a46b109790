-- The gacha screen's own half, as the global `LotteryPanelLua`: a page for each pool that the player may draw from,
-- the shown pool's banner, prices and holdings, and the buttons. The compiled screen pays and draws.
--
-- A pool is the pair of draws, one and ten, that share a banner row. One that belongs to an activity is listed while
-- the activity runs. Pages are in the order of the gacha rows.

local LotteryPanelLua = {}

local EVENTS = {"update_backpack", "UPDATE_COIN"}

-- The open screen: its panel, its pages and the shown one.
local screen = nil

local function part(panel, path)
  return panel:Source():GetTransform():Find(path):GetGameObject()
end

local function label(object, path)
  return object:GetTransform():Find(path):GetGameObject():GetComponent("Text")
end

local function image(object, path)
  return object:GetTransform():Find(path):GetGameObject():GetComponent("Image")
end

local function onTap(object, action)
  local button = object:GetComponent("Button")
  button.onClick:Clear()
  button.onClick:Add(action)
end

local function activityRuns(operationID)
  for _, running in ipairs(vorda.PlayerResources.Instance().operationList.Operations) do
    if running == operationID then return true end
  end
  return false
end

local function listed(row)
  if not row.openConfig then return false end
  for _, operationID in ipairs(row.OperationID) do
    if not activityRuns(operationID) then return false end
  end
  return true
end

--- The pools, each {open, one, ten}, in the order of their banners.
function LotteryPanelLua.pools()
  local rows = vorda.LotteryConfig._():GetDataList()
  table.sort(rows, function(a, b) return vorda.LotteryConfig.SortLotteryConfig(a, b) < 0 end)
  local pools, byBanner = {}, {}
  for _, row in ipairs(rows) do
    if listed(row) then
      local id = row.openConfig.id
      local pool = byBanner[id]
      if not pool then
        pool = {open = row.openConfig}
        byBanner[id] = pool
        table.insert(pools, pool)
      end
      if row.Num == 1 then pool.one = row elseif row.Num == 10 then pool.ten = row end
    end
  end
  local complete = {}
  for _, pool in ipairs(pools) do
    if pool.one and pool.ten then table.insert(complete, pool) end
  end
  return complete
end

--- The page of the pool that holds the gacha, from 0; none when it is not listed.
function LotteryPanelLua.pageOf(lotteryID)
  for index, pool in ipairs(LotteryPanelLua.pools()) do
    if pool.one.LotteryType == lotteryID or pool.ten.LotteryType == lotteryID then return index - 1 end
  end
  return nil
end

local function showPrice(button, row)
  local cost = row.CostList[1]
  vorda.UtilGame.ShowImage(image(button, "_icon"), cost.item.Icon)
  local held = vorda.PlayerResources.Instance():GetItemCount(cost.item.ItemID)
  label(button, "_label"):SetText("×" .. cost.num)
  label(button, "_label"):SetColor(vorda.UtilGame.FormatColor(held >= cost.num and "6B4010" or "C04738"))
end

local function showPool(panel, pool)
  panel.dataOne = pool.one
  panel.dataTen = pool.ten
  local open = pool.open
  vorda.UtilGame.ShowImage(part(panel, "_backdrop"):GetComponent("Image"), open.image)
  local ticket = pool.one.CostList[1].item
  label(part(panel, "banner"), "txtPoolName"):SetText(ticket:Name())
  label(part(panel, "banner"), "txtPoolHelp"):SetText(open.LotteryHelp)

  local featured = {}
  for _, cardID in ipairs(open.UpCard) do
    local card = vorda.CardConfig._():GetData(cardID)
    if card then table.insert(featured, card:HeroName()) end
  end
  part(panel, "banner/featured"):SetActive(#featured > 0)
  label(part(panel, "banner/featured"), "txtFeatured"):SetText(table.concat(featured, ", "))

  local board = vorda.CardConfig._():GetData(open.BoardCard)
  local holder = part(panel, "banner/boardCard"):GetTransform()
  if board then vorda.UtilGame.CreateBigCardLottery(holder, board, nil, 0) end
  showPrice(part(panel, "banner/draws/one/btnOne"), pool.one)
  showPrice(part(panel, "banner/draws/ten/btnTen"), pool.ten)
  util.initResList(part(panel, "resBar"), open.topItemStr)
end

local function select(index)
  local pool = screen.pools[index]
  if not pool then return end
  screen.shown = index
  showPool(screen.panel, pool)
  vorda.GuideManager.RaiseTrigger(vorda.GuideEnums.TriggerType.InitOver, "LotteryActive")
end

local function buildPages(panel)
  local holder = part(panel, "pages"):GetTransform()
  local template = holder:Find("pageTemplate"):GetGameObject()
  template:SetActive(false)
  for index, pool in ipairs(screen.pools) do
    local tab = vorda.AssetBundleManager.Instance():InstantiatePrefab("kit/side_tab", holder)
    tab:SetName("page" .. index)
    for _, state in ipairs({"_off", "_on"}) do
      label(tab, state .. "/_label"):SetText(pool.one.CostList[1].item:Name())
      vorda.UtilGame.ShowImage(image(tab, state .. "/_icon"), pool.one.CostList[1].item.Icon)
    end
    tab:GetComponent("Toggle").onValueChanged:Add(function(on) if on then select(index) end end)
  end
end

local function refresh()
  if screen and screen.shown then showPool(screen.panel, screen.pools[screen.shown]) end
end

--- An activity's tickets are few: ten of them are spent only once the player has seen the price.
function LotteryPanelLua.askTen(panel)
  local row = panel.dataTen
  if #row.OperationID == 0 then return panel:OnTenClick() end
  vorda.DialogPanelLottery.Show(row.CostList[1].num, function() panel:OnTenClick() end, nil)
  local dialog = vorda.CBGameUIManager.Instance():GetPanel("DialogPanelLottery")
  if not dialog then return end
  dialog:ToolText(vorda.I18n.Instance():__("_txt_lottery_ask_ten"))
  local icon = dialog:Source():FindInTree("costIcon")
  vorda.UtilGame.ShowImage(icon:GetComponent("Image"), row.CostList[1].item.Icon)
end

function LotteryPanelLua.start(panel)
  screen = {panel = panel, pools = LotteryPanelLua.pools()}
  buildPages(panel)
  onTap(part(panel, "btnBack"), function() panel:Back() end)
  onTap(part(panel, "banner/draws/one/btnOne"), function() panel:OnOneClick() end)
  onTap(part(panel, "banner/draws/ten/btnTen"), function() LotteryPanelLua.askTen(panel) end)
  onTap(part(panel, "banner/btnInfo"), function()
    local info = vorda.CBGameUIManager.Instance():OpenWindow("LotteryInfoPanel", false)
    info:Show(panel.dataOne)
  end)
end

--- A plain opening starts on the page that the caller asked for; a return keeps the page that was shown.
function LotteryPanelLua.show(panel, how)
  if not screen or screen.panel ~= panel then LotteryPanelLua.start(panel) end
  -- A return from the cache or a page shows it again without a hide between: it listens once however often shown.
  LotteryPanelLua.hide(panel)
  for _, name in ipairs(EVENTS) do vorda.WorldEvent.RegisterEvent(name, refresh) end
  local index = screen.shown
  if not how or not index then index = math.min(vorda.LotteryPanel.lotteryOffset + 1, #screen.pools) end
  if index < 1 then return end
  local tab = part(panel, "pages/page" .. index):GetComponent("Toggle")
  if tab:IsOn() then select(index) else tab:SetIsOn(true) end
end

function LotteryPanelLua.hide(panel)
  for _, name in ipairs(EVENTS) do vorda.WorldEvent.UnRegisterEvent(name, refresh) end
end

function LotteryPanelLua.close(panel)
  LotteryPanelLua.hide(panel)
  if screen and screen.panel == panel then screen = nil end
end

return LotteryPanelLua
