/*
 * Reads data files whole and turns them into the game's pictures, each decoded against the width
 * and height its layout gives.
 */
#include "platform/web/data/files.h"

#include <fstream>

#include "platform/web/data/formats.h"

std::string ReadDataFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw StartupError("data file " + path + " cannot be read");
    std::string bytes;
    char buffer[65536];
    // The last read usually falls short and fails, yet gcount still holds its bytes: 100,000 bytes
    // arrive as 65,536 and then 34,464.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
        // Checked after each chunk, so an oversized file is given up at most one buffer past the
        // limit.
        if (bytes.size() > kMaxWebDataBytes) {
            throw StartupError("data file " + path + ": larger than " +
                               std::to_string(kMaxWebDataBytes >> 20) + " MB, the most one may be");
        }
    }
    if (file.bad()) throw StartupError("data file " + path + " cannot be read");
    return bytes;
}

std::string WebPictureFile(const std::string& pngFile) {
    return pngFile.substr(0, pngFile.rfind('.')) + ".zpic";
}

Pictures LoadWebPictures(const std::string& dataDir) {
    return LoadPictures([&dataDir](const std::string& file) {
        for (const SheetLayout& l : PictureTable()) {
            if (file != l.file) continue;
            const std::string path = dataDir + "/" + WebPictureFile(file);
            return DecodePicture(ReadDataFile(path), path, l.width, l.height);
        }
        throw StartupError("picture " + file + ": not one of the game's pictures");
    });
}
