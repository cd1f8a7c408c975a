#pragma once
// What both web programs, the page and the runner under node, read from
// the data folder before a game: the sin and cos table (in place at once),
// the text table and every picture. Throws StartupError naming the file.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/web/table_text.h"
#include "shell/pictures.h"

struct WebData {
    TableText text;
    Pictures pictures;
};
WebData LoadWebData(const std::string& dataDir);

// The same, one file at a time, so the page can let the browser breathe
// between them: Step() reads the next file, false once all are read; then
// Take() hands over what they hold.
class WebDataLoader {
public:
    explicit WebDataLoader(std::string dataDir) : dir_(std::move(dataDir)) {}
    bool Step();
    WebData Take();

private:
    std::string dir_;
    std::size_t next_ = 0;  // 0 the sin and cos, 1 the text, then the pictures in their table's order
    TextTable text_;
    std::vector<Picture> pictures_;
};
