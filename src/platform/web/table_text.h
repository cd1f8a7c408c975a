#pragma once
#include <set>

#include "platform/web/data/formats.h"

// Text from the table the native build rasterised: the same pixels as the
// desktop's. A line missing from it (only a runner's `set` can make one)
// draws as nothing, and says so once on the console.
class TableText : public TextRasterizer {
public:
    explicit TableText(TextTable table) : table_(std::move(table)) {}

    TextBitmap Render(Face face, int pixelSize, const std::string& utf8) override;
    int LineSkip(Face face, int pixelSize) override;

private:
    TextTable table_;
    std::set<TextTable::Key> reported_;
};
