#pragma once

#include <string_view>
#include <vector>

// The images of the built-in icon, as an .ico file would hold them.
std::vector<std::string_view> BuiltInIconImages();
