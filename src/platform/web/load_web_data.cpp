/*
 * One counter drives the loading: each step reads the file it points at, and the pictures pile up
 * in table order, which the final hand-over relies on to find them by name.
 */
#include "platform/web/load_web_data.h"

#include <utility>

#include "platform/web/data/files.h"
#include "platform/web/data/formats.h"
#include "platform/web/same_trig.h"

bool WebDataLoader::Step() {
    const std::size_t at = next_++;
    if (at == 0) {
        const std::string trig = dir_ + "/trig.bin";
        LoadSameTrig(ReadDataFile(trig), trig);
    } else if (at == 1) {
        const std::string text = dir_ + "/text.bin";
        text_ = DecodeTextTable(ReadDataFile(text), text);
    } else if (at - 2 < PictureTable().size()) {
        pictures_.push_back(LoadWebPicture(dir_, PictureTable()[at - 2]));
    }
    // With 3 pictures, the fifth call reads the last one and already returns false.
    return next_ < 2 + PictureTable().size();
}

WebData WebDataLoader::Take() {
    Pictures pictures = LoadPictures([this](const std::string& file) {
        for (std::size_t i = 0; i < pictures_.size(); ++i) {
            // The picture is moved out, so one Take() uses the loader up.
            if (PictureTable()[i].file == file) return std::move(pictures_[i]);
        }
        throw StartupError("picture " + file + ": not one of the game's pictures");
    });
    return WebData{TableText(std::move(text_)), std::move(pictures)};
}

WebData LoadWebData(const std::string& dataDir) {
    WebDataLoader loader(dataDir);
    while (loader.Step()) {}
    return loader.Take();
}
