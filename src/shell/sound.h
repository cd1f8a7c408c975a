#pragma once

// Every sound the game asks the host for, by the name it asks for it. A name
// begins with the directory separator, a backslash, and is looked up with
// letter case ignored: the intro's "\Z_OPEN.wav" and the ending's
// "\Z_open.wav" are one file, asked for in two spellings.
constexpr const char* kTitleSound = "\\Z_open_s.wav";    // an opening picture starts
constexpr const char* kIntroSound = "\\Z_OPEN.wav";      // the opening hands over to the intro
constexpr const char* kOuchSound = "\\Z_ite.wav";        // the diver was hurt
constexpr const char* kStopSound = "\\Z_stop.wav";       // a dive or the program ends
constexpr const char* kFailureMusic = "\\Z_OVER.wav";    // the failure scene and the game over
constexpr const char* kEndingMusic = "\\Z_open.wav";     // the ending scene
constexpr const char* kCastRollMusic = "\\Z_endin.wav";  // the cast roll
