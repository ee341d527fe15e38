// The mixer functions the SDL backend calls, forwarded to the mixer library opened at the first
// call. The program does not link the mixer: its codecs (MIDI, tracker, FLAC, MP3, Opus) and their
// own libraries would otherwise load into every run, also those that play no sound. Each function
// answers as the mixer does on failure when the library cannot be loaded.
#include "Engine/Core/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
Engine::SharedLibrary& Mixer() {
    static Engine::SharedLibrary library("libSDL2_mixer-2.0.so.0");
    return library;
}
} // namespace

#define CARDGAME_MIXER(name) static auto* real = Mixer().Find<decltype(name)>(#name)

extern "C" {

int Mix_Init(int flags) {
    CARDGAME_MIXER(Mix_Init);
    return real ? real(flags) : 0;
}
void Mix_Quit(void) {
    CARDGAME_MIXER(Mix_Quit);
    if (real) real();
}
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    CARDGAME_MIXER(Mix_OpenAudio);
    return real ? real(frequency, format, channels, chunksize) : -1;
}
void Mix_CloseAudio(void) {
    CARDGAME_MIXER(Mix_CloseAudio);
    if (real) real();
}
int Mix_AllocateChannels(int numchans) {
    CARDGAME_MIXER(Mix_AllocateChannels);
    return real ? real(numchans) : 0;
}
Mix_Chunk* Mix_LoadWAV(const char* file) {
    CARDGAME_MIXER(Mix_LoadWAV);
    return real ? real(file) : nullptr;
}
Mix_Music* Mix_LoadMUS(const char* file) {
    CARDGAME_MIXER(Mix_LoadMUS);
    return real ? real(file) : nullptr;
}
void Mix_FreeChunk(Mix_Chunk* chunk) {
    CARDGAME_MIXER(Mix_FreeChunk);
    if (real) real(chunk);
}
void Mix_FreeMusic(Mix_Music* music) {
    CARDGAME_MIXER(Mix_FreeMusic);
    if (real) real(music);
}
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    CARDGAME_MIXER(Mix_PlayChannel);
    return real ? real(channel, chunk, loops) : -1;
}
int Mix_PlayMusic(Mix_Music* music, int loops) {
    CARDGAME_MIXER(Mix_PlayMusic);
    return real ? real(music, loops) : -1;
}
int Mix_Volume(int channel, int volume) {
    CARDGAME_MIXER(Mix_Volume);
    return real ? real(channel, volume) : 0;
}
int Mix_VolumeMusic(int volume) {
    CARDGAME_MIXER(Mix_VolumeMusic);
    return real ? real(volume) : 0;
}
int Mix_HaltChannel(int channel) {
    CARDGAME_MIXER(Mix_HaltChannel);
    return real ? real(channel) : 0;
}
int Mix_HaltMusic(void) {
    CARDGAME_MIXER(Mix_HaltMusic);
    return real ? real() : 0;
}
void Mix_Pause(int channel) {
    CARDGAME_MIXER(Mix_Pause);
    if (real) real(channel);
}
void Mix_Resume(int channel) {
    CARDGAME_MIXER(Mix_Resume);
    if (real) real(channel);
}
int Mix_Paused(int channel) {
    CARDGAME_MIXER(Mix_Paused);
    return real ? real(channel) : 0;
}
void Mix_PauseMusic(void) {
    CARDGAME_MIXER(Mix_PauseMusic);
    if (real) real();
}
void Mix_ResumeMusic(void) {
    CARDGAME_MIXER(Mix_ResumeMusic);
    if (real) real();
}
int Mix_PausedMusic(void) {
    CARDGAME_MIXER(Mix_PausedMusic);
    return real ? real() : 0;
}
int Mix_Playing(int channel) {
    CARDGAME_MIXER(Mix_Playing);
    return real ? real(channel) : 0;
}
int Mix_PlayingMusic(void) {
    CARDGAME_MIXER(Mix_PlayingMusic);
    return real ? real() : 0;
}

} // extern "C"
