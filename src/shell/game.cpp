/*
 * Wires a game together: text precedes off, and both precede screen.
 */
#include "shell/game.h"

#include <utility>

Game::Game(Host& h, Pictures pictures)
    : host(h), pics(std::move(pictures)), text(h.Text()), off(text), screen(h, text, off) {}
