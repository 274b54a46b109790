/*
 * Reveals a laid-out text by raising the label's limit of visible characters. Play records the
 * layout and resets the clock, and OnFrame works out the count from the time typed. Typing halts
 * with _play set to false, and a routine kept in wait then either resumes it after a line or
 * reports the end after the stay. The second class sets its text in one go and calls back
 * directly.
 */
#include "ui/widgets/text/text_mesh_writer_tool.h"

#include <algorithm>
#include <memory>

#include "core/text/text.h"
#include "engine/object/time.h"
#include "engine/ui/text/text.h"

namespace vorda {

using engine::Text;

void TextMeshWriterTool::OnCreate() { _textComponent = GetComponent<Text>(); }

void TextMeshWriterTool::SetContent(const std::string& txt) {
  _textComponent->SetText(ExtentionNorra::ParseNewline(txt));
}

void TextMeshWriterTool::Play(const std::string& txt, Action<bool> playOver, float stayTime, int startIndex) {
  if (!_textComponent) return;
  // A pause or stay left from the earlier play would otherwise resume or report in this one.
  StopRoutine(wait);
  if (!txt.empty()) SetContent(txt);
  // Read after the text is set, because PassesLineEnd compares against these line indices.
  _textInfo = _textComponent->GetLayout();
  _totalVisibleCharacters = _textComponent->CharacterCount();
  _textComponent->SetMaxVisibleCharacters(startIndex);
  _visibleCount = startIndex;
  _curTime = 0;
  _playOverCallBack = std::move(playOver);
  _startIndex = startIndex;
  _stayTime = stayTime;
  _play = true;
}

void TextMeshWriterTool::Play(const std::string& txt, Action<bool> playOver, float lineDelayTime, float stayTime,
                              int startIndex) {
  Play(txt, std::move(playOver), stayTime, startIndex);
  _lineDelayTime = lineDelayTime;
}

Routine TextMeshWriterTool::Play() {
  // Shared, because the callback is kept in the component and may outlive this routine.
  const auto isOver = std::make_shared<bool>(false);
  Play("", [isOver](bool) { *isOver = true; });
  while (!*isOver) co_await engine::NextFrame();
}

void TextMeshWriterTool::Test() { Play("", nullptr); }

void TextMeshWriterTool::Stop(bool bForceInterrupted) {
  // _play is also false during a pause and the stay, which is why a call then changes nothing.
  if (!std::exchange(_play, false)) return;
  _textComponent->SetMaxVisibleCharacters(_totalVisibleCharacters);
  Finish(bForceInterrupted);
}

// The typing itself goes on.
void TextMeshWriterTool::CancelCallBack() { _playOverCallBack = nullptr; }

float TextMeshWriterTool::GetDuring() const { return _curTime; }

void TextMeshWriterTool::OnFrame() {
  if (!_play) return;
  _curTime += Time::Delta();
  // Computed from the total time, so rounding does not add up over frames: at speed 20, 0.26
  // seconds give 5 characters.
  _visibleCount = _startIndex + static_cast<int>(_curTime * speed);
  const bool isComplete = _visibleCount >= _totalVisibleCharacters;
  // Must come before the label's limit is raised, as PassesLineEnd reads the old limit from the
  // label. A completed text skips the line pause and goes to the stay.
  _play = !isComplete && !(_lineDelayTime > 0 && PassesLineEnd());
  _textComponent->SetMaxVisibleCharacters(isComplete ? _totalVisibleCharacters : _visibleCount);
  if (!_play) wait = StartRoutine(isComplete ? Stay() : PauseAtLineEnd());
}

bool TextMeshWriterTool::PassesLineEnd() const {
  const int shown = _textComponent->MaxVisibleCharacters();
  return std::ranges::any_of(_textInfo.lines, [&](const engine::TextLine& line) {
    // The range is half open, so a line end counts in one frame and not again in the next. Going
    // from 8 to 12 characters, a line ending at index 9 causes a pause, with all 12 shown.
    return line.lastCharacterIndex >= shown && line.lastCharacterIndex < _visibleCount;
  });
}

Routine TextMeshWriterTool::PauseAtLineEnd() {
  co_await engine::Seconds(_lineDelayTime);
  _play = true;
}

Routine TextMeshWriterTool::Stay() {
  co_await engine::Seconds(_stayTime);
  // Cleared before the report, since the callback may call Play, which would otherwise stop this
  // very routine.
  wait = nullptr;
  Finish(false);
}

void TextMeshWriterTool::Finish(bool isInterrupted) {
  // Taken first, as the callback may begin the next line.
  std::exchange(_playOverCallBack, nullptr)(isInterrupted);
}

void UGUITextWriterTool::Play(const std::string& txt, Action<bool> playOver, float, int) {
  _goalTxt = txt;
  _text = GetComponent<Text>();
  _text->SetEnabled(true);
  _text->SetText(txt);
  playOver(false);
}

Routine UGUITextWriterTool::Play() {
  // Passes _goalTxt itself, so the assignment in the other Play leaves the string as it was.
  Play(_goalTxt, nullptr);
  co_return;
}

void UGUITextWriterTool::Stop(bool) {}

void UGUITextWriterTool::CancelCallBack() {}

float UGUITextWriterTool::GetDuring() const { return 0; }

}  // namespace vorda
