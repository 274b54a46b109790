#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
class Text;
}

namespace vorda {

/// Types out the label on its object, on game time. The label is laid out whole from the start, so no word jumps to the
/// next line while it is typed.
class TextMeshWriterTool : public Component {
 public:
  /// Sets the text, and leaves how much of it shows as it is.
  void SetContent(const std::string& txt);

  /// Types `txt`, or the present text when that is empty, from `startIndex` on. `playOver` is told whether the typing
  /// was interrupted; if it was not, it is told `stayTime` after the last character. An earlier play is forgotten.
  void Play(const std::string& txt, Action<bool> playOver, float stayTime = 0, int startIndex = 0);
  /// The same with a pause at the end of every line, in this play and in later ones.
  void Play(const std::string& txt, Action<bool> playOver, float lineDelayTime, float stayTime, int startIndex);
  /// Types the present text, and ends when that is done.
  Routine Play();
  void Test();

  /// Shows the rest at once and reports it. During a pause or the stay it does nothing.
  void Stop(bool bForceInterrupted);
  void CancelCallBack();
  /// The seconds of typing so far.
  float GetDuring() const;

  /// Characters per second.
  float speed = 20;

 private:
  void OnCreate() override;
  void OnFrame() override;

  /// Whether a line ends among the characters that have just come due.
  bool PassesLineEnd() const;
  void Finish(bool isInterrupted);
  Routine PauseAtLineEnd();
  Routine Stay();

  Handle<engine::Text> _textComponent;
  /// The layout of the text as the play began.
  engine::TextLayout _textInfo;
  bool _play = false;
  float _curTime = 0;
  float _stayTime = 0;
  float _lineDelayTime = 0;
  int _startIndex = 0;
  int _totalVisibleCharacters = 0;
  /// As worked out in the last frame.
  int _visibleCount = 0;
  Action<bool> _playOverCallBack;
  RoutineHandle wait;
};

/// Answers the calls of a typewriter, but shows the whole text and reports the end at once.
class UGUITextWriterTool : public Component {
 public:
  void Play(const std::string& txt, Action<bool> playOver, float stayTime = 0, int startIndex = 0);
  /// Shows again the text that it was given last.
  Routine Play();
  void Stop(bool bForceInterrupted);
  void CancelCallBack();
  float GetDuring() const;

 private:
  std::string _goalTxt;
  /// Found by every play.
  Handle<engine::Text> _text;
};

}  // namespace vorda
