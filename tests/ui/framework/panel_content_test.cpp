// Checks every panel of the game against the sample content. Nothing needs to be listed here.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>

#include "engine/io/file.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/layout.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/ui.h"
#include "ui/framework/panel_fixture.h"
#include "ui/framework/scripted/auto_bind_com.h"
#include "ui/framework/scripted/view_script.h"
#include "ui/framework/view/field_binding.h"
#include "ui/widgets/lists/recycler.h"

namespace vorda {
namespace {

using engine::Class;
using Gaps = std::vector<std::string>;

void CheckFields(const Class& view, Handle<GameObject> source, const std::string& where, Gaps& gaps) {
  const BindableObjects objects(source);
  for (const BoundField& field : FieldBinding::FieldsOf(view)) {
    const std::string path = where + "." + field.info.fieldName;
    const Handle<GameObject> object = objects.Find(field.info);
    const bool isFound = object && (field.target != BoundField::Target::Component || object->GetComponent(*field.type));
    if (!isFound && !field.info.isOptional) gaps.push_back(path + " finds nothing");
    if (isFound && field.target == BoundField::Target::View) CheckFields(*field.type, object, path, gaps);
  }
}

void CheckScript(const LuaTable& table, Handle<GameObject> source, const std::string& where, Gaps& gaps) {
  for (const ScriptControl& control : ScriptControl::FindAll(table, source)) {
    const std::string path = where + "." + control.key;
    if (!control.object) gaps.push_back(path + " finds nothing");
    if (control.object && control.view)
      CheckFields(*engine::InstanceOf(*control.view).type, control.object, path, gaps);
  }
}

/// What opening that panel would miss. No hook runs, so no player or server is needed.
Gaps CheckPanel(const std::string& name) {
  const auto source = AssetBundleManager::Instance()->LoadAsset<GameObject>(CBGameUIManager::GetUIPrefabPath(name));
  if (!source) return {name + " has no template"};
  Gaps gaps;
  if (const LuaTable table = VordaLua::Load(ViewScript::PathOf(name))) {
    CheckScript(table, source, name, gaps);
  } else if (const Class* type = engine::FindClass(name)) {
    CheckFields(*type, source, name, gaps);
  }
  return gaps;
}

/// Classes that are never opened by their own name: the bases of others, and the parts that are bound as fields.
std::set<const Class*> BasesAndParts() {
  std::set<const Class*> classes;
  for (const Class* type : engine::AllClasses()) {
    if (!type->IsA(engine::ClassOf<CBView>())) continue;
    for (const Class::Base& base : type->bases) classes.insert(base.type);
    for (const BoundField& field : FieldBinding::FieldsOf(*type)) classes.insert(field.type);
  }
  return classes;
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const std::filesystem::path file : engine::Directory::ListFiles(test::ContentFolder() + "/" + folder)) {
    if (!file.has_parent_path() && !file.string().starts_with('_')) names.insert(file.stem());
  }
  return names;
}

std::set<std::string> AllPanelNames() {
  std::set<std::string> names = NamesIn("templates/UIMain/Panels");
  for (const std::string& script : NamesIn("scripts/UIMain")) {
    if (script.ends_with("Panel")) names.insert(script);
  }
  names.erase("UnlockBattlePanel");  // No panel, despite its name: it gives the version of the battle rules.
  const std::set<const Class*> unnamed = BasesAndParts();
  for (const Class* type : engine::AllClasses()) {
    const bool isPanel = type->qualifiedName.starts_with("vorda::") && type->IsA(engine::ClassOf<ICBPanel>());
    if (isPanel && type->construct && !unnamed.contains(type)) names.emplace(type->Name());
  }
  return names;
}

TEST(PanelContent, EveryPanelHasATemplateWithAllThatItBinds) {
  test::StartUi();
  VordaLua::InitVordaEnv();
  VordaLua::DoFileString("main");
  const std::set<std::string> names = AllPanelNames();
  EXPECT_THAT(names, testing::Contains("NewOpenDoorPanel"));
  for (const std::string& name : names) EXPECT_THAT(CheckPanel(name), testing::IsEmpty());
}

/// Where a row reaches: its own rectangle, or, for one of no breadth such as a form of one column gives it, the
/// rectangle that its children which take taps cover (a frame that marks it may stand out of it, as on every row).
Rect ReachOf(Handle<RectTransform> row, engine::Axis across) {
  const Rect own = test::ScreenRectOf(row);
  if (own.Size()[across] > 0) return own;
  Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
  for (const Owned<GameObject>& child : row->GetGameObject()->Children()) {
    const Handle<engine::Graphic> graphic = child->GetComponent<engine::Graphic>();
    if (!graphic || !graphic->raycastTarget) continue;
    const Rect part = test::ScreenRectOf(RectTransform::Require(child));
    min = glm::min(min, part.Min());
    max = glm::max(max, part.Max());
  }
  return min.x <= max.x ? Rect::FromMinMax(min, max) : own;
}

/// The rows of a recycling list that leave its breadth or show nothing, as the template shows at the reference size.
Gaps CheckListRows(const std::string& where, Handle<Recycler> list) {
  const engine::Axis across = list->direction == engine::kVertical ? engine::kHorizontal : engine::kVertical;
  const Rect bounds = test::ScreenRectOf(list);
  std::vector<Handle<RectTransform>> rows;
  for (const Owned<GameObject>& child : list->scrollRect->content->GetGameObject()->Children())
    rows.push_back(RectTransform::Require(child));
  if (std::ranges::find(rows, list->itemTemplate) == rows.end()) rows.push_back(list->itemTemplate);
  Gaps gaps;
  constexpr float kSlack = 0.5f;
  for (const Handle<RectTransform> row : rows) {
    if (!row) continue;
    const Rect rect = ReachOf(row, across);
    const bool isWithin =
        rect.Min()[across] >= bounds.Min()[across] - kSlack && rect.Max()[across] <= bounds.Max()[across] + kSlack;
    if (rect.width <= 0 || rect.height <= 0 || !isWithin) gaps.push_back(where + "/" + row->Name() + " lies outside");
  }
  return gaps;
}

// A row hangs from the upper left corner of its list and keeps its own size, whatever its template says, so the
// template must give it one that fits.
TEST(PanelContent, EveryRecyclingListsRowsFitItsBreadth) {
  test::StartUi();
  const auto load = [](const std::string& name) {
    return AssetBundleManager::Instance()->LoadAsset<GameObject>(CBGameUIManager::GetUIPrefabPath(name));
  };
  const Handle<GameObject> root = test::MakeUiRoot();
  // An activity's page stands in the activity screen, beside its list of activities.
  const Handle<Transform> activityPage =
      Instantiate(load("ActivityPanel"), root->GetTransform())->FindInTree("child")->GetTransform();
  const Class& activityChild = *engine::FindClass("ActivityBaseChild");
  for (const std::string& name : NamesIn("templates/UIMain/Panels")) {
    const Handle<GameObject> source = load(name);
    if (!source) continue;
    const Class* type = engine::FindClass(name);
    const Handle<GameObject> shown =
        Instantiate(source, type && type->IsA(activityChild) ? activityPage : root->GetTransform());
    engine::Layout::Flush();
    for (const Handle<Recycler> list : shown->GetComponentsInChildren<Recycler>(true)) {
      EXPECT_THAT(CheckListRows(name + "/" + list->GetGameObject()->Name(), list), testing::IsEmpty());
    }
    engine::Destroy(shown);
  }
}

class PanelContentCheck : public test::PanelFixture {};

TEST_F(PanelContentCheck, NamesWhatIsMissing) {
  sources["templates/UIMain/Panels/ProbePanel.yaml"] =
      "children: [{name: btnGo}, {name: detail}, {name: _txt_probe}, {name: icon, color: '#fff'}]";
  AddPanel("Scripted", "icon = vorda.AutoBindCom.Image; detail = vorda.AutoBindCom.Image; gone = vorda.CBView()");
  Start();
  EXPECT_THAT(CheckPanel("ProbePanel"),
              testing::IsSupersetOf({"ProbePanel.title finds nothing", "ProbePanel.innerIcon finds nothing"}));
  EXPECT_THAT(CheckPanel("Scripted"),
              testing::ElementsAre("Scripted.detail finds nothing", "Scripted.gone finds nothing"));
  EXPECT_THAT(CheckPanel("ProbeSubPanel"), testing::ElementsAre("ProbeSubPanel has no template"));
}

}  // namespace
}  // namespace vorda
