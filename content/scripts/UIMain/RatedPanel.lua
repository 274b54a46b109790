-- The age check over an age-gated page of the shop: the birth year and month, or a refusal that leaves the page.
layOut = 101
btnOk = vorda.CBBridgeButton()
btnNo = vorda.CBBridgeButton()
inputYear = vorda.CBBridgeInput()
inputMonth = vorda.CBBridgeInput()

-- What a refusal does: the shop returns to the page it showed before.
local onDecline

--- The shop's action for a refusal.
function SetNoCustom(action)
  onDecline = action
end

local function find(name)
  return Source:FindInTree(name)
end

function OnReady()
  btnOk:AddClickEvent(function()
    local year, month = tonumber(inputYear:Value()), tonumber(inputMonth:Value())
    local thisYear = tonumber(os.date("!%Y", vorda.PlayerResources.Instance():CurServerTime()))
    if not (year and month and year >= 1900 and year <= thisYear and month >= 1 and month <= 12) then
      find("txtWrong"):SetActive(true)
      return
    end
    ratedData.SendBirthday(math.floor(year), math.floor(month))
    Close()
  end)
  btnNo:AddClickEvent(function()
    local decline = onDecline
    Close()
    if decline then decline() end
  end)
end

function OnShow()
  onDecline = nil
  find("txtWrong"):SetActive(false)
end
