/*
 * Drives the UI manager through opening, closing, parking, locking, stacking and fading, and
 * checks what panels and scripts are told on the way. The tests that need a UI first add their
 * templates and scripts, then call `Start`, since `ui` is set there, and only then set cache
 * types, listeners and ports. Hooks and overheard events land in one list in the order they
 * happen; `TakeHooks` hands over what has gathered since it was last called, so an expectation
 * covers just the steps before it. Frames are stepped by hand where destruction, fades or
 * animations need time.
 */
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/scene/util_scene.h"
#include "engine/input/touch_gestures.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "script/vorda_lua.h"
#include "support/fingers.h"
#include "support/isolation.h"
#include "support/pictures.h"
#include "ui/framework/panel/cb_game_ui_camera.h"
#include "ui/framework/panel/panel_animation.h"
#include "ui/framework/panel_fixture.h"
#include "ui/framework/scripted/auto_bind_com.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/widgets/screen/new_open_door_panel.h"

namespace vorda {
namespace {

using engine::Canvas;
using test::ProbePanel;
using test::TakeHooks;
using testing::ElementsAre;
using testing::IsEmpty;

class PanelManager : public test::PanelFixture {
 protected:
  // Works only for a panel that `GetPanel` finds, as the result is used unchecked; a parked or
  // closed panel is not found.
  int OrderOf(const std::string& name) const { return ui->GetPanel(name)->baseCanvasSortingOrder(); }

  // The names come in the order in which `GetActivePanels` lists the panels, and the tests compare
  // that order too.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const Handle<ICBPanel> panel : ui->GetActivePanels()) names.push_back(panel->Name());
    return names;
  }

  // The cache type goes into the registry before the opening, because a panel takes its type as it
  // opens. The hooks of the opening are thrown away, so that a test sees just what its own steps
  // cause.
  Handle<ProbePanel> OpenProbe(UICacheType type = UICacheType::RemoveWhenClose) {
    ui->Registry()->needCachePanel["ProbePanel"] = type;
    const Handle<ProbePanel> probe = ui->OpenWindow<ProbePanel>();
    TakeHooks();
    return probe;
  }
};

// The part bound to the `detail` field is made ready before the panel that holds it and disposed
// of after it, so the part is there during the panel's own OnReady and OnDispose.
TEST_F(PanelManager, OpeningAndClosingRunTheHooksInOrder) {
  Start();
  Overhear("OPEN_PANEL_EVENT");
  Overhear("CLOSE_PANEL_EVENT");
  ports.onNewTopPanel = [](const std::string& name) { test::NoteHook("top " + name); };

  const Handle<ProbePanel> probe = ui->OpenWindow<ProbePanel>();
  EXPECT_THAT(TakeHooks(), ElementsAre("detail OnReady", "detail onUnActive", "ProbePanel OnReady", "ProbePanel OnShow",
                                       "OPEN_PANEL_EVENT ProbePanel", "top ProbePanel"));
  // The template's root is anchored to stretch, so the panel takes the whole UI root, 1334 by 750,
  // with no size of its own.
  EXPECT_EQ(probe->GetRectTransform()->Size(), Vector2(1334, 750));
  // Opening a panel that is already shown gives the same panel. The event is raised again, but no
  // hook runs and no new top panel is told, as it is on top already.
  EXPECT_EQ(ui->OpenWindow("ProbePanel"), probe);
  EXPECT_THAT(TakeHooks(), ElementsAre("OPEN_PANEL_EVENT ProbePanel"));

  // Taken before the close, because `probe` is empty as soon as `Close` returns. The scene object
  // is checked after a frame has passed, when its destruction has taken effect.
  const Handle<GameObject> object = probe->Source();
  probe->Close();
  EXPECT_THAT(TakeHooks(), ElementsAre("ProbePanel OnHide", "ProbePanel OnDispose", "detail OnDispose",
                                       "CLOSE_PANEL_EVENT ProbePanel"));
  EXPECT_FALSE(probe || ui->TopPanel());
  test::StepFrames();
  EXPECT_FALSE(object);
}

// A panel that a script makes is named as it says, or after its class.
TEST_F(PanelManager, AScriptMakesAPanelUnderTheNameItGives) {
  Start();
  EXPECT_EQ(VordaLua::DoString("return vorda.CBBridgePanelBase('BagPanel'):PanelName()").at(0).As<std::string>(),
            "BagPanel");
  EXPECT_EQ(VordaLua::DoString("return vorda.CBBridgePanelBase():PanelName()").at(0).As<std::string>(),
            "CBBridgePanelBase");
  EXPECT_EQ(VordaLua::DoString("local panel = vorda.CBBridgePanelBase() panel:SetName('') return panel:PanelName()")
                .at(0)
                .As<std::string>(),
            "")
      << "a name given, even an empty one, stands";
}

// For scripts, the panel on top by its sorting order comes with its canvas.
TEST_F(PanelManager, TheTopPanelBySortingOrderComesWithItsCanvasLeavingOutTheNamedOnes) {
  AddPanel("Top");
  Start();
  const Handle<ICBPanel> panel = ui->OpenWindow("Top");
  // The second call leaves out the only panel there is. It still gives a result that can be
  // indexed, with both of its parts nil.
  const std::vector<Any> found = VordaLua::DoString(R"(
    local top = vorda.CBGameUIManager.Instance():GetTopPanelBySortingOrder({})
    local none = vorda.CBGameUIManager.Instance():GetTopPanelBySortingOrder({"Top"})
    return top.panel:Name(), top.canvas:SortingOrder(), none.canvas == nil and none.panel == nil)");
  EXPECT_EQ(found.at(0).As<std::string>(), "Top");
  EXPECT_EQ(found.at(1).As<int64_t>(), panel->baseCanvasSortingOrder());
  EXPECT_EQ(found.at(2).As<bool>(), true);
}

// Scripts open a registered panel through the registry with its four arguments, the third of which changes nothing.
TEST_F(PanelManager, TheRegistryOpensAPanelForScriptsUnderTheParentTheyName) {
  Start();
  const Handle<ProbePanel> probe = OpenProbe();
  // Hidden first, so that the activity checked below can only come from the script's call.
  probe->Hide();
  VordaLua::DoString("vorda.CBGameUIManager.Instance():_ui():OpenPanel('ProbePanel', false, true, 'ParentPanel')");
  EXPECT_TRUE(probe->IsActive());
  EXPECT_EQ(probe->parentPanleName, "ParentPanel");
}

// Six ways to fail, in two kinds: a locked panel and one that closes itself in `OnReady` give an
// empty handle, while an unknown name, a class that cannot be opened as a panel, a failing script
// and a script with no template throw. After all six, no hook, no open event and no shown panel
// may be left.
TEST_F(PanelManager, AFailedOpeningLeavesNothingBehind) {
  AddPanel("Broken", "function OnReady() error('no') end");
  AddPanel("Shy", "function OnReady() Close() end");
  sources["scripts/UIMain/Bare.lua"] = "";
  Start();
  Overhear("OPEN_PANEL_EVENT");
  ports.isPanelLocked = [](const std::string& name) { return name == "ProbePanel"; };
  // The callback must not run for a locked panel, so calling it fails the test.
  EXPECT_FALSE(ui->OpenWindow("ProbePanel", Action<>([] { ADD_FAILURE(); })));
  EXPECT_FALSE(ui->OpenWindow("Shy"));
  EXPECT_THROW(ui->OpenWindow("Nobody"), std::invalid_argument);
  EXPECT_THROW(ui->OpenWindow("CBView"), std::invalid_argument);
  EXPECT_THROW(ui->OpenWindow("Broken"), LuaError);
  // The script is there but no template goes with it. The message ends with the template's path,
  // without the `templates` folder and the file ending.
  EXPECT_THAT([&] { ui->OpenWindow("Bare"); },
              testing::ThrowsMessage<std::invalid_argument>("====不存在的预设====UIMain/Panels/Bare"));
  EXPECT_THAT(TakeHooks(), IsEmpty());
  EXPECT_THAT(Shown(), IsEmpty());
  // The script of `Broken` fails as late as in `OnReady`, so whatever was put under the root by
  // then has to be taken away again.
  EXPECT_FALSE(ui->Root()->FindChild("Broken"));
}

// A panel goes to the next hundred above the highest canvas or effect below it, while its inner
// canvases keep the distance that the template gives them. `HonJinPanel` and `DialogPanel` have
// places of their own at 0 and 9990, and the latter does not count for ordinary panels: A gets
// 100, not something above 9990.
TEST_F(PanelManager, PanelsStackAboveTheHighestCanvasBelow) {
  for (const char* name : {"HonJinPanel", "DialogPanel", "A", "B", "Child"}) AddPanel(name);
  Start();
  for (const char* name : {"HonJinPanel", "DialogPanel", "A"}) ui->OpenWindow(name, false);
  EXPECT_EQ(OrderOf("HonJinPanel"), 0);
  EXPECT_EQ(OrderOf("DialogPanel"), 9990);
  EXPECT_EQ(OrderOf("A"), 100);
  const Handle<Canvas> inner = test::Find<Canvas>(ui->GetPanel("A")->Source(), "inner");
  // The template has the root at 5 and the inner canvas at 15, so they stay 10 apart: 100 + 10 =
  // 110.
  EXPECT_EQ(inner->SortingOrder(), 110);

  // An effect that reaches 201 pushes the next panel up, and follows its own canvas from then on.
  const Handle<GameObject> effect = GameObject::Create("effect", inner->GetTransform());
  const auto low = effect->AddComponent<SpriteRenderer>(), high = effect->AddComponent<SpriteRenderer>();
  low->sortingOrder = 3;
  high->sortingOrder = 93;
  // The effect's lowest order is put 1 above its canvas and the spread is kept: 3 becomes 110 + 1
  // = 111, and 93, which is 90 higher, becomes 201.
  ui->ResetEffectLayer(effect);
  EXPECT_EQ(std::pair(low->sortingOrder, high->sortingOrder), std::pair(111, 201));
  // B must clear the effect at 201, and the next hundred above that is 300.
  ui->OpenWindow("B", false);
  EXPECT_EQ(OrderOf("B"), 300);
  ui->DisableWindow("A");
  ui->EnableWindow("A");
  // Now B lies below with canvases at 300 and 310, so A moves to 400, its inner canvas to 410 and
  // the lower part of the effect to 411.
  ui->GetPanel("A")->UpdateOrder();
  EXPECT_EQ(std::pair(inner->SortingOrder(), low->sortingOrder), std::pair(410, 411));

  // With `DialogPanel` named as its parent, the child goes above that parent instead of into the
  // ordinary hundreds: 9990 + 10 = 10000.
  ui->OpenWindow("Child", false, true, nullptr, false, -1, "DialogPanel");
  EXPECT_EQ(OrderOf("Child"), 10000);
  EXPECT_EQ(ui->TopPanel()->Name(), "Child");
}

// A tab view is a panel of its own inside its window: the window's sorting moves the tab's canvases too, and an effect
// of the tab's still stands over the tab once the tab has sorted itself again.
TEST_F(PanelManager, AnEffectOfAPanelInsideAnotherFollowsItsCanvasWhicheverSortsIt) {
  for (const char* name : {"Window", "Tab"}) AddPanel(name);
  Start();
  ui->OpenWindow("Window", false);
  ui->OpenWindow("Tab", false, false, nullptr, false, -1, "Window");
  const Handle<ICBPanel> window = ui->GetPanel("Window"), tab = ui->GetPanel("Tab");
  // Until here the tab is under the window in name only. Once its transform hangs there too, the
  // window's `UpdateOrder` reaches the tab's canvases.
  tab->GetRectTransform()->SetParent(window->GetRectTransform(), false);
  const Handle<Canvas> inner = test::Find<Canvas>(tab->Source(), "inner");
  const Handle<GameObject> effect = GameObject::Create("effect", inner->GetTransform());
  const auto figure = effect->AddComponent<SpriteRenderer>();
  ui->ResetEffectLayer(effect);
  // Window takes 100 and its inner canvas 110, so Tab takes 200, its inner canvas 210 and the
  // effect 211.
  EXPECT_EQ(std::pair(inner->SortingOrder(), figure->sortingOrder), std::pair(210, 211));

  // The window sorts first and the tab after it, so both have had their turn at the effect. Just
  // the distance of 1 is checked, as the canvas may end at another order than 210.
  window->UpdateOrder();
  tab->UpdateOrder();
  EXPECT_EQ(figure->sortingOrder, inner->SortingOrder() + 1);
}

// Panels of the same layout replace each other: `Next` pushes out the probe, while the sub-panel
// and `Aside`, which its script puts in layout 3, stay.
TEST_F(PanelManager, ALayoutHoldsOnePanelAndGoingBackReopensTheLast) {
  AddPanel("Next");
  AddPanel("Aside", "layOut = 3");
  sources["templates/UIMain/Panels/ProbeSubPanel.yaml"] = "anchor: stretch";
  Start();
  // With this type an ordinary close would park the panel and keep its handle alive, which gives
  // weight to the check below that replacing it empties the handle.
  const Handle<ProbePanel> probe = OpenProbe(UICacheType::RemoveWhenSceneChange);
  ui->OpenWindow("Aside");
  EXPECT_EQ(ui->OpenSubPanel<test::ProbeSubPanel>(-1)->parentPanel, probe);
  EXPECT_EQ(VordaLua::DoString("return vorda.CBGameUIManager.Instance():GetPanel('ProbeSubPanel').parentPanel")
                .at(0)
                .As<Handle<ProbePanel>>(),
            probe)
      << "Scripts reach the host";
  const std::vector<Any> sub = VordaLua::DoString(R"(
    local panel = vorda.CBGameUIManager.Instance():GetPanel('ProbeSubPanel')
    return panel._subPanel, panel:IsSubPanel(), panel.closeProtect, panel.cacheType)");
  EXPECT_EQ(sub.at(0).As<bool>(), true);
  EXPECT_EQ(sub.at(1).As<bool>(), true);
  EXPECT_EQ(sub.at(2).As<bool>(), false);
  EXPECT_EQ(sub.at(3).As<UICacheType>(), UICacheType::RemoveWhenClose);
  const Handle<ICBPanel> next = probe->GotoPanel("Next");
  EXPECT_THAT(Shown(), ElementsAre("Aside", "ProbeSubPanel", "Next"));
  EXPECT_FALSE(probe) << "Being replaced is a real close";

  test::StepFrames();
  EXPECT_TRUE(next->Back().As<ProbePanel>());
  // `Aside` was opened from no other panel, so nothing is reopened and the result is empty. It
  // closes itself all the same: the list below is without it.
  EXPECT_FALSE(ui->GetPanel("Aside")->Back());
  EXPECT_THAT(Shown(), ElementsAre("ProbeSubPanel", "ProbePanel"));
}

// The lock withstands the three ways of closing tried here: by name, all panels, and all but a
// given set. `Back` then finds the same panel again. The single OnHide comes from the disabling;
// no OnDispose may come before the lock is off, and after that `ClearUI` does dispose of the
// panel.
TEST_F(PanelManager, ALockedPanelSurvivesAndGoingBackUnlocksIt) {
  AddPanel("Next");
  Start();
  const Handle<ProbePanel> probe = OpenProbe();
  ui->LockAndDisablePanel("ProbePanel");
  ui->OpenWindow("Next", "ProbePanel");
  ui->CloseWindow("ProbePanel");
  ui->ClosePanels();
  ui->ClearUIButPanel({});
  EXPECT_EQ(ui->Back("Next"), probe);
  EXPECT_THAT(TakeHooks(), ElementsAre("ProbePanel OnHide", "ProbePanel OnUnlock"));
  ui->ClearUI();
  EXPECT_THAT(TakeHooks(), ElementsAre("ProbePanel OnDispose", "detail OnDispose"));
}

// The way back is remembered as the opening is asked for, even when the panel's function is still locked.
TEST_F(PanelManager, OpeningFromAPanelRemembersTheWayBackEvenWhenLocked) {
  AddPanel("Next");
  Start();
  const Handle<ICBPanel> next = ui->OpenWindow("Next");
  ports.isPanelLocked = [](const std::string& name) { return name == "ProbePanel"; };
  EXPECT_FALSE(ui->OpenWindow("ProbePanel", next, true, true));
  ui->CloseWindow("Next");
  // `ProbePanel` was never shown, so the way back is looked up by its name alone, and `Next`,
  // closed above, is opened again.
  EXPECT_EQ(ui->Back("ProbePanel")->Name(), "Next");
}

// A panel opened from another keeps that very panel as the one it came from, also when the source is parked.
TEST_F(PanelManager, OpeningFromAPanelKeepsThatPanel) {
  AddPanel("Next");
  Start();
  const Handle<ProbePanel> probe = OpenProbe(UICacheType::RemoveWhenSceneChange);
  ui->CloseWindow("ProbePanel");
  ASSERT_FALSE(ui->GetPanel("ProbePanel")) << "parked";
  // The handle to the parked panel still holds although `GetPanel` no longer finds it, so the
  // origin must come from the handle itself and not from a search by name.
  const Handle<ICBPanel> next = ui->OpenWindow("Next", Handle<ICBPanel>(probe), true, false);
  EXPECT_EQ(next->PrePanel(), probe);
  EXPECT_EQ(next->PrePanelName(), "ProbePanel");
}

// Scripts read the registry's lists and a panel's recorded orders.
TEST_F(PanelManager, ScriptsReadTheRegistryAndThePanelsOrders) {
  Start();
  OpenProbe(UICacheType::RemoveWhenSceneChange);
  ui->CloseWindow("ProbePanel");
  // `GetPanel` with `true` also searches the parked panels and registers the one it finds, which
  // takes it out of the cache; hence the lists add up to 0. A failing assert raises an error in
  // the script, so nothing is returned to be checked here.
  VordaLua::DoString(R"(
    local panel = vorda.CBGameUIManager.Instance():GetPanel('ProbePanel', true)
    local registry = panel:CurManager()
    assert(registry._uiMap.ProbePanel == panel, 'registered')
    local parked = 0
    for _, list in pairs(registry._uiDicCache) do parked = parked + #list end
    assert(parked == 0, 'taken out of its cache as it was found')
    assert(registry.uiLayer == 5 and registry.ignorLyaer > 5, tostring(registry.ignorLyaer))
    local orders = 0
    for canvas, order in pairs(panel.cacheSortingOrder) do orders = orders + 1 end
    assert(orders > 0 and next(panel.renderDic) == nil, 'the authored orders, and no effects'))");
}

// A return to start-up switches the panel cache on again, whatever a script made of it.
TEST_F(PanelManager, AResetSwitchesThePanelCacheOnAgain) {
  // The flag is static, so this needs no started UI, and without the reset a script's change would
  // outlast the return to start-up.
  VordaLua::DoString("vorda.CBUIManager.openUICache = false");
  ASSERT_FALSE(CBUIManager::openUICache);
  engine::ResetGlobals();
  EXPECT_TRUE(CBUIManager::openUICache);
}

// Going back reopens a panel with the full opening, saying that it comes from going back; a hot-fix sees that.
TEST_F(PanelManager, GoingBackReopensSayingSo) {
  AddPanel("Next");
  Start();
  // The two openings name each other as origin, so that going back from one leads to the other.
  ui->OpenWindow("Next", "ProbePanel");
  const Handle<ICBPanel> probe = ui->OpenWindow("ProbePanel", "Next");
  // The hot-fix only writes down the key and the fourth argument after it, which says whether the
  // opening comes from going back; `tostring` ignores what `select` gives beyond that one. It
  // returns nothing, so the caller gets no panel.
  VordaLua::DoString(
      "reopened = {}\n"
      "hotfix(vorda.CBGameUIManager, 'OpenWindow', function(self, key, ...)\n"
      "  reopened[#reopened + 1] = key .. ' ' .. tostring(select(4, ...)) end)");
  probe->Back();  // the opening of ProbePanel closed Next, and the hot-fix opens nothing: the manager goes back too
  ui->Back("Next");
  VordaLua::DoString("hotfix(vorda.CBGameUIManager, 'OpenWindow', nil)");
  EXPECT_EQ(VordaLua::DoString("return table.concat(reopened, ', ')")[0].As<std::string>(),
            "Next true, Next true, ProbePanel true");
}

// Scripts find the UI's event system on the manager.
TEST_F(PanelManager, TheManagerKnowsTheEventSystemOfItsRoot) {
  Start();
  VordaLua::DoString(
      "local found = vorda.CBGameUIManager.Instance().eventSystem\n"
      "assert(found and found:GetGameObject().name == 'EventSystem', tostring(found))");
  // The instance that was found is kept where scripts read it.
  VordaLua::DoString("assert(vorda.CBGameUIManager._instance == vorda.CBGameUIManager.Instance())");
}

TEST_F(PanelManager, AParkedPanelComesBackAsItWas) {
  sources["scenes/Elsewhere.yaml"] = "children: []";
  Start();
  const Handle<ProbePanel> probe = OpenProbe(UICacheType::RemoveWhenSceneChange);
  // Closing parks the panel: it leaves the lookups of the manager and the registry and the
  // camera's view, but the handle stays good.
  probe->Close();
  EXPECT_FALSE(ui->GetPanel("ProbePanel") || ui->Registry()->GetPanel<ProbePanel>() || probe->IsActive());
  EXPECT_FALSE(probe->baseCanvas->IsShownBy(&*ui->UICamera()));
  EXPECT_EQ(ui->Open<ProbePanel>(-1), probe);
  EXPECT_EQ(ui->Registry()->GetPanel<ProbePanel>(), probe);
  EXPECT_TRUE(probe->baseCanvas->IsShownBy(&*ui->UICamera()));
  // A parked panel gets the cache hooks alone: no OnHide or OnDispose on closing, and no OnReady
  // or OnShow on its return.
  EXPECT_THAT(TakeHooks(), ElementsAre("ProbePanel OnHideFromCache parked", "ProbePanel OnShowFromCache parked"));

  ui->DisableWindow("ProbePanel");
  // The close arrives while the panel is disabled. Enabling it by name must still bring it back,
  // both registered and with its object active.
  probe->Close();
  ui->EnableWindow("ProbePanel");
  EXPECT_TRUE(ui->GetPanel("ProbePanel") && probe->Source()->IsActiveSelf());

  probe->Close();
  // The type keeps a panel until the scene changes, so this load destroys the parked one, while
  // the manager outlives it.
  UtilScene::LoadScene("Elsewhere", SceneMode::Single, true);
  EXPECT_TRUE(ui && !probe);
}

// Pooling a panel aside moves it into the pool where it was, turned as it was.
TEST_F(PanelManager, APanelPooledAsideKeepsItsTurn) {
  Start();
  const Handle<ProbePanel> probe = OpenProbe();
  // A turn of 30 degrees is something that a change of parent could lose or reset. It must
  // survive, while the local position ends at 0.
  probe->Source()->GetTransform()->SetLocalEulerAngles({0, 0, 30});
  probe->CacheHide();
  EXPECT_EQ(probe->Source()->Parent(), ui->Pool());
  EXPECT_NEAR(probe->Source()->GetTransform()->LocalEulerAngles().z, 30, 0.01);
  EXPECT_EQ(probe->Source()->GetTransform()->LocalPosition(), Vector3(0));
}

// Seven panels are parked in turn, A first, in a list that holds six, so parking G pushes out A.
// Their type is one that `ClearChangeSceneUI` leaves alone, so that call must not cost a further
// panel.
TEST_F(PanelManager, ACacheHoldsSixAndDropsTheOldest) {
  const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F", "G"};
  for (const std::string& name : names) AddPanel(name);
  Start();
  for (const std::string& name : names) {
    ui->Registry()->needCachePanel[name] = UICacheType::RemoveWhenBackToLogin;
    ui->OpenWindow(name)->Close();
  }
  ui->ClearChangeSceneUI();
  for (const std::string& name : names) EXPECT_EQ(ui->Registry()->HasPanel(name), name != "A") << name;
}

TEST_F(PanelManager, AScriptTrimsAParkedListAndTurnsParkingOffForEveryPanel) {
  const std::vector<std::string> names = {"A", "B", "C", "D"};
  for (const std::string& name : names) AddPanel(name);
  Start();
  for (const std::string& name : {"A", "B", "C"}) {
    ui->Registry()->needCachePanel[name] = UICacheType::RemoveWhenBackToLogin;
    ui->OpenWindow(name)->Close();
  }
  // A type that parks nothing has no list, hence the nil. `ClearCache` with 1 leaves one panel of
  // A, B and C and drops from the oldest end, so C stays.
  VordaLua::DoString(R"(
    local registry = vorda.CBGameUIManager.Instance():_ui()
    assert(registry:GetPanelsFromCache(vorda.UICacheType.RemoveWhenClose) == nil)
    registry:ClearCache(registry:GetPanelsFromCache(vorda.UICacheType.RemoveWhenBackToLogin), 1)
    vorda.CBUIManager.openUICache = false)");
  // Reads what the script left and switches the cache on again in one step, since the flag is
  // static and shared with whatever runs next.
  const bool caching = std::exchange(CBUIManager::openUICache, true);
  EXPECT_FALSE(caching);
  for (const std::string& name : {"A", "B", "C"}) EXPECT_EQ(ui->Registry()->HasPanel(name), name == "C") << name;

  CBUIManager::openUICache = false;
  ui->Registry()->needCachePanel["D"] = UICacheType::RemoveWhenBackToLogin;
  const Handle<ICBPanel> panel = ui->OpenWindow("D");
  // On again before the type is read, which shows that the type was settled while the panel
  // opened: although D is registered to be parked, it got `RemoveWhenClose`.
  CBUIManager::openUICache = true;
  EXPECT_EQ(panel->CacheType(), UICacheType::RemoveWhenClose);
}

TEST_F(PanelManager, AKeptObjectIsBoundAgainByANewPanel) {
  Start();
  const Handle<ProbePanel> first = OpenProbe(UICacheType::RemovePanelClassButCacheUISource);
  const Handle<GameObject> object = first->Source();
  first->Close();
  // A frame passes so that anything marked for destruction is really gone by the next opening: the
  // first panel is, its object is not.
  test::StepFrames();
  const Handle<ProbePanel> second = ui->OpenWindow<ProbePanel>(true, true, nullptr, -1);
  EXPECT_TRUE(!first && second->Source() == object && second->detail && second->btnGo);
  // The canvas is sorted again from the distance in the template, 100 + (15 - 5) = 110. Building
  // on the 110 left by the first panel would give more.
  EXPECT_EQ(test::Find<Canvas>(object, "inner")->SortingOrder(), 110);
}

// Three panels lie over each other: `HonJinPanel` in layout 2, the probe, listed as full screen,
// and `MailPanel` in layout 3. Covering the probe takes it out of the cameras' sight. Closing from
// the top gives the sight back and tells the panel that reappears: BackShow for the probe,
// OnRefresh for `HonJinPanel`.
TEST_F(PanelManager, OnlyTheTopFullScreenPanelIsDrawn) {
  AddPanel("HonJinPanel", "layOut = 2; function OnRefresh() vorda.WorldEvent.Dispatcher('hub') end");
  AddPanel("MailPanel",
           "layOut = 3; btnGo = vorda.CBBridgeButton()\n"
           "function OnReady() btnGo:AddClickEvent(function() panel:Back() end) end");
  Start();
  Overhear("hub");
  // The mask of 1 is the value to come back to: it goes to 0 while the home base is covered and
  // must be 1 again at the end.
  const Handle<Camera> home = GameObject::Create("rig")->AddComponent<Camera>();
  home->cullingMask = 1;
  ports.homeCameraRig = [=] { return home->GetGameObject(); };
  ui->Registry()->fullSreenPanel.push_back("ProbePanel");
  ui->OpenWindow("HonJinPanel");
  // `OnRefresh` belongs to coming back and not to a first opening, so `hub` must not have been
  // heard yet.
  EXPECT_THAT(TakeHooks(), IsEmpty());

  // The game's interface stands in the world, where every camera that draws a panel's layer draws the panel.
  ui->RootCanvas()->SetSpace(engine::CanvasSpace::World);
  const Handle<ProbePanel> probe = OpenProbe();
  // The `false` keeps the probe open beneath the new panel instead of closing it, so that going
  // back finds the same panel. The orders then run 0, 100 and 200.
  const Handle<ICBPanel> mail = probe->GotoPanel("MailPanel", false);
  EXPECT_EQ(mail->baseCanvasSortingOrder(), 200);
  EXPECT_FALSE(probe->baseCanvas->IsShownBy(&*ui->UICamera()));
  EXPECT_FALSE(probe->baseCanvas->IsShownBy(&*home)) << "the home base's cameras draw nothing while it is covered";
  EXPECT_EQ(home->cullingMask, 0u);

  // The click handler in the script calls `Back`, which closes `MailPanel`. The probe was there
  // all along, so it gets BackShow without OnReady or OnShow.
  test::TapOn(test::Find(mail->Source(), "btnGo"));
  EXPECT_THAT(TakeHooks(), ElementsAre("ProbePanel BackShow"));
  EXPECT_TRUE(!mail && probe->baseCanvas->IsShownBy(&*ui->UICamera()));
  probe->Close();
  // The event carries no text, hence the space at the end with nothing after it.
  EXPECT_EQ(TakeHooks().back(), "hub ");
  EXPECT_EQ(home->cullingMask, 1u);
}

// The panel that comes back on top is shown again before those it now covers are hidden, so that what its coming back
// raises still finds them drawn.
TEST_F(PanelManager, APanelComesBackOnTopBeforeThoseItCoversAreHidden) {
  AddPanel("MailPanel", "layOut = 3");
  Start();
  ui->Registry()->fullSreenPanel.push_back("ProbePanel");
  ui->OpenWindow("MailPanel");
  const Handle<ProbePanel> probe = OpenProbe();
  std::vector<int> probeLayers;
  // Registered after both openings, so that it records a single layer, that of the probe at the
  // moment when `MailPanel` is enabled again. By the end the probe has been moved to the ignored
  // layer, which is how a covered panel is hidden.
  WorldEvent::RegisterEvent(EventConfig::OPEN_PANEL_EVENT,
                            [&](const CBEvent&) { probeLayers.push_back(probe->Source()->Layer()); });
  ui->DisableWindow("MailPanel");
  ui->EnableWindow("MailPanel");
  EXPECT_THAT(probeLayers, ElementsAre(engine::Layers::kUi));
  EXPECT_EQ(probe->Source()->Layer(), engine::Layers::Index(CBUIManager::kIgnoreLayer));
}

// A panel closed for good lets the device free the copies of its pictures once a frame is drawn without it, here to be
// read again from a file that has changed, which is told. One that another replaces in its layout, as a mode replaces
// the hub, is most often gone back to, and its copies are kept.
TEST_F(PanelManager, AClosedPanelsPicturesAreCopiedAgainButAReplacedOnesAreKept) {
  AddPanel("Next");
  Start();
  // Puts the picture on the probe, opening it when it is not shown, and draws it, which is when
  // the device needs a copy of the picture.
  const auto show = [&](test::PictureInAFile& picture, const std::string& name) {
    const Handle<ProbePanel> probe = OpenProbe();
    const auto image = GameObject::Create<RectTransform>("picture", probe->Source()->GetTransform());
    image->GetComponent<RectTransform>()->SetSizeDelta({100, 100});
    image->AddComponent<engine::RawImage>()->SetTexture(&picture.texture);
    test::Picture(name);
  };
  test::PictureInAFile replaced("replaced"), closed("closed");
  show(replaced, "replaced_shown");
  ui->OpenWindow("Next");
  test::Picture("replaced_gone");
  // The file is damaged only after a frame without the panel has been drawn, the moment from which
  // copies may be freed. Reading the file again would now raise an error, so showing the picture
  // without one proves that the copy was kept.
  replaced.Damage();
  show(replaced, "replaced_again");

  // The probe is still open here, so the second picture joins the first on the same panel.
  show(closed, "closed_shown");
  ui->CloseWindow("ProbePanel");
  test::Picture("closed_gone");
  closed.Damage();
  // Announced before the drawing that causes it: with the copy gone, the damaged file is read
  // again and reported.
  test::ExpectError("damaged");
  show(closed, "closed_again");
}

TEST_F(PanelManager, HidingAllSparesTheStoryAndRestoresTheOrder) {
  for (const char* name : {"A", "B", "StoryPanel"}) AddPanel(name);
  Start();
  // B is asked for ahead of the others but opened last. The order after the restoring has to
  // follow the opening, with A below B.
  ui->GenarateUI("B");
  for (const char* name : {"StoryPanel", "A", "B"}) ui->OpenWindow(name, false);
  // Hiding all protects and disables each panel itself, not through the lock, which a hot-fix may change.
  VordaLua::DoString("hotfix(vorda.CBGameUIManager, 'LockAndDisablePanel', function() end)");
  ui->HideAllUI();
  VordaLua::DoString("hotfix(vorda.CBGameUIManager, 'LockAndDisablePanel', nil)");
  EXPECT_THAT(Shown(), ElementsAre("StoryPanel"));
  const auto scriptSees = [] {
    const auto read =
        VordaLua::DoString("local ui = vorda.CBGameUIManager.Instance() return ui._hideAllUI, #ui._hideUI >= 2");
    return std::pair(read.at(0).As<bool>(), read.at(1).As<bool>());
  };
  EXPECT_EQ(scriptSees(), std::pair(std::optional(true), std::optional(true))) << "A and B among the hidden";
  ui->RestoreAllUI();
  EXPECT_EQ(scriptSees().first, false);
  EXPECT_LT(OrderOf("A"), OrderOf("B"));
  // The name given is the one to spare. That B closes shows that the restoring has also lifted the
  // protection which the hiding put on it.
  ui->ClosePanels("A");
  EXPECT_THAT(Shown(), ElementsAre("A"));
}

// A caller that names the hidden panels has hidden them its own way, and may have closed them: they all come back.
TEST_F(PanelManager, RestoringAGivenListShowsEachOfItsPanels) {
  Start();
  const Handle<ProbePanel> probe = OpenProbe(UICacheType::RemoveWhenSceneChange);
  // The panel is parked and then protected by hand, as a caller that hides panels its own way
  // might leave it. `HideAllUI` takes the list as it is given, and the restoring undoes both.
  probe->Close();
  probe->SetCloseProtect(true);
  ui->HideAllUI(std::vector<Handle<ICBPanel>>{probe});
  ASSERT_THAT(Shown(), IsEmpty());
  ui->RestoreAllUI();
  EXPECT_THAT(Shown(), ElementsAre("ProbePanel"));
  EXPECT_FALSE(probe->CloseProtect());
}

TEST_F(PanelManager, AHotfixOfTheProtectionKeepsAPanelFromClosing) {
  Start();
  const Handle<ProbePanel> probe = OpenProbe();
  // `Close` asks for the protection through the method that scripts may replace, so a hot-fix on
  // the base class holds for `ProbePanel` too. Reading the stored flag instead would let the panel
  // close.
  VordaLua::DoString("hotfix(vorda.CBBridgePanelBase, 'CloseProtect', function(self) return true end)");
  probe->Close();
  EXPECT_THAT(Shown(), ElementsAre("ProbePanel"));
}

TEST_F(PanelManager, TouchesOnTheUiCanBeAskedAboutAndLocked) {
  Start();
  int clicks = 0;
  OpenProbe()->btnGo->AddClickEvent([&] { ++clicks; });
  // The button is 200 by 80 about the middle of the 1334 by 750 screen, so it spans 567 to 767
  // across and 335 to 415 in height. A finger at 20, 20 lies beside it, and one at 600, 375 lies
  // on it.
  test::Press({20, 20});
  EXPECT_FALSE(ui->CheckGuiRaycastObjects());
  test::MoveTo({600, 375});
  // The argument is a piece of a path whose objects do not count: what is hit here is not under
  // `/BillBoard/`, but it is under `/ProbePanel/`.
  EXPECT_TRUE(ui->CheckGuiRaycastObjects("/BillBoard/"));
  EXPECT_FALSE(ui->CheckGuiRaycastObjects("/ProbePanel/"));
  // The press began off the button, so this lift is no click; the locked round below expects the
  // count to be still 0.
  test::Release({600, 375});
  for (const bool isLocked : {true, false}) {
    ui->LockUI(isLocked);
    test::Tap({600, 375});
    EXPECT_EQ(clicks, isLocked ? 0 : 1);
  }
}

// A button that closes its screen on release is gone before the scene hears of the lift: the tap still lay on the UI.
TEST_F(PanelManager, ATapOnAButtonThatClosesItsScreenStaysOnTheUi) {
  Start();
  const Handle<ProbePanel> probe = OpenProbe();
  probe->btnGo->AddClickEvent([&] { ui->CloseWindow("ProbePanel"); });
  std::vector<bool> overUi;
  // Kept in a variable because the same action has to be taken off again: `TouchUp` is static and
  // would go on calling into locals of this test.
  const Action<const engine::Gesture&> lifted(
      [&](const engine::Gesture&) { overUi.push_back(ui->CheckGuiRaycastObjects("/BillBoard/")); });
  engine::TouchGestures::TouchUp().Add(lifted);
  // The button's click comes first and removes the screen, so looking anew at the lift would find
  // nothing under the finger. The answer has to rest on what the finger lay on before.
  test::Tap({600, 375});
  EXPECT_FALSE(ui->GetPanel("ProbePanel")) << "the button closed its screen";
  test::Tap({600, 375});
  engine::TouchGestures::TouchUp().Remove(lifted);
  EXPECT_THAT(overUi, ElementsAre(true, false)) << "the second tap lands on the scene";
}

TEST_F(PanelManager, TheWhiteFadesInASecondUnlessItIsRaisedAgain) {
  Start();
  const Handle<engine::RawImage> white = ui->_CBGameUICamera->_Image;
  int fades = 0;
  // The second round starts halfway through the first fade and must cancel it. The first would
  // have ended at 1.0 s and the second is due at 1.5 s; the count after 0.5 + 0.5 + 0.6 = 1.6 s is
  // 1, so only the second one ended.
  for (int round = 0; round < 2; ++round) {
    ui->Fadein();
    EXPECT_EQ(white->GetColor().a, 1);
    ui->FadeOut([&] { ++fades; });
    test::StepSeconds(0.5);
    EXPECT_NEAR(white->GetColor().a, 0.5, 0.03);
  }
  test::StepSeconds(0.6);
  EXPECT_EQ(fades, 1);
  EXPECT_FALSE(white->IsActiveAndEnabled());

  // An ended fade is no longer held, so that a fade asked for after it ends in its turn.
  ui->FadeOut([&] { ++fades; });
  test::StepSeconds(1.1);
  EXPECT_EQ(fades, 2);
}

// The fade waits a frame, lowers the white each frame until a second has passed, and ends at the close of the frame
// after that.
TEST_F(PanelManager, TheWhiteEndsAFrameAfterItsSecond) {
  Start();
  int lowerings = 0;
  // Counts by a running float sum and not by a division, as rounding decides whether the step at
  // about 1 still counts. With frames of 0.25 s it would pass 0, 0.25, 0.5, 0.75 and 1, which
  // makes 5 lowerings and an alpha of 1 - 1.25 = -0.25.
  for (float during = 0; during <= 1; during += float(test::kFrame)) ++lowerings;
  int fades = 0, frames = 0;
  ui->Fadein();
  ui->FadeOut([&] { ++fades; });
  // The limit of 200 frames ends the loop should the fade never finish; the comparison below then
  // fails instead of the test hanging.
  for (; fades == 0 && frames < 200; ++frames) test::StepFrames();
  EXPECT_EQ(frames, lowerings + 1);
  // Each lowering takes the frame's share of the whole alpha, so the last one passes below nothing.
  EXPECT_NEAR(ui->_CBGameUICamera->_Image->GetColor().a, 1 - lowerings * float(test::kFrame), 1e-4);
  // Scripts read how far the fade went and what it took away.
  VordaLua::Globals().Set("white", ui->_CBGameUICamera);
  const std::vector<Any> fade = VordaLua::DoString("return white._during, white._AlphaValue, white.WHITEDURING");
  ASSERT_EQ(fade.size(), 3u);
  EXPECT_NEAR(*fade[0].As<float>(), lowerings * float(test::kFrame), 1e-4);
  EXPECT_EQ(fade[1].As<float>(), 1);
  EXPECT_EQ(fade[2].As<float>(), 1);
}

TEST_F(PanelManager, TheFirstRootOutlastsTheStartUpSceneComingAgain) {
  sources["builtin/scenes/StartupScene.yaml"] = "children: [{name: GameUIRoot, use: UIMain/GameUIRoot}]";
  Start();
  const Handle<ProbePanel> probe = OpenProbe();
  // The listeners go, the manager's own among them, before the start-up scene is loaded again.
  WorldEvent::Clear();
  UtilScene::LoadScene("StartupScene", SceneMode::Single, false);
  // The loaded scene brings a root of its own under the same name. A single camera left, the one
  // that `ui` knows, shows that the newcomer gave way.
  EXPECT_THAT(Camera::All(), ElementsAre(ui->UICamera()));
  ui->Registry()->ClosePanel(probe);
  EXPECT_EQ(ui->TopPanel().Id(), engine::ObjectId()) << "The manager no longer hears of closes";
}

TEST_F(PanelManager, AScriptPanelHasAFreshTableEachTime) {
  // The script covers several ways to bind: `icon` and `inner` take the key as the child's name,
  // `hidden` names a child and switches it off, and `canvas` takes the panel's own object.
  // `absent` and `lost` match no child, so the first stays a descriptor and the second gives no
  // control.
  AddPanel("ProbePanel", R"(
    icon, inner = vorda.AutoBindCom.Image, vorda.AutoBindCom.RectTransform
    hidden = vorda.AutoBindCom("RectTransform", "detail", vorda.ActiveState.Inactive)
    detail = vorda.AutoBindCom("RectTransform", "nil", vorda.ActiveState.None)
    canvas = vorda.AutoBindCom("Canvas", vorda.ActiveState.SelfRoot)
    absent = vorda.AutoBindCom.Text
    go, lost = vorda.CBBridgeButton("btnGo"), vorda.CBView()
    for _, hook in ipairs({"OnReady", "OnEnable", "OnShow", "OnDisable", "OnHide", "OnDispose", "Setup"}) do
      self[hook] = function(data) vorda.WorldEvent.Dispatcher("lua", hook .. (data or "")) end
    end)");
  Start();
  Overhear("lua");
  // `Setup` is called with 7 once the panel is shown, which is why `Setup7` follows `OnShow` in
  // the list below.
  ui->OpenLuaWindow("ProbePanel", true, "Setup", 7);
  const Handle<CBLuaPanel> panel = ui->GetLuaPanel("ProbePanel");
  const auto objectOf = [&](const char* key) { return panel->GetCustomFunc<Handle<Component>>(key)->GetGameObject(); };
  EXPECT_EQ(objectOf("icon"), panel->Source()->FindChild("icon"));
  EXPECT_EQ(objectOf("inner"), panel->Source()->FindChild("inner"));
  EXPECT_EQ(objectOf("canvas"), panel->Source());
  EXPECT_FALSE(objectOf("hidden")->IsActiveSelf());
  EXPECT_EQ(objectOf("detail"), panel->Source()->FindChild("detail")) << "a child's name of \"nil\" is none";
  const Any absent = VordaLua::Globals().Get<LuaTable>("UIMain/ProbePanel").Get<Any>("absent");
  ASSERT_TRUE(absent.Find<AutoBindCom>());
  EXPECT_EQ(absent.Find<AutoBindCom>()->comName, "absent") << "a descriptor that finds nothing keeps the key's name";

  // The script lets go of its button and the collector runs, so what is still found is held by the
  // panel itself. The count of 1 is that button alone, as `lost` had no object to stand on.
  VordaLua::DoString("_G['UIMain/ProbePanel'].go = nil; collectgarbage()");
  ASSERT_THAT(panel->GetAllControls(), testing::SizeIs(1));
  EXPECT_TRUE(panel->GetControl("btnGo"));
  // A script that gives no layer leaves its panel's -1; the panel knows its script by name, its table and its hooks.
  VordaLua::DoString(
      "local t = _G['UIMain/ProbePanel']; local p = t.panel\n"
      "vorda.WorldEvent.Dispatcher('lua', p._layOut .. p._file .. tostring(p._table == t) ..\n"
      "  tostring(p.m_onShow == t.OnShow) .. tostring(p.m_onUnlock))");
  panel->ExcAction("Close");
  EXPECT_THAT(TakeHooks(),
              ElementsAre("lua OnReady", "lua OnEnable", "lua OnShow", "lua Setup7",
                          "lua -1UIMain/ProbePaneltruetruenil", "lua OnDisable", "lua OnHide", "lua OnDispose"));
  // The table leaves the globals on closing, so that the next opening runs the script into a new
  // one with nothing left from before.
  EXPECT_FALSE(VordaLua::Globals().ContainsKey("UIMain/ProbePanel"));
}

// A panel that goes without a hide, as a parked one does when the UI is cleared, tells its script only that it goes.
TEST_F(PanelManager, AScriptParkedInTheCacheHearsOnlyThatItsPanelGoes) {
  AddPanel("ProbePanel", R"(
    local function heard() vorda.WorldEvent.Dispatcher("lua", "heard") end
    self.OnShow = function() vorda.WorldEvent.RegisterEvent("ping", heard) end
    self.OnHide = function() vorda.WorldEvent.Dispatcher("lua", "hidden") end
    self.OnDispose = function()
      vorda.WorldEvent.UnRegisterEvent("ping", heard)
      vorda.WorldEvent.Dispatcher("lua", "gone")
    end)");
  Start();
  ui->Registry()->needCachePanel["ProbePanel"] = UICacheType::RemoveWhenBackToLogin;
  Overhear("lua");
  ui->OpenWindow("ProbePanel")->Close();
  WorldEvent::Dispatcher("ping");
  EXPECT_THAT(TakeHooks(), ElementsAre("lua heard")) << "Parked, it still listens, as it is shown again from the cache";

  ui->ClearUI();
  // `OnDispose` takes off the very function that `OnShow` registered, as both use the same local;
  // this second `ping` therefore adds nothing after `gone`.
  WorldEvent::Dispatcher("ping");
  EXPECT_THAT(TakeHooks(), ElementsAre("lua gone"));
}

TEST_F(PanelManager, DoorsWaitForTheFirstClipOfTheirMachine) {
  // The first state's keys run to 2 s and those of the door's clip to 0.6 s. The wait has to cover
  // the first clip: nothing has ended at 2.3 s, and the end has come by 2.7 s, which fits 2 + 0.6
  // = 2.6 s.
  sources["templates/UIMain/Panels/NewOpenDoorPanel.yaml"] = R"(
anchor: stretch
children:
  - name: animator
    components:
      Animator:
        machine:
          floats: {revert: 0}
          states:
            - name: shut
              tracks: [{path: "", property: anchoredPosition.x, keys: [[0, 0], [2, 100]]}]
            - name: open_door_clip
              speedParameter: revert
              tracks: [{path: "", property: anchoredPosition.x, keys: [[0, 0], [0.6, 100]]}]
)";
  Start();
  int ends = 0;
  ui->OpenWindow<NewOpenDoorPanel>()->PlayDoorAnimation(
      false, [&] { ++ends; }, true);
  test::StepSeconds(2.3);
  EXPECT_EQ(ends, 0) << "the first clip lasts 2 s";
  test::StepSeconds(0.4);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(ui->GetPanel("NewOpenDoorPanel"));
}

TEST_F(PanelManager, AnAnimatedPanelPopsUpEachTimeItIsOpened) {
  AddPanel("PaintingPanel", "", R"(
anchor: stretch
components: {PanelAnimation: {mask: dim}}
children:
  - {name: dim, color: "#0008"}
  - {name: list, size: 100, components: {ScrollView: {}}}
  - {name: off, size: 100, components: {ScrollView: {enabled: false}}}
)");
  Start();
  Overhear("CLOSE_PANEL_EVENT");
  // With scaled time standing still, the pop-up can only move on by unscaled time, so a panel
  // still opens while the game is paused.
  Time::SetScale(0);
  const Handle<ICBPanel> panel = ui->OpenWindow("PaintingPanel");
  const Handle<GameObject> object = panel->Source();
  test::StepFrames();
  EXPECT_NEAR(panel->Scale().x, 0.7, 0.1);
  // The list is off while the panel grows and is switched on again at the end. `off` is disabled
  // by its template and must stay so, which means that the animation may not simply enable
  // whatever lists it finds.
  EXPECT_FALSE(test::Find<engine::ScrollView>(object, "list")->IsEnabled());
  EXPECT_TRUE(object->FindChild("BG_Mask2")->IsActiveSelf());
  // The close comes after a single frame of the pop-up and must still run to its end, with the
  // event raised within 0.4 s.
  panel->Close();
  test::StepSeconds(0.4);
  EXPECT_THAT(TakeHooks(), ElementsAre("CLOSE_PANEL_EVENT PaintingPanel"));

  // The handle stays good over the closings, as the same panel is brought back. The first round
  // closes without the closing animation and the second with it, so the second opening shows that
  // a plain close leaves nothing behind that stops the pop-up.
  for (const bool ignoresClose : {true, false}) {
    ui->OpenWindow("PaintingPanel");
    test::StepFrames(20);
    EXPECT_EQ(panel->Scale(), Vector2(1));
    // The last digit of `#0008` gives an alpha of 8/15, about 0.53: the mask ends at its authored
    // strength and not fully opaque.
    EXPECT_NEAR(test::Find<engine::Image>(object, "dim")->GetColor().a, 0.53, 0.01);
    EXPECT_TRUE(test::Find<engine::ScrollView>(object, "list")->IsEnabled());
    EXPECT_FALSE(test::Find<engine::ScrollView>(object, "off")->IsEnabled());
    object->GetComponent<PanelAnimation>()->ignorBackAnimation = ignoresClose;
    panel->Close();
  }
  // Three children come from the template and two are added while it is in use, `BG_Mask2` among
  // them. After three openings there are still five, so the added ones are made once and used
  // again.
  EXPECT_EQ(object->Children().size(), 5u);
}

// Closing such a panel does not ask its animation, which would otherwise still count it shown when it comes back parked
// and leave it at the nothing that its parking scaled it to.
TEST_F(PanelManager, AParkedPanelThatClosesWithoutItsAnimationPopsUpAgain) {
  AddPanel("PaintingPanel", "", "{anchor: stretch, components: {PanelAnimation: {ignorBackAnimation: true}}}");
  Start();
  ui->Registry()->needCachePanel["PaintingPanel"] = UICacheType::RemoveWhenSceneChange;
  const Handle<ICBPanel> panel = ui->OpenWindow("PaintingPanel");
  test::StepSeconds(0.4);
  // The cache type parks the panel here, so the next opening must give the same one. The 0.4 s
  // before and after leave each pop-up time to finish.
  panel->Close();
  EXPECT_EQ(ui->OpenWindow("PaintingPanel"), panel);
  test::StepSeconds(0.4);
  EXPECT_EQ(panel->Scale(), Vector2(1));
}

}  // namespace
}  // namespace vorda
