#pragma once
// What both web programs, the page and the runner under node, read from
// the data folder before a game: the sin and cos table (in place at once),
// the text table and every picture. Throws StartupError naming the file.
#include <string>

#include "platform/web/table_text.h"
#include "shell/pictures.h"

struct WebData {
    TableText text;
    Pictures pictures;
};
WebData LoadWebData(const std::string& dataDir);
