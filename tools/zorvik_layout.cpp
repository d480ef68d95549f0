// zorvik-layout
//
// Prints the game's window designs as one line of JSON: for each window, by its external name,
// its caption, its client size and the box of each control, all in twips. The real-window tests
// and the benchmarks' scripted player read their click targets from this, so that no design
// number is copied into them.

#include "app/program.h"
#include "proof/dump.h"

#include <iostream>

int main(int argc, char**) {
    using namespace zorvik;
    if (argc > 1) {
        std::cerr << "zorvik-layout takes no arguments\n";
        return 2;
    }
    proof::Json windows = proof::Json::object();
    for (WindowId id : kAllWindows) {
        const WindowDesign& d = *windowDesigns()[std::size_t(index(id))];
        proof::Json controls = proof::Json::object();
        for (const ControlDesign& c : d.controls)
            controls[std::string(c.name)] = {c.left, c.top, c.width, c.height};
        windows[std::string(windowName(id))] = {{"caption", d.caption},
                                                {"size", {d.clientWidth, d.clientHeight}},
                                                {"controls", std::move(controls)}};
    }
    std::cout << proof::jsonLine({{"windows", std::move(windows)}}) << "\n";
    return 0;
}
