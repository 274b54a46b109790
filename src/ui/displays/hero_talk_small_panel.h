#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class TextMeshWriterTool;

/// A speech bubble in which a heroine says one voiced line. It fades out by itself, and stays under its parent for the
/// next line.
class HeroTalkSmallPanel : public Component {
 public:
  /// These two use the bubble under `parent`, or make one there. It stands `offset` away from the point `anchor` of the
  /// screen, which runs from (0, 0) to (1, 1).
  static void PlayFunctionVoice(int funcID, int cardID, Handle<GameObject> parent, Vector2 anchor, Vector2 offset);
  static void PlayDialog(int dlgID, int cardID, Handle<GameObject> parent, Vector2 anchor, Vector2 offset, bool record);

  /// Says what the card has to say on that `FunctionVoiceConfig::Function`, if anything.
  void PlayFunctionVoice(int funcID, int cardID);
  /// `record` notes the line as heard.
  void PlayDialog(int dlgID, int cardID, bool record);
  /// Finds the bubble's parts, unless the template has named them.
  void Init();

  Handle<engine::CanvasGroup> cavansGroup;
  Handle<engine::Image> bg;
  Handle<engine::Image> icon;
  Handle<engine::Text> txt;
  Handle<TextMeshWriterTool> tool;

 private:
  void OnFrame() override;
  void FadeTo(float alpha, float seconds);

  /// The real seconds left until it fades; -1 while it is not counting.
  float waitTime = -1;
};

}  // namespace vorda
