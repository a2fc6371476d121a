#pragma once

// Font families the screens and printouts ask for, mapped to installed metric-compatible ones.
// Safe to call more than once.
void installFontSubstitutions();
