// The web edition's data files: what the native build writes reads back the
// same, and a broken file stops the start with one line naming it.
#include <gtest/gtest.h>

#include "platform/web/data/compose_line.h"
#include "platform/web/data/formats.h"
#include "shell/pictures.h"

namespace {

TextBitmap Bitmap(int w, int h, std::vector<std::uint8_t> coverage) {
    return TextBitmap{w, h, std::move(coverage)};
}

TEST(WebData, PicturesAndTextTablesReadBackAsWritten) {
    Picture p(5, 3, kBlue);
    p.Row(1)[2] = kRed;   // runs that cross rows, and a lone pixel
    p.Row(2)[4] = 0x123456;
    const Picture back = DecodePicture(EncodePicture(p), "p", 5, 3);
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    EXPECT_EQ(back.Pixels(), p.Pixels());

    TextTable table;
    table.skips[{Face::Mincho, 24}] = 24;
    table.lines[{Face::Mincho, 24, "距離"}] = Bitmap(3, 2, {0, 0, 255, 255, 7, 0});
    table.lines[{Face::Gothic, 12, "はい"}] = Bitmap(0, 0, {});
    const TextTable read = DecodeTextTable(EncodeTextTable(table), "t");
    EXPECT_EQ(read.skips, table.skips);
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines.at({Face::Mincho, 24, "距離"}).coverage, (std::vector<std::uint8_t>{0, 0, 255, 255, 7, 0}));

    // A line stored by name only comes back as its characters side by
    // side, their tops in line, the shorter one padded below.
    table.lines[{Face::Mincho, 24, "あ"}] = Bitmap(2, 2, {1, 2, 3, 4});
    table.lines[{Face::Mincho, 24, "q"}] = Bitmap(1, 3, {5, 6, 7});
    table.lines[{Face::Mincho, 24, "あqあ"}] = Bitmap(5, 3, {});
    table.spelt.insert({Face::Mincho, 24, "あqあ"});
    const TextTable spelt = DecodeTextTable(EncodeTextTable(table), "t");
    const TextBitmap& line = spelt.lines.at({Face::Mincho, 24, "あqあ"});
    EXPECT_EQ(line.width, 5);
    EXPECT_EQ(line.coverage, (std::vector<std::uint8_t>{1, 2, 5, 1, 2, 3, 4, 6, 3, 4, 0, 0, 7, 0, 0}));

    const std::vector<TrigValue> trig{{false, 0.1, 0.99500416527802582}, {true, 72.000000000000185, 0.25}};
    const std::vector<TrigValue> trigBack = DecodeTrigTable(EncodeTrigTable(trig), "trig");
    ASSERT_EQ(trigBack.size(), 2u);
    EXPECT_EQ(trigBack[1].sine, true);
    EXPECT_EQ(trigBack[1].argument, 72.000000000000185);
    EXPECT_EQ(trigBack[0].result, 0.99500416527802582);
}

TEST(WebData, BrokenFilesAreRefusedNamingTheFile) {
    const std::string picture = EncodePicture(Picture(4, 4, kWhite));
    std::string wide = picture;
    wide[5] = 0x7F;  // a width of over eight million
    std::string overrun = "ZPIC";
    overrun += std::string("\x04\0\0\0\x04\0\0\0\0\0\0\0\x11", 13);  // 4 x 4, a run of 17
    const std::string table = EncodeTextTable(TextTable{{{{Face::Mincho, 24, "a"}, Bitmap(2, 1, {1, 2})}}, {}, {}});
    std::string badFace = table;
    badFace[12] = 9;
    TextTable unspellable;
    unspellable.lines[{Face::Mincho, 24, "ab"}] = Bitmap(1, 1, {1});
    unspellable.spelt.insert({Face::Mincho, 24, "ab"});  // and no "a" nor "b" of its own

    // Small files that would ask for far more than they hold: a line spelt of
    // many wide characters (its width once overflowed an int), lines of
    // more pixels in all than a table may have, huge counts.
    TextTable tooWide;
    tooWide.lines[{Face::Mincho, 24, "a"}] = Bitmap(kMaxWebLineSide / 2 + 1, 1, std::vector<std::uint8_t>(kMaxWebLineSide / 2 + 1));
    tooWide.lines[{Face::Mincho, 24, "aa"}] = Bitmap(0, 0, {});
    tooWide.spelt.insert({Face::Mincho, 24, "aa"});
    TextTable tooManyPixels;  // spelt lines of one tall character
    tooManyPixels.lines[{Face::Mincho, 24, "a"}] = Bitmap(1, kMaxWebLineSide, std::vector<std::uint8_t>(kMaxWebLineSide));
    std::size_t pixels = 0;
    for (std::string line(kMaxTextBytes, 'a'); pixels <= kMaxTextPixels; line.pop_back()) {
        pixels += line.size() * kMaxWebLineSide;
        tooManyPixels.lines[{Face::Mincho, 24, line}] = Bitmap(0, 0, {});
        tooManyPixels.spelt.insert({Face::Mincho, 24, line});
    }
    std::string manyLines = table;
    manyLines[11] = '\x7F';  // a count of lines of about two billion
    std::string longText = table;
    longText[17] = longText[18] = '\x10';  // the line's text: 4112 bytes
    const std::string trig = EncodeTrigTable({{true, 1.0, 0.5}});
    std::string manyValues = trig;
    manyValues[7] = 0x7F;

    enum Kind { kPicture, kTable, kTrig };
    const struct {
        const char* what;
        std::string bytes;
        Kind kind;
        const char* problem;
    } cases[] = {
        {"empty", "", kPicture, "not a file of this kind"},
        {"a text table as a picture", table, kPicture, "not a file of this kind"},
        {"cut short", picture.substr(0, picture.size() - 2), kPicture, "cut short"},
        {"too wide", wide, kPicture, "over the limit"},
        {"another size", EncodePicture(Picture(4, 5, kWhite)), kPicture, "4 x 5, not 4 x 4"},
        {"a run past the end", overrun, kPicture, "past the end"},
        {"bytes after the end", picture + "x", kPicture, "bytes after"},
        {"an unknown face", badFace, kTable, "unknown face"},
        {"a table cut short", table.substr(0, table.size() - 1), kTable, "cut short"},
        {"a spelt line without its characters", EncodeTextTable(unspellable), kTable, "cannot spell \"ab\""},
        {"a spelt line too wide", EncodeTextTable(tooWide), kTable, "cannot spell \"aa\""},
        {"too many pixels in all", EncodeTextTable(tooManyPixels), kTable, "M pixels in all"},
        {"too many lines", manyLines, kTable, "lines, over the limit"},
        {"too long a text", longText, kTable, "bytes of text, over the limit"},
        {"too many sines", manyValues, kTrig, "values, over the limit"},
        {"a sine table cut short", trig.substr(0, trig.size() - 1), kTrig, "cut short"},
    };
    for (const auto& c : cases) {
        try {
            if (c.kind == kTable) DecodeTextTable(c.bytes, "data/x");
            else if (c.kind == kTrig) DecodeTrigTable(c.bytes, "data/x");
            else DecodePicture(c.bytes, "data/x", 4, 4);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const StartupError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("data/x"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << c.what << ": " << message;
            EXPECT_LT(message.size(), 160u) << c.what << ": one short line";
        }
    }
}

// A line outside the table: its longest prefix in the table, then pieces.
TEST(WebData, LinesOutsideTheTableAreComposedOfPiecesOrNotAtAll) {
    TextTable t;
    t.lines[{Face::Mincho, 18, "距離 "}] = Bitmap(2, 2, {1, 2, 3, 4});
    t.lines[{Face::Mincho, 18, "距離 1"}] = Bitmap(3, 2, {9, 9, 9, 9, 9, 9});
    t.lines[{Face::Mincho, 18, "2"}] = Bitmap(1, 2, {5, 6});
    t.lines[{Face::Mincho, 18, "ｍ"}] = Bitmap(2, 2, {7, 7, 8, 8});
    t.lines[{Face::Mincho, 18, "x"}] = Bitmap(1, 2, {0, 0});  // in the table, but no piece
    TextBitmap out;
    ASSERT_TRUE(ComposeLine(t, Face::Mincho, 18, "距離 12ｍ", out));
    EXPECT_EQ(out.width, 6);  // "距離 1" (the longest prefix), "2", "ｍ"
    EXPECT_EQ(out.coverage, (std::vector<std::uint8_t>{9, 9, 9, 5, 7, 7, 9, 9, 9, 6, 8, 8}));
    EXPECT_FALSE(ComposeLine(t, Face::Mincho, 18, "距離 2x", out));   // x is no piece
    EXPECT_FALSE(ComposeLine(t, Face::Mincho, 18, "距離 23", out));   // 3 is missing
    EXPECT_FALSE(ComposeLine(t, Face::Gothic, 18, "距離 2", out));    // another face
}

}  // namespace
