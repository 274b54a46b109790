// The heroine's speech bubble at the tea table: its lines, and a frame as wide as the longest of them.
#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/home/olla_configs.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/behaviour_tree_asset.h"
#include "engine/object/random.h"
#include "engine/ui/text/text.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "home/chibi/sd_agent_bubble.h"
#include "home/chibi/sd_stage_agent.h"

namespace vorda {
namespace {

using namespace outing;

// Restarts the behaviour tree that speaks the seated figure's lines, and shows or hides each line
// it is given. updatebubble stores the open state and hands the figure's speech component the key
// for the chosen heroine and stage before it restarts the tree. SetBubble accepts a line only
// while that state is open and the sender's name is the seated figure's. It then passes the line
// to Just, which estimates its size through getStringLength and resizes text and frame together.
constexpr char kBubbleTree[] = "AI/SDBubble";

/// The last of the figure's trees that speaks its lines, or a new one.
Handle<engine::BehaviourTree> BubbleTreeOf(Handle<GameObject> figure) {
  Handle<engine::BehaviourTree> found;
  // There is no break, so with several matching trees the last one is used. A tree without an
  // asset is skipped before its name is read.
  for (const Handle<engine::BehaviourTree> tree : figure->GetComponents<engine::BehaviourTree>()) {
    if (tree->GetAsset() && tree->GetAsset()->Name().starts_with("SDBubble")) found = tree;
  }
  if (found) return found;
  found = figure->AddComponent<engine::BehaviourTree>();
  // Set before the asset is loaded, because updatebubble starts the tree itself once the key is in
  // place.
  found->startWhenEnabled = false;
  found->resetValuesOnRestart = true;
  found->SetAsset(AssetBundleManager::Instance()->LoadAsset<engine::BehaviourTreeAsset>(figure, kBubbleTree));
  return found;
}

}  // namespace

int64_t OllaPanel::getStringLength(std::string_view str) {
  // Each character outside ASCII counts as two, and so does a question mark, as the ASCII form would have one there.
  int64_t length = 0;
  for (size_t i = 0; i < str.size();) {
    const auto byte = static_cast<unsigned char>(str[i]);
    // The lead byte gives the length of the UTF-8 sequence, so a character is counted once. A
    // stray continuation byte advances by one, which keeps the loop moving. "Hi?é" gives 1 + 1 + 2
    // + 2 = 6.
    const size_t size = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    length += byte >= 0x80 || byte == '?' ? 2 : 1;
    i += size;
  }
  return length;
}

void OllaPanel::updatebubble(bool open) {
  if (!_SDOllaAgent) return;
  isbubbleopen = open;
  const Handle<GameObject> figure = _SDOllaAgent->GetGameObject();
  Handle<SDAgentBubble> speech = figure->GetComponent<SDAgentBubble>();
  if (!speech) {
    speech = figure->AddComponent<SDAgentBubble>();
    speech->OpenBubble(false);
    // The upper bound is kept at least one above the lower: a minimum of 3 with a maximum of 2
    // gives the range 3 to 4.
    speech->predelay = engine::Random::Range(
        GlobalDesignConfig::BubbleOllaFirstDlgMin,
        std::max(GlobalDesignConfig::BubbleOllaFirstDlgMin + 1, GlobalDesignConfig::BubbleOllaFirstDlgMax));
  }
  const OllaDlgConfig* lines =
      _selectHero && Stage() ? OllaDlgConfig::_()->GetData({_selectHero->HeroID, Stage()->id}) : nullptr;
  speech->SetsSDBubble(lines ? lines->BubbleKey : "");
  speech->SDBubbleType = 0;
  speech->OpenBubble(open);
  const Handle<engine::BehaviourTree> tree = BubbleTreeOf(figure);
  // The tree is stopped and toggled only after the key and open state are set, so the new run
  // starts with them.
  tree->Stop();
  tree->SetEnabled(false);
  tree->SetEnabled(true);
  tree->Start();
}

void OllaPanel::SetBubble(const std::string& name, const std::string& line) {
  // ShowSD names the figure after the heroine, and that name is what is compared here.
  if (!isbubbleopen || !_SDOllaAgent || name != _SDOllaAgent->GetGameObject()->Name()) return;
  if (line.empty()) return bubble->SetActive(false);
  bubble->SetActive(true);
  const Handle<Transform> frame = Child(bubble, "attach");
  const Handle<Transform> text = Child(bubble, "value");
  if (!frame || !text) return;
  text->GetComponent<engine::Text>()->SetText(line);
  Just(frame.As<RectTransform>(), text->GetComponent<engine::Text>(), line);
}

void OllaPanel::Just(Handle<RectTransform> frame, Handle<engine::Text> text, const std::string& content) {
  if (content.empty() || !frame || !text) return;
  std::vector<std::string_view> pieces;
  // A trailing newline yields an empty last piece, which still counts as a line in the height.
  for (size_t start = 0;;) {
    const size_t end = content.find('\n', start);
    pieces.push_back(std::string_view(content).substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  text->SetText(content);
  // The first line is laid out at once; later ones are measured from the font alone.
  if (std::exchange(_isFirstShow, false)) text->GetLayout();
  const auto count = static_cast<float>(pieces.size());
  const float fs = text->FontSize();
  const float cs = text->CharacterSpacing();
  const auto minimum = static_cast<float>(minBubbleHoriCount);
  // The width never falls below minBubbleHoriCount full-size characters with the spacing between
  // them.
  float width = minimum * fs + cs * (minimum - 1);
  for (const std::string_view piece : pieces) {
    const int64_t length = getStringLength(piece);
    // Two counts make one font size, and an odd count is rounded up: length 7 at size 20 gives 20
    // * 8 / 2 = 80.
    width = std::max(width, fs * static_cast<float>(length + length % 2) / 2);
  }
  const float height = count * text->LineHeight() + (count - 1) * text->LineSpacing();
  const Handle<RectTransform> box = text->GetTransform().As<RectTransform>();
  const Vector2 before = box->Size();
  box->SetSize({width, height});
  // The frame changes by the same amount as the text box, so its margin survives: text going from
  // 100 to 160 wide adds 60 to the frame.
  frame->SetSize(frame->Size() + Vector2(width - before.x, height - before.y));
}

}  // namespace vorda
