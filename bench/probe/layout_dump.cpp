// Prints the window designs as the bench scripts need them, in logical pixels, so that the
// scripted player clicks real buttons without a second copy of the layouts:
// {"Form3": {"caption": "Zorvik", "size": [500, 174], "controls": {"cmdStart": [x, y, w, h]}}}

#include "app/program.h"
#include "ui/widgets/twips.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// As the front end sizes its windows.
long px(int twips) {
    return zorvik::ui::twipsToPixels(twips);
}

void printString(std::string_view s) {
    std::putchar('"');
    for (char c : s) {
        if (c == '"' || c == '\\') std::putchar('\\');
        std::putchar(c);
    }
    std::putchar('"');
}

} // namespace

int main() {
    const char* windowSeparator = "";
    std::putchar('{');
    for (const zorvik::WindowDesign* d : zorvik::windowDesigns()) {
        std::printf("%s", windowSeparator);
        windowSeparator = ", ";
        printString(zorvik::windowName(d->id));
        std::printf(": {\"caption\": ");
        printString(d->caption);
        std::printf(", \"size\": [%ld, %ld], \"controls\": {", px(d->clientWidth),
                    px(d->clientHeight));
        const char* controlSeparator = "";
        for (const zorvik::ControlDesign& c : d->controls) {
            std::printf("%s", controlSeparator);
            controlSeparator = ", ";
            printString(c.name);
            std::printf(": [%ld, %ld, %ld, %ld]", px(c.left), px(c.top), px(c.width), px(c.height));
        }
        std::printf("}}");
    }
    std::puts("}");
    return 0;
}
