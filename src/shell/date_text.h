#pragma once
// A date as the game writes it, MM-DD-YYYY: on the cast roll, and in the
// `date` line of a journal that the runner replays.
#include <string>

#include "shell/host.h"

std::string DateText(const Date& d);
