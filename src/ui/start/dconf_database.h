#pragma once

#include <optional>
#include <string_view>

namespace zorvik::ui {

// GNOME keeps its settings (GSettings) in dconf's database file, dconf/user under the XDG
// configuration folder. dconf's daemon writes it and every reader maps it and reads it
// directly. It is a GVDB hash table of serialised GVariant values keyed by path
// ("/org/gnome/desktop/interface/enable-animations").

// The boolean that the database holds for `key`; none when the key is absent or holds another
// type, or when the bytes are no database in little-endian order (as dconf writes it on x86
// and ARM). Damaged or truncated files are read safely: every offset is checked.
std::optional<bool> dconfBoolean(std::string_view database, std::string_view key);

// Whether GNOME's enable-animations (org.gnome.desktop.interface) is false in the database.
bool animationsOffInDconf(std::string_view database);

} // namespace zorvik::ui
