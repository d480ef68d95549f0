#include "ui/desktop.h"

int main(int argc, char** argv) {
    return zorvik::ui::runDesktop(argc, argv);
}
