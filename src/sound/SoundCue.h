#pragma once

// The few short sounds of the practice screen: a right answer, a wrong one, the end.
enum class SoundCue { Right, Wrong, End };
