/*
 * Reads and changes the parts of a node's cell, found by their path below it, and draws the lines
 * between nodes. It keeps no state of its own: the scene objects hold it, and the icon's colour
 * and the badge's text are read back as data. A part that a cell lacks is passed over, so cells of
 * different templates can go through the same functions. Touches on a cell are passed to the
 * handlers its owner gives, and drags also to the scroll view.
 */
#include "features/growth/tree/grow_tree_cells.h"

#include <cmath>

#include "core/text/format.h"
#include "core/text/text.h"
#include "core/util/values.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"

namespace vorda::GrowTreeCells {
namespace {

constexpr float kLineTemplateLength = 100;
constexpr float kDegreesPerRadian = 57.29578f;

Handle<engine::Image> Icon(Handle<GameObject> cell) {
  const Handle<GameObject> hun = Part(cell, "hun");
  return hun ? hun->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// The cell itself must not be null; only a path that leads nowhere gives null.
Handle<GameObject> Part(Handle<GameObject> cell, std::string_view path) {
  const Handle<Transform> found = cell->GetTransform()->Find(path);
  return found ? found->GetGameObject() : nullptr;
}

void SetPartText(Handle<GameObject> cell, std::string_view path, const std::string& text) {
  if (const Handle<GameObject> part = Part(cell, path)) part->GetComponent<engine::Text>()->SetText(text);
}

// Accepts a null cell, so a caller need not check whether anything is selected.
void ShowSelected(Handle<GameObject> cell, bool shown) {
  if (!cell) return;
  if (const Handle<GameObject> mark = Part(cell, "imgSelected")) mark->SetActive(shown);
}

Handle<GameObject> ParkGlow(Handle<GameObject> cell, Handle<Transform> idleRoot) {
  const Handle<GameObject> glow = Part(cell, "SelImage/show");
  if (glow) {
    glow->GetTransform()->SetParent(idleRoot, false);
    // Set after the change of parent, because a local position counts from the parent in force.
    glow->GetTransform()->SetLocalPosition(Vector3(0));
  }
  ShowSelected(cell, false);
  return glow;
}

void TintIcon(Handle<GameObject> cell, Color color) {
  if (const Handle<engine::Image> icon = Icon(cell)) icon->SetColor(color);
}

// The comparison is exact, so a tint even slightly off white counts as not studied, as does a cell
// without an icon.
bool IconIsWhite(Handle<GameObject> cell) {
  const Handle<engine::Image> icon = Icon(cell);
  return icon && icon->GetColor() == Color::kWhite;
}

void SetLevelBadge(Handle<GameObject> cell, int lv, int max) {
  SetPartText(cell, "imgLv/txtLv", Format("{0}/{1}", lv, max));
}

// The badge's own text is the only record of the level: "2/5" is split into 2 and 5 and written
// back as "3/5". Text that does not split into two pieces is left alone.
void AdvanceLevelBadge(Handle<GameObject> cell) {
  const Handle<GameObject> badge = Part(cell, "imgLv/txtLv");
  if (!badge) return;
  const std::vector<std::string> counts = SplitAny(badge->GetComponent<engine::Text>()->GetText(), "/");
  if (counts.size() != 2) return;
  SetLevelBadge(cell, TryParse<int>(counts[0]).value_or(0) + 1, TryParse<int>(counts[1]).value_or(0));
}

void AddDownEvent(Handle<GameObject> cell, const TouchHandlers& handlers) {
  using engine::EventTriggerType;
  const Handle<engine::EventTrigger> trigger = cell->GetOrAddComponent<engine::EventTrigger>();
  // A cell can be wired more than once; without clearing, one tap would run the click handler once
  // for each wiring.
  trigger->ClearEntries();
  const Handle<engine::ScrollView> board = handlers.scrollView;
  // The entries outlive `handlers`, which is only a reference, so they capture copies.
  const Action<bool> setDragging = handlers.setDragging;
  trigger->AddEntry(EventTriggerType::PointerClick, handlers.click);
  trigger->AddEntry(EventTriggerType::Drag, [board](const engine::UiPointerEvent& e) {
    if (board) board->OnDrag(e);
  });
  trigger->AddEntry(EventTriggerType::BeginDrag, [board, setDragging](const engine::UiPointerEvent& e) {
    if (board) board->OnBeginDrag(e);
    setDragging(true);
  });
  trigger->AddEntry(EventTriggerType::EndDrag, [board, setDragging](const engine::UiPointerEvent& e) {
    if (board) board->OnEndDrag(e);
    setDragging(false);
  });
}

// Theta is the angle from straight up. For a line to the right, 90 minus theta is its turn from
// the x axis: (100, 0) gives 90 - 90 = 0, and (100, 100) gives 90 - 45 = 45.
float LineDegrees(Vector3 begin, Vector3 end) {
  const Vector3 along = end - begin;
  const float length = glm::length(along);
  // A line of no length has no direction, and its arc cosine would turn it by no number at all.
  if (length == 0) return 90;
  // Rounding can carry the cosine just past one.
  const float cosine = std::clamp(glm::dot(along / length, Vector3(0, 1, 0)), -1.0f, 1.0f);
  const float theta = std::acos(cosine) * kDegreesPerRadian;
  const float base = end.x < begin.x && end.y != begin.y ? 180 : 90;
  return base - theta;
}

Handle<GameObject> MakeLine(Handle<GameObject> lineTemplate, Handle<GameObject> parent, Vector3 begin, Vector3 end,
                            const std::string& name) {
  const Handle<GameObject> root = Part(parent, "lineroot");
  const Handle<GameObject> line =
      engine::Instantiate(lineTemplate, root ? root->GetTransform() : parent->GetTransform());
  // A copy of an inactive template is inactive too, so it is switched on here.
  line->SetActive(true);
  line->SetName(name);
  if (const Handle<GameObject> label = Part(line, "Text")) {
    label->GetComponent<engine::Text>()->SetText(name);
    label->SetActive(false);
  }
  const Handle<Transform> placed = line->GetTransform();
  const Vector3 templateScale = lineTemplate->GetTransform()->LocalScale();
  // Half the difference is the midpoint counted from `begin`, which fits a parent whose origin
  // lies there. From (0, 0) to (200, 0) the line sits at (100, 0) with an x scale of 2.
  placed->SetLocalPosition((end - begin) / 2.0f);
  placed->SetLocalScale({glm::distance(begin, end) / kLineTemplateLength, templateScale.y, templateScale.z});
  placed->SetLocalEulerAngles({0, 0, LineDegrees(begin, end)});
  return line;
}

}  // namespace vorda::GrowTreeCells
