#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

/// The largest save file that is read, far above any saved line; a larger
/// file is no save.
inline constexpr qint64 MaxSaveFileBytes = qint64{1} << 20;

/// The bytes of the save file at \a path, or nothing when it is missing,
/// cannot be read, or is no file that a save could be: only a regular file
/// (a link to one followed) of at most MaxSaveFileBytes is read. Never waits
/// for a pipe's writer or reads a device.
std::optional<std::string> ReadSaveFile(const QString& path);

/// Puts \a bytes in the save file at \a path (a link to a regular file is
/// followed) and returns true once they are whole on the disk. Anything but a
/// regular file under the name is refused at once and never opened for
/// writing. On any failure the file holds the earlier save, byte for byte, or
/// stays missing if there was none.
///
/// The save is written beside the file and put in its place, the earlier save
/// kept under a second name until the folder is synced; where the folder
/// takes no new file (or its file system can neither swap two names nor link
/// one), it is written in place, over the earlier save. Only a kill or a power
/// cut in the middle of a write in place can leave a torn save.
///
/// From the first save on, the signal of a file size limit is ignored, so
/// that a write past the limit fails, and the save with it, instead of the
/// signal ending the program in the middle of a save.
bool WriteSaveFile(const QString& path, std::string_view bytes);

}  // namespace ui
