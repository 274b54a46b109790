-- The card that sums up a heroine's stay in the spa once she has left it: how long she stayed, the favor and the
-- fatigue that it brought. Its button lets what waits on it go on, such as her new favor level.
layOut = 1600

btnOk = vorda.CBBridgeButton()

local onFinish

local function label(name) return Source:FindInTree(name):GetComponent("Text") end

function OnReady()
  btnOk:AddClickEvent(function()
    local finish = onFinish
    onFinish = nil
    Close()
    if finish then finish() end
  end)
end

function OnShow()
  local spa = vorda.SpaMgr.Instance()
  local finish = spa._finishData
  if not finish then return end
  local hero = vorda.HeroConfig._():GetData(finish.HeroID)
  label("txtHeroine"):SetText(hero and hero.HeroName or "")
  -- In the units of a duration, as the preview of leaving gave it.
  label("txtTime"):SetText(vorda.UtilNorra.TimeDuarationFormatString(finish.HangTime, 5))
  label("txtFavor"):SetText("+" .. finish.AddFavor)
  label("txtFatigue"):SetText(tostring(finish.AddFatigue // 100))
end

--- What runs once the player has read the card.
function SetFinish(callback)
  onFinish = callback
end
