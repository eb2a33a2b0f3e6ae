#pragma once

#include <string_view>

namespace shop {

/// The operating systems (OperatingSystemName) as `operatingSystem` holds them.
inline constexpr std::string_view Windows311 = "Windows 3.11";
inline constexpr std::string_view Windows95 = "Windows 95";
inline constexpr std::string_view Windows98 = "Windows 98";
inline constexpr std::string_view Windows2000 = "Windows 2000";

/// The values of `englishLearned` (YesNo).
inline constexpr std::string_view No = "Нет";
inline constexpr std::string_view Yes = "Да";

}  // namespace shop
