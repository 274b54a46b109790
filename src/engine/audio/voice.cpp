/*
 * Plays a cue through OpenAL, with one buffer and one source for each voice. Voices share
 * ownership of the device that OpenDevice puts in a global, so it stays open until the last of
 * them has deleted its objects. A voice made while no device is open does nothing in any of its
 * methods, and stays silent even if one is opened later.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <bit>

#include "engine/object/global.h"

namespace engine {
namespace {

/// On a machine without a sound card the drivers fill the terminal with their search for one.
ALCdevice* OpenCardQuietly() {
  // Keeps a duplicate of the error stream, so that it can be put back once the card has been
  // opened.
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* card = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return card;
}

}  // namespace

static_assert(std::endian::native == std::endian::little, "samples go to the card as they are stored");

struct Voice::Device {
  ~Device() {
    // A context must not be current when it is destroyed, and it has to go before its card is
    // closed.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (card) alcCloseDevice(card);
  }

  ALCdevice* card = OpenCardQuietly();
  ALCcontext* context = card ? alcCreateContext(card, nullptr) : nullptr;
};

bool Voice::OpenDevice() {
  auto& current = Global<std::shared_ptr<Device>>();
  if (current) return true;
  auto opened = std::make_shared<Device>();
  // If there is no usable context, the global stays empty and the local pointer closes whatever
  // was opened.
  if (opened->context && alcMakeContextCurrent(opened->context)) current = std::move(opened);
  return current != nullptr;
}

Voice::Voice(const Cue& cue, double startSeconds, bool loop, float gain) : device(Global<std::shared_ptr<Device>>()) {
  if (!device) return;
  alGenBuffers(1, &buffer);
  const ByteView samples = cue.Samples();
  // OpenAL copies the samples here, so the recording may let go of them while the voice plays.
  alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<int>(samples.size()), cue.sampleRate);
  alGenSources(1, &source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop);
  alSourcef(source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
  SetGain(gain);
  alSourcePlay(source);
}

Voice::~Voice() {
  if (!device) return;
  // The source goes first, because a buffer still attached to a source cannot be deleted.
  alDeleteSources(1, &source);
  alDeleteBuffers(1, &buffer);
}

void Voice::SetGain(float gain) {
  if (device) alSourcef(source, AL_GAIN, gain);
}

void Voice::SetPaused(bool paused) {
  if (!device) return;
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (paused) alSourcePause(source);
  // Playing a source in any other state would start it over.
  if (!paused && state == AL_PAUSED) alSourcePlay(source);
}

}  // namespace engine
