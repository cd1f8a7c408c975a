/*
 * Reads data files whole under a size cap, and decodes a layout's picture from the file named
 * after its PNG.
 */
#include "platform/web/data/files.h"

#include <fstream>

#include "platform/web/data/formats.h"

std::string ReadDataFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw StartupError("data file " + path + " cannot be read");
    std::string bytes;
    char buffer[65536];
    // A short last block fails the read, yet gcount still counts its bytes; the next read gets
    // none and ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > kMaxWebDataBytes) {
            throw StartupError("data file " + path + ": larger than " +
                               std::to_string(kMaxWebDataBytes >> 20) + " MB, the most one may be");
        }
    }
    if (file.bad()) throw StartupError("data file " + path + " cannot be read");
    return bytes;
}

std::string WebPictureFile(const std::string& pngFile) {
    // A name with no dot is kept whole, as rfind's npos takes it all.
    return pngFile.substr(0, pngFile.rfind('.')) + ".zpic";
}

Picture LoadWebPicture(const std::string& dataDir, const SheetLayout& layout) {
    const std::string path = dataDir + "/" + WebPictureFile(layout.file);
    return DecodePicture(ReadDataFile(path), path, layout.width, layout.height);
}
