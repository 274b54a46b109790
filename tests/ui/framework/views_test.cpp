/*
 * Drives the UI framework's views through a live panel and checks what they bind, which hooks they
 * run and what scripts can read of them. A typical test calls Open, adds a view to the probe
 * panel, acts on it, and compares the notes that NoteHook gathered in one shared log. TakeHooks
 * hands over that log and empties it, so each expected list covers only what happened since the
 * previous call, and a stray TakeHooks changes the meaning of the next check. Whatever the opening
 * reads, such as a binding table in `sources`, has to be in place before Open. The tests that need
 * no panel go straight to the reflection data or to the models.
 */
#include "assets/content_gaps.h"
#include "core/text/format.h"
#include "engine/anim/animator.h"
#include "engine/object/reflection.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/layout/layout_element.h"
#include "script/vorda_lua.h"
#include "support/fingers.h"
#include "support/sample_rig.h"
#include "ui/framework/bridges/buttons.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/bridges/cb_bridge_spine.h"
#include "ui/framework/bridges/cb_bridge_touch_button.h"
#include "ui/framework/bridges/cb_effect_view.h"
#include "ui/framework/bridges/entry_bridges.h"
#include "ui/framework/bridges/image_bridges.h"
#include "ui/framework/panel_fixture.h"
#include "ui/framework/scripted/auto_bind_com.h"
#include "ui/framework/scripted/cb_lua_cell.h"
#include "ui/framework/view/auto_bind_info.h"
#include "ui/widgets/animation/cb_animation_view.h"

namespace vorda {
namespace {

using test::NoteHook;
using test::ProbePanel;
using test::ProbeView;
using test::TakeHooks;
using testing::ElementsAre;
using testing::IsEmpty;

// Opening is a call of its own and not part of the set-up, because some tests must first replace a
// source, resize the screen or listen for missing controls. A test that opens another panel
// instead never calls Open, and `probe` stays empty there.
class Views : public test::PanelFixture {
 protected:
  void Open() {
    Start();
    probe = ui->OpenWindow<ProbePanel>();
    // Drops what opening the panel itself noted, so that the tests' exact lists start from
    // nothing.
    TakeHooks();
  }

  /// A new object in the panel, with that many children.
  Handle<GameObject> Make(const char* name, int children = 0) {
    const Handle<GameObject> object = GameObject::Create<RectTransform>(name, probe->GetRectTransform());
    // The children are named by their position, "0", "1" and so on; later tests find them and
    // recognise their notes by these names.
    for (int i = 0; i < children; ++i) GameObject::Create<RectTransform>(std::to_string(i), object->GetTransform());
    return object;
  }

  Handle<ProbePanel> probe;
};

TEST_F(Views, FieldsFindTheirObjectsByTheirMarks) {
  // Has to be added before Open, because the fields are bound while the panel opens. Any field
  // reported as missing fails the test.
  engine::Global<ContentGaps>().onControlMissing.Add([](std::string_view field) { ADD_FAILURE() << field; });
  Open();
  EXPECT_EQ(probe->title->GetText(), "Two\nlines");
  EXPECT_EQ(probe->icon->GetGameObject(), probe->Source()->FindChild("icon"));
  EXPECT_TRUE(probe->icon->IsActiveAndEnabled());
  // Two objects are called icon: `icon` takes the one directly below the panel, `innerIcon` the
  // one below "inner".
  EXPECT_EQ(probe->innerIcon, probe->Source()->FindChild("inner/icon"));
  EXPECT_EQ(probe->frame, probe->GetRectTransform());
  EXPECT_EQ(probe->inner->At(0)->Source(), probe->innerIcon);
  EXPECT_EQ(probe->holder->icon->GetGameObject(), probe->innerIcon);
  // Both halves must be false: `extra` was bound to nothing, while `detail` was bound but its
  // object is switched off.
  EXPECT_FALSE(probe->extra || probe->detail->Source()->IsActiveSelf());
  EXPECT_EQ(probe->btnGo->GetParent<ProbePanel>(), probe);
  // GetParent gives an empty handle when the parent is not of the type asked for.
  EXPECT_FALSE(probe->btnGo->GetParent<ProbeView>());
}

TEST_F(Views, TheBindingTableOverridesTheMarks) {
  // For a class listed here the table alone decides. The second entry for `icon` repeats the field
  // on purpose, to show which of the two counts, and ProbeHolder is listed with no fields at all.
  sources["builtin/data/AutoBindInfo.yaml"] = R"(
type: AutoBindInfo
classList:
  - fullName: "test::ProbePanel"
    fieldList: [{fieldName: extra, isComponent: true, controlName: btnGo},
                {fieldName: icon, isComponent: true, controlName: elsewhere},
                {fieldName: icon, isComponent: true, controlName: nowhere}, {fieldName: holder, controlName: inner}]
  - {fullName: "test::ProbeHolder", fieldList: []}
)";
  std::vector<std::string> gaps;
  engine::Global<ContentGaps>().onControlMissing.Add([&](std::string_view field) { gaps.emplace_back(field); });
  Open();
  EXPECT_EQ(probe->extra->Name(), "btnGo");
  // `btnGo` is empty although its object exists, since the listed class has no entry for that
  // field. The holder's `icon` is empty because its class is listed with an empty field list.
  EXPECT_FALSE(probe->btnGo || probe->icon || probe->holder->icon);
  // Only an entry whose control can't be found is reported, and once despite the two entries for
  // `icon`. Fields that the table leaves out make no gap.
  EXPECT_THAT(gaps, ElementsAre("ProbePanel::icon"));
  const AutoBindClassInfo* info = nullptr;
  // The entry is named without template arguments, so the lookup has to match
  // "test::ProbeHolder<engine::Image>" to "test::ProbeHolder". The answer is true because the
  // entry lists no fields.
  EXPECT_TRUE(AutoBindInfo::IsSkipAutoBind("test::ProbeHolder<engine::Image>", info));
  EXPECT_FALSE(AutoBindInfo::IsSkipAutoBind("test::ProbePanel", info));
  EXPECT_EQ(info->fieldList.size(), 4u);
  // `info` still points at the panel's entry from the call before, so this also checks that a
  // class without an entry sets it back to null.
  EXPECT_FALSE(AutoBindInfo::IsSkipAutoBind("test::ProbeView", info) || info);
  const AutoBindClassInfo& panel = AutoBindInfo::ClassDic().at("test::ProbePanel");
  // Four entries give three keys, `extra`, `icon` and `holder`: the later `icon` replaces the
  // earlier one, which is why its control is "nowhere".
  EXPECT_EQ(panel.FieldDic().size(), 3u);
  EXPECT_EQ(panel.FieldDic().at("icon").controlName, "nowhere");
  // Scripts read the maps too.
  VordaLua::DoString(R"(
    local fields = vorda.AutoBindInfo.ClassDic()["test::ProbePanel"]:FieldDic()
    assert(fields.icon.controlName == "nowhere" and fields.holder.isComponent == false, "the binding table's maps"))");
}

// The entry, not the field's type, says whether a field takes a component: one that says otherwise is refused.
TEST_F(Views, ATableEntryDecidesWhetherAFieldTakesAComponent) {
  // The entry leaves out `isComponent`, which then counts as false. The same field binds to the
  // same control in the test above, where the entry says true.
  sources["builtin/data/AutoBindInfo.yaml"] = R"(
type: AutoBindInfo
classList:
  - {fullName: "test::ProbePanel", fieldList: [{fieldName: extra, controlName: btnGo}]}
)";
  EXPECT_THROW(Open(), std::logic_error);
}

// The full name runs from below the root down to the view, and scripts read the part above the view apart.
TEST_F(Views, TheFullNameJoinsTheObjectsBetweenTheRootAndTheView) {
  Open();
  const Handle<GameObject> c = Make("C");
  const Handle<ProbeView> view = probe->AddView<ProbeView>(GameObject::Create<RectTransform>("v", c->GetTransform()));
  VordaLua::Globals().Set("view", view);
  // Cuts the full name at its last dot: what remains is the part above the view, ending in ".C",
  // which scripts read as `_pathName`.
  const std::string path = view->FullName().substr(0, view->FullName().rfind('.'));
  EXPECT_THAT(view->FullName(), testing::EndsWith(probe->Name() + ".C.v"));
  EXPECT_EQ(VordaLua::DoString("return view._pathName").at(0).As<std::string>(), path);
  VordaLua::DoString("view._isAutoActive = false");
  EXPECT_FALSE(view->IsAutoActive()) << "the flag is kept under its own name";
  view->SetName("w");
  EXPECT_THAT(view->FullName(), testing::EndsWith(".C.v")) << "kept until it is made again";
  // A rename alone doesn't touch the joined name; this call makes it again from the current one,
  // so "w" replaces "v" while the part above stays the same.
  view->UpdateFullName();
  EXPECT_EQ(view->FullName(), path + ".w");
  VordaLua::Globals().Set("panel", probe);
  EXPECT_EQ(VordaLua::DoString("return panel._width").at(0).As<float>(), probe->Width());
  EXPECT_GT(probe->Width(), 0);
  const std::vector<Any> named = VordaLua::DoString("return view._name, view._isDisposed");
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0].As<std::string>(), "w");
  EXPECT_EQ(named[1].As<bool>(), false);
}

TEST_F(Views, HooksRunOnceForEachChange) {
  Open();
  const Handle<ProbeView> view = probe->AddView<ProbeView>(Make("v"));
  EXPECT_TRUE(view->IsActive());
  VordaLua::Globals().Set("view", view);
  const auto scriptSees = [] { return VordaLua::DoString("return view._isActive").at(0).As<int>(); };
  // The script's field has three states. It holds -1 until the first switch although IsActive
  // already says true, so the first SetActive(true) still counts as a change and runs onActive.
  EXPECT_EQ(scriptSees(), -1) << "never switched";
  // Four calls make two changes: the second true and the second false find the state already set
  // and run no hook.
  for (const bool active : {true, true, false, false}) view->SetActive(active);
  EXPECT_EQ(scriptSees(), 0);
  // Runs the onActive hook without switching the view, so the last "v onActive" is noted while
  // IsActive stays false.
  view->CallActive();
  EXPECT_FALSE(view->IsActive());
  EXPECT_THAT(TakeHooks(), ElementsAre("v OnReady", "v onActive", "v onUnActive", "v onActive"));
  EXPECT_THROW(view->AddToPanel(probe), std::logic_error);
  // A container that lists the view already refuses it, but only after the view has taken it as its own.
  const Handle<ProbeView> other = probe->AddView<ProbeView>(Make("other"));
  other->AddControl(view);
  EXPECT_THROW(view->AddToPanel(other), std::logic_error);
  EXPECT_EQ(view->Parent(), other);
  TakeHooks();

  view->SetActiveUpdate(true);
  view->SetActiveLateUpdate(false);
  // Switching updates on twice must not enter the view twice: the list further down holds a single
  // onUpdate.
  view->SetActiveUpdate(true);
  test::StepFrames();
  EXPECT_THAT(TakeHooks(), IsEmpty());
  view->SetActiveLateUpdate(true);
  test::StepFrames();
  // The step after the removal notes only the disposal: a removed view gets no further updates,
  // and its control and its object are both gone by then.
  view->RemoveFromPanel();
  test::StepFrames();
  EXPECT_THAT(TakeHooks(), ElementsAre("v onUpdate", "v onLateUpdate", "v OnDispose"));
  EXPECT_FALSE(probe->GetControl("v") || probe->Source()->FindChild("v"));
}

/// Notes, as it is disposed, how many views its container lists.
class CountingView : public CBView {
  // Reads the container through Parent(), so the parent must still be set, and its list still
  // whole, while the children are being disposed.
  void OnDispose() override { NoteHook(Name() + " sees " + std::to_string(Parent()->GetAllControls().size())); }
};

TEST_F(Views, AContainerListsItsChildrenUntilAllAreDisposed) {
  Open();
  const Handle<ProbeView> box = probe->AddView<ProbeView>(Make("box", 2));
  for (const char* child : {"0", "1"}) box->AddView<CountingView>(box->Source()->FindChild(child));
  TakeHooks();
  box->Dispose();
  // The container's own hook runs first, then the children from last to first. Both see 2: if each
  // child left the list as it was disposed, the second one would see 1.
  EXPECT_THAT(TakeHooks(), ElementsAre("box OnDispose", "1 sees 2", "0 sees 2"));
  EXPECT_THAT(box->GetAllControls(), IsEmpty());
}

TEST_F(Views, AClickIsAnnouncedAndThenHandled) {
  Open();
  Overhear("ANY_BUTTON_CLICK");
  const Handle<CBBridgeButton> button = probe->btnGo;
  // Kept in a variable because removal has to name the same action that was added. Adding it twice
  // and removing it once leaves one, hence a single "click" for each tap.
  const Action<> note = [] { NoteHook("click"); };
  for (int i = 0; i < 2; ++i) button->AddClickEvent(note);
  button->RemoveClickEvent(note);
  test::Tap({600, 375});
  // The announcement, with the button's full name, comes before the button's own handlers.
  EXPECT_THAT(TakeHooks(), ElementsAre("ANY_BUTTON_CLICK ProbePanel.btnGo", "click"));

  for (const char* event : {"DOWN", "MOVE", "UP"}) button->RegisterEvent(event, [](auto& e) { NoteHook(e.ID); });
  // Switching drag on twice and off again must neither double nor lose the listeners: below, each
  // touch event is still noted once, and the click handler added earlier still answers.
  button->SetAllowDrag(true);
  button->SetAllowDrag(true);
  button->SetAllowDrag(false);
  // A disabled button goes on passing DOWN, MOVE and UP to its listeners.
  button->SetEnable(false);
  test::Drag({600, 375}, {640, 375}, 1);
  EXPECT_THAT(TakeHooks(), ElementsAre("DOWN", "MOVE", "UP"));
  button->SetEnable(true);
  test::Tap({600, 375});
  EXPECT_THAT(TakeHooks(), ElementsAre("DOWN", "UP", "ANY_BUTTON_CLICK ProbePanel.btnGo", "click"));

  EXPECT_EQ(button->Source()->GetComponent<BoxCollider>()->size, Vector3(200, 80, 1));
  // Letting touches pass takes away the collider that was just measured at the button's 200 by 80.
  button->SetAllowTouchPass(true);
  EXPECT_FALSE(button->Source()->GetComponent<BoxCollider>());
}

TEST_F(Views, TheDragSwitchLeavesABridgeWhoseButtonWasTakenAwayWithout) {
  Open();
  const Handle<CBBridgeButton> button = probe->btnGo;
  // Destroys the button component behind the bridge's back. The bridge must then neither fail nor
  // add a button of its own, whichever way the drag is switched.
  engine::DestroyNow(button->GetButton());
  for (const bool allow : {true, false}) {
    button->SetAllowDrag(allow);
    EXPECT_FALSE(button->Source()->GetComponent<engine::Button>()) << allow;
  }

  // With another button put in its place, the plain switch gives the bridge a button of its own again.
  button->Source()->AddComponent<engine::Button>();
  button->SetAllowDrag(false);
  EXPECT_TRUE(button->GetButton());
}

TEST_F(Views, TheDragSwitchHandsOnlyThePressedGraphicToTheButtonItPutsInPlace) {
  Open();
  const Handle<CBBridgeButton> button = probe->btnGo;
  const Handle<engine::Button> plain = button->GetButton();
  const Handle<engine::Graphic> graphic = plain->TargetGraphic();
  ASSERT_TRUE(graphic);
  // Moves one setting away from the value that the new button is expected to have. Without this
  // the last check couldn't tell a fresh button from one that had copied the old settings.
  plain->SetInteractable(false);

  button->SetAllowDrag(true);
  const Handle<engine::Button> drag = button->GetButton();
  ASSERT_TRUE(drag.As<CBButtonDrag>());
  EXPECT_EQ(drag->TargetGraphic(), graphic);
  EXPECT_TRUE(drag->Interactable()) << "the new button's settings are its own";
}

/// A view that counts itself full-screen as it becomes ready.
class FullScreenView : public CBView {
  // AddView runs this hook before it returns, so the container can be checked straight afterwards,
  // with no frame in between.
  void OnReady() override { MarkFullScreen(); }
};

TEST_F(Views, AViewThatCountsItselfFullScreenBlocksTheWorldBehindItsContainer) {
  Open();
  // A plain view goes first, so that the collider found later can only have come with the
  // full-screen one.
  probe->AddView<CBView>(Make("plain"));
  EXPECT_FALSE(probe->Source()->GetComponent<BoxCollider>()) << "a plain view leaves its container as it is";

  probe->AddView<FullScreenView>(Make("cover"));
  const Handle<BoxCollider> blocker = probe->Source()->GetComponent<BoxCollider>();
  ASSERT_TRUE(blocker) << "its container takes a collider";
  EXPECT_EQ(blocker->size, Vector3(Screen::Size(), 1));
}

TEST_F(Views, ATouchButtonAnswersWorldTouches) {
  Open();
  const Handle<GameObject> object = Make("world");
  object->AddComponent<engine::Button>();
  // This position and the point touched below belong together; move one without the other and the
  // touch misses the button.
  RectTransform::Of(object)->SetAnchoredPosition({-400, 0});
  const auto button = probe->AddView<CBBridgeTouchButton>(object);
  button->AddClickEvent([] { NoteHook("click"); });
  test::StepFrames();
  test::Press({267, 375});
  test::StepFrames();
  // Has to be asked between press and release. The click is noted only after the release, so the
  // list below would say nothing about the pressed state.
  EXPECT_TRUE(object->GetComponent<engine::Button>()->IsPressed());
  test::Release({267, 375});
  EXPECT_THAT(TakeHooks(), ElementsAre("click"));
}

TEST_F(Views, AnImageBridgeReleasesNothingButItsMaterialsTexture) {
  Open();
  engine::Texture texture(engine::Bitmap(40, 10));
  Material shared;
  shared.SetTexture(Material::kMainTexture, &texture);
  const auto bridge = probe->AddView<CBBridgeTextue>(probe->innerIcon);
  bridge->SetMaterial(&shared);
  bridge->SetMainTexture(&texture);
  for (const float width : {200, 50}) bridge->SetWidth(width);
  // The rectangle ends up 200 wide, not 50, after both calls above. The height then follows from
  // the 40 by 10 texture: 10 / (40 / 200) = 50.
  bridge->FixHeightByWidth();
  EXPECT_EQ(bridge->GetRectTransform()->Size(), Vector2(200, 50));
  // The share of spare room that the layout gives the image: none until an element of the layout asks for one.
  EXPECT_EQ(Vector2(bridge->FlexibleWidth(), bridge->FlexibleHeight()), Vector2(0));
  probe->innerIcon->AddComponent<engine::LayoutElement>()->SetFlexible(Vector2(2, 3));
  EXPECT_EQ(Vector2(bridge->FlexibleWidth(), bridge->FlexibleHeight()), Vector2(2, 3));
  // The height is the sprite's over its width's share of the rectangle's, rounded as that reads.
  engine::Texture narrow(engine::Bitmap(3, 7));
  bridge->SetMainTexture(&narrow);
  bridge->FixHeightByWidth();
  // 3 / 200 is 0.015, and 7 / 0.015 is about 466.67. The comparison is exact, so the grouping
  // matters: 7 * 200 / 3 may round to a different last bit.
  EXPECT_EQ(bridge->GetRectTransform()->Size().y, 7.0f / (3.0f / 200.0f));
  bridge->SetMainTexture(&texture);
  bridge->SetMainMovie(&texture);
  EXPECT_FALSE(bridge->GetSprite());
  // The movie took the sprite away, so the texture is set once more. Otherwise the check after
  // Dispose couldn't show that disposal leaves the image its sprite.
  bridge->SetMainTexture(&texture);
  bridge->Dispose();
  EXPECT_FALSE(shared.GetTexture()) << "the material still shows the texture";
  EXPECT_TRUE(probe->innerIcon->GetComponent<engine::Image>()->GetSprite());

  // A raw image's bridge does the same, and leaves the raw image its texture.
  const Handle<GameObject> raw = Make("raw");
  raw->AddComponent<engine::RawImage>()->SetTexture(&texture);
  // The first bridge's disposal emptied the material, so it needs its texture back, or the check
  // below would hold whatever the second bridge did.
  shared.SetTexture(Material::kMainTexture, &texture);
  const auto rawBridge = probe->AddView<CBBridgeRawTexture>(raw);
  rawBridge->SetMaterial(&shared);
  rawBridge->Dispose();
  EXPECT_FALSE(shared.GetTexture());
  EXPECT_EQ(raw->GetComponent<engine::RawImage>()->MainTexture(), &texture);
}

TEST(Bridges, ScriptsFindTheirComponentsUnderTheirNames) {
  // Scripts look fields up by exact text, so the odd spellings here are the names in force.
  // Changing one in a class alone breaks the scripts that use it, and this test with them.
  const std::pair<const engine::Class*, std::vector<std::string_view>> bridges[] = {
      {&engine::ClassOf<CBBridgeTextue>(), {"_textue", "_defualtSprite"}},
      {&engine::ClassOf<CBBridgeLabel>(), {"_tmLabel", "_label", "_rectlabel"}},
      {&engine::ClassOf<CBBridgeRawTexture>(), {"_textue"}},
      {&engine::ClassOf<CBBridgeSlider>(), {"_slider"}},
      {&engine::ClassOf<CBBridgeInput>(), {"_input"}},
      {&engine::ClassOf<CBBridgeSpine>(), {"_skAnimation", "_eventMap"}},
      {&engine::ClassOf<CBSpriteBridge>(), {"_width", "_height", "_spriteName"}},
      {&engine::ClassOf<CBBridgeButton>(),
       {"_isAllowDrag", "_allowTouchPass", "_castHit", "_isEnable", "_isInit", "_dispatcher", "_button"}},
      {&engine::ClassOf<CBBridgeTouchButton>(), {"_dispatcher", "_button"}},
  };
  for (const auto& [bridge, fields] : bridges) {
    for (const std::string_view field : fields) EXPECT_NE(bridge->FindField(field), nullptr) << field;
  }
}

TEST(Bridges, ASceneEyeTextureHasItsOwnReadyHookThatAHotFixReplacesForItAlone) {
  const engine::Class::Overloads own = engine::ClassOf<CBSceneEyeTexture>().FindMethods("OnReady");
  EXPECT_FALSE(own.methods.empty());
  // Finding methods is not enough, since they might come from a base class. The owner must be this
  // very class, or a replacement of its hook would reach other views as well.
  EXPECT_EQ(own.owner, &engine::ClassOf<CBSceneEyeTexture>());
}

TEST_F(Views, ASpriteBridgeKeepsItsSizeAndNameForItsOwner) {
  Open();
  const auto bridge = probe->AddView<CBSpriteBridge>(probe->innerIcon);
  // Taken before the width is set, to show that this bridge only keeps the number.
  // CBBridgeTextue's SetWidth, by contrast, changes the rectangle.
  const Vector2 shown = bridge->GetRectTransform()->Size();
  VordaLua::Globals().Set("bridge", bridge);
  EXPECT_EQ(VordaLua::DoString("return bridge:SpriteName() == nil").at(0).As<bool>(), true)
      << "no name until one is given";
  bridge->SetWidth(64);
  bridge->SetSpriteName("icon");
  EXPECT_EQ(bridge->Width(), 64);
  // The height was never set and reads 0, not the rectangle's height.
  EXPECT_EQ(bridge->Height(), 0);
  EXPECT_EQ(bridge->SpriteName(), "icon");
  EXPECT_EQ(bridge->GetRectTransform()->Size(), shown);
}

TEST_F(Views, ASkeletonBridgeHearsTheEventsOfOneAnimation) {
  Open();
  test::SampleFigures figures;
  const auto bridge = probe->AddView<CBBridgeSpine>(figures.Create<engine::SkeletonAnimation>()->GetGameObject());
  bridge->AddAnimationEvent("raise", "hit", [] { NoteHook("hit"); });
  // Registered for an animation that is not played, so "other" must not be noted.
  bridge->AddAnimationEvent("run", "begin", [] { NoteHook("other"); });
  bridge->Play("raise", false);
  test::StepSeconds(1);
  EXPECT_THAT(TakeHooks(), ElementsAre("hit"));
  VordaLua::Globals().Set("spine", bridge);
  EXPECT_EQ(VordaLua::DoString("return spine._skAnimation").at(0).As<Handle<engine::SkeletonComponent>>(),
            bridge->Source()->GetComponent<engine::SkeletonComponent>())
      << "Scripts reach the skeleton";
}

TEST_F(Views, AnEffectIsFittedOnceHoweverOftenItPlays) {
  Screen::Resize(2668, 750);
  Open();
  const auto sparks = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
  sparks->startSpeed.multiplier = 3;
  // Stands in for the effect player and hands back the same object under the same id at each play,
  // so that repeated fitting would add up on one particle system.
  ports.playEffect = [=](const std::string&, float, Handle<GameObject> container, Action<>) {
    sparks->GetTransform()->SetParent(container->GetTransform());
    return PlayedEffect{7, sparks->GetGameObject()};
  };
  ports.stopEffect = [](std::uint64_t id) { NoteHook(std::to_string(id)); };
  const auto view = probe->AddView<CBEffectView>(Make("effect"));
  for (int i = 0; i < 3; ++i) view->PlayEffect("sparks", -1);
  // Fitting to this wide screen doubles the speed from 3 to 6. Fitted at each of the three plays,
  // it would reach 24.
  EXPECT_FLOAT_EQ(sparks->startSpeed.multiplier, 6);
  view->SetActive(false);
  // Asks only that effect 7 was stopped, and leaves open how often, as the view had played three
  // times.
  EXPECT_THAT(TakeHooks(), testing::Contains("7"));
  // Hiding the view also disposed of it, since it destroys itself by default; the handle is empty
  // and the panel no longer lists it.
  EXPECT_FALSE(view || probe->GetControl("effect"));
}

TEST_F(Views, AnEffectThatRanOutIsNotStoppedAgain) {
  Open();
  Action<> finish;
  ports.playEffect = [&](const std::string&, float, Handle<GameObject> container, Action<> onComplete) {
    // Keeps the callback that the view passes in, so that the test can decide when the effect runs
    // out.
    finish = onComplete;
    return PlayedEffect{5, GameObject::Create("sparks", container->GetTransform())};
  };
  ports.stopEffect = [](std::uint64_t id) { NoteHook(std::to_string(id)); };
  const auto view = probe->AddView<CBEffectView>(Make("effect"));
  view->PlayEffect("sparks", -1);
  EXPECT_FALSE(finish) << "one without a life time plays until it is stopped";
  view->StopEffect();
  // Stopping doesn't clear the id, so the second call passes 5 on again.
  view->StopEffect();
  EXPECT_THAT(TakeHooks(), ElementsAre("5", "5"));

  view->PlayEffect("sparks", 1);
  VordaLua::Globals().Set("view", view);
  const auto scriptSees = [] { return VordaLua::DoString("return view._effectId").at(0).As<int>(); };
  EXPECT_EQ(scriptSees(), 5);
  ASSERT_TRUE(finish);
  // Running out sets the id to 0, and a view whose id is 0 asks for no stop. That is why nothing
  // is noted below, unlike after the two stops above.
  finish();
  EXPECT_EQ(scriptSees(), 0);
  view->StopEffect();
  EXPECT_THAT(TakeHooks(), testing::IsEmpty());

  // Kept, a hidden effect view can play again.
  EXPECT_EQ(VordaLua::DoString("return view._isAutoDestroy").at(0).As<bool>(), true);
  view->SetIsAutoDestroy(false);
  view->SetActive(false);
  EXPECT_TRUE(view && probe->GetControl("effect"));
}

TEST_F(Views, AnAnimationViewReportsFramesUntilItIsClosed) {
  // This panel has to be described before Start. Its "swing" state lasts 0.2 seconds, on which the
  // times below depend.
  AddPanel(
      "Moving", "",
      "{anchor: stretch, components: {Animator: {machine: {floats: {pace: 0}, flags: {open: false}, states: [{name: "
      "idle}, {name: swing, length: 0.2}]}}}}");
  Start();
  const Handle<ICBPanel> panel = ui->OpenWindow("Moving");
  const auto view = panel->AddView<CBAnimationView>(panel->Source());
  // Scripts reach the controller that it works through.
  VordaLua::Globals().Set("animated", view);
  EXPECT_TRUE(VordaLua::DoString("return animated._controller ~= nil").at(0).As<bool>());
  // The time is a share of the state's length, not seconds: 0.5 of 0.2 seconds falls at 0.1, well
  // within the 0.3 seconds stepped below.
  view->AddFrameEvent("swing", 0.5f, [] { NoteHook("half"); });
  // The closed round goes first and the event is registered only once, so the second round also
  // shows that Close drops the pending report but keeps the registration.
  for (const bool isClosed : {true, false}) {
    view->Play("swing");
    if (isClosed) view->Close();
    test::StepSeconds(0.3);
    EXPECT_EQ(TakeHooks().size(), isClosed ? 0u : 1u);
  }

  // Only a flag or a float sets a parameter: a double or an int is of neither type.
  const Handle<Animator> animator = panel->Source()->GetComponent<Animator>();
  // The float comes before the double and the int, so that either of them, if wrongly accepted,
  // would overwrite 2.5 and show up in the check.
  for (const Any& value : {Any(2.5f), Any(4.0), Any(7), Any(true)})
    view->SetVarible(value.Find<bool>() ? "open" : "pace", value);
  EXPECT_EQ(animator->GetFloat("pace"), 2.5f);
  EXPECT_TRUE(animator->GetBool("open"));
}

TEST_F(Views, AListFillsItsCellsByPosition) {
  Open();
  const auto row = probe->AddView<test::NumberRow>(Make("row", 3));
  EXPECT_THAT(TakeHooks(), ElementsAre("ready at 0", "ready at 0", "ready at 0")) << "places come once all are ready";
  EXPECT_EQ(row->At(2)->Index, 2);
  // Four values for three cells: the 7 has no cell to go to, and nothing is made for it.
  row->SetSourceData({4, 5, 6, 7});
  TakeHooks();
  row->SetSourceData({4, 9});
  // Each note gives the cell's old and new value. Unchanged cells are filled again (4 to 4), and a
  // cell beyond the end of the data falls back to 0 (6 to 0).
  EXPECT_THAT(TakeHooks(), ElementsAre("0: 4 to 4", "1: 5 to 9", "2: 6 to 0"));

  const auto choices = probe->AddView<test::ChoiceRow>(Make("choices", 2));
  choices->AddSelectedEvent([](Handle<CBBridgeButton> cell) { NoteHook(cell->Name()); });
  choices->SetActive(true);
  // The second click on cell 1 finds it already selected and isn't reported, so three clicks give
  // two notes.
  for (const int index : {0, 1, 1}) choices->At(index)->Dispatch("CLICK");
  EXPECT_THAT(TakeHooks(), ElementsAre("0", "1"));

  // Scripts reach what the lists keep.
  VordaLua::Globals().Set("row", row);
  VordaLua::Globals().Set("choices", choices);
  // Lua counts from 1, so index 2 is the second element. The row has 3 cells but 2 values, the
  // second value and the second cell both hold 9, and the selected choice is "1".
  EXPECT_EQ(VordaLua::DoString("return #row._items .. ' ' .. row._itemCount .. ' ' .. row._sourceData[2] .. ' ' ..\n"
                               "  row._items[2]._template .. ' ' .. choices._selected:Name()")
                .at(0)
                .As<std::string>(),
            "3 2 9 9 1");
}

TEST_F(Views, AScriptCellBindsItsViews) {
  // The name "Cell" leads to this source, and its table becomes the global "UIMain/Cell". The
  // `label` is bound to the title's object, while `own` stays the AutoBindCom that the script
  // made, because it is not a view.
  sources["scripts/UIMain/Cell.lua"] = R"(
    label = vorda.CBBridgeLabel("_txt_probe")
    own = vorda.AutoBindCom("Text", vorda.ActiveState.SelfRoot)
    function onTemplate(data) label:SetText(data .. "!") end)";
  Open();
  auto made = MakeOwned<CBLuaCell>("Cell");
  // Taken before the move below, which leaves `made` empty; the handle is the test's only way to
  // the cell after that.
  const Handle<CBLuaCell> cell = made;
  probe->AddView(std::move(made), probe->title->GetGameObject());
  cell->SetTemplate("tea");
  EXPECT_EQ(probe->title->GetText(), "tea!");
  EXPECT_TRUE(VordaLua::Globals().Get<LuaTable>("UIMain/Cell").Get<Any>("own").Find<AutoBindCom>())
      << "a cell binds its views alone";
  // Scripts know the cell's table and its hooks by their names.
  VordaLua::Globals().Set("cell", cell);
  // The script defines no OnReady, so that hook reads as nil, while the table and onTemplate are
  // the script's very own.
  EXPECT_EQ(VordaLua::DoString("local t = _G['UIMain/Cell']\n"
                               "return tostring(cell._table == t) .. tostring(cell._onTemplate == t.onTemplate) ..\n"
                               "  tostring(cell._OnReady)")
                .front()
                .As<std::string>(),
            "truetruenil");
  // Disposal drops the table alone: the hooks stay as they were read.
  EXPECT_EQ(VordaLua::DoString("local t = _G['UIMain/Cell']\n"
                               "cell:OnDispose()\n"
                               "return tostring(cell._table) .. tostring(cell._onTemplate == t.onTemplate)")
                .front()
                .As<std::string>(),
            "niltrue");
  EXPECT_THROW(CBLuaCell("Missing"), std::invalid_argument);
}

// Each hook of a script cell runs the view's own hook first, so that a hot-fix of that reaches the cell too, and then
// the script's.
TEST_F(Views, AScriptCellRunsTheViewsHooksBeforeItsScripts) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  constexpr const char* kHooks[] = {"OnReady", "onActive", "onUnActive", "OnDispose"};
  // Builds one script function for each hook, named after it. The same list of names later
  // installs and removes the fixes, so the three stay in step.
  std::string script;
  for (const char* hook : kHooks) {
    script += Format("function {0}() vorda.WorldEvent.Dispatcher('cell', 'script {0}') end\n", hook);
  }
  sources["scripts/UIMain/Cell.lua"] = script;
  Open();
  Overhear("cell");
  auto made = MakeOwned<CBLuaCell>("Cell");
  const Handle<CBLuaCell> cell = made;
  VordaLua::Globals().Set("watched", cell);
  for (const char* hook : kHooks) {
    // The fix applies to CBView as a class, so it also runs for other views; comparing with
    // `watched` keeps their hooks out of the list. It must be in place before AddView, which
    // already runs OnReady.
    VordaLua::DoString(Format(R"(hotfix(vorda.CBView, "{0}", function(self)
      if self == watched then vorda.WorldEvent.Dispatcher("cell", "view {0}") end
    end))",
                              hook));
  }
  probe->AddView(std::move(made), Make("cell"));
  // Hidden first and shown afterwards: adding the view runs no onActive by itself, so the list
  // goes from OnReady to onUnActive and then to onActive.
  cell->SetActive(false);
  cell->SetActive(true);
  cell->RemoveFromPanel();
  test::StepFrames();
  // Takes the fixes off again, because they sit on the class and not on this cell.
  for (const char* hook : kHooks) VordaLua::DoString(Format("hotfix(vorda.CBView, '{0}', nil)", hook));
  EXPECT_THAT(TakeHooks(), ElementsAre("cell view OnReady", "cell script OnReady", "cell view onUnActive",
                                       "cell script onUnActive", "cell view onActive", "cell script onActive",
                                       "cell view OnDispose", "cell script OnDispose"));
}

TEST(Models, ThereIsOneOfEachClassUntilAllAreDisposed) {
  // Expects that no ProbeModel exists yet: this call has to make it for the first "onInit" to be
  // noted.
  const Handle<CBModelBase> byName = CBM::GetModel("test::ProbeModel");
  EXPECT_EQ(CBM::Value<test::ProbeModel>(), byName);
  EXPECT_EQ(byName->Name(), "test::ProbeModel");
  EXPECT_TRUE(engine::ClassOf<CBModelBase>().FindField("_name")) << "scripts read the name that it keeps";
  CBM::DisposeAll();
  // The lookup by type keeps its instance through DisposeAll, while the lookup by name forgets it
  // and makes another. From here on the two ways give different models, which the notes show as a
  // second "onInit".
  EXPECT_EQ(CBM::Value<test::ProbeModel>(), byName) << "the typed model stays the one it was";
  const Handle<CBModelBase> anew = CBM::GetModel("test::ProbeModel");
  EXPECT_TRUE(anew && anew != byName);
  EXPECT_EQ(CBM::Value<test::ProbeModel>(), byName);
  EXPECT_THAT(TakeHooks(), ElementsAre("onInit", "onDispose", "onInit"));
  EXPECT_THROW(CBM::GetModel("CBView"), std::invalid_argument);
  EXPECT_THROW(CBM::GetModel("ProbeModel"), std::invalid_argument) << "only by its full name";

  const engine::Class& plainPanel = engine::ClassOf<CBBridgePanelBase>();
  ASSERT_EQ(plainPanel.FindMethods("Model").methods.size(), 1u) << "scripts ask any panel for its model";
  // A panel without a model type of its own gets the model registered under the base class's full
  // name.
  EXPECT_EQ(CBBridgePanelBase::Model(), CBM::GetModel("vorda::CBModelBase")) << "the plain panels share one";
  EXPECT_THAT(TakeHooks(), ElementsAre());

  const Handle<test::ProbeModel> model = CBM::Value<test::ProbeModel>();
  // Runs the model's onDispose but doesn't drop it, so the next lookup by type returns the same
  // object and no new "onInit" appears.
  CBM::Dispose<test::ProbeModel>();
  EXPECT_EQ(CBM::Value<test::ProbeModel>(), model) << "disposing one model leaves it among the models";
  EXPECT_THAT(TakeHooks(), ElementsAre("onDispose"));
}

}  // namespace
}  // namespace vorda
