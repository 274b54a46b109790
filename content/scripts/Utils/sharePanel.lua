-- What the share panel asks of the scripts: its start and close, and the messenger texts sent with a picture.
local SharePanelLua = {}

function SharePanelLua.start(panel)
end

function SharePanelLua.close(panel)
end

function SharePanelLua.GetStrExt()
  return "vorda"
end

function SharePanelLua.GetStrAction()
  return "open_game"
end

function SharePanelLua.GetStrTag()
  return "VORDA_SHARE"
end

return SharePanelLua
