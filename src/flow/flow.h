#pragma once
// The game's flow chart: which stage runs, what its tick does, what a key
// or a click skips, and every hand-over from one stage to the next. The
// platform hands the game its events here; nothing below calls up.
class Game;

namespace flow {

void Start(Game& g);  // the program's start: the window placed, a new game
// The running stage's timer fired. A tick acts; it draws its frame only
// when `shown`, the frame a window will show (of the ticks a host runs at
// once, the last), and always the frames the game stands on: the dive's
// last through the stop sting, the cast roll's last at the end.
void Tick(Game& g, bool shown = true);
void KeyDown(Game& g, int keyCode);
void KeyUp(Game& g);
void MouseDown(Game& g);
void Resize(Game& g);          // the client area changed size
void CloseRequested(Game& g);  // the user asks to close the window

// The ends of the holds (Game::hold): the quit question's answer, and the
// stop sting heard to its end. Until then the game takes no other event.
void Answer(Game& g, bool yes);
void StingEnded(Game& g);

// Makes timer 1 to 5's stage the one running, entering nothing: what the
// runner's `timer N` does.
void RunTimer(Game& g, int timer);

}  // namespace flow
