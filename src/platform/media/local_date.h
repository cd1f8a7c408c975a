#pragma once
#include "shell/host.h"

// Today by the machine's clock and time zone, as both hosts tell the game.
Date LocalDate();
