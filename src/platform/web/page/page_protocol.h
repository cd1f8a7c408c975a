#pragma once
// What the page (web/page/page.js) and the WebAssembly host say to each
// other. page.js writes the same names and numbers once, in its block
// `kProtocol`; tests/page_protocol_test.cpp holds the two together.
namespace page {

// The events the page queues, each as (kind, a, b).
enum Event {
    kNone = 0,         // no event waiting
    kKeyDown = 1,      // a: the key's code (below); b: 1 for a held key's repeat
    kKeyUp = 2,        // a: the key's code
    kPointerDown = 3,  // a, b: where in the canvas, in game pixels
    kPointerUp = 4,    // a, b
    kPause = 5,        // a: why (PauseWhy)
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
