/*
 * Loads the trig table before the text and pictures, passing both files' paths with their bytes
 * for errors to name.
 */
#include "platform/web/load_web_data.h"

#include "platform/web/data/files.h"
#include "platform/web/same_trig.h"

WebData LoadWebData(const std::string& dataDir) {
    const std::string trig = dataDir + "/trig.bin", text = dataDir + "/text.bin";
    LoadSameTrig(ReadDataFile(trig), trig);
    TableText table(DecodeTextTable(ReadDataFile(text), text));
    return WebData{std::move(table), LoadWebPictures(dataDir)};
}
