#pragma once

// What the sound module exports: one function that makes its player. The module alone links
// Qt Multimedia; the program reaches it through QLibrary (platform/QtSound).

class Sound;

using MakeSoundOutput = Sound *(*)();
inline constexpr char kMakeSoundOutputSymbol[] = "operazioniMakeSoundOutput";
