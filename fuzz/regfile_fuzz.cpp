// The store file parser on any bytes: it either raises the registry error or reads contents
// that write out and read back unchanged; the settings then load from them or raise the error.
#include "RegFileParser.h"
#include "RegFileWriter.h"
#include "RegistryFile.h"
#include "Settings.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vostral;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TRegDocument document;
    try {
        document = ParseRegFile(bytes, "fuzz.reg");
    } catch (const ERegistryException&) {
        return 0;
    }
    const std::string written = FormatRegFile(document);
    const TRegDocument again = ParseRegFile(written, "fuzz.reg");
    if (!(again == document) || FormatRegFile(again) != written) std::abort();

    TRegistryFile store("fuzz.reg", document);
    TSettings settings;
    THiScore record;
    try {
        LoadSettings(store, settings, record);
    } catch (const ERegistryException&) {}
    return 0;
}
