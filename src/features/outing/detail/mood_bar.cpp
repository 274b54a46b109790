#include "features/outing/detail/mood_bar.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"

namespace vorda::outing {
namespace {

std::string MoodText(int mood, int need) { return std::to_string(mood) + "/" + std::to_string(need); }

}  // namespace

// A stage that needs no mood has its bar full: the quotient would be infinite, or not a number when no mood is had.
float MoodFill(int mood, int need) { return need > 0 ? static_cast<float>(mood) / static_cast<float>(need) : 1.0f; }

void ShowMoodBar(Handle<engine::Image> bar, Handle<engine::Text> text, float fill, int mood, int need) {
  if (bar) bar->SetFillAmount(fill);
  if (text) text->SetText(MoodText(mood, need));
}

void FillMood(Handle<engine::Image> bar, Handle<engine::Text> text, int mood, int need, float seconds, Action<> done) {
  if (!bar) return done();
  const auto step = [bar, text, need](float fill) {
    bar->SetFillAmount(fill);
    // Cut towards zero: the bar counts only the points that it has passed.
    if (text) text->SetText(MoodText(static_cast<int>(bar->FillAmount() * static_cast<float>(need)), need));
  };
  engine::Tweens::To(
      bar, [bar] { return bar->FillAmount(); }, step, MoodFill(mood, need), seconds)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete([text, mood, need, done] {
        if (text) text->SetText(MoodText(mood, need));
        done();
      });
}

}  // namespace vorda::outing
