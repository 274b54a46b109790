/*
 * Runs a screen whose behaviour is a script table. The constructor reads the layout and the hooks
 * from the table once, and each later panel event goes to the stored hook. OnReady binds the
 * table's entries before the script runs, and OnDispose lets go of the hooks, the global name and
 * the table, in that order.
 */
#include "ui/framework/scripted/cb_lua_panel.h"

#include "script/table_helpers.h"
#include "script/vorda_lua.h"
#include "ui/framework/scripted/auto_bind_com.h"

namespace vorda {

namespace {
// A copy, as the hook may dispose of the panel and drop the panel's own reference.
void CallHook(LuaFunction hook) { hook.Call(); }
}  // namespace

// `_table` is declared first and so is filled first. The other members read from it, because the
// parameter has been moved from by then.
CBLuaPanel::CBLuaPanel(std::string file, LuaTable table)
    : _table(std::move(table)),
      _layOut(_table.ContainsKey("layOut") ? _table.Get<int>("layOut") : -1),
      _file(std::move(file)),
      m_onReady(_table.Get<LuaFunction>("OnReady")),
      m_onShow(_table.Get<LuaFunction>("OnShow")),
      m_onHide(_table.Get<LuaFunction>("OnHide")),
      m_onEnable(_table.Get<LuaFunction>("OnEnable")),
      m_onDisable(_table.Get<LuaFunction>("OnDisable")),
      m_onBackshow(_table.Get<LuaFunction>("BackShow")),
      m_onDispose(_table.Get<LuaFunction>("OnDispose")),
      m_onUnlock(_table.Get<LuaFunction>("OnUnlock")) {}

void CBLuaPanel::ExcAction(const std::string& funName, const std::vector<Any>& args) {
  ExtentionBase::_DoFunction(_table, funName, args);
}

// Zero counts as no layout too: -1 and 0 both fall back to the base class, while 3 is used as it
// is.
int CBLuaPanel::GetLayout() const { return _layOut > 0 ? _layOut : CBBridgePanelBase::GetLayout(); }

void CBLuaPanel::OnReady() {
  ExtentionBase::_AutoBind(_table, this);
  // Set after binding, so these two replace any script entries of the same names.
  _table.Set("Close", Action<>(Bind(this, &CBLuaPanel::Close)));
  _table.Set("Source", Source());
  CallHook(m_onReady);
}

void CBLuaPanel::OnShow() {
  if (IsDisposed()) return;  // It has closed itself on being enabled.
  _table.Set("panel", this);
  CallHook(m_onShow);
}

void CBLuaPanel::OnHide() { CallHook(m_onHide); }

void CBLuaPanel::OnUnlock() { CallHook(m_onUnlock); }

void CBLuaPanel::onActive() { CallHook(m_onEnable); }

void CBLuaPanel::onUnActive() { CallHook(m_onDisable); }

void CBLuaPanel::BackShow() {
  CBBridgePanelBase::BackShow();
  CallHook(m_onBackshow);
}

void CBLuaPanel::OnDispose() {
  CallHook(m_onDispose);
  for (LuaFunction* hook :
       {&m_onReady, &m_onShow, &m_onHide, &m_onEnable, &m_onDisable, &m_onBackshow, &m_onDispose, &m_onUnlock}) {
    *hook = {};
  }
  VordaLua::Globals().Set(_file, nullptr);
  _table = {};
}

}  // namespace vorda
