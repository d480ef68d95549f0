/*
 * Defines the two long texts that the select window's design shows in its text boxes. Including
 * the header matters here: its extern declarations give these constants external linkage, which a
 * const at namespace scope would otherwise lack. Both are set from literals at compile time, so
 * they are ready before any code runs.
 */
#include "screens/select.h"

namespace zorvik::screens {

// The adjacent literals join into one string, broken by hand with CR LF. The last one also ends in
// a break, so the text closes with an empty line.
const std::string_view kHelpText = "To play Zorvik make sure \r\n"
                                   "you have numlock on. You \r\n"
                                   "use the num keys 8, 4, 6, 2 \r\n"
                                   "for movement. Move around \r\n"
                                   "and collect the purple gems \r\n"
                                   "then go for the orange door to \r\n"
                                   "finish a level. Don't touch \r\n"
                                   "the walls or you will die.\r\n"
                                   "Don't touch the red doors \r\n"
                                   "either\r\n";

// The blank lines set the words apart so that each faces its sample piece.
const std::string_view kLegendText = "Your Guy\r\n"
                                     "                         \r\n"
                                     "                     \r\n"
                                     "Googa              \r\n"
                                     "                         \r\n"
                                     "                         \r\n"
                                     " Gem                \r\n"
                                     "                         \r\n"
                                     "                  \r\n"
                                     "Door\r\n"
                                     "                         \r\n"
                                     "                         \r\n"
                                     " Wall\r\n";

} // namespace zorvik::screens
