#pragma once

// What the fuzz targets of the key-file readers (kdeglobals, GTK's settings.ini) check of every
// input: whatever comes before it, the reader's own group appended at the end has the last
// word, and the same setting in another group has none.

#include "reader_check.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <sstream>
#include <string>

namespace zorvik::fuzz {

struct KeyFileReader {
    bool (*animationsOff)(std::istream&);
    const char* group;    // "[KDE]"
    const char* turnsOff; // "AnimationDurationFactor=0"
    const char* leavesOn; // "AnimationDurationFactor=1"
};

inline void checkKeyFile(const KeyFileReader& reader, const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto off = [&](const std::string& file) {
        std::istringstream stream(file);
        return reader.animationsOff(stream);
    };
    const auto appended = [&](const char* group, const char* line) {
        return text + "\n" + group + "\n" + line + "\n";
    };
    require(off(appended("[Other]", reader.turnsOff)) == off(text),
            "a setting in another group changes nothing");
    require(off(appended(reader.group, reader.turnsOff)),
            "a last setting that turns animations off switches them off");
    require(!off(appended(reader.group, reader.leavesOn)),
            "a last setting that leaves animations on leaves them on");
}

} // namespace zorvik::fuzz
