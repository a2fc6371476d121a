#pragma once

// Listens to samples the way a person would: how loud, which notes, and where sounds begin
// and end. Works on the waveform alone, so it checks the synthesiser rather than restating it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

inline double dbfs(int amplitude)
{
    return 20 * std::log10(std::max(amplitude, 1) / 32767.0);
}

inline int peakOf(const std::vector<int16_t> &s, size_t from, size_t to)
{
    int peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

// Pitch of a stretch of samples from its upward zero crossings, interpolated between samples;
// none when it is too quiet or holds fewer than three crossings.
inline std::optional<double> pitchOf(const std::vector<int16_t> &s, int rate, size_t from,
                                     size_t to)
{
    if (dbfs(peakOf(s, from, to)) < -40)
        return std::nullopt;
    std::vector<double> crossings;
    for (size_t i = from + 1; i < to && i < s.size(); ++i) {
        const double a = s[i - 1], b = s[i];
        if (a < 0 && b >= 0)
            crossings.push_back(double(i - 1) + a / (a - b));
    }
    if (crossings.size() < 3)
        return std::nullopt;
    const double period = (crossings.back() - crossings.front()) / double(crossings.size() - 1);
    return rate / period;
}

struct Heard
{
    double hz;
    double seconds;
};

// The notes as heard: runs of 20 ms frames of steady pitch (within 2 %), at least 40 ms long.
// A frame across two notes mixes their pitches and stays a run of its own, too short to count.
inline std::vector<Heard> notesOf(const std::vector<int16_t> &s, int rate)
{
    const auto frame = size_t(rate / 50);
    std::vector<std::optional<double>> track;
    for (size_t at = 0; at + frame <= s.size(); at += frame)
        track.push_back(pitchOf(s, rate, at, at + frame));
    std::vector<Heard> notes;
    size_t i = 0;
    while (i < track.size()) {
        size_t j = i + 1;
        while (track[i] && j < track.size() && track[j]
               && std::abs(*track[j] / *track[i] - 1) < 0.02)
            ++j;
        if (track[i] && j - i >= 2)
            notes.push_back({*track[i], double(j - i) / 50});
        i = j;
    }
    return notes;
}

// The separate sounds in a recording: stretches between silences (below -50 dBFS) of at least
// 100 ms. Short gaps inside a sound, such as between two notes, do not split it.
inline std::vector<std::vector<int16_t>> soundsIn(const std::vector<int16_t> &s, int rate)
{
    const auto gap = size_t(rate / 10);
    std::vector<std::vector<int16_t>> sounds;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && dbfs(std::abs(int(s[i]))) < -50)
            ++i;
        if (i == s.size())
            break;
        size_t end = i, quiet = 0;
        for (size_t j = i; j < s.size() && quiet < gap; ++j) {
            if (dbfs(std::abs(int(s[j]))) < -50) {
                ++quiet;
            } else {
                quiet = 0;
                end = j + 1;
            }
        }
        sounds.emplace_back(s.begin() + std::ptrdiff_t(i), s.begin() + std::ptrdiff_t(end));
        i = end + quiet;
    }
    return sounds;
}
