// libFuzzer target for the save file's line: any bytes either are refused or
// give a record that writes a line which reads back to the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "saved_games/save_line.h"
#include "saved_games/windows_1251.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto record = saved_games::ParseSaveLine(bytes)) {
        const auto line = saved_games::FormatSaveLine(*record);
        if (!line)
            std::abort();
        const auto again = saved_games::ParseSaveLine(*line);
        if (!again || *again != *record || saved_games::FormatSaveLine(*again) != line)
            std::abort();
    }

    if (const auto text = saved_games::Windows1251ToUtf8(bytes)) {
        if (saved_games::Utf8ToWindows1251(*text) != bytes)
            std::abort();
    }
    return 0;
}
