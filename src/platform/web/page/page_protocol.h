#pragma once
// What the page (page.js, joined from web/page/page/) and the WebAssembly
// host say to each other: the events and key codes, and every call across
// the seam. page.js writes the same names and numbers once, in its block
// `kProtocol` (web/page/page/core.js);
// tests/page_protocol_test.cpp holds the two together and the sources to
// them (every EM_JS's use of ZelphaPage, every export).
namespace page {

struct Name {
    const char* name;
    int value;
};

// What the program calls on the page's `ZelphaPage` (each through one
// EM_JS), with how many arguments each takes.
inline constexpr Name kCalls[] = {
    {"takeEvent", 1},  // (out): the next event's kind; its a and b into out (EventBuffer)
    {"putPixels", 7},  // (rgba, width, height, x, y, w, h): a part of the picture onto the canvas
    {"play", 2},       // (name, loop): the sound's length in seconds, 0 for none
    {"setPaused", 1},  // (paused): the page's pause button and sound follow the host's pause
    {"buzz", 0},       // a short buzz of the phone, where it has one
    {"runFrames", 0},  // calls zelpha_frame at each of the browser's frames while it says 1
    {"runStart", 0},   // calls zelpha_start_step, a task each time, while it says 1
    {"problem", 1},    // (line): the game cannot go on, in one line over the picture
    {"ended", 0},      // the game has ended: the page offers another
    {"tell", 1},       // (words): what the picture says now, for assistive technology; "" for nothing
    {"setHelps", 2},   // (turbo, slow): the 連射 and ゆっくり buttons show which help is on
};

// ZelphaPage's fields the program reads (0) or sets (1).
inline constexpr Name kFields[] = {
    {"asking", 1},    // the quit question is open: pads answer it with other keys
    {"touch", 0},     // a finger plays: the pause card says タップで再開
    {"sounding", 0},  // the length of the sound playing now, 0 for none
};

// What the page calls in the program (Module._name), with how many arguments each takes.
inline constexpr Name kExports[] = {
    {"zelpha_start_step", 0},   // one step of the start; 0 once no more are wanted
    {"zelpha_frame", 0},        // one of the browser's frames; 0 once no more are wanted
    {"zelpha_state", 0},        // the runner's state line, for the page's tests
    {"zelpha_journal", 0},      // the game so far as a runner's script
};

// The buffer takeEvent fills: 32-bit ints, the event's a and b.
enum EventBuffer {
    kBufferA = 0,
    kBufferB = 1,
    kBufferInts = 2,
};

// The events the page queues, each as (kind, a, b).
enum Event {
    kNone = 0,         // no event waiting
    kKeyDown = 1,      // a: the key's code (below); b: 1 for a held key's repeat
    kKeyUp = 2,        // a: the key's code
    kPointerDown = 3,  // a, b: where in the canvas, in game pixels
    kPointerUp = 4,    // a, b
    kPause = 5,        // a: why (PauseWhy)
    kHelp = 6,         // a: which help the player toggled (Help)
};

// The helps the page's buttons, T, S and the pad's shoulders toggle.
enum Help {
    kTurbo = 0,  // 連射
    kSlow = 1,   // ゆっくり
};

// Why the page asks for a pause.
enum PauseWhy {
    kLookedAway = 0,  // a hidden tab, a window without the focus: pauses, never resumes
    kToggle = 1,      // P, the pad's Back button, the page's 一時停止 button
    kResume = 2,      // the page itself lets the game go on
};

// Key codes, by KeyboardEvent.key: Space, Return and Escape carry the
// game's own codes; the quit question's other keys and every other key
// have codes of their own, none of them one of the game's three.
enum Key {
    kSpace = 32,
    kReturn = 13,
    kEscape = 27,
    kTab = 0x10009,
    kLeft = 0x10025,
    kRight = 0x10027,
    kY = 0x10059,
    kN = 0x1004E,
    kOtherKey = 0x10000,
};

}  // namespace page
