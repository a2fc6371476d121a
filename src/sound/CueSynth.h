#pragma once

// The practice screen's sounds, made here from a few notes rather than read from sample files.

#include "sound/SoundCue.h"

#include <cstdint>
#include <vector>

// Mono 16-bit samples.
struct Pcm
{
    int sampleRate = 0;
    std::vector<int16_t> samples;

    double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0.0; }
};

// One note of a cue: when it starts and how long it lasts, in seconds.
struct Note
{
    double hz;
    double start;
    double length;
};

// How the notes of a cue sound.
struct Timbre
{
    double attack; // seconds from silence to full level
    double decay; // seconds for the level to fall to 1/e after the attack
    double release; // seconds of the fade to silence at the end of every note
    double overtone; // level of the second harmonic against the fundamental: brightness
};

inline constexpr int kCueSampleRate = 44100;
// Quiet enough for a class of pupils working side by side.
inline constexpr double kCuePeakDbfs = -12.0;

// Renders the notes with the timbre and scales the whole so that its highest sample sits at
// `peakDbfs`. Each note starts and ends in silence, so the cue does too.
Pcm synthesise(const std::vector<Note> &notes, const Timbre &timbre, double peakDbfs,
               int sampleRate = kCueSampleRate);

// "Right": a short bright rising pair; "Wrong": a short soft low tone; "End": a closing tune.
Pcm synthesiseCue(SoundCue cue);
