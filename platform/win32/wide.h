// UTF-8, as the toolkit and the game keep their text and paths, to and from the UTF-16
// that every Win32 call takes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace platform
