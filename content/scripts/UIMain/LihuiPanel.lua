-- The buttons over a heroine's portrait in the home base: the way back, and the one that ends her line at once.
layOut = 2

btnBack = vorda.CBBridgeButton()
btnSkipLine = vorda.CBBridgeButton()

function OnReady()
  btnBack:AddClickEvent(function()
    -- Her poke mode over the home base has put the hub away: the way back leaves the mode, which brings the hub back
    -- with her standing over it, where closing her would leave the hub hidden.
    local painting = vorda.PaintingMgr.HasInstance() and vorda.PaintingMgr.Instance()
    if painting and painting:GetFSMState() == vorda.PaintingState.PreTouchState then
      painting:ExistPokeTouchMode()
      return
    end
    vorda.PaintingMgr.SafeClose()
    Close()
  end)
  btnSkipLine:AddClickEvent(function()
    if vorda.PaintingMgr.HasInstance() then vorda.PaintingMgr.Instance():HideDialog(false, true) end
    btnSkipLine:Source():SetActive(false)
  end)
end

function OnShow()
  btnSkipLine:Source():SetActive(false)
end

--- Whether the player may leave the portrait from here.
function SetBackBtnVisable(visible)
  btnBack:Source():SetActive(visible)
end

--- Shown while she speaks, outside the home base's main views.
function SetDialogFastCloseBtnEnable(enable)
  btnSkipLine:Source():SetActive(enable)
end
